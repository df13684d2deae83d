#pragma once
// RegularPolygon: a flat-coloured regular polygon (a hexagon by default) fitted inside the rect, drawn as
// geometry. For a hexagon, pointyTop puts a vertex at the top (rows of cells interlock vertically); otherwise
// a flat edge is at the top. Raycasts hit the polygon, not the rect, so neighbouring cells do not overlap.
#include <array>
#include <span>

#include "engine/ui/graphic.h"

namespace engine {

class RegularPolygon : public Graphic {
public:
    static constexpr int kMaxSides = 64;

    int sides() const { return sides_; }
    // Clamped to 3..kMaxSides.
    void setSides(int n);
    bool pointyTop() const { return pointyTop_; }
    void setPointyTop(bool on) { pointyTop_ = on; }
    // Extra rotation in degrees, counter-clockwise.
    float rotation() const { return rotation_; }
    void setRotation(float degrees) { rotation_ = degrees; }

    // The vertices in local space for the current rect (counter-clockwise); returns the count.
    int localPoints(std::span<Vector2, kMaxSides> out) const;

    void draw(UiDrawContext& ctx) override;
    bool hitTest(Vector2 localPoint) const override;
    void CopyFrom(const Component& original) override;

private:
    int sides_ = 6;
    bool pointyTop_ = true;
    float rotation_ = 0;
};

}  // namespace engine
