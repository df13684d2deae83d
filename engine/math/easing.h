#pragma once
// Easing curves: plain functions of t in 0..1, f(0) = 0 and f(1) = 1 (back, elastic and spring overshoot
// in between), except punch, which ends where it started. The engine's default curve, wherever a caller
// names none, is easeOutExpo.
#include <optional>
#include <string_view>

namespace engine {

using EaseFn = float (*)(float);

float easeLinear(float t);
float easeInQuad(float t);
float easeOutQuad(float t);
float easeInOutQuad(float t);
float easeInCubic(float t);
float easeOutCubic(float t);
float easeInOutCubic(float t);
float easeInQuart(float t);
float easeOutQuart(float t);
float easeInOutQuart(float t);
float easeInQuint(float t);
float easeOutQuint(float t);
float easeInOutQuint(float t);
float easeInSine(float t);
float easeOutSine(float t);
float easeInOutSine(float t);
float easeInExpo(float t);
float easeOutExpo(float t);
float easeInOutExpo(float t);
float easeInCirc(float t);
float easeOutCirc(float t);
float easeInOutCirc(float t);
float easeInBack(float t);
float easeOutBack(float t);
float easeInOutBack(float t);
float easeInElastic(float t);
float easeOutElastic(float t);
float easeInOutElastic(float t);
float easeInBounce(float t);
float easeOutBounce(float t);
float easeInOutBounce(float t);
// Damped overshoot that settles on 1.
float easeSpring(float t);
// A kick toward 1 that shakes itself out and settles back on 0: f(0) = f(1) = 0.
float easePunch(float t);

inline constexpr EaseFn kDefaultEase = easeOutExpo;

// "linear", "easeInQuad", ..., "spring", "punch", matched without regard to case; the "ease" prefix may be
// left out ("outBack"); "bounce" and "elastic" alone are their out curves. Null when the name is unknown
// (easeFromName in engine/tween logs once and falls back to linear instead).
EaseFn findEase(std::string_view name);

// The canonical name of a curve returned by findEase ("easeOutExpo"); empty for any other function.
std::string_view easeName(EaseFn fn);

}  // namespace engine
