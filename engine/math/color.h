/*
 * Holds a colour as four floats, usable in constant expressions, with conversions from bytes and
 * hex text and back to a packed integer.
 */
#pragma once
// RGBA colour, each channel 0..1.
#include <algorithm>
#include <cstdint>
#include <string_view>

namespace engine {

struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}

    // From 0xRRGGBB or 0xRRGGBBAA-style bytes.
    static constexpr Color rgb8(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a = 255) {
        return {r / 255.f, g / 255.f, b / 255.f, a / 255.f};
    }
    // "#rrggbb" or "#rrggbbaa"; anything else gives opaque magenta so a typo shows on screen.
    static constexpr Color hex(std::string_view s) {
        auto nib = [](char c) -> int {
            if (c >= '0' && c <= '9') return c - '0';
            if (c >= 'a' && c <= 'f') return c - 'a' + 10;
            if (c >= 'A' && c <= 'F') return c - 'A' + 10;
            return -1;
        };
        if (!s.empty() && s[0] == '#') s.remove_prefix(1);
        if (s.size() != 6 && s.size() != 8) return {1, 0, 1, 1};
        // Alpha starts at 255, so six digits give an opaque colour: "#ff8000" becomes 255, 128, 0,
        // 255.
        int v[4] = {0, 0, 0, 255};
        for (size_t i = 0; i < s.size() / 2; ++i) {
            int hi = nib(s[2 * i]), lo = nib(s[2 * i + 1]);
            if (hi < 0 || lo < 0) return {1, 0, 1, 1};
            v[i] = hi * 16 + lo;
        }
        return rgb8(std::uint8_t(v[0]), std::uint8_t(v[1]), std::uint8_t(v[2]), std::uint8_t(v[3]));
    }

    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }

    constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
    // Multiplies channel by channel, alpha included, so white leaves the other colour unchanged.
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr bool operator==(const Color&) const = default;

    // t is not clamped: an overshooting ease with t = 1.2 takes a channel going from 0 to 1 up to
    // 1.2. Only rgba8 brings such values back into range.
    static constexpr Color lerp(Color x, Color y, float t) {
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
    }
    // Packed 0xRRGGBBAA, channels clamped.
    constexpr std::uint32_t rgba8() const {
        // Adding 0.5 before the cast truncates makes it round to nearest: 0.5 gives 127.5 + 0.5 =
        // 128. Bytes that came in through rgb8 therefore come back unchanged.
        auto c = [](float v) { return std::uint32_t(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f); };
        return (c(r) << 24) | (c(g) << 16) | (c(b) << 8) | c(a);
    }
};

}  // namespace engine
