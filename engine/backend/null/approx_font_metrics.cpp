/*
 * Estimates a text's width by decoding its UTF-8 bytes into code points, adding up their advances
 * and scaling the sum by the font size.
 */
#include "engine/backend/null/approx_font_metrics.h"

#include <string_view>

namespace engine {

float ApproxFontMetrics::advance(char32_t c) {
    if (c == ' ') return 0.26f;
    if (std::u32string_view(U"iljtf.,:;'!|()[]").find(c) != std::u32string_view::npos) return 0.28f;
    // Must come before the capitals test, or M and W would get 0.64.
    if (c == 'm' || c == 'w' || c == 'M' || c == 'W') return 0.86f;
    if (c >= 'A' && c <= 'Z') return 0.64f;
    if (c >= '0' && c <= '9') return 0.57f;
    if (c < 0x80) return 0.54f;
    return 0.6f;
}

float ApproxFontMetrics::measure(std::string_view font, float size, std::string_view text) {
    float bold = font.find("Bold") != std::string_view::npos ? 1.05f : 1.f;
    float w = 0;
    for (size_t i = 0; i < text.size();) {
        auto c = static_cast<unsigned char>(text[i]);
        char32_t cp = c;
        size_t n = 1;
        // The lead byte gives the sequence length and the top bits: C3 A9 becomes 3, then (3 << 6)
        // | 0x29 = 0xE9.
        if (c >= 0xF0) { cp = c & 0x07; n = 4; }
        else if (c >= 0xE0) { cp = c & 0x0F; n = 3; }
        else if (c >= 0xC0) { cp = c & 0x1F; n = 2; }
        // The bound on i + k stops a sequence cut off at the end of the text from reading past it.
        for (size_t k = 1; k < n && i + k < text.size(); ++k) cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        w += advance(cp);
        i += n;
    }
    // "Hi" at size 10 is (0.64 + 0.28) * 10 = 9.2, or 9.66 in bold.
    return w * size * bold;
}

float ApproxFontMetrics::lineHeight(std::string_view, float size) { return size * 1.36f; }

}  // namespace engine
