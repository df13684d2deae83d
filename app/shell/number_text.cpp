#include "shell/number_text.h"

#include <charconv>
#include <string>
#include <system_error>

namespace NumberText {
namespace {

// Plain digits for the everyday range (time stamps read "1767000000.25", not "1.76700000025e+09"); the
// exponent form only for very large or very small magnitudes. Both are the shortest that read back exactly.
template <class T>
std::string formatReal(T v) {
    char buf[128];
    const T mag = v < 0 ? -v : v;
    const bool plain = !(mag >= T(1e17)) && (mag >= T(1e-5) || mag == 0);  // NaN fails both, goes general
    auto r = plain ? std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed)
                   : std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

template <class T>
std::optional<T> parse(std::string_view text) {
    if (text.empty()) return std::nullopt;
    T v{};
    const char* end = text.data() + text.size();
    auto r = std::from_chars(text.data(), end, v);
    if (r.ec != std::errc() || r.ptr != end) return std::nullopt;
    return v;
}

}  // namespace

std::string FromFloat(float v) { return formatReal(v); }
std::string FromDouble(double v) { return formatReal(v); }
std::string FromInt(int v) {
    char buf[16];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

std::optional<float> ToFloat(std::string_view text) { return parse<float>(text); }
std::optional<double> ToDouble(std::string_view text) { return parse<double>(text); }
std::optional<int> ToInt(std::string_view text) { return parse<int>(text); }

}  // namespace NumberText
