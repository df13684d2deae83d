/*
 * Advances a world's clocks and offers them through static functions that look up the current
 * world on each call. Elapsed-time reads go through now(), settings and frame counts through
 * peek(). Without a current world, getters return fixed defaults and setters do nothing.
 */
#include "engine/core/time.h"

#include <algorithm>

#include "engine/core/world.h"

namespace engine {

void FrameTime::advance(float realDt) {
    float real = std::max(realDt, 0.f);
    // Only realtime gets the full step, so it pulls ahead of unscaledTime after a long stall. With
    // timeScale 0.5, a capped step of 0.02 adds 0.01 to time.
    unscaledDeltaTime = std::min(real, kMaxDeltaTime);
    deltaTime = unscaledDeltaTime * timeScale;
    time += deltaTime;
    unscaledTime += unscaledDeltaTime;
    realtime += real;
    ++frameCount;
}

namespace {
// Reads of elapsed time go through World::time(), so the world knows the frame depended on them.
FrameTime* now() {
    World* w = World::current();
    return w ? &w->time() : nullptr;
}
// Settings and frame counts: neither says that the frame depends on elapsed time.
FrameTime* peek() {
    World* w = World::current();
    return w ? &w->peekTime() : nullptr;
}
}  // namespace

float Time::deltaTime() {
    FrameTime* t = now();
    if (!t) return 0;
    return t->inFixedStep ? t->fixedDeltaTime : t->deltaTime;
}
float Time::unscaledDeltaTime() { return now() ? now()->unscaledDeltaTime : 0.f; }
float Time::timeScale() { return peek() ? peek()->timeScale : 1.f; }
void Time::setTimeScale(float scale) {
    // A negative scale becomes 0, so scaled time can pause but not run backwards.
    if (FrameTime* t = peek()) t->timeScale = std::max(scale, 0.f);
}
float Time::time() { return now() ? float(now()->time) : 0.f; }
float Time::unscaledTime() { return now() ? float(now()->unscaledTime) : 0.f; }
float Time::realtimeSinceStartup() { return now() ? float(now()->realtime) : 0.f; }
std::int64_t Time::frameCount() { return peek() ? peek()->frameCount : 0; }
float Time::fixedDeltaTime() { return peek() ? peek()->fixedDeltaTime : FrameTime::kDefaultFixedDeltaTime; }
void Time::setFixedDeltaTime(float dt) {
    // Zero, negative and NaN steps are ignored and the previous value stays.
    if (FrameTime* t = peek(); t && dt > 0) t->fixedDeltaTime = dt;
}
int Time::targetFrameRate() { return peek() ? peek()->targetFrameRate : 60; }
void Time::setTargetFrameRate(int fps) {
    if (FrameTime* t = peek()) t->targetFrameRate = fps;
}

}  // namespace engine
