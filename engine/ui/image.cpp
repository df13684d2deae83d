/*
 * Turns a rect, a sprite and a tint into draw list commands. draw applies the inherited alpha,
 * drops invisible or empty images, and then picks one route: drawFilled for partial images, a
 * colour quad without a sprite, nine-slice when there is a border, or one stretched quad. Rects
 * stay in local canvas units with y up until UiDrawContext converts them to window space.
 * Axis-aligned colour and sliced images take their own path, while rotated ones go through general
 * quads.
 */
#include "engine/ui/image.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_draw_context.h"

namespace engine {

// Keeps the address of the sprite that Sprites::get refers to, so that sprite must stay in place
// for as long as the image uses it.
void Image::setSprite(std::string_view key) { sprite_ = key.empty() ? nullptr : &Sprites::get(key); }

void Image::setFillAmount(float f) { fillAmount_ = std::clamp(f, 0.f, 1.f); }

void Image::setNativeSize() {
    if (!sprite_) return;
    if (auto* rt = rectTransform()) {
        rt->setSizeWithCurrentAnchors(Axis::Horizontal, sprite_->size.x);
        rt->setSizeWithCurrentAnchors(Axis::Vertical, sprite_->size.y);
    }
}

namespace {

// Fits an aspect ratio inside r, centred.
Rect fitAspect(const Rect& r, Vector2 native) {
    // A degenerate size has no usable ratio, so the rect comes back unchanged instead of dividing
    // by zero.
    if (native.x <= 0 || native.y <= 0 || r.width <= 0 || r.height <= 0) return r;
    float want = native.x / native.y, have = r.width / r.height;
    // The rect is wider than the sprite's shape, so height decides: a square sprite in 200 x 100
    // becomes 100 x 100, moved right by 50.
    if (have > want) {
        float w = r.height * want;
        return {r.x + (r.width - w) / 2, r.y, w, r.height};
    }
    float h = r.width / want;
    return {r.x, r.y + (r.height - h) / 2, r.width, h};
}

// Nine-slice on whole window pixels: slice edges that fall between pixels leave hairline gaps in the
// software renderer, so every edge is rounded and neighbouring pieces share it.
void slicedOnPixels(DrawList& list, const Sprite& sprite, Rect win, Color tint, float borderScale) {
    const SpriteBorder& b = sprite.border;
    float x0 = std::round(win.x), y0 = std::round(win.y);
    float x3 = std::round(win.xMax()), y3 = std::round(win.yMax());
    float w = x3 - x0, h = y3 - y0;
    if (w <= 0 || h <= 0) return;
    float l = b.left * borderScale, r = b.right * borderScale, t = b.top * borderScale, bo = b.bottom * borderScale;
    // Borders too big for the target shrink together and keep their proportion: 30 + 30 in a width
    // of 40 become 20 + 20, leaving the middle column empty.
    if (l + r > w) {
        float k = w / (l + r);
        l *= k;
        r *= k;
    }
    if (t + bo > h) {
        float k = h / (t + bo);
        t *= k;
        bo *= k;
    }
    const float xs[4] = {x0, std::round(x0 + l), std::round(x3 - r), x3};
    const float ys[4] = {y0, std::round(y0 + t), std::round(y3 - bo), y3};
    // Texture cuts come from the unscaled border, so a shrunken border squeezes its art rather
    // than cropping it. Index 0 is the top, as in ys.
    const float us[4] = {0, b.left / sprite.size.x, 1 - b.right / sprite.size.x, 1};
    const float vs[4] = {0, b.top / sprite.size.y, 1 - b.bottom / sprite.size.y, 1};
    // The raster size is that of the whole sprite at border scale, the same for all nine pieces,
    // and is held within 1..4096.
    int rw = std::clamp(int(std::lround(sprite.size.x * borderScale)), 1, 4096);
    int rh = std::clamp(int(std::lround(sprite.size.y * borderScale)), 1, 4096);
    for (int j = 0; j < 3; ++j) {
        // Rows and columns that rounded to nothing are skipped.
        if (ys[j + 1] <= ys[j]) continue;
        for (int i = 0; i < 3; ++i) {
            if (xs[i + 1] <= xs[i]) continue;
            QuadCommand q;
            q.sprite = &sprite;
            q.corners = {Vector2{xs[i], ys[j]}, Vector2{xs[i + 1], ys[j]}, Vector2{xs[i + 1], ys[j + 1]},
                         Vector2{xs[i], ys[j + 1]}};
            q.uv = {us[i], vs[j], us[i + 1], vs[j + 1]};
            q.tint = tint;
            q.rasterWidth = rw;
            q.rasterHeight = rh;
            list.addQuad(q);
        }
    }
}

void colourQuad(UiDrawContext& ctx, const Rect& r, Color c) {
    if (ctx.axisAligned) {
        ctx.list.addRect(ctx.windowRect(r), c);
    } else {
        auto q = ctx.windowQuad(r);
        ctx.list.addPolygon(q, c);
    }
}

}  // namespace

void Image::draw(UiDrawContext& ctx) {
    Color tint = color_;
    // Only the local copy is scaled; color_ keeps the value that was set.
    tint.a *= ctx.alpha;
    if (tint.a <= 0) return;
    Rect r = ctx.rect;
    if (r.width <= 0 || r.height <= 0) return;
    if (type_ == Type::Filled) {
        drawFilled(ctx, r, tint);
        return;
    }
    if (!sprite_) {
        colourQuad(ctx, r, tint);
        return;
    }
    // A sliced image whose sprite has no border falls through to the plain quad, where
    // preserveAspect_ applies again.
    if (type_ == Type::Sliced && !sprite_->border.isZero()) {
        if (ctx.axisAligned) slicedOnPixels(ctx.list, *sprite_, ctx.windowRect(r), tint, ctx.pixelScale * borderScale_);
        else ctx.list.addSliced(*sprite_, ctx.windowQuad(r), tint, ctx.pixelScale * borderScale_);
        return;
    }
    if (preserveAspect_) r = fitAspect(r, sprite_->size);
    ctx.list.addQuad(*sprite_, ctx.windowQuad(r), tint);
}

void Image::drawFilled(UiDrawContext& ctx, const Rect& full, Color tint) {
    Rect r = preserveAspect_ && sprite_ ? fitAspect(full, sprite_->size) : full;
    float f = fillAmount_;
    if (f <= 0) return;
    bool radial = fillMethod_ == FillMethod::Radial360;
    if (sprite_) {
        // Indexed by the radial fillOrigin_ numbers; the mask keeps any integer inside the table.
        // For linear fills, 1 means the far side and every other value the near side.
        static constexpr engine::FillOrigin kRadial[4] = {engine::FillOrigin::Bottom, engine::FillOrigin::Right,
                                                          engine::FillOrigin::Top, engine::FillOrigin::Left};
        engine::FillOrigin origin =
            radial ? kRadial[fillOrigin_ & 3]
            : fillMethod_ == FillMethod::Horizontal ? (fillOrigin_ == 1 ? engine::FillOrigin::Right : engine::FillOrigin::Left)
                                                    : (fillOrigin_ == 1 ? engine::FillOrigin::Top : engine::FillOrigin::Bottom);
        engine::FillMethod method = radial ? engine::FillMethod::Radial360
                                    : fillMethod_ == FillMethod::Horizontal ? engine::FillMethod::Horizontal
                                                                            : engine::FillMethod::Vertical;
        ctx.list.addFilled(*sprite_, ctx.windowQuad(r), tint, method, f, origin, fillClockwise_);
        return;
    }
    if (!radial) {
        Rect part = r;
        if (fillMethod_ == FillMethod::Horizontal) {
            part.width = r.width * f;
            // Filling from the right moves the left edge: width 200 at 0.25 gives a part 50 wide
            // that ends at xMax.
            if (fillOrigin_ == 1) part.x = r.xMax() - part.width;
        } else {
            part.height = r.height * f;
            if (fillOrigin_ == 1) part.y = r.yMax() - part.height;
        }
        colourQuad(ctx, part, tint);
        return;
    }
    // A plain colour dial: a fan from the centre over the swept part of the rect's outline.
    constexpr int kSteps = 48;
    // The centre plus n + 1 outline points need n + 2 vertices. n reaches kSteps at most because
    // setFillAmount clamps to 1, so both arrays are large enough.
    Vertex verts[kSteps + 2];
    std::uint16_t idx[kSteps * 3];
    Vector2 c = r.center();
    // Each origin step is a quarter turn: 0 starts at -90 degrees (bottom), 1 at 0 (right), 2 at
    // 90 (top) and 3 at 180 (left).
    float startAngle = std::numbers::pi_v<float> * (-0.5f + 0.5f * float(fillOrigin_ % 4));  // 0: bottom
    // Angles grow counter-clockwise while y is up, so clockwise runs negative.
    float dir = fillClockwise_ ? -1.f : 1.f;
    auto outline = [&](float a) {
        Vector2 d{std::cos(a), std::sin(a)};
        // The ray leaves through whichever side it meets first. In a 200 x 100 rect at 45 degrees
        // the distances are 141.4 and 70.7, so it stops at (50, 50) from the centre. The 1e-6 test
        // avoids dividing by almost zero for rays parallel to a side.
        float t = std::min(std::fabs(d.x) > 1e-6f ? r.width / 2 / std::fabs(d.x) : 1e9f,
                           std::fabs(d.y) > 1e-6f ? r.height / 2 / std::fabs(d.y) : 1e9f);
        return c + d * t;
    };
    // Steps scale with the amount, so none sweeps more than 7.5 degrees: 0.25 gives 12 steps, 14
    // vertices and 36 indices.
    int n = std::max(1, int(std::ceil(kSteps * f)));
    verts[0] = {ctx.toWindow(c), tint, {}};
    for (int i = 0; i <= n; ++i)
        verts[i + 1] = {ctx.toWindow(outline(startAngle + dir * 2 * std::numbers::pi_v<float> * f * float(i) / float(n))),
                        tint, {}};
    for (int i = 0; i < n; ++i) {
        // Each triangle joins the centre to two neighbouring outline points.
        idx[i * 3] = 0;
        idx[i * 3 + 1] = std::uint16_t(i + 1);
        idx[i * 3 + 2] = std::uint16_t(i + 2);
    }
    ctx.list.addTriangles({verts, size_t(n + 2)}, {idx, size_t(n * 3)});
}

void Image::CopyFrom(const Component& original) {
    Graphic::CopyFrom(original);
    auto& o = static_cast<const Image&>(original);
    sprite_ = o.sprite_;
    type_ = o.type_;
    fillMethod_ = o.fillMethod_;
    fillAmount_ = o.fillAmount_;
    fillOrigin_ = o.fillOrigin_;
    fillClockwise_ = o.fillClockwise_;
    preserveAspect_ = o.preserveAspect_;
    borderScale_ = o.borderScale_;
}

}  // namespace engine
