// Opening a stored secure value. The first byte gives the length (0 to 3) of the settings key it is opened under;
// the rest is the stored text. Whatever opens must seal and open again to the same text, and so must the input
// itself when sealed as a value.
#include "engine/core/log.h"
#include "shell/prefs_cipher.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include <unistd.h>

namespace {

PrefsCipher& cipher() {
    static PrefsCipher* c = [] {
        engine::setStderrLevel(engine::LogLevel(int(engine::LogLevel::Error) + 1));
        auto dir = std::filesystem::temp_directory_path() / ("quartet-fuzz-secure-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        return &PrefsCipher::ForFolder(dir);
    }();
    return *c;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    const size_t nameLength = std::min<size_t>(data[0] % 4, rest.size());
    const std::string name(rest.substr(0, nameLength));
    rest.remove_prefix(nameLength);

    PrefsCipher& c = cipher();
    if (!c.HasKey()) std::abort();
    if (auto plain = c.Open(name, rest)) {
        auto again = c.Open(name, c.Seal(name, *plain));
        if (!again || *again != *plain) std::abort();
    }
    auto back = c.Open(name, c.Seal(name, rest));
    if (!back || *back != rest) std::abort();
    if (c.Open(name + "x", c.Seal(name, rest))) std::abort();  // a value copied to another key does not open
    return 0;
}
