#include "engine/core/timed_calls.h"

#include <algorithm>
#include <exception>
#include <limits>
#include <utility>

#include "engine/core/log.h"

namespace engine {

namespace {

// Float dts summed in double can fall a hair short of a float delay (3 x 0.1f < 0.3f).
constexpr double kTimeSlack = 1e-5;

double nonNegative(float v) { return v > 0 ? v : 0.0; }  // also maps NaN to 0

}  // namespace

void TimedCalls::schedule(RoutineOwner owner, std::string name, float delay, float repeatRate,
                          std::function<void()> call) {
    if (!call) return;
    auto e = std::make_unique<Entry>();
    e->owner = owner;
    e->name = std::move(name);
    e->due = now_ + nonNegative(delay);
    e->rate = nonNegative(repeatRate);
    e->call = std::move(call);
    e->order = nextOrder_++;
    entries_.push_back(std::move(e));
}

void TimedCalls::cancel(RoutineOwner owner, std::string_view name) {
    if (name.empty()) return;
    for (auto& e : entries_)
        if (e->owner == owner && e->name == name) e->cancelled = true;
    compact();
}

void TimedCalls::cancelOwner(RoutineOwner owner) {
    for (auto& e : entries_)
        if (e->owner == owner) e->cancelled = true;
    compact();
}

void TimedCalls::cancelAll() {
    for (auto& e : entries_) e->cancelled = true;
    compact();
}

bool TimedCalls::pending(RoutineOwner owner, std::string_view name) const {
    if (name.empty()) return false;
    return std::any_of(entries_.begin(), entries_.end(), [&](const std::unique_ptr<Entry>& e) {
        return !e->cancelled && e->owner == owner && e->name == name;
    });
}

bool TimedCalls::pending(RoutineOwner owner) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const std::unique_ptr<Entry>& e) { return !e->cancelled && e->owner == owner; });
}

std::size_t TimedCalls::count() const {
    return std::size_t(std::count_if(entries_.begin(), entries_.end(),
                                     [](const std::unique_ptr<Entry>& e) { return !e->cancelled; }));
}

double TimedCalls::nextDueIn() const {
    double next = std::numeric_limits<double>::infinity();
    for (const auto& e : entries_)
        if (!e->cancelled) next = std::min(next, std::max(0.0, e->due - now_));
    return next;
}

void TimedCalls::advanceClock(double scaledSeconds) {
    if (scaledSeconds > 0) now_ += scaledSeconds;
}

void TimedCalls::update(float scaledDt) {
    if (updating_) {
        logError("TimedCalls::update called from inside a timed call; ignored");
        return;
    }
    updating_ = true;
    now_ += nonNegative(scaledDt);

    // Collected before any call runs, so what the calls schedule waits for the next update.
    due_.clear();
    for (auto& e : entries_)
        if (!e->cancelled && e->due <= now_ + kTimeSlack) due_.push_back(e.get());
    std::sort(due_.begin(), due_.end(), [](const Entry* a, const Entry* b) {
        return a->due != b->due ? a->due < b->due : a->order < b->order;
    });

    for (Entry* e : due_) {
        if (e->cancelled) continue;  // cancelled by a call earlier in this update
        // Settled before the run, so the call sees itself as it will be afterwards.
        if (e->rate > 0)
            e->due += e->rate;
        else
            e->cancelled = true;
        try {
            e->call();
        } catch (const std::exception& ex) {
            logError("Timed call '" + e->name + "' threw: " + ex.what());
        } catch (...) {
            logError("Timed call '" + e->name + "' threw");
        }
    }
    due_.clear();
    updating_ = false;
    compact();
}

void TimedCalls::compact() {
    // A run in progress holds pointers into the entries (and may be one of them).
    if (updating_) return;
    std::erase_if(entries_, [](const std::unique_ptr<Entry>& e) { return e->cancelled; });
}

}  // namespace engine
