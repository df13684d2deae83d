// The term tables of assets/i18n/, and the placeholders of the texts they hold.
#include "engine/core/log.h"
#include "sdk/i18n/localization.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = [] {
        engine::setStderrLevel(engine::LogLevel(int(engine::LogLevel::Error) + 1));
        return true;
    }();
    (void)quiet;
    std::string_view json(reinterpret_cast<const char*>(data), size);
    const std::vector<std::string> args = {"7", "", "{1}", "a longer argument"};
    for (const auto& [term, text] : sdk::parseTermTable(json, "fuzz")) {
        std::string formatted = sdk::formatPlaceholders(text, args);
        // Each placeholder is at least three characters and no argument is longer than 17: the text grows at
        // most that much, and arguments are never read again as placeholders.
        if (formatted.size() > text.size() * 6) std::abort();
        if (sdk::formatPlaceholders(text, {}) != text) std::abort();  // without arguments every placeholder stays
    }
    return 0;
}
