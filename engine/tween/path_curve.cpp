/*
 * Builds a curve through given points and finds positions on it by parameter or by distance.
 * build() pads the points at both ends and fills a table of running lengths; atDistanceFraction()
 * searches that table to turn a distance into a parameter for atParameter(). Without points both
 * return a default vector, and with a single point they return that point.
 */
#include "engine/tween/path_curve.h"

#include <algorithm>

namespace engine {
namespace {

constexpr int kSamplesPerSegment = 32;

// Gives p1 at t = 0 and p2 at t = 1, so neighbouring segments meet at the shared point; p0 and p3
// only shape the tangents.
Vector3 catmullRom(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t) {
    float t2 = t * t, t3 = t2 * t;
    return (p1 * 2 + (p2 - p0) * t + (p0 * 2 - p1 * 5 + p2 * 4 - p3) * t2 + (p1 * 3 - p0 - p2 * 3 + p3) * t3) * 0.5f;
}

}  // namespace

void PathCurve::build(std::span<const Vector3> points) {
    controls_.clear();
    cumulative_.clear();
    length_ = 0;
    if (points.empty()) return;
    controls_.reserve(points.size() + 2);
    // Points at x = 0 and 10 get extra controls at -10 and 20.
    controls_.push_back(points.size() > 1 ? points[0] * 2 - points[1] : points[0]);
    controls_.insert(controls_.end(), points.begin(), points.end());
    controls_.push_back(points.size() > 1 ? points.back() * 2 - points[points.size() - 2] : points.back());

    size_t segments = points.size() - 1;
    cumulative_.reserve(segments * kSamplesPerSegment + 1);
    cumulative_.push_back(0);
    Vector3 prev = points[0];
    for (size_t seg = 0; seg < segments; ++seg) {
        for (int i = 1; i <= kSamplesPerSegment; ++i) {
            Vector3 p = segmentPoint(seg, float(i) / kSamplesPerSegment);
            length_ += Vector3::distance(prev, p);
            cumulative_.push_back(length_);
            prev = p;
        }
    }
}

Vector3 PathCurve::segmentPoint(size_t seg, float s) const {
    return catmullRom(controls_[seg], controls_[seg + 1], controls_[seg + 2], controls_[seg + 3], s);
}

Vector3 PathCurve::atParameter(float u) const {
    if (controls_.empty()) return {};
    size_t segments = controls_.size() - 3;
    if (segments == 0) return controls_[1];
    float x = std::clamp(u, 0.f, 1.f) * float(segments);
    // At u = 1 with three points, x is 2; the limit picks segment 1 with s = 1 instead of running
    // past the end.
    size_t seg = std::min(static_cast<size_t>(x), segments - 1);
    return segmentPoint(seg, x - float(seg));
}

Vector3 PathCurve::atDistanceFraction(float f) const {
    if (controls_.empty()) return {};
    if (length_ <= 0) return controls_[1];
    float d = std::clamp(f, 0.f, 1.f) * length_;
    auto it = std::lower_bound(cumulative_.begin(), cumulative_.end(), d);
    // A distance of 0 finds index 0, and the lower bound of 1 keeps i - 1 valid.
    size_t i = std::clamp<size_t>(static_cast<size_t>(it - cumulative_.begin()), 1, cumulative_.size() - 1);
    float a = cumulative_[i - 1], b = cumulative_[i];
    // Coinciding points give samples of equal length, which would otherwise divide by zero.
    float within = b > a ? (d - a) / (b - a) : 0;
    float sample = float(i - 1) + within;  // in sample units
    return atParameter(sample / float(cumulative_.size() - 1));
}

}  // namespace engine
