#pragma once
// Runs routines for one world: starts them, resumes their waits each frame, stops them.
// Main thread only. See routine.h for the wait rules.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/routine.h"

namespace engine {

class RoutineScheduler {
public:
    RoutineScheduler() = default;
    // Destroys every routine's frames (their locals' destructors run); none resumes.
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Runs the body at once up to its first wait; a body that never waits ends inside start().
    // The handle is valid even then (running() is false). An empty Routine yields an invalid handle.
    RoutineHandle start(Routine r, RoutineOwner owner, std::string name = {});

    // Stopping frees the routine's frames (locals' destructors run) and never resumes it. A
    // routine that stops itself, or one whose code is on the stack, runs on to its next wait and
    // is freed there. Unknown or ended handles are ignored.
    void stop(RoutineHandle h);
    // Stops every routine of the owner started under that name. An empty name matches none.
    void stopNamed(RoutineOwner owner, std::string_view name);
    void stopOwner(RoutineOwner owner);
    void stopAll();

    bool running(RoutineHandle h) const;
    // The routine whose code runs now (invalid outside routine code).
    RoutineHandle current() const;

    // Once per frame: resumes the second, frame, condition and routine waits that are due, in start
    // order. Routines started during the pass run to their first wait and are not resumed again in
    // it. Calling update() from inside a routine is refused with an error log.
    void update(float scaledDt, float realDt);
    // Resumes the end-of-frame waits armed before this call.
    void endOfFrame();
    // Marks the start of a frame. Once a host calls it, a wait armed during a frame is first looked
    // at in the next frame's update(), so a one-frame wait begun in a component's Update (which
    // runs before update()) still means the next frame, and seconds count from the frame after.
    void beginFrame() { ++frame_; framed_ = true; }
    std::uint64_t frame() const { return frame_; }

    // Seconds until a routine is next due: 0 when one waits on frames, a condition or the end of a frame; the
    // nearest seconds wait otherwise (scaled ones at timeScale, never when it is 0); infinity when none waits.
    double nextWakeIn(double timeScale) const;
    // Counts time that passed while the loop slept into the seconds waits, resuming none (the next update
    // resumes what fell due).
    void advanceClock(double scaledSeconds, double realSeconds);

    // Routines running now (nested routines are part of their caller).
    std::size_t count() const { return live_; }
    std::size_t count(RoutineOwner owner) const;

private:
    friend bool detail::awaitedRoutineDone(const detail::RoutineEntry&, std::uint64_t);

    detail::RoutineEntry* find(std::uint64_t id) const;
    static bool isRunning(const detail::RoutineEntry& e);
    void resume(detail::RoutineEntry& e);
    bool checkCondition(detail::RoutineEntry& e);
    void stopEntry(detail::RoutineEntry& e);
    void destroyFrames(detail::RoutineEntry& e);
    void compactIfIdle(bool force);

    // In start order, so ids ascend; freed entries linger until no pass walks the list.
    std::vector<std::unique_ptr<detail::RoutineEntry>> entries_;
    std::size_t live_ = 0;
    std::size_t dead_ = 0;
    int busy_ = 0;  // passes, resumes and frame teardowns on the stack
    bool inUpdate_ = false;
    bool inEndOfFrame_ = false;
    bool destroying_ = false;
    bool framed_ = false;       // a host marks frames; see beginFrame()
    std::uint64_t frame_ = 0;
    detail::RoutineEntry* current_ = nullptr;
};

}  // namespace engine
