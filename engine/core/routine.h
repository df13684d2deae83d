#pragma once
// Routines: C++20 coroutines that wait for time, frames or conditions, driven by a RoutineScheduler.
//
//   Routine Blink(Ref<Image> img) { for (;;) { co_await WaitSeconds{0.5f}; ... } }
//   scheduler.start(Blink(img), ownerId, "Blink");
//
// A routine can co_await only the waits below. Value parameters are copied into the coroutine
// frame; reference parameters and a lambda's captures are not, so they must outlive the routine.
//
// Frames: one update() call is one frame. A wait armed since the last update() is first looked at
// by the next update(); a wait armed during an update() is first looked at by the one after, so no
// routine resumes twice in one pass.
#include <coroutine>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>

namespace engine {

using RoutineOwner = std::uint64_t;

// Resumes in the first update at which the scaled dt summed since the wait began reaches seconds
// (0 or less: the next update).
struct WaitSeconds { float seconds; };
// The same, on unscaled dt.
struct WaitRealSeconds { float seconds; };
// Resumes after max(1, frames) updates: 0 and 1 both mean the next update.
struct WaitFrames { int frames; };
// Resumes at the next endOfFrame() (this frame's, when armed before it).
struct WaitEndOfFrame {};
// Checked once per update, first at the next one; resumes in the first where it holds. An empty
// predicate holds.
struct WaitUntil { std::function<bool()> pred; };

// Names one started routine. Stays valid (as an id) after the routine ends; ask the scheduler
// whether it still runs. Awaiting a handle waits until that routine ends (finishes, fails or is
// stopped), checked once per update; a handle that does not run resumes at once.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::uint64_t id) : id_(id) {}
    bool valid() const { return id_ != 0; }
    std::uint64_t id() const { return id_; }
    friend auto operator<=>(RoutineHandle, RoutineHandle) = default;

private:
    std::uint64_t id_ = 0;
};

class RoutineScheduler;
class Routine;

namespace detail {
struct RoutineEntry;
struct SecondsAwaiter;
struct FramesAwaiter;
struct EndOfFrameAwaiter;
struct UntilAwaiter;
struct HandleAwaiter;
struct NestedAwaiter;
}  // namespace detail

// The return type of a routine body. Move-only; owns its frame until it is started. A Routine that
// is never started never runs and is freed with the object.
// Awaiting a Routine runs it as a nested call: it starts at once under the awaiting routine's
// owner, the awaiting body resumes the moment it ends, and stopping the outer routine stops it.
// A nested routine is part of the outer one: it has no handle of its own and is not counted.
// An exception escaping any body is logged and ends the whole routine, nested callers included.
class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle h) noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        detail::RoutineEntry* entry = nullptr;  // set when started, by the scheduler or a caller
        Handle continuation;                    // the caller of a nested routine

        Routine get_return_object() noexcept { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        FinalAwaiter final_suspend() const noexcept { return {}; }
        void return_void() const noexcept {}
        void unhandled_exception() noexcept;

        detail::SecondsAwaiter await_transform(WaitSeconds w) noexcept;
        detail::SecondsAwaiter await_transform(WaitRealSeconds w) noexcept;
        detail::FramesAwaiter await_transform(WaitFrames w) noexcept;
        detail::EndOfFrameAwaiter await_transform(WaitEndOfFrame w) noexcept;
        detail::UntilAwaiter await_transform(WaitUntil w) noexcept;
        detail::HandleAwaiter await_transform(RoutineHandle h) noexcept;
        detail::NestedAwaiter await_transform(Routine&& r) noexcept;
    };

    Routine() = default;
    Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            reset();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { reset(); }

    // False for a default-made or moved-from Routine.
    bool valid() const { return static_cast<bool>(h_); }

private:
    friend class RoutineScheduler;
    friend struct detail::NestedAwaiter;
    explicit Routine(Handle h) : h_(h) {}
    Handle release() { return std::exchange(h_, {}); }
    void reset() {
        if (h_) std::exchange(h_, {}).destroy();
    }

    Handle h_;
};

namespace detail {

enum class WaitKind : std::uint8_t { None, Seconds, RealSeconds, Frames, EndOfFrame, Until, Routine };

// The scheduler's record of one started routine. Lives at a stable address until its frames are gone.
struct RoutineEntry {
    RoutineScheduler* scheduler = nullptr;
    std::uint64_t id = 0;
    RoutineOwner owner = 0;
    std::string name;
    Routine::Handle leaf;  // innermost frame; the chain of continuations leads to the outermost

    WaitKind wait = WaitKind::None;
    double target = 0;                           // seconds
    double elapsed = 0;                          // seconds summed since the wait began
    int frames = 0;                              // updates still to wait
    const std::function<bool()>* pred = nullptr; // lives in the suspended frame's awaiter
    std::uint64_t awaited = 0;                   // routine id
    std::uint64_t armedFrame = 0;                // the scheduler's frame when the wait began

    bool executing = false;      // its code is on the stack: stop is deferred until it suspends
    bool finished = false;       // the outermost body returned
    bool failed = false;         // an exception escaped a body
    bool stopRequested = false;  // stopped while executing
    bool destroyed = false;      // frames freed; the entry waits for compaction
};

// Records the wait and the suspended frame on the entry.
void arm(RoutineEntry& e, Routine::Handle h, WaitKind kind);
// True when awaiting that routine need not suspend: it does not run, or it is the awaiting one.
bool awaitedRoutineDone(const RoutineEntry& e, std::uint64_t id);

struct SecondsAwaiter {
    RoutineEntry* entry;
    WaitKind kind;
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        arm(*entry, h, kind);
        entry->target = seconds > 0 ? seconds : 0.0;  // also maps NaN to 0
    }
    void await_resume() const noexcept {}
};

struct FramesAwaiter {
    RoutineEntry* entry;
    int frames;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        arm(*entry, h, WaitKind::Frames);
        entry->frames = frames > 1 ? frames : 1;
    }
    void await_resume() const noexcept {}
};

struct EndOfFrameAwaiter {
    RoutineEntry* entry;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept { arm(*entry, h, WaitKind::EndOfFrame); }
    void await_resume() const noexcept {}
};

struct UntilAwaiter {
    RoutineEntry* entry;
    std::function<bool()> pred;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) noexcept {
        arm(*entry, h, WaitKind::Until);
        entry->pred = &pred;
    }
    void await_resume() const noexcept {}
};

struct HandleAwaiter {
    RoutineEntry* entry;
    std::uint64_t id;
    bool await_ready() const noexcept { return awaitedRoutineDone(*entry, id); }
    void await_suspend(Routine::Handle h) const noexcept {
        arm(*entry, h, WaitKind::Routine);
        entry->awaited = id;
    }
    void await_resume() const noexcept {}
};

struct NestedAwaiter {
    RoutineEntry* entry;
    Routine child;
    Routine::Handle started;  // owned by the entry's chain once started
    bool await_ready() const noexcept { return !child.valid(); }
    std::coroutine_handle<> await_suspend(Routine::Handle caller) noexcept;
    void await_resume() noexcept {
        // The child sits at its final suspend point: the caller frees it.
        if (started) std::exchange(started, {}).destroy();
    }
};

}  // namespace detail


// Defined here, once the awaiters are complete.
inline detail::SecondsAwaiter Routine::promise_type::await_transform(WaitSeconds w) noexcept {
    return {entry, detail::WaitKind::Seconds, w.seconds};
}
inline detail::SecondsAwaiter Routine::promise_type::await_transform(WaitRealSeconds w) noexcept {
    return {entry, detail::WaitKind::RealSeconds, w.seconds};
}
inline detail::FramesAwaiter Routine::promise_type::await_transform(WaitFrames w) noexcept {
    return {entry, w.frames};
}
inline detail::EndOfFrameAwaiter Routine::promise_type::await_transform(WaitEndOfFrame) noexcept {
    return {entry};
}
inline detail::UntilAwaiter Routine::promise_type::await_transform(WaitUntil w) noexcept {
    return {entry, std::move(w.pred)};
}
inline detail::HandleAwaiter Routine::promise_type::await_transform(RoutineHandle h) noexcept {
    return {entry, h.id()};
}
inline detail::NestedAwaiter Routine::promise_type::await_transform(Routine&& r) noexcept {
    return {entry, std::move(r), {}};
}

inline std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
    promise_type& p = h.promise();
    detail::RoutineEntry& e = *p.entry;
    if (p.continuation && !e.failed && !e.stopRequested) {
        e.leaf = p.continuation;
        return p.continuation;  // the caller goes on in the same step
    }
    e.leaf = h;  // the scheduler frees the chain from here
    if (!p.continuation) e.finished = true;
    return std::noop_coroutine();
}

inline std::coroutine_handle<> detail::NestedAwaiter::await_suspend(Routine::Handle caller) noexcept {
    if (entry->stopRequested) {
        child = Routine();
        entry->leaf = caller;
        return std::noop_coroutine();
    }
    started = child.release();
    started.promise().entry = entry;
    started.promise().continuation = caller;
    entry->leaf = started;
    entry->wait = WaitKind::None;
    return started;  // runs the child at once, up to its first wait
}

}  // namespace engine

// One include gives the scheduler too.
#include "engine/core/routine_scheduler.h"
