/*
 * Records drawing calls as one ordered command stream whose entries index into a separate pool per
 * kind of data. Whole, sliced and straight-cut sprites end in the addQuad that takes a
 * QuadCommand; rectangles and radial fills go through addTriangles, while polygons write the
 * shared vertex and index pools themselves. Each pool index is read from the pool's size, so a
 * command and its data must be appended together. Sprites are held by pointer with the revision
 * seen at record time, so equality notices a changed sprite. clear() must run before the list is
 * refilled for another frame.
 */
#include "engine/render/draw_list.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

// Scales a drawn length up to the length the whole sprite would have: 50 pixels showing half the
// texture give 100. A span near zero skips the division, and the result stays within 1 to 4096.
int rasterSide(float drawn, float uvSpan) {
    float full = uvSpan > 1e-6f ? drawn / uvSpan : drawn;
    return std::clamp(int(std::lround(full)), 1, 4096);
}

}  // namespace

void DrawList::clear() {
    commands_.clear();
    quads_.clear();
    geometries_.clear();
    // Only the count is reset; the entries in texts_ stay behind as buffers for addText, so
    // texts_.size() is not the number of live texts.
    textCount_ = 0;
    clips_.clear();
    vertices_.clear();
    indices_.clear();
    clipDepth_ = 0;
}

void DrawList::addQuad(const QuadCommand& q) {
    commands_.push_back({DrawKind::Quad, std::uint32_t(quads_.size())});
    quads_.push_back(q);
    // Stamped on the stored copy, so whatever revision the caller left in q is overwritten when
    // there is a sprite.
    if (q.sprite) quads_.back().spriteRevision = q.sprite->revision;
}

void DrawList::addQuad(const Sprite& sprite, const std::array<Vector2, 4>& c, Color tint, UvRect uv) {
    QuadCommand q;
    q.sprite = &sprite;
    q.corners = c;
    q.uv = uv;
    q.tint = tint;
    // Width is measured along the top edge and height along the left one, so a rotated quad gets
    // the same raster size as an upright one. fabs lets a mirrored uv range work.
    q.rasterWidth = rasterSide(Vector2::distance(c[0], c[1]), std::fabs(uv.u1 - uv.u0));
    q.rasterHeight = rasterSide(Vector2::distance(c[0], c[3]), std::fabs(uv.v1 - uv.v0));
    addQuad(q);
}

void DrawList::addSprite(const Sprite& sprite, const Rect& r, Color tint) {
    addQuad(sprite, {Vector2{r.x, r.y}, {r.xMax(), r.y}, {r.xMax(), r.yMax()}, {r.x, r.yMax()}}, tint);
}

void DrawList::addSliced(const Sprite& sprite, const Rect& r, Color tint, float borderScale) {
    addSliced(sprite, {Vector2{r.x, r.y}, {r.xMax(), r.y}, {r.xMax(), r.yMax()}, {r.x, r.yMax()}}, tint,
              borderScale);
}

void DrawList::addSliced(const Sprite& sprite, const std::array<Vector2, 4>& c, Color tint, float borderScale) {
    const SpriteBorder& b = sprite.border;
    // The size test also keeps the border fractions below from dividing by zero.
    if (b.isZero() || sprite.size.x <= 0 || sprite.size.y <= 0) {
        addQuad(sprite, c, tint);
        return;
    }
    // From here on c[2] is not read: the destination is taken as the parallelogram spanned by the
    // top and left edges.
    Vector2 ax = c[1] - c[0], ay = c[3] - c[0];
    float w = ax.length(), h = ay.length();
    if (w <= 0 || h <= 0) return;
    float l = b.left * borderScale, rr = b.right * borderScale;
    float t = b.top * borderScale, bb = b.bottom * borderScale;
    // Borders wider than the destination shrink together, as a small button still shows both ends.
    if (l + rr > w) {
        // With borders of 20 and 20 on a width of 30, k is 0.75 and both become 15; the middle
        // column then has no width and is skipped.
        float k = w / (l + rr);
        l *= k;
        rr *= k;
    }
    if (t + bb > h) {
        float k = h / (t + bb);
        t *= k;
        bb *= k;
    }
    // Cuts in destination pixels, measured along the two edges. us and vs below hold the same cuts
    // as fractions of the sprite; they use the unscaled border, so shrinking squeezes the border
    // art instead of cropping it.
    const float xs[4] = {0, l, w - rr, w};
    const float ys[4] = {0, t, h - bb, h};
    const float us[4] = {0, b.left / sprite.size.x, 1 - b.right / sprite.size.x, 1};
    const float vs[4] = {0, b.top / sprite.size.y, 1 - b.bottom / sprite.size.y, 1};
    Vector2 ux = ax / w, uy = ay / h;
    auto at = [&](float x, float y) { return c[0] + ux * x + uy * y; };
    // All pieces ask for the same whole-sprite raster, sized by borderScale and not by the
    // destination, so stretching the panel does not change it.
    int rw = std::clamp(int(std::lround(sprite.size.x * borderScale)), 1, 4096);
    int rh = std::clamp(int(std::lround(sprite.size.y * borderScale)), 1, 4096);
    for (int j = 0; j < 3; ++j) {
        if (ys[j + 1] - ys[j] <= 0) continue;
        for (int i = 0; i < 3; ++i) {
            if (xs[i + 1] - xs[i] <= 0) continue;
            QuadCommand q;
            q.sprite = &sprite;
            q.corners = {at(xs[i], ys[j]), at(xs[i + 1], ys[j]), at(xs[i + 1], ys[j + 1]), at(xs[i], ys[j + 1])};
            q.uv = {us[i], vs[j], us[i + 1], vs[j + 1]};
            q.tint = tint;
            q.rasterWidth = rw;
            q.rasterHeight = rh;
            addQuad(q);
        }
    }
}

void DrawList::addFilled(const Sprite& sprite, const std::array<Vector2, 4>& c, Color tint, FillMethod method,
                         float amount, FillOrigin origin, bool clockwise) {
    amount = std::clamp(amount, 0.f, 1.f);
    if (amount <= 0) return;
    if (amount >= 1) {
        addQuad(sprite, c, tint);
        return;
    }
    Vector2 ax = c[1] - c[0], ay = c[3] - c[0];
    // Maps image fractions to the destination; the same u and v serve as texture coordinates, so a
    // cut hides part of the image without squeezing it.
    auto at = [&](float u, float v) { return c[0] + ax * u + ay * v; };
    if (method != FillMethod::Radial360) {
        float u0 = 0, u1 = 1, v0 = 0, v1 = 1;
        if (method == FillMethod::Horizontal) {
            // An amount of 0.25 from the right keeps u from 0.75 to 1. Any origin other than Right
            // fills from the left, and below any other than Top fills from the bottom.
            if (origin == FillOrigin::Right) u0 = 1 - amount;
            else u1 = amount;
        } else {
            if (origin == FillOrigin::Top) v1 = amount;
            else v0 = 1 - amount;
        }
        QuadCommand q;
        q.sprite = &sprite;
        q.corners = {at(u0, v0), at(u1, v0), at(u1, v1), at(u0, v1)};
        q.uv = {u0, v0, u1, v1};
        q.tint = tint;
        // ax and ay span the uncut image, so the raster size stays constant while the amount
        // changes.
        q.rasterWidth = rasterSide(ax.length(), 1);
        q.rasterHeight = rasterSide(ay.length(), 1);
        addQuad(q);
        return;
    }
    // Radial: a fan from the centre through the square's edge, in image space (y down, so a growing angle
    // turns clockwise on screen).
    constexpr float deg = std::numbers::pi_v<float> / 180.f;
    float start = origin == FillOrigin::Top ? -90.f : origin == FillOrigin::Right ? 0.f
                : origin == FillOrigin::Bottom ? 90.f : 180.f;
    float sweep = 360.f * amount * (clockwise ? 1.f : -1.f);
    // Casts a ray from the centre to the border of the unit square by scaling its longer component
    // to 0.5: 0 degrees gives (1, 0.5), 45 degrees gives (1, 1).
    auto edge = [](float a) {
        Vector2 d{std::cos(a * deg), std::sin(a * deg)};
        float t = 0.5f / std::max(std::fabs(d.x), std::fabs(d.y));
        return Vector2{0.5f + d.x * t, 0.5f + d.y * t};
    };
    std::array<Vector2, 8> pts;
    size_t n = 0;
    pts[n++] = edge(start);
    // Square corners passed by the sweep, in sweep order.
    float step = clockwise ? 90.f : -90.f;
    // Corners lie at odd multiples of 45 degrees. From the top (-90) the first one is -45
    // clockwise, the top right, or -135 the other way.
    float first = clockwise ? std::floor((start - 45.f) / 90.f) * 90.f + 45.f + 90.f
                            : std::ceil((start - 45.f) / 90.f) * 90.f + 45.f - 90.f;
    // The sweep is under a full turn here, so at most four corners are passed; with both ends that
    // makes six points, within the fixed arrays. Without the corners the fan would cut straight
    // across them.
    for (float a = first; clockwise ? a < start + sweep : a > start + sweep; a += step) pts[n++] = edge(a);
    pts[n++] = edge(start + sweep);
    std::array<Vertex, 9> v;
    v[0] = {at(0.5f, 0.5f), tint, {0.5f, 0.5f}};
    for (size_t i = 0; i < n; ++i) v[i + 1] = {at(pts[i].x, pts[i].y), tint, pts[i]};
    std::array<std::uint16_t, 24> idx;
    size_t k = 0;
    // Vertex 0 is the centre, and n edge points give n - 1 triangles. A quarter from the top has
    // three points and two triangles.
    for (size_t i = 1; i < n; ++i) {
        idx[k++] = 0;
        idx[k++] = std::uint16_t(i);
        idx[k++] = std::uint16_t(i + 1);
    }
    addTriangles({v.data(), n + 1}, {idx.data(), k}, &sprite, rasterSide(ax.length(), 1), rasterSide(ay.length(), 1));
}

void DrawList::addTriangles(std::span<const Vertex> verts, std::span<const std::uint16_t> idx, const Sprite* sprite,
                            int rasterWidth, int rasterHeight) {
    if (verts.empty() || idx.size() < 3) return;
    GeometryCommand g;
    g.sprite = sprite;
    // Offsets are taken before the pools grow. The indices are copied unchanged, as they count
    // from firstVertex.
    g.firstVertex = std::uint32_t(vertices_.size());
    g.vertexCount = std::uint32_t(verts.size());
    g.firstIndex = std::uint32_t(indices_.size());
    // Leftover indices that make no full triangle are dropped: 8 become 6.
    g.indexCount = std::uint32_t(idx.size() - idx.size() % 3);
    g.rasterWidth = rasterWidth;
    g.rasterHeight = rasterHeight;
    vertices_.insert(vertices_.end(), verts.begin(), verts.end());
    indices_.insert(indices_.end(), idx.begin(), idx.begin() + g.indexCount);
    commands_.push_back({DrawKind::Geometry, std::uint32_t(geometries_.size())});
    if (g.sprite) g.spriteRevision = g.sprite->revision;
    geometries_.push_back(g);
}

void DrawList::addRect(const Rect& r, Color color) {
    const Vertex v[4] = {{{r.x, r.y}, color, {0, 0}},
                         {{r.xMax(), r.y}, color, {1, 0}},
                         {{r.xMax(), r.yMax()}, color, {1, 1}},
                         {{r.x, r.yMax()}, color, {0, 1}}};
    static constexpr std::uint16_t idx[6] = {0, 1, 2, 0, 2, 3};
    addTriangles(v, idx);
}

void DrawList::addPolygon(std::span<const Vector2> points, Color color, bool smoothEdges) {
    const size_t n = points.size();
    // Smoothing doubles the vertices, so 30000 points need 60000, which 16-bit indices can still
    // address.
    if (n < 3 || n > 30000) return;
    GeometryCommand g;
    g.firstVertex = std::uint32_t(vertices_.size());
    g.firstIndex = std::uint32_t(indices_.size());
    if (!smoothEdges) {
        for (const Vector2& p : points) vertices_.push_back({p, color, {}});
    } else {
        // Winding decides which side of an edge is outside.
        float area = 0;
        // Sums twice the signed area. With y down it is positive for points running clockwise on
        // screen, and side then flips the edge normals for the other winding.
        for (size_t i = 0; i < n; ++i) {
            const Vector2 &a = points[i], &b = points[(i + 1) % n];
            area += a.x * b.y - b.x * a.y;
        }
        const float side = area >= 0 ? 1.f : -1.f;
        auto outward = [&](Vector2 a, Vector2 b) {
            Vector2 d = (b - a).normalized();
            return Vector2{d.y, -d.x} * side;
        };
        std::array<Vector2, 64> smallMiters;
        std::vector<Vector2> bigMiters;
        Vector2* miters = smallMiters.data();
        if (n > smallMiters.size()) {
            bigMiters.resize(n);
            miters = bigMiters.data();
        }
        for (size_t i = 0; i < n; ++i) {
            Vector2 n1 = outward(points[(i + n - 1) % n], points[i]);
            Vector2 n2 = outward(points[i], points[(i + 1) % n]);
            // The bisector is lengthened so that both edges shift by half a pixel: at a square
            // corner cosHalf is about 0.707, and so is the miter length. The floor of 0.25 caps it
            // at 2 pixels.
            Vector2 m = (n1 + n2).normalized();
            float cosHalf = Vector2::dot(m, n1);
            // Half a pixel across the edge, lengthened at corners; sharp spikes are capped.
            miters[i] = m * (0.5f / std::max(cosHalf, 0.25f));
        }
        const Color clear = color.withAlpha(0);
        // The inner ring must come first: the fan below uses indices 0 to n - 1, and the fringe
        // finds the outer partner of vertex i at n + i.
        for (size_t i = 0; i < n; ++i) vertices_.push_back({points[i] - miters[i], color, {}});
        for (size_t i = 0; i < n; ++i) vertices_.push_back({points[i] + miters[i], clear, {}});
    }
    g.vertexCount = std::uint32_t(vertices_.size()) - g.firstVertex;
    // A fan from point 0 gives n - 2 triangles and covers the shape only because it is convex.
    for (size_t i = 1; i + 1 < n; ++i) {
        indices_.push_back(0);
        indices_.push_back(std::uint16_t(i));
        indices_.push_back(std::uint16_t(i + 1));
    }
    if (smoothEdges) {
        // Two triangles per edge join the rings, with the modulo closing the last edge. A smoothed
        // hexagon has 4 fan and 12 fringe triangles, 48 indices in all.
        for (size_t i = 0; i < n; ++i) {
            auto a = std::uint16_t(i), b = std::uint16_t((i + 1) % n);
            auto oa = std::uint16_t(n + i), ob = std::uint16_t(n + (i + 1) % n);
            const std::uint16_t quad[6] = {a, b, ob, a, ob, oa};
            indices_.insert(indices_.end(), quad, quad + 6);
        }
    }
    g.indexCount = std::uint32_t(indices_.size()) - g.firstIndex;
    commands_.push_back({DrawKind::Geometry, std::uint32_t(geometries_.size())});
    if (g.sprite) g.spriteRevision = g.sprite->revision;
    geometries_.push_back(g);
}

void DrawList::addRegularPolygon(Vector2 center, float radius, int sides, Color color, float rotationDegrees,
                                 bool smoothEdges) {
    if (sides < 3 || sides > 1024) return;
    std::array<Vector2, 64> small;
    std::vector<Vector2> big;
    Vector2* pts = small.data();
    // Up to 64 corners stay on the stack; more take a heap buffer that lives until addPolygon has
    // copied the points.
    if (sides > int(small.size())) {
        big.resize(size_t(sides));
        pts = big.data();
    }
    float r0 = rotationDegrees * std::numbers::pi_v<float> / 180.f;
    for (int i = 0; i < sides; ++i) {
        float a = r0 + 2 * std::numbers::pi_v<float> * float(i) / float(sides);
        // y down on screen: a positive angle turns clockwise, as the eye sees it.
        pts[i] = {center.x + radius * std::cos(a), center.y + radius * std::sin(a)};
    }
    addPolygon({pts, size_t(sides)}, color, smoothEdges);
}

void DrawList::addText(const TextCommand& t) {
    // Grows only when all kept slots are in use; otherwise a slot from an earlier fill is
    // overwritten.
    if (textCount_ == texts_.size()) texts_.emplace_back();
    TextCommand& dst = texts_[textCount_];
    // assign can reuse the string's buffer. Since the slot may hold old values, each field of
    // TextCommand has to be copied here, including any added later.
    dst.text.assign(t.text);
    dst.font.assign(t.font);
    dst.size = t.size;
    dst.color = t.color;
    dst.box = t.box;
    dst.align = t.align;
    dst.verticalAlign = t.verticalAlign;
    dst.wrapWidth = t.wrapWidth;
    dst.lineSpacing = t.lineSpacing;
    commands_.push_back({DrawKind::Text, std::uint32_t(textCount_)});
    ++textCount_;
}

void DrawList::pushClip(const Rect& r) {
    commands_.push_back({DrawKind::PushClip, std::uint32_t(clips_.size())});
    clips_.push_back(r);
    ++clipDepth_;
}

void DrawList::popClip() {
    assert(clipDepth_ > 0 && "popClip without pushClip");
    // With asserts compiled out, an unmatched pop is ignored and not recorded, so a replay meets
    // no PopClip without its PushClip.
    if (clipDepth_ == 0) return;
    --clipDepth_;
    commands_.push_back({DrawKind::PopClip, 0});
}

bool DrawList::operator==(const DrawList& o) const {
    // Texts are compared only up to each list's textCount_, as later slots hold stale data.
    // clipDepth_ can be left out because the push and pop commands determine it.
    return commands_ == o.commands_ && quads_ == o.quads_ && geometries_ == o.geometries_ &&
           std::equal(texts_.begin(), texts_.begin() + std::ptrdiff_t(textCount_), o.texts_.begin(),
                      o.texts_.begin() + std::ptrdiff_t(o.textCount_)) &&
           clips_ == o.clips_ && vertices_ == o.vertices_ && indices_ == o.indices_;
}

}  // namespace engine
