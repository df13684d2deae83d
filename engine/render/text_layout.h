#pragma once
// Line breaking and sizing shared by the text widget (preferred size, best fit) and the renderer, so what is
// measured is what is drawn.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/math/vector.h"
#include "engine/render/font_metrics.h"

namespace engine {

struct TextStyle {
    std::string_view font{};   // font key; empty = default
    float size = 16;         // pixels
    float wrapWidth = 0;     // 0: break only at '\n'
    float lineSpacing = 1;
};

struct TextLine {
    std::uint32_t begin = 0, end = 0;  // byte range in the text, trailing spaces excluded
    float width = 0;
};

struct TextLayout {
    std::vector<TextLine> lines;
    float width = 0;       // widest line
    float height = 0;      // first line's height plus lineHeight * lineSpacing per further line
    float lineHeight = 0;  // of the font at this size
    float lineAdvance = 0; // lineHeight * lineSpacing
};

// Greedy word wrap at spaces; a word wider than the wrap width breaks between code points.
TextLayout layoutText(FontMetrics& metrics, std::string_view text, const TextStyle& style);

// Size of the text laid out without wrapping (the widget's preferred width and height).
Vector2 preferredTextSize(FontMetrics& metrics, std::string_view text, const TextStyle& style);

// Largest whole pixel size in [minSize, maxSize] at which the text fits box (wrapping at box.x when
// style.wrapWidth > 0). Returns minSize when even that does not fit.
float bestFitTextSize(FontMetrics& metrics, std::string_view text, const TextStyle& style, Vector2 box,
                      float minSize, float maxSize);

}  // namespace engine
