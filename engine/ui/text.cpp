/*
 * Measures and fits a string for its rect and emits at most one text command per draw. Setters
 * that affect layout drop two caches: the preferred size, measured at fontSize_, and the fitted
 * result, keyed by box size, which holds the font size and the text left after truncation. draw
 * and drawnFontSize both go through fitted, so they agree for the same box.
 */
#include "engine/ui/text.h"

#include <algorithm>

#include "engine/core/world.h"
#include "engine/render/text_layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_draw_context.h"
#include "engine/ui/ui_system.h"

namespace engine {

void Text::setText(std::string_view s) {
    if (s == text_) return;
    text_.assign(s);
    invalidate();
}

void Text::setFont(std::string_view key) {
    if (key == font_) return;
    font_.assign(key);
    invalidate();
}

void Text::setFontSize(float s) {
    if (s == fontSize_) return;
    fontSize_ = s;
    invalidate();
}

void Text::setHorizontalOverflow(HorizontalOverflow o) {
    if (o == hOverflow_) return;
    hOverflow_ = o;
    invalidate();
}

void Text::setVerticalOverflow(VerticalOverflow o) {
    if (o == vOverflow_) return;
    vOverflow_ = o;
    invalidate();
}

void Text::setLineSpacing(float s) {
    if (s == lineSpacing_) return;
    lineSpacing_ = s;
    invalidate();
}

void Text::setResizeTextForBestFit(bool on) {
    if (on == bestFit_) return;
    bestFit_ = on;
    invalidate();
}

void Text::setResizeTextMinSize(float s) {
    minSize_ = s;
    invalidate();
}

void Text::setResizeTextMaxSize(float s) {
    maxSize_ = s;
    invalidate();
}

float Text::preferredWidth() {
    if (!preferredValid_) {
        FontMetrics& fm = UiSystem::of(world()).fontMetrics();
        preferredWidth_ = preferredTextSize(fm, text_, {font_, fontSize_, 0, lineSpacing_}).x;
        preferredValid_ = true;
        // No rect has width -1, so this forces preferredHeight to lay the text out again.
        preferredHeightWidth_ = -1;
    }
    return preferredWidth_;
}

float Text::preferredHeight() {
    // Called for its side effect: after an invalidation it resets preferredHeightWidth_, without
    // which a stale height could be returned.
    preferredWidth();
    auto* rt = rectTransform();
    float w = rt && hOverflow_ == HorizontalOverflow::Wrap ? rt->rect().width : 0;
    if (w != preferredHeightWidth_) {
        FontMetrics& fm = UiSystem::of(world()).fontMetrics();
        preferredHeight_ = layoutText(fm, text_, {font_, fontSize_, w, lineSpacing_}).height;
        preferredHeightWidth_ = w;
    }
    return preferredHeight_;
}

float Text::drawnFontSize() {
    auto* rt = rectTransform();
    return fitted(rt ? rt->rect().size() : Vector2{}).size;
}

// One entry is kept, so a call with another box replaces it. Best fit picks the size first, and
// truncation then cuts lines at that size.
const Text::Fitted& Text::fitted(Vector2 box) {
    if (fitted_.valid && fitted_.box == box) return fitted_;
    FontMetrics& fm = UiSystem::of(world()).fontMetrics();
    bool wrap = hOverflow_ == HorizontalOverflow::Wrap;
    TextStyle style{font_, fontSize_, wrap ? box.x : 0, lineSpacing_};
    if (bestFit_ && !text_.empty()) style.size = bestFitTextSize(fm, text_, style, box, minSize_, maxSize_);
    fitted_.size = style.size;
    fitted_.box = box;
    fitted_.shown = text_;
    if (vOverflow_ == VerticalOverflow::Truncate && !text_.empty()) {
        TextLayout l = layoutText(fm, text_, style);
        size_t keep = 0;
        for (size_t i = 0; i < l.lines.size(); ++i) {
            // Height of the block through line i: with lineHeight 20 and lineAdvance 24 the lines
            // need 20, 44 and 68, so a box 50 high keeps two. The 0.01 absorbs float error.
            float h = l.lineHeight + float(i) * l.lineAdvance;
            if (h > box.y + 0.01f) break;
            keep = i + 1;
        }
        // Cuts at the end of the last line kept. If not even the first line fits, shown is empty
        // and draw emits nothing.
        if (keep < l.lines.size()) fitted_.shown = keep ? text_.substr(0, l.lines[keep - 1].end) : std::string();
    }
    fitted_.valid = true;
    return fitted_;
}

void Text::draw(UiDrawContext& ctx) {
    Color c = color_;
    c.a *= ctx.alpha;
    if (c.a <= 0 || text_.empty()) return;
    const Fitted& f = fitted(ctx.rect.size());
    if (f.shown.empty()) return;
    // Reused so that its string keeps its buffer from frame to frame.
    static thread_local TextCommand cmd;
    cmd.text = f.shown;
    cmd.font = font_;
    // Fitting works in canvas units; the command takes window pixels, so the size is scaled and
    // the box converted.
    cmd.size = f.size * ctx.pixelScale;
    cmd.color = c;
    cmd.box = ctx.windowRect(ctx.rect);
    // Relies on TextAnchor running row by row, three to a row: MiddleRight is 5, giving column 2
    // (right) and row 1 (middle).
    int col = int(alignment_) % 3, row = int(alignment_) / 3;
    cmd.align = col == 0 ? TextAlign::Left : col == 1 ? TextAlign::Center : TextAlign::Right;
    cmd.verticalAlign = row == 0 ? TextVerticalAlign::Top : row == 1 ? TextVerticalAlign::Middle : TextVerticalAlign::Bottom;
    // A hair of slack so rounding in the pixel-size layout does not break a line the canvas layout kept.
    cmd.wrapWidth = hOverflow_ == HorizontalOverflow::Wrap ? cmd.box.width + 0.5f : 0;
    cmd.lineSpacing = lineSpacing_;
    ctx.list.addText(cmd);
}

void Text::CopyFrom(const Component& original) {
    Graphic::CopyFrom(original);
    auto& o = static_cast<const Text&>(original);
    text_ = o.text_;
    font_ = o.font_;
    fontSize_ = o.fontSize_;
    alignment_ = o.alignment_;
    hOverflow_ = o.hOverflow_;
    vOverflow_ = o.vOverflow_;
    lineSpacing_ = o.lineSpacing_;
    bestFit_ = o.bestFit_;
    minSize_ = o.minSize_;
    maxSize_ = o.maxSize_;
    invalidate();
}

}  // namespace engine
