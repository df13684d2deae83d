#pragma once
// Text: a string laid out in the rect by the render module's text layout, so what is measured is what the
// backend draws. Sizes are canvas units; the builder converts them to window pixels.
//   alignment          9-way anchor of the text block in the rect.
//   horizontalOverflow Wrap breaks lines at the rect width; Overflow never wraps.
//   verticalOverflow   Truncate drops the lines that do not fit the rect height whole; Overflow keeps them.
//   bestFit            the largest whole size in [minSize, maxSize] at which the text fits the rect.
// Layout results are kept until the text, font, size or rect changes, so an unchanged text costs nothing.
#include <string>
#include <string_view>

#include "engine/math/vector.h"
#include "engine/ui/graphic.h"

namespace engine {

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft,
                        LowerCenter, LowerRight };

class Text : public Graphic {
public:
    enum class HorizontalOverflow { Wrap, Overflow };
    enum class VerticalOverflow { Truncate, Overflow };

    const std::string& text() const { return text_; }
    void setText(std::string_view s);
    // Font key: a file under assets/fonts/ without extension ("OpenSans-Bold"); empty is the default font.
    const std::string& font() const { return font_; }
    void setFont(std::string_view key);
    float fontSize() const { return fontSize_; }
    void setFontSize(float s);
    TextAnchor alignment() const { return alignment_; }
    void setAlignment(TextAnchor a) { alignment_ = a; }
    HorizontalOverflow horizontalOverflow() const { return hOverflow_; }
    void setHorizontalOverflow(HorizontalOverflow o);
    VerticalOverflow verticalOverflow() const { return vOverflow_; }
    void setVerticalOverflow(VerticalOverflow o);
    float lineSpacing() const { return lineSpacing_; }
    void setLineSpacing(float s);
    bool resizeTextForBestFit() const { return bestFit_; }
    void setResizeTextForBestFit(bool on);
    float resizeTextMinSize() const { return minSize_; }
    float resizeTextMaxSize() const { return maxSize_; }
    void setResizeTextMinSize(float s);
    void setResizeTextMaxSize(float s);

    // Size the text would take unwrapped at fontSize (width), and wrapped at the rect width (height).
    float preferredWidth();
    float preferredHeight();
    // The size drawn: fontSize, or the best-fit size for the current rect.
    float drawnFontSize();

    void draw(UiDrawContext& ctx) override;
    void CopyFrom(const Component& original) override;

private:
    struct Fitted {
        bool valid = false;
        Vector2 box{};
        float size = 0;
        std::string shown;  // the text after truncation
    };
    void invalidate() { fitted_.valid = false; preferredValid_ = false; }
    const Fitted& fitted(Vector2 box);

    std::string text_;
    std::string font_;
    float fontSize_ = 14;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    HorizontalOverflow hOverflow_ = HorizontalOverflow::Wrap;
    VerticalOverflow vOverflow_ = VerticalOverflow::Truncate;
    float lineSpacing_ = 1;
    bool bestFit_ = false;
    float minSize_ = 10, maxSize_ = 40;

    Fitted fitted_;
    bool preferredValid_ = false;
    float preferredWidth_ = 0, preferredHeightWidth_ = -1, preferredHeight_ = 0;
};

}  // namespace engine
