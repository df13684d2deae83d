#pragma once
// Calls run after a delay, once or repeating, by owner and name. Main thread only.
//
// Time is the sum of the scaled dts given to update(). A call is due when that time reaches its due
// time; due calls run in due-time order, then in schedule order. A call scheduled since the last
// update(), or during one, is first looked at by the next update(): a delay of 0 runs at the next
// update, never inside schedule(). A repeating call of rate r is due at delay, delay + r, ... and
// runs at most once per update; after a long frame it catches up one run per update, so no run is
// dropped and none bunch up in one frame.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

using RoutineOwner = std::uint64_t;

class TimedCalls {
public:
    TimedCalls() = default;
    TimedCalls(const TimedCalls&) = delete;
    TimedCalls& operator=(const TimedCalls&) = delete;

    // delay below 0 counts as 0; repeatRate <= 0 runs once. Names need not be unique. An empty
    // call is ignored.
    void schedule(RoutineOwner owner, std::string name, float delay, float repeatRate,
                  std::function<void()> call);
    // Cancels every call of the owner with that name (an empty name matches none). Safe from
    // inside a call, the cancelled one included: it is not run again, not even later in this update.
    void cancel(RoutineOwner owner, std::string_view name);
    void cancelOwner(RoutineOwner owner);
    void cancelAll();

    // True while a call of that owner and name waits to run. Inside its own run, a one-shot call
    // no longer counts, a repeating one does.
    bool pending(RoutineOwner owner, std::string_view name) const;
    bool pending(RoutineOwner owner) const;

    // Runs what is due. An exception escaping a call is logged; a repeating call keeps repeating.
    // Calling update() from inside a call is refused with an error log.
    void update(float scaledDt);

    // Calls waiting to run.
    std::size_t count() const;

    // Scaled seconds until the earliest waiting call is due (0 when one is due now); infinity when none waits.
    double nextDueIn() const;
    // Moves the clock on without running anything: time that passed while the loop slept (the next update
    // runs what fell due meanwhile).
    void advanceClock(double scaledSeconds);

private:
    struct Entry {
        RoutineOwner owner;
        std::string name;
        double due;
        double rate;
        std::function<void()> call;
        std::uint64_t order;       // schedule order, the tie-break for equal due times
        bool cancelled = false;
    };

    void compact();

    std::vector<std::unique_ptr<Entry>> entries_;  // stable addresses: calls may schedule during a run
    std::vector<Entry*> due_;                      // reused by every update
    double now_ = 0;
    std::uint64_t nextOrder_ = 0;
    bool updating_ = false;
};

}  // namespace engine
