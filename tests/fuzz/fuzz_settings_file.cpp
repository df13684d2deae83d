// The settings file parser. The first byte picks what the rest is: a whole file as found on disk, or a payload
// that the harness seals itself so that mutations reach the entry parser behind the checksum.
#include "engine/storage/blob.h"
#include "engine/storage/settings_format.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    std::string file = (data[0] & 1) ? engine::sealBlob(engine::kSettingsMagic, engine::kSettingsVersion, rest)
                                     : std::string(rest);
    engine::SettingsDecodeError error{};
    std::string detail;
    auto values = engine::decodeSettings(file, &error, &detail);
    if (!values) {
        if (error == engine::SettingsDecodeError::None || detail.empty()) std::abort();
        return 0;
    }
    // The parser is strict, so whatever it accepts is exactly what the writer produces.
    if (engine::encodeSettings(*values) != file) std::abort();
    for (const auto& [key, value] : *values)
        if (key.empty()) std::abort();
    return 0;
}
