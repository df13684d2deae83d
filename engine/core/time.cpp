#include "engine/core/time.h"

#include <algorithm>

#include "engine/core/world.h"

namespace engine {

void FrameTime::advance(float realDt) {
    float real = std::max(realDt, 0.f);
    unscaledDeltaTime = std::min(real, kMaxDeltaTime);
    deltaTime = unscaledDeltaTime * timeScale;
    time += deltaTime;
    unscaledTime += unscaledDeltaTime;
    realtime += real;
    ++frameCount;
}

namespace {
FrameTime* now() {
    World* w = World::current();
    return w ? &w->time() : nullptr;
}
}  // namespace

float Time::deltaTime() {
    FrameTime* t = now();
    if (!t) return 0;
    return t->inFixedStep ? t->fixedDeltaTime : t->deltaTime;
}
float Time::unscaledDeltaTime() { return now() ? now()->unscaledDeltaTime : 0.f; }
float Time::timeScale() { return now() ? now()->timeScale : 1.f; }
void Time::setTimeScale(float scale) {
    if (FrameTime* t = now()) t->timeScale = std::max(scale, 0.f);
}
float Time::time() { return now() ? float(now()->time) : 0.f; }
float Time::unscaledTime() { return now() ? float(now()->unscaledTime) : 0.f; }
float Time::realtimeSinceStartup() { return now() ? float(now()->realtime) : 0.f; }
std::int64_t Time::frameCount() { return now() ? now()->frameCount : 0; }
float Time::fixedDeltaTime() { return now() ? now()->fixedDeltaTime : FrameTime::kDefaultFixedDeltaTime; }
void Time::setFixedDeltaTime(float dt) {
    if (FrameTime* t = now(); t && dt > 0) t->fixedDeltaTime = dt;
}
int Time::targetFrameRate() { return now() ? now()->targetFrameRate : 60; }
void Time::setTargetFrameRate(int fps) {
    if (FrameTime* t = now()) t->targetFrameRate = fps;
}

}  // namespace engine
