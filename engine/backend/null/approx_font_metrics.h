#pragma once
// Deterministic stand-in for real glyph metrics: per-character advances by class (narrow, wide, capital...).
// Close enough to a humanist sans for layout tests to mean something, and identical on every machine.
#include "engine/render/font_metrics.h"

namespace engine {

class ApproxFontMetrics : public FontMetrics {
public:
    float measure(std::string_view font, float size, std::string_view text) override;
    float lineHeight(std::string_view font, float size) override;
    // Advance of one code point as a fraction of the size.
    static float advance(char32_t c);
};

}  // namespace engine
