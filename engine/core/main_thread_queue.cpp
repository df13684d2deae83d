/*
 * Collects callbacks under a mutex and runs them in batches, swapping the waiting list out so that
 * the lock is free while they run and they can post more.
 */
#include "engine/core/main_thread_queue.h"

#include <exception>
#include <string>
#include <utility>

#include "engine/core/log.h"

namespace engine {

void MainThreadQueue::post(std::function<void()> fn) {
    if (!fn) return;
    std::lock_guard lock(mutex_);
    pending_.push_back(std::move(fn));
}

std::size_t MainThreadQueue::drain() {
    // A nested drain would swap running_ while the outer loop is still reading it.
    if (draining_) return 0;
    {
        std::lock_guard lock(mutex_);
        if (pending_.empty()) return 0;
        running_.swap(pending_);
    }
    draining_ = true;
    const std::size_t n = running_.size();
    for (std::size_t i = 0; i < n; ++i) {
        try {
            running_[i]();
        } catch (const std::exception& e) {
            logError(std::string("MainThreadQueue: callback threw: ") + e.what());
        } catch (...) {
            logError("MainThreadQueue: callback threw");
        }
    }
    running_.clear();
    draining_ = false;
    return n;
}

std::size_t MainThreadQueue::size() const {
    std::lock_guard lock(mutex_);
    return pending_.size();
}

// Leaves running_ alone, so a drain under way still finishes its batch.
void MainThreadQueue::clear() {
    std::lock_guard lock(mutex_);
    pending_.clear();
}

}  // namespace engine
