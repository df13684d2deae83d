#pragma once
// A smooth curve through a list of points (Catmull-Rom, end tangents from mirrored control points), sampled
// by arc length so that a constant speed along it looks constant.
#include <span>
#include <vector>

#include "engine/math/vector.h"

namespace engine {

class PathCurve {
public:
    PathCurve() = default;
    explicit PathCurve(std::span<const Vector3> points) { build(points); }

    // Passes through every point in order. Allocates; evaluation does not.
    void build(std::span<const Vector3> points);
    float length() const { return length_; }
    // The point at a fraction 0..1 of the arc length (clamped).
    Vector3 atDistanceFraction(float f) const;
    // The point at curve parameter u in 0..1, each segment between two points taking an equal share.
    Vector3 atParameter(float u) const;

private:
    Vector3 segmentPoint(size_t seg, float s) const;

    std::vector<Vector3> controls_;   // points with one mirrored control point at each end
    std::vector<float> cumulative_;   // arc length at each sample, samples evenly spaced in parameter
    float length_ = 0;
};

}  // namespace engine
