/*
 * Wraps a payload in a header and checksum, and unwraps it only if everything matches. sealBlob
 * and openBlob work on bytes in memory; saveBlobFile and loadBlobFile add the file access and, on
 * loading, the logging. Both directions must agree on field order and on the checksum covering
 * header and payload.
 */
#include "engine/storage/blob.h"

#include "engine/core/log.h"
#include "engine/storage/binary_reader.h"
#include "engine/storage/binary_writer.h"
#include "engine/storage/file_io.h"

#include <array>
#include <cassert>
#include <cerrno>

namespace engine {

namespace {

// Magic, version and payload length, 16 bytes; with the trailer, an empty payload seals to 20
// bytes.
constexpr size_t kHeaderSize = 4 + 4 + 8;
constexpr size_t kTrailerSize = 4;

// Entry i is the result of feeding byte i through the CRC bit by bit, low bit first, so crc32
// needs one lookup per byte.
constexpr std::array<uint32_t, 256> makeCrcTable() {
    std::array<uint32_t, 256> t{};
    for (uint32_t i = 0; i < 256; ++i) {
        uint32_t c = i;
        for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        t[i] = c;
    }
    return t;
}
constexpr auto kCrcTable = makeCrcTable();

// Without asserts, a magic of another size is cut or zero-padded to four bytes, so the header
// offsets still hold.
std::string magicOf(std::string_view magic4) {
    assert(magic4.size() == 4);
    std::string m(magic4.substr(0, 4));
    m.resize(4, '\0');
    return m;
}

}  // namespace

const char* blobErrorText(BlobError e) {
    switch (e) {
        case BlobError::None: return "ok";
        case BlobError::Missing: return "missing";
        case BlobError::Unreadable: return "unreadable";
        case BlobError::TooShort: return "truncated (shorter than its header)";
        case BlobError::WrongMagic: return "not this kind of file (wrong magic)";
        case BlobError::WrongLength: return "truncated or extended (length does not match)";
        case BlobError::BadChecksum: return "corrupt (checksum mismatch)";
        case BlobError::NewerVersion: return "written by a newer version";
    }
    return "?";
}

// The inversions at both ends let a result serve as the next seed: crc32(b, crc32(a)) equals the
// CRC of a followed by b.
uint32_t crc32(std::string_view bytes, uint32_t seed) {
    uint32_t c = ~seed;
    for (unsigned char b : bytes) c = kCrcTable[(c ^ b) & 0xFF] ^ (c >> 8);
    return ~c;
}

std::string sealBlob(std::string_view magic4, uint32_t version, std::string_view payload) {
    BinaryWriter w;
    w.bytes(magicOf(magic4));
    w.u32(version);
    w.u64(payload.size());
    w.bytes(payload);
    w.u32(crc32(w.data()));
    return w.take();
}

std::optional<std::string> openBlob(std::string_view bytes, std::string_view magic4, uint32_t maxVersion,
                                    uint32_t* versionOut, BlobError* errorOut) {
    auto refuse = [&](BlobError e) -> std::optional<std::string> {
        if (errorOut) *errorOut = e;
        return std::nullopt;
    };
    if (versionOut) *versionOut = 0;
    // Guarantees that the header reads below succeed, which is why their results are not tested,
    // and that the length subtraction cannot wrap.
    if (bytes.size() < kHeaderSize + kTrailerSize) return refuse(BlobError::TooShort);
    BinaryReader r(bytes);
    std::string magic;
    uint32_t version = 0;
    uint64_t length = 0;
    r.bytes(4, magic);
    r.u32(version);
    r.u64(length);
    if (magic != magicOf(magic4)) return refuse(BlobError::WrongMagic);
    // A 25-byte blob must state a payload of 25 - 16 - 4 = 5 bytes.
    if (length != bytes.size() - kHeaderSize - kTrailerSize) return refuse(BlobError::WrongLength);
    std::string_view body = bytes.substr(0, bytes.size() - kTrailerSize);
    BinaryReader tail(bytes.substr(body.size()));
    uint32_t stored = 0;
    tail.u32(stored);
    if (stored != crc32(body)) return refuse(BlobError::BadChecksum);
    // Set only after the checksum, so a damaged version is not reported, but before the version
    // test, so a newer one is.
    if (versionOut) *versionOut = version;
    if (version > maxVersion) return refuse(BlobError::NewerVersion);
    if (errorOut) *errorOut = BlobError::None;
    return std::string(body.substr(kHeaderSize));
}

bool saveBlobFile(const std::filesystem::path& file, std::string_view magic4, uint32_t version,
                  std::string_view payload) {
    return writeFileAtomic(file, sealBlob(magic4, version, payload));
}

std::optional<std::string> loadBlobFile(const std::filesystem::path& file, std::string_view magic4,
                                        uint32_t maxVersion, uint32_t* versionOut, BlobError* errorOut) {
    // Needed here because openBlob, which also clears it, is not reached when reading fails.
    if (versionOut) *versionOut = 0;
    std::error_code ec;
    auto bytes = readFile(file, &ec);
    if (!bytes) {
        BlobError e = ec == std::errc::no_such_file_or_directory ? BlobError::Missing : BlobError::Unreadable;
        if (e == BlobError::Unreadable) logError("cannot read '" + file.string() + "': " + ec.message());
        if (errorOut) *errorOut = e;
        return std::nullopt;
    }
    BlobError e = BlobError::None;
    auto payload = openBlob(*bytes, magic4, maxVersion, versionOut, &e);
    if (!payload) logError("refused '" + file.string() + "': " + blobErrorText(e));
    if (errorOut) *errorOut = e;
    return payload;
}

}  // namespace engine
