#pragma once
// The wall clock gameplay may read (daily rewards, timestamps), injectable for tests.
#include <functional>

namespace engine {

class Clock {
public:
    // Local time as seconds since the epoch, counted as if local time were UTC: 00:00 local is
    // a multiple of 86400. Fractional seconds included.
    static double now();
    // Replaces the wall clock (tests); an empty function restores the system clock.
    static void setWallClock(std::function<double()> clock);
    static void resetWallClock() { setWallClock({}); }
    // The system's local time in the same form, whatever is injected.
    static double systemNow();
    // Monotonic seconds for the main loop's frame timing; injectable like the wall clock.
    static double monotonicNow();
    static void setMonotonicClock(std::function<double()> clock);
};

}  // namespace engine
