#pragma once
// The settings file: a sealed blob (magic "QSET") whose payload is
//   u32 count, then per entry in strictly increasing key order:
//   u8 type (1 int, 2 float, 3 string) | string key (u32 length + bytes, non-empty) | value
//   (i32 | f32 bit pattern | u32 length + bytes).
// Decoding is strict (no duplicate, unsorted or empty keys, no unknown types, no trailing bytes), so that a
// decoded file re-encodes to the same bytes.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

using SettingsValue = std::variant<int32_t, float, std::string>;
using SettingsMap = std::map<std::string, SettingsValue, std::less<>>;

inline constexpr std::string_view kSettingsMagic = "QSET";
inline constexpr uint32_t kSettingsVersion = 1;

enum class SettingsDecodeError { None, Corrupt, NewerVersion };

std::string encodeSettings(const SettingsMap& values);

// The entries, or nullopt with the reason in *error and a human-readable detail in *detail.
std::optional<SettingsMap> decodeSettings(std::string_view fileBytes, SettingsDecodeError* error = nullptr,
                                          std::string* detail = nullptr);

}  // namespace engine
