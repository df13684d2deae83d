#pragma once
// Work handed to the main thread, run once per frame. SDK stand-ins deliver their callbacks
// through it, so a callback never runs inside the call that caused it.
#include <cstddef>
#include <functional>
#include <mutex>
#include <vector>

namespace engine {

class MainThreadQueue {
public:
    MainThreadQueue() = default;
    MainThreadQueue(const MainThreadQueue&) = delete;
    MainThreadQueue& operator=(const MainThreadQueue&) = delete;

    // Safe from any thread. Empty callbacks are dropped.
    void post(std::function<void()> fn);

    // Main thread only. Runs, in post order, what was posted before the drain began; what the
    // callbacks post runs at the next drain. A drain from inside a callback does nothing. An
    // exception escaping a callback is logged and the rest still run. Returns how many ran.
    std::size_t drain();

    // Callbacks waiting for the next drain.
    std::size_t size() const;

    // Drops what waits, without running it.
    void clear();

private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> pending_;
    std::vector<std::function<void()>> running_;  // reused so that steady draining does not allocate
    bool draining_ = false;
};

}  // namespace engine
