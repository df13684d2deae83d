/*
 * Builds the polygon's vertices afresh from the current rect each time they are needed and uses
 * the same points for drawing and for hit tests. localPoints works in local space; draw converts
 * the result to window pixels, while hitTest compares it with a local point directly.
 */
#include "engine/ui/regular_polygon.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_draw_context.h"

namespace engine {

// At least 3 sides keeps the extents that localPoints divides by above zero; the maximum is the
// size of the arrays it fills.
void RegularPolygon::setSides(int n) { sides_ = std::clamp(n, 3, kMaxSides); }

int RegularPolygon::localPoints(std::span<Vector2, kMaxSides> out) const {
    auto* rt = rectTransform();
    if (!rt) return 0;
    Rect r = rt->rect();
    // Pointy: a vertex straight up; otherwise half a side further round, which puts an edge at the top.
    float step = 360.f / float(sides_);
    float start = rotation_ + 90.f + (pointyTop_ ? 0.f : step / 2);
    Vector2 mn{1e9f, 1e9f}, mx{-1e9f, -1e9f};
    for (int i = 0; i < sides_; ++i) {
        float a = (start + step * float(i)) * std::numbers::pi_v<float> / 180.f;
        out[size_t(i)] = {std::cos(a), std::sin(a)};
        mn = {std::min(mn.x, out[size_t(i)].x), std::min(mn.y, out[size_t(i)].y)};
        mx = {std::max(mx.x, out[size_t(i)].x), std::max(mx.y, out[size_t(i)].y)};
    }
    // Largest radius whose bounds fit the rect, centred on the rect's centre.
    float k = std::min(r.width / (mx.x - mn.x), r.height / (mx.y - mn.y));
    // The vertices' bounds need not be centred on the origin. An upright triangle's y runs from
    // -0.5 to 1, so in a rect 90 high with width to spare k is 60 and the centre moves down by 15.
    Vector2 c = r.center() - Vector2{(mn.x + mx.x) / 2, (mn.y + mx.y) / 2} * k;
    for (int i = 0; i < sides_; ++i) out[size_t(i)] = c + out[size_t(i)] * k;
    return sides_;
}

void RegularPolygon::draw(UiDrawContext& ctx) {
    Color c = color_;
    c.a *= ctx.alpha;
    if (c.a <= 0) return;
    std::array<Vector2, kMaxSides> pts;
    int n = localPoints(pts);
    for (int i = 0; i < n; ++i) pts[size_t(i)] = ctx.toWindow(pts[size_t(i)]);
    if (n >= 3) ctx.list.addPolygon(std::span<const Vector2>(pts.data(), size_t(n)), c);
}

bool RegularPolygon::hitTest(Vector2 p) const {
    std::array<Vector2, kMaxSides> pts;
    int n = localPoints(pts);
    if (n < 3) return false;
    for (int i = 0; i < n; ++i) {
        Vector2 a = pts[size_t(i)], b = pts[size_t((i + 1) % n)];
        float cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
        // The small negative limit lets points on an edge count as inside despite rounding.
        if (cross < -1e-4f) return false;  // counter-clockwise: inside is to the left of every edge
    }
    return true;
}

void RegularPolygon::CopyFrom(const Component& original) {
    Graphic::CopyFrom(original);
    auto& o = static_cast<const RegularPolygon&>(original);
    sides_ = o.sides_;
    pointyTop_ = o.pointyTop_;
    rotation_ = o.rotation_;
}

}  // namespace engine
