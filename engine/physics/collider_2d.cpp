/*
 * Answers point, circle and shape-against-shape tests in world space from the outline or circle
 * that a subclass's worldShape returns. An empty outline marks a circle, and the tests branch on
 * that. Point tests are circle tests of radius 0, and mixed pairs go to the outline side's
 * overlapCircle, so they share its edge tolerance. Shapes are rebuilt on every call, not cached.
 */
#include "engine/physics/collider_2d.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/game_object.h"
#include "engine/physics/collider_registry.h"

namespace engine {
namespace {

// Boundary tolerance in world units: a point on an edge is inside despite float rounding.
constexpr float kEdgeEps = 1e-5f;

// Projects p on the line through a and b and clamps to the segment; a zero-length segment keeps t
// at 0 and measures to a. For p = (3, 4), a = (0, 0), b = (2, 0), t = 6 / 4 clamps to 1 and the
// result is 1 + 16 = 17.
float sqrDistanceToSegment(Vector2 p, Vector2 a, Vector2 b) {
    Vector2 ab = b - a;
    float len2 = ab.sqrLength();
    float t = len2 > 0 ? std::clamp(Vector2::dot(p - a, ab) / len2, 0.f, 1.f) : 0.f;
    return (p - (a + ab * t)).sqrLength();
}

// Even-odd rule, so concave and self-touching outlines behave as drawn.
bool insideOutline(const std::vector<Vector2>& poly, Vector2 p) {
    bool inside = false;
    for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        const Vector2 &a = poly[i], &b = poly[j];
        // Counts edges crossed by a ray going right from p. An end exactly at p.y counts as not
        // above, so a corner the outline passes through is counted once, and horizontal edges are
        // skipped, which keeps the divisor below non-zero.
        if ((a.y > p.y) != (b.y > p.y)) {
            float x = a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y);
            if (p.x < x) inside = !inside;
        }
    }
    return inside;
}

float sqrDistanceToOutline(const std::vector<Vector2>& poly, Vector2 p) {
    float best = std::numeric_limits<float>::max();
    for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++)
        best = std::min(best, sqrDistanceToSegment(p, poly[j], poly[i]));
    return best;
}

// A degenerate outline (a zero scale squashed it to a line or a point) has no inside.
bool hasArea(const std::vector<Vector2>& poly) {
    float twiceArea = 0;
    for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++)
        twiceArea += poly[j].x * poly[i].y - poly[i].x * poly[j].y;
    return std::fabs(twiceArea) > 1e-10f;
}

// Proper or touching crossing of segments ab and cd.
bool segmentsMeet(Vector2 a, Vector2 b, Vector2 c, Vector2 d) {
    auto cross = [](Vector2 o, Vector2 p, Vector2 q) { return (p.x - o.x) * (q.y - o.y) - (p.y - o.y) * (q.x - o.x); };
    const float d1 = cross(c, d, a), d2 = cross(c, d, b), d3 = cross(a, b, c), d4 = cross(a, b, d);
    // Strictly opposite signs for both segments mean a proper crossing. Touching ends and
    // collinear overlap give zeros and are left to the distance checks below.
    if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0))) return true;
    const float eps2 = kEdgeEps * kEdgeEps;
    return sqrDistanceToSegment(a, c, d) <= eps2 || sqrDistanceToSegment(b, c, d) <= eps2 ||
           sqrDistanceToSegment(c, a, b) <= eps2 || sqrDistanceToSegment(d, a, b) <= eps2;
}

bool outlinesOverlap(const std::vector<Vector2>& p, const std::vector<Vector2>& q) {
    for (size_t i = 0, j = p.size() - 1; i < p.size(); j = i++)
        for (size_t k = 0, l = q.size() - 1; k < q.size(); l = k++)
            if (segmentsMeet(p[j], p[i], q[l], q[k])) return true;
    // No edges cross: one lies wholly inside the other, or they are apart.
    return insideOutline(q, p[0]) || insideOutline(p, q[0]);
}

}  // namespace

bool Collider2D::overlaps(const Collider2D& other) const {
    if (!isActiveAndEnabled() || !other.isActiveAndEnabled()) return false;
    WorldShape s = worldShape();
    WorldShape o = other.worldShape();
    const bool sCircle = s.outline.empty(), oCircle = o.outline.empty();
    if (sCircle && oCircle) {
        if (s.radius <= 0 || o.radius <= 0) return false;
        // Radii 1 and 0.5 still meet at a distance of 1.5, where the edges just touch.
        const float reach = s.radius + o.radius + kEdgeEps;
        return (s.center - o.center).sqrLength() <= reach * reach;
    }
    if (sCircle) return s.radius > 0 && other.overlapCircle(s.center, s.radius);
    if (oCircle) return o.radius > 0 && overlapCircle(o.center, o.radius);
    if (s.outline.size() < 3 || o.outline.size() < 3 || !hasArea(s.outline) || !hasArea(o.outline)) return false;
    return outlinesOverlap(s.outline, o.outline);
}

// With radius 0 the reach is still kEdgeEps, so a point on an edge counts.
bool Collider2D::overlapPoint(Vector2 p) const { return overlapCircle(p, 0); }

bool Collider2D::overlapCircle(Vector2 c, float radius) const {
    if (!isActiveAndEnabled() || radius < 0) return false;
    WorldShape s = worldShape();
    if (s.outline.empty()) {
        if (s.radius <= 0) return false;
        float reach = s.radius + radius + kEdgeEps;
        return (c - s.center).sqrLength() <= reach * reach;
    }
    if (s.outline.size() < 3 || !hasArea(s.outline)) return false;
    // Needed before the distance test: a small circle deep inside can be out of reach of the
    // edges.
    if (insideOutline(s.outline, c)) return true;
    float reach = radius + kEdgeEps;
    return sqrDistanceToOutline(s.outline, c) <= reach * reach;
}

// Unlike the overlap tests, this does not look at whether the collider is enabled.
Rect Collider2D::bounds() const {
    WorldShape s = worldShape();
    if (s.outline.empty()) return {s.center.x - s.radius, s.center.y - s.radius, 2 * s.radius, 2 * s.radius};
    Vector2 mn = s.outline[0], mx = s.outline[0];
    for (Vector2 p : s.outline) {
        mn = {std::min(mn.x, p.x), std::min(mn.y, p.y)};
        mx = {std::max(mx.x, p.x), std::max(mx.y, p.y)};
    }
    return Rect::minMax(mn, mx);
}

// The registry lists the collider from here until OnDisable; enabling it again puts it last in
// query order.
void Collider2D::OnEnable() { ColliderRegistry::of(world()).add(this); }

void Collider2D::OnDisable() { ColliderRegistry::of(world()).remove(this); }

}  // namespace engine
