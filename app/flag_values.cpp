/*
 * Parses flag text into numbers, window sizes and insets. The public parsers cut the text into
 * fields and pass each to one strict number reader, then check the range, so a single bad field
 * refuses the whole value.
 */
#include "flag_values.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace FlagValues {

namespace {

template <class T>
std::optional<T> whole(std::string_view text) {
    // from_chars stops at the first character that does not fit, so "12px" parses as 12 but leaves
    // r.ptr short of end and is refused.
    T v{};
    const char* end = text.data() + text.size();
    auto r = std::from_chars(text.data(), end, v);
    if (text.empty() || r.ec != std::errc() || r.ptr != end) return std::nullopt;
    return v;
}

}  // namespace

std::optional<int> WholeNumber(std::string_view text, int min, int max) {
    // Read wider than int, so 4294967297 fails the range check instead of wrapping to 1.
    auto v = whole<long long>(text);
    if (!v || *v < min || *v > max) return std::nullopt;
    return int(*v);
}

std::optional<WindowSize> Window(std::string_view text) {
    size_t x = text.find('x');
    if (x == std::string_view::npos) return std::nullopt;
    auto w = WholeNumber(text.substr(0, x), kMinWindow, kMaxWindow);
    auto h = WholeNumber(text.substr(x + 1), kMinWindow, kMaxWindow);
    if (!w || !h) return std::nullopt;
    return WindowSize{*w, *h};
}

std::optional<engine::SafeInsets> SafeArea(std::string_view text) {
    float v[4];
    for (int i = 0; i < 4; ++i) {
        // The fourth field takes all that is left: "1,2,3,4,5" ends with "4,5", which whole
        // refuses.
        size_t comma = i < 3 ? text.find(',') : text.size();
        if (comma == std::string_view::npos) return std::nullopt;
        auto f = whole<float>(text.substr(0, comma));
        // from_chars also accepts "inf" and "nan" for a float, hence the finite check.
        if (!f || !std::isfinite(*f) || *f < 0) return std::nullopt;
        v[i] = *f == 0 ? 0.f : *f;  // "-0" reads as 0
        text.remove_prefix(i < 3 ? comma + 1 : comma);
    }
    return engine::SafeInsets{v[0], v[1], v[2], v[3]};
}

bool SafeAreaFits(const engine::SafeInsets& s, const WindowSize& window) {
    return s.left + s.right < float(window.width) && s.top + s.bottom < float(window.height);
}

}  // namespace FlagValues
