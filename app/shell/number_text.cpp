#include "shell/number_text.h"

#include <charconv>
#include <system_error>

namespace NumberText {
namespace {

template <class T>
std::string format(T v) {
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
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

std::string FromFloat(float v) { return format(v); }
std::string FromDouble(double v) { return format(v); }
std::string FromInt(int v) { return format(v); }

std::optional<float> ToFloat(std::string_view text) { return parse<float>(text); }
std::optional<double> ToDouble(std::string_view text) { return parse<double>(text); }
std::optional<int> ToInt(std::string_view text) { return parse<int>(text); }

}  // namespace NumberText
