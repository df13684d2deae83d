/*
 * Computes the easing curves and maps them to and from their names. Many out curves are the in
 * curve mirrored, 1 - in(1 - t), and many in-out curves squeeze the in curve into the first half
 * and its mirror image into the second. The functions keep no state. One table ties names to
 * functions, and both lookups scan it from the top, so its order decides which entry wins.
 */
#include "engine/math/easing.h"

#include <cctype>
#include <cmath>
#include <numbers>

#include "engine/math/ascii_case.h"

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// Sets how far the back curves overshoot: with this value easeInBack dips to about -0.1 near t =
// 0.42.
constexpr float kBack = 1.70158f;
// easeInOutBack halves the height of each half, so it needs the larger factor to overshoot by
// about the same 0.1.
constexpr float kBackInOut = kBack * 1.525f;

float p2(float x) { return x * x; }
// Odd powers keep the sign, which easeOutBack relies on when it passes t - 1.
float p3(float x) { return x * x * x; }
float p4(float x) { return p2(p2(x)); }
float p5(float x) { return p4(x) * x; }

}  // namespace

float easeLinear(float t) { return t; }

float easeInQuad(float t) { return p2(t); }
float easeOutQuad(float t) { return 1 - p2(1 - t); }
// The factor 2 makes the halves meet: at t = 0.5 both give 0.5. The cubic, quartic and quintic
// versions need 4, 8 and 16 for the same reason.
float easeInOutQuad(float t) { return t < 0.5f ? 2 * p2(t) : 1 - p2(2 - 2 * t) / 2; }

float easeInCubic(float t) { return p3(t); }
float easeOutCubic(float t) { return 1 - p3(1 - t); }
float easeInOutCubic(float t) { return t < 0.5f ? 4 * p3(t) : 1 - p3(2 - 2 * t) / 2; }

float easeInQuart(float t) { return p4(t); }
float easeOutQuart(float t) { return 1 - p4(1 - t); }
float easeInOutQuart(float t) { return t < 0.5f ? 8 * p4(t) : 1 - p4(2 - 2 * t) / 2; }

float easeInQuint(float t) { return p5(t); }
float easeOutQuint(float t) { return 1 - p5(1 - t); }
float easeInOutQuint(float t) { return t < 0.5f ? 16 * p5(t) : 1 - p5(2 - 2 * t) / 2; }

float easeInSine(float t) { return 1 - std::cos(t * kPi / 2); }
float easeOutSine(float t) { return std::sin(t * kPi / 2); }
float easeInOutSine(float t) { return (1 - std::cos(kPi * t)) / 2; }

// The exponential curves never reach their ends on their own; pin them so that a tween lands exactly.
float easeInExpo(float t) { return t <= 0 ? 0 : std::exp2(10 * t - 10); }
float easeOutExpo(float t) { return t >= 1 ? 1 : 1 - std::exp2(-10 * t); }
float easeInOutExpo(float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    return t < 0.5f ? std::exp2(20 * t - 10) / 2 : (2 - std::exp2(10 - 20 * t)) / 2;
}

// In the circular curves fmax keeps the root's argument from going negative, which would give NaN
// if t strays past the range: t = 1.1 gives 1 here.
float easeInCirc(float t) { return 1 - std::sqrt(std::fmax(0.f, 1 - p2(t))); }
float easeOutCirc(float t) { return std::sqrt(std::fmax(0.f, 1 - p2(t - 1))); }
float easeInOutCirc(float t) {
    return t < 0.5f ? (1 - std::sqrt(std::fmax(0.f, 1 - p2(2 * t)))) / 2
                    : (std::sqrt(std::fmax(0.f, 1 - p2(2 - 2 * t))) + 1) / 2;
}

float easeInBack(float t) { return (kBack + 1) * p3(t) - kBack * p2(t); }
float easeOutBack(float t) { return 1 + (kBack + 1) * p3(t - 1) + kBack * p2(t - 1); }
float easeInOutBack(float t) {
    float u = 2 * t;
    if (t < 0.5f) return p2(u) * ((kBackInOut + 1) * u - kBackInOut) / 2;
    // Moves u from 1..2 to -1..0 so that the second half mirrors the first. At t = 0.5, u is -1
    // and the result is (-1 + 2) / 2 = 0.5.
    u -= 2;
    return (p2(u) * ((kBackInOut + 1) * u + kBackInOut) + 2) / 2;
}

float easeInElastic(float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    // The sine repeats every 0.3 of t, and the offset 10.75 puts it at -1 when t = 1, so the curve
    // climbs to exactly the pinned end value.
    return -std::exp2(10 * t - 10) * std::sin((10 * t - 10.75f) * (2 * kPi / 3));
}
float easeOutElastic(float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    return std::exp2(-10 * t) * std::sin((10 * t - 0.75f) * (2 * kPi / 3)) + 1;
}
float easeInOutElastic(float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    // Shared by both halves. At t = 0.5 it is -1, so the first half ends at 0.5 and the second
    // starts at -0.5 + 1 = 0.5.
    float s = std::sin((20 * t - 11.125f) * (2 * kPi / 4.5f));
    return t < 0.5f ? -std::exp2(20 * t - 10) * s / 2 : std::exp2(10 - 20 * t) * s / 2 + 1;
}

float easeOutBounce(float t) {
    // Four parabolic hops of shrinking height, the last one landing at t = 1.
    constexpr float n = 7.5625f, d = 2.75f;
    // The first hop reaches 7.5625 / 2.75² = 1 at t = 1 / d. Each later hop is centred by the
    // offset subtracted from t and dips to the constant added: 0.75, 0.9375, then 0.984375.
    // Changing n or d alone would break the joins.
    if (t < 1 / d) return n * p2(t);
    if (t < 2 / d) return n * p2(t - 1.5f / d) + 0.75f;
    if (t < 2.5f / d) return n * p2(t - 2.25f / d) + 0.9375f;
    return n * p2(t - 2.625f / d) + 0.984375f;
}
float easeInBounce(float t) { return 1 - easeOutBounce(1 - t); }
float easeInOutBounce(float t) {
    return t < 0.5f ? (1 - easeOutBounce(1 - 2 * t)) / 2 : (1 + easeOutBounce(2 * t - 1)) / 2;
}

// The squared factor fades the cosine out, so the ends are exact: 1 - 1 = 0 and 1 - 0 = 1. At t =
// 1/3 the cosine is -1 and the value is 1 + 4/9, about 1.44.
float easeSpring(float t) { return 1 - p2(1 - t) * std::cos(3 * kPi * t); }

float easePunch(float t) {
    // An out-elastic's swing without its rise: peaks early near 0.6, then a decaying shake about 0.
    if (t <= 0 || t >= 1) return 0;
    // The swing first crosses 0 at t = 0.15, then reaches about -0.22 near t = 0.21.
    constexpr float period = 0.3f;
    return std::exp2(-10 * t) * std::sin(t * (2 * kPi / period));
}

namespace {

struct Named { std::string_view name; EaseFn fn; };
// Only entries spelled with a lower-case "ease" prefix also get a short form in findEase.
constexpr Named kCurves[] = {
    {"linear", easeLinear},
    {"easeInQuad", easeInQuad},       {"easeOutQuad", easeOutQuad},       {"easeInOutQuad", easeInOutQuad},
    {"easeInCubic", easeInCubic},     {"easeOutCubic", easeOutCubic},     {"easeInOutCubic", easeInOutCubic},
    {"easeInQuart", easeInQuart},     {"easeOutQuart", easeOutQuart},     {"easeInOutQuart", easeInOutQuart},
    {"easeInQuint", easeInQuint},     {"easeOutQuint", easeOutQuint},     {"easeInOutQuint", easeInOutQuint},
    {"easeInSine", easeInSine},       {"easeOutSine", easeOutSine},       {"easeInOutSine", easeInOutSine},
    {"easeInExpo", easeInExpo},       {"easeOutExpo", easeOutExpo},       {"easeInOutExpo", easeInOutExpo},
    {"easeInCirc", easeInCirc},       {"easeOutCirc", easeOutCirc},       {"easeInOutCirc", easeInOutCirc},
    {"easeInBack", easeInBack},       {"easeOutBack", easeOutBack},       {"easeInOutBack", easeInOutBack},
    {"easeInElastic", easeInElastic}, {"easeOutElastic", easeOutElastic}, {"easeInOutElastic", easeInOutElastic},
    {"easeInBounce", easeInBounce},   {"easeOutBounce", easeOutBounce},   {"easeInOutBounce", easeInOutBounce},
    {"spring", easeSpring},             {"punch", easePunch},
    // Short names of the out curves, after the canonical ones so that easeName gives those.
    {"bounce", easeOutBounce},          {"elastic", easeOutElastic},
};

}  // namespace

EaseFn findEase(std::string_view name) {
    for (const auto& c : kCurves) {
        if (equalsIgnoreCase(name, c.name)) return c.fn;
        // The prefix test keeps other names from being cut: without it "ar" would match "linear".
        // "OUTBACK" matches "easeOutBack" from its fifth letter on, and an empty name matches
        // nothing.
        if (c.name.starts_with("ease") && equalsIgnoreCase(name, c.name.substr(4))) return c.fn;
    }
    return nullptr;
}

// Compares function addresses. The returned view points at a string literal, so it stays valid for
// the whole run.
std::string_view easeName(EaseFn fn) {
    for (const auto& c : kCurves)
        if (c.fn == fn) return c.name;
    return {};
}

}  // namespace engine
