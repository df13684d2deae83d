#pragma once
// Measures text in a font at a pixel size. The SDL backend measures real glyphs (SDL_ttf); the null backend
// gives a deterministic approximation so headless tests need no font file.
#include <string_view>

namespace engine {

class FontMetrics {
public:
    virtual ~FontMetrics() = default;
    // Advance width in pixels of a single line of UTF-8 text (no '\n' inside).
    virtual float measure(std::string_view font, float size, std::string_view text) = 0;
    // Distance between baselines of consecutive lines at lineSpacing 1.
    virtual float lineHeight(std::string_view font, float size) = 0;
};

}  // namespace engine
