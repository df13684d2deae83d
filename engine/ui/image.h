#pragma once
// Image: a sprite (or, without one, a plain colour quad) over the rect, tinted by the colour.
//   Simple  the whole sprite stretched over the rect (preserveAspect fits it inside, centred).
//   Sliced  nine-slice by the sprite's border; the border keeps its native size times pixelsPerUnitMultiplier.
//   Filled  the part given by fillAmount: Horizontal (origin 0 left, 1 right), Vertical (0 bottom, 1 top) or
//           Radial360 (origin 0 bottom, 1 right, 2 top, 3 left; clockwise unless told otherwise).
#include <string_view>

#include "engine/math/rect.h"
#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"

namespace engine {

class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };

    const Sprite* sprite() const { return sprite_; }
    void setSprite(const Sprite* s) { sprite_ = s; }
    // By key under assets/sprites/ ("shell/panel"); an empty key clears it.
    void setSprite(std::string_view key);

    Type type() const { return type_; }
    void setType(Type t) { type_ = t; }
    bool preserveAspect() const { return preserveAspect_; }
    void setPreserveAspect(bool on) { preserveAspect_ = on; }
    float fillAmount() const { return fillAmount_; }
    // Clamped to 0..1.
    void setFillAmount(float f);
    FillMethod fillMethod() const { return fillMethod_; }
    void setFillMethod(FillMethod m) { fillMethod_ = m; }
    int fillOrigin() const { return fillOrigin_; }
    void setFillOrigin(int o) { fillOrigin_ = o; }
    bool fillClockwise() const { return fillClockwise_; }
    void setFillClockwise(bool on) { fillClockwise_ = on; }
    float pixelsPerUnitMultiplier() const { return borderScale_; }
    void setPixelsPerUnitMultiplier(float m) { borderScale_ = m; }

    // Sets the rect's size to the sprite's native size (one sprite pixel per canvas unit).
    void setNativeSize();

    void draw(UiDrawContext& ctx) override;
    void CopyFrom(const Component& original) override;

private:
    void drawFilled(UiDrawContext& ctx, const Rect& r, Color tint);

    const Sprite* sprite_ = nullptr;
    Type type_ = Type::Simple;
    FillMethod fillMethod_ = FillMethod::Horizontal;
    float fillAmount_ = 1;
    int fillOrigin_ = 0;
    bool fillClockwise_ = true;
    bool preserveAspect_ = false;
    float borderScale_ = 1;
};

}  // namespace engine
