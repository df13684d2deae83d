/*
 * Checks the easing functions against tables of known values, general rules and their names. Most
 * tests loop over the list from allCurves, so a curve added there is covered by the checks of end
 * points and names without further work. Curves that do not finish on 1 are kept apart in
 * kReturning, with the end value they are held to.
 */
#include "engine/math/easing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

using engine::EaseFn;

struct Curve { const char* name; EaseFn fn; };

// The names matter as much as the functions: they must be the canonical spelling that easeName
// gives back, and the prefix "easeInOut" picks the curves for the midpoint test.
std::vector<Curve> allCurves() {
    using namespace engine;
    return {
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
        {"spring", easeSpring},
    };
}

// The curves that do not land on 1: the end value each settles on.
struct Returning { const char* name; EaseFn fn; float end; };
// These must stay out of allCurves, whose members are required to land on 1.
const Returning kReturning[] = {{"punch", engine::easePunch, 0.f}};

TEST(Easing, EveryCurveStartsAtZeroAndLandsOnOne) {
    for (const auto& c : allCurves()) {
        EXPECT_NEAR(c.fn(0.f), 0.f, 1e-6f) << c.name;
        EXPECT_NEAR(c.fn(1.f), 1.f, 1e-6f) << c.name;
    }
}

TEST(Easing, InOutCurvesPassThroughTheMiddle) {
    for (const auto& c : allCurves()) {
        if (!std::string(c.name).starts_with("easeInOut")) continue;
        EXPECT_NEAR(c.fn(0.5f), 0.5f, 1e-5f) << c.name;
    }
}

TEST(Easing, OutCurvesMirrorTheirInCurves) {
    using namespace engine;
    struct Pair { const char* name; EaseFn in, out; } pairs[] = {
        {"quad", easeInQuad, easeOutQuad},   {"cubic", easeInCubic, easeOutCubic},
        {"quart", easeInQuart, easeOutQuart}, {"quint", easeInQuint, easeOutQuint},
        {"sine", easeInSine, easeOutSine},   {"circ", easeInCirc, easeOutCirc},
        {"back", easeInBack, easeOutBack},   {"bounce", easeInBounce, easeOutBounce},
    };
    // An out curve is its in curve turned by half a turn. For quad at t = 0.1, in(0.9) is 0.81, so
    // out(0.1) must be 0.19.
    for (const auto& p : pairs)
        for (float t : {0.1f, 0.3f, 0.6f, 0.9f}) EXPECT_NEAR(p.out(t), 1 - p.in(1 - t), 1e-5f) << p.name << " " << t;
}

TEST(Easing, InnerValues) {
    using namespace engine;
    // The values follow from the usual formulas: inOutQuad at 0.25 is 2 * 0.0625 = 0.125, and at
    // 0.75 it is 1 - 0.125 = 0.875. InQuint at 0.5 is 0.5 to the fifth, 0.03125.
    struct Case { const char* name; EaseFn fn; float t, expected; } cases[] = {
        {"linear", easeLinear, 0.3f, 0.3f},
        {"inQuad", easeInQuad, 0.5f, 0.25f},
        {"outQuad", easeOutQuad, 0.5f, 0.75f},
        {"inOutQuad", easeInOutQuad, 0.25f, 0.125f},
        {"inOutQuad", easeInOutQuad, 0.75f, 0.875f},
        {"inCubic", easeInCubic, 0.5f, 0.125f},
        {"inOutCubic", easeInOutCubic, 0.25f, 0.0625f},
        {"outQuart", easeOutQuart, 0.5f, 0.9375f},
        {"inQuint", easeInQuint, 0.5f, 0.03125f},
        {"inSine", easeInSine, 0.5f, 0.2928932f},
        {"outSine", easeOutSine, 0.5f, 0.7071068f},
        {"inExpo", easeInExpo, 0.5f, 0.03125f},
        {"outExpo", easeOutExpo, 0.5f, 0.96875f},
        {"inCirc", easeInCirc, 0.5f, 0.1339746f},
        {"inBack dips below zero", easeInBack, 0.5f, -0.0876975f},
        {"outBounce first landing", easeOutBounce, 1 / 2.75f, 1.0f},
        {"outBounce second hop", easeOutBounce, 0.5f, 0.765625f},
    };
    for (const auto& c : cases) EXPECT_NEAR(c.fn(c.t), c.expected, 1e-5f) << c.name << " at " << c.t;
}

TEST(Easing, PunchKicksTowardTheEndAndSettlesBackOnTheStart) {
    using engine::easePunch;
    for (const auto& r : kReturning) {
        EXPECT_NEAR(r.fn(0.f), 0.f, 1e-6f) << r.name;
        EXPECT_NEAR(r.fn(1.f), r.end, 1e-6f) << r.name;
    }
    // One kick past halfway in the first tenth, then swings about the start that only shrink.
    float peak = 0;
    // Samples the curve in small steps, because the exact place of the peak is not assumed.
    for (float t = 0; t <= 0.1f; t += 0.005f) peak = std::max(peak, easePunch(t));
    EXPECT_GT(peak, 0.5f);
    EXPECT_LT(easePunch(0.2f), 0.f);
    float lastSwing = peak;
    // Two windows, 0.3 to 0.6 and 0.6 to 0.9. The largest distance from zero in each must be below
    // the one before, starting from the first kick; fabs counts swings to either side.
    for (float from : {0.3f, 0.6f}) {
        float swing = 0;
        for (float t = from; t < from + 0.3f; t += 0.005f) swing = std::max(swing, std::fabs(easePunch(t)));
        EXPECT_LT(swing, lastSwing) << "from " << from;
        lastSwing = swing;
    }
    EXPECT_LT(std::fabs(easePunch(0.99f)), 0.01f);
}

TEST(Easing, OvershootingCurvesOvershoot) {
    // Each curve is read at a point where it is above its end value of 1.
    EXPECT_GT(engine::easeOutBack(0.6f), 1.f);
    EXPECT_GT(engine::easeOutElastic(0.15f), 1.f);
    EXPECT_GT(engine::easeSpring(0.35f), 1.f);
}

TEST(Easing, NamesMatchWithoutRegardToCase) {
    // The leading "ease" may be left out, and a bare "bounce" or "elastic" means the out curve. A
    // direction without a family, such as "easeOut", is no name and gives nullptr, as do unknown
    // and empty text.
    struct Case { const char* text; EaseFn expected; } cases[] = {
        {"easeOutExpo", engine::easeOutExpo}, {"EASEOUTEXPO", engine::easeOutExpo},
        {"easeinoutsine", engine::easeInOutSine}, {"Linear", engine::easeLinear},
        {"spring", engine::easeSpring}, {"outBack", engine::easeOutBack},
        {"punch", engine::easePunch}, {"Punch", engine::easePunch},
        {"bounce", engine::easeOutBounce}, {"BOUNCE", engine::easeOutBounce}, {"elastic", engine::easeOutElastic},
        {"bogus", nullptr}, {"", nullptr}, {"easeOut", nullptr},
    };
    for (const auto& c : cases) EXPECT_EQ(engine::findEase(c.text), c.expected) << c.text;
}

TEST(Easing, CanonicalNamesRoundTrip) {
    for (const auto& c : allCurves()) {
        // Compares function pointers, so a name that finds a different curve fails even where the
        // two curves have similar values.
        EXPECT_EQ(engine::findEase(c.name), c.fn) << c.name;
        EXPECT_EQ(engine::easeName(c.fn), c.name);
    }
    // The returning curves are not in allCurves and need their own pass to have their names
    // checked.
    for (const auto& r : kReturning) {
        EXPECT_EQ(engine::findEase(r.name), r.fn) << r.name;
        EXPECT_EQ(engine::easeName(r.fn), r.name);
    }
    EXPECT_EQ(engine::kDefaultEase, engine::easeOutExpo);
}

}  // namespace
