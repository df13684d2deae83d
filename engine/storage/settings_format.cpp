/*
 * Turns a settings map into the bytes of a sealed blob and back. Encoding relies on the map's own
 * ordering to write sorted keys. Decoding opens the blob, then rebuilds the map entry by entry and
 * gives up at the first irregularity, so the caller gets a whole map or none. The order of writes
 * in one function must match the order of reads in the other.
 */
#include "engine/storage/settings_format.h"

#include "engine/storage/binary_reader.h"
#include "engine/storage/binary_writer.h"
#include "engine/storage/blob.h"

namespace engine {

namespace {
// These numbers are stored in files, so renumbering them would make existing files decode
// differently or be refused.
enum : uint8_t { kInt = 1, kFloat = 2, kString = 3 };
}

std::string encodeSettings(const SettingsMap& values) {
    BinaryWriter w;
    // A map holding only the int "a" gives a 14-byte payload: count 4, type 1, key 4 + 1, value 4.
    w.u32(uint32_t(values.size()));
    for (const auto& [key, value] : values) {
        if (auto* i = std::get_if<int32_t>(&value)) {
            w.u8(kInt);
            w.string(key);
            w.i32(*i);
        } else if (auto* f = std::get_if<float>(&value)) {
            w.u8(kFloat);
            w.string(key);
            w.f32(*f);
        } else {
            w.u8(kString);
            w.string(key);
            w.string(std::get<std::string>(value));
        }
    }
    return sealBlob(kSettingsMagic, kSettingsVersion, w.data());
}

std::optional<SettingsMap> decodeSettings(std::string_view fileBytes, SettingsDecodeError* error,
                                          std::string* detail) {
    auto refuse = [&](SettingsDecodeError e, std::string why) -> std::optional<SettingsMap> {
        if (error) *error = e;
        if (detail) *detail = std::move(why);
        return std::nullopt;
    };
    uint32_t version = 0;
    BlobError blobError = BlobError::None;
    auto payload = openBlob(fileBytes, kSettingsMagic, kSettingsVersion, &version, &blobError);
    if (!payload) {
        if (blobError == BlobError::NewerVersion)
            return refuse(SettingsDecodeError::NewerVersion,
                          "format version " + std::to_string(version) + " is newer than " +
                              std::to_string(kSettingsVersion));
        return refuse(SettingsDecodeError::Corrupt, blobErrorText(blobError));
    }

    BinaryReader r(*payload);
    uint32_t count = 0;
    if (!r.u32(count)) return refuse(SettingsDecodeError::Corrupt, "no entry count");
    SettingsMap out;
    const std::string* previous = nullptr;
    for (uint32_t n = 0; n < count; ++n) {
        uint8_t type = 0;
        std::string key;
        if (!r.u8(type) || !r.string(key)) return refuse(SettingsDecodeError::Corrupt, "entry cut short");
        if (key.empty()) return refuse(SettingsDecodeError::Corrupt, "empty key");
        // Strictly less, so a repeated key is refused as well as an unsorted one.
        if (previous && !(*previous < key)) return refuse(SettingsDecodeError::Corrupt, "keys out of order");
        SettingsValue value;
        switch (type) {
            case kInt: {
                int32_t v;
                r.i32(v);
                value = v;
                break;
            }
            case kFloat: {
                float v;
                r.f32(v);
                value = v;
                break;
            }
            case kString: {
                std::string v;
                r.string(v);
                value = std::move(v);
                break;
            }
            default: return refuse(SettingsDecodeError::Corrupt, "unknown value type " + std::to_string(type));
        }
        // The reads in the switch ignore their results, so this check covers all three types, and
        // it must stay ahead of the insert to keep a cut value out of the map.
        if (r.failed()) return refuse(SettingsDecodeError::Corrupt, "value cut short");
        // Keys arrive in ascending order, so the end is the right hint and each insert avoids a
        // full search. Map nodes do not move, so the pointer to the key stays valid as more
        // entries are added.
        auto it = out.emplace_hint(out.end(), std::move(key), std::move(value));
        previous = &it->first;
    }
    if (!r.atEnd()) return refuse(SettingsDecodeError::Corrupt, "bytes after the last entry");
    if (error) *error = SettingsDecodeError::None;
    return out;
}

}  // namespace engine
