#pragma once
// Opening links in the desktop browser. Only web links (http, https) and store links ("market:")
// are opened; anything else (other schemes, control characters, spaces) is refused and logged.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace sdk {

class Links {
public:
    // True when the link was handed to the opener.
    static bool open(std::string_view url);
    static bool isAllowed(std::string_view url);

    // Hands an allowed link on; the default starts the desktop's URL opener (xdg-open, no shell).
    using Opener = std::function<bool(const std::string& url)>;
    // Empty: back to the default.
    static void setOpener(Opener opener);
    // Links handed on so far.
    static const std::vector<std::string>& opened();
    static void clearOpened();
};

}  // namespace sdk
