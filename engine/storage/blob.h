#pragma once
// Sealed blobs: a payload behind a header and a checksum, so that a stored file is either read back exactly
// or refused. Layout (little-endian): magic[4] | u32 version | u64 payload length | payload | u32 CRC-32 of
// everything before it. CRC-32 catches every single-bit and single-byte change; the length field catches
// truncation and appended bytes.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class BlobError { None, Missing, Unreadable, TooShort, WrongMagic, WrongLength, BadChecksum, NewerVersion };

const char* blobErrorText(BlobError e);

uint32_t crc32(std::string_view bytes, uint32_t seed = 0);

// magic4 must be exactly four bytes.
std::string sealBlob(std::string_view magic4, uint32_t version, std::string_view payload);

// The payload if the bytes are an intact blob with this magic and a version <= maxVersion. *versionOut gets the
// stored version whenever the checksum holds (so a caller can report a newer version); *errorOut the reason.
std::optional<std::string> openBlob(std::string_view bytes, std::string_view magic4, uint32_t maxVersion,
                                    uint32_t* versionOut = nullptr, BlobError* errorOut = nullptr);

// sealBlob then writeFileAtomic.
bool saveBlobFile(const std::filesystem::path& file, std::string_view magic4, uint32_t version,
                  std::string_view payload);

// readFile then openBlob. Logs an error when the file exists but is refused (an absent file is not logged).
// The file is left in place: the caller decides whether to moveAside() it.
std::optional<std::string> loadBlobFile(const std::filesystem::path& file, std::string_view magic4,
                                        uint32_t maxVersion, uint32_t* versionOut = nullptr,
                                        BlobError* errorOut = nullptr);

}  // namespace engine
