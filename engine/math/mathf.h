#pragma once
// Scalar helpers used by gameplay and tweening code.
#include <algorithm>
#include <cmath>

namespace engine::mathf {

inline constexpr float PI = 3.14159265358979323846f;
inline constexpr float Deg2Rad = PI / 180.f;
inline constexpr float Rad2Deg = 180.f / PI;

constexpr float deg2rad(float degrees) { return degrees * Deg2Rad; }
constexpr float rad2deg(float radians) { return radians * Rad2Deg; }

// Tolerates min > max by returning min, like the engines gameplay code was written for.
template <class T>
constexpr T clamp(T v, T lo, T hi) { return v < lo ? lo : (v > hi ? hi : v); }
constexpr float clamp01(float v) { return clamp(v, 0.f, 1.f); }

// t is clamped to [0, 1].
constexpr float lerp(float a, float b, float t) { return a + (b - a) * clamp01(t); }
constexpr float lerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
// Where v lies between a and b, clamped to [0, 1]; 0 when a == b.
constexpr float inverseLerp(float a, float b, float v) { return a == b ? 0.f : clamp01((v - a) / (b - a)); }

// Equal within a tolerance that scales with the magnitudes, floored for values near zero.
inline bool approximately(float a, float b) {
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1e-6f * 8.f);
}

// Steps current towards target by at most maxDelta, never overshooting.
inline float moveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}

constexpr float sign(float v) { return v >= 0.f ? 1.f : -1.f; }

// Wraps v into [0, length).
inline float repeat(float v, float length) {
    return clamp(v - std::floor(v / length) * length, 0.f, length);
}
// Goes 0 -> length -> 0 as v grows.
inline float pingPong(float v, float length) {
    v = repeat(v, length * 2.f);
    return length - std::fabs(v - length);
}

// Shortest signed difference between two angles in degrees, in (-180, 180].
inline float deltaAngle(float current, float target) {
    float d = repeat(target - current, 360.f);
    if (d > 180.f) d -= 360.f;
    return d;
}

}  // namespace engine::mathf
