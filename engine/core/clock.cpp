/*
 * Supplies wall-clock and monotonic seconds, using an injected function when one is set and the
 * system clock otherwise. The injected functions sit in function-local statics, built on first
 * use.
 */
#include "engine/core/clock.h"

#include <chrono>
#include <ctime>

namespace engine {
namespace {
std::function<double()>& injected() {
    static std::function<double()> fn;
    return fn;
}
std::function<double()>& injectedMonotonic() {
    static std::function<double()> fn;
    return fn;
}
}  // namespace

double Clock::now() {
    auto& fn = injected();
    return fn ? fn() : systemNow();
}

void Clock::setWallClock(std::function<double()> clock) { injected() = std::move(clock); }

double Clock::systemNow() {
    using namespace std::chrono;
    auto t = system_clock::now();
    std::time_t secs = system_clock::to_time_t(t);
    double frac = duration<double>(t.time_since_epoch()).count() - double(secs);
    std::tm local{};
    localtime_r(&secs, &local);
    // timegm reads the local fields as if they were UTC: at epoch second 0 in a UTC+2 zone the
    // fields say 02:00, giving 7200.
    return double(timegm(&local)) + frac;
}

void Clock::setMonotonicClock(std::function<double()> clock) { injectedMonotonic() = std::move(clock); }

double Clock::monotonicNow() {
    if (auto& fn = injectedMonotonic()) return fn();
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace engine
