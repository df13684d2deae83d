#pragma once
// Frame time. Time's accessors read the current world (World::current()); with no world they
// return zeros and the defaults. Only the main loop reads a clock: it hands the real frame time
// to World::frame, and everything else reads it from here.
#include <cstdint>

namespace engine {

// One world's time; advanced once per frame by World::frame.
struct FrameTime {
    static constexpr float kMaxDeltaTime = 1.f / 3.f;
    static constexpr float kDefaultFixedDeltaTime = 0.02f;

    float deltaTime = 0;          // scaled, from the clamped real delta
    float unscaledDeltaTime = 0;  // clamped to kMaxDeltaTime
    float timeScale = 1;
    double time = 0;          // sum of scaled deltas
    double unscaledTime = 0;  // sum of unscaled deltas
    double realtime = 0;      // sum of the real deltas, unclamped
    std::int64_t frameCount = 0;
    float fixedDeltaTime = kDefaultFixedDeltaTime;
    int targetFrameRate = 60;
    bool inFixedStep = false;

    void advance(float realDt);
};

class Time {
public:
    // Scaled; inside FixedUpdate it is fixedDeltaTime.
    static float deltaTime();
    static float unscaledDeltaTime();
    static float timeScale();
    // Negative values are taken as 0.
    static void setTimeScale(float scale);
    static float time();
    static float unscaledTime();
    static float realtimeSinceStartup();
    // Frames begun so far: 1 during the first frame.
    static std::int64_t frameCount();
    static float fixedDeltaTime();
    static void setFixedDeltaTime(float dt);
    // Frames per second the main loop aims for (default 60); <= 0 means as fast as possible.
    static int targetFrameRate();
    static void setTargetFrameRate(int fps);
};

}  // namespace engine
