/*
 * Keeps one entry per started routine and drives its coroutine frames through it. start() appends
 * an entry and runs the body to its first wait; each suspending wait goes through arm(), which
 * records the suspended frame and the wait kind; update() and endOfFrame() then walk the list and
 * pass due entries to resume(). A routine that ends, however it ends, has its frames freed in
 * destroyFrames(), while the entry stays until compactIfIdle() finds busy_ at zero. Walks and
 * references on the stack depend on that delay.
 */
#include "engine/core/routine_scheduler.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <limits>
#include <string>
#include <utility>

#include "engine/core/log.h"

namespace engine {

namespace {

// Float dts summed in double can fall a hair short of a float target (3 x 0.1f < 0.3f).
constexpr double kTimeSlack = 1e-5;

std::uint64_t nextRoutineId() {
    // Unique across schedulers, so a handle never names another scheduler's routine.
    static std::atomic<std::uint64_t> counter{0};
    // The first id is 1, which leaves 0 to mean an invalid handle.
    return ++counter;
}

double nonNegative(float dt) { return dt > 0 ? dt : 0.0; }  // also maps NaN to 0

std::string describe(const detail::RoutineEntry* e) {
    if (!e) return "Routine";
    return "Routine '" + e->name + "' (owner " + std::to_string(e->owner) + ")";
}

// Rethrows to learn the type, so call it only while an exception is being handled; a bare throw
// elsewhere terminates the program.
std::string currentExceptionText() {
    try {
        throw;
    } catch (const std::exception& ex) {
        return ex.what();
    } catch (...) {
        return "unknown exception";
    }
}

}  // namespace

// The body still goes on to its final suspend point, where FinalAwaiter sees failed and does not
// continue a nested caller. resume() then frees the whole chain.
void Routine::promise_type::unhandled_exception() noexcept {
    logError(describe(entry) + " ended by an exception: " + currentExceptionText());
    if (entry) entry->failed = true;
}

namespace detail {

// Clears pred and elapsed, so an awaiter must call this before it stores its own wait data.
void arm(RoutineEntry& e, Routine::Handle h, WaitKind kind) {
    e.leaf = h;
    e.wait = kind;
    e.elapsed = 0;
    e.pred = nullptr;
    e.armedFrame = e.scheduler ? e.scheduler->frame() : 0;
}

bool awaitedRoutineDone(const RoutineEntry& e, std::uint64_t id) {
    // A routine waiting for its own end would never wake. Nested bodies share the outer entry, so
    // awaiting the outer handle from inside one counts as well.
    if (id == e.id) {
        logError(describe(&e) + " awaits itself; resuming at once");
        return true;
    }
    const RoutineEntry* target = e.scheduler->find(id);
    return !target || !RoutineScheduler::isRunning(*target);
}

}  // namespace detail

RoutineScheduler::~RoutineScheduler() {
    // Locals' destructors may call start(); this flag makes it return an invalid handle. The
    // raised busy_ keeps entries_ from being compacted under the loop.
    destroying_ = true;
    ++busy_;
    for (std::size_t i = 0; i < entries_.size(); ++i) destroyFrames(*entries_[i]);
    --busy_;
}

RoutineHandle RoutineScheduler::start(Routine r, RoutineOwner owner, std::string name) {
    if (!r.valid() || destroying_) return {};
    auto owned = std::make_unique<detail::RoutineEntry>();
    detail::RoutineEntry& e = *owned;
    e.scheduler = this;
    e.id = nextRoutineId();
    e.owner = owner;
    e.name = std::move(name);
    // No routine code runs between taking the id and this append, so ids stay ascending as find()
    // needs. The entry is on the heap, so e survives growth of the vector.
    entries_.push_back(std::move(owned));
    e.leaf = r.release();
    e.leaf.promise().entry = &e;
    ++live_;
    // Taken before resume(), since a body that ends at once may have its entry erased there.
    const RoutineHandle handle(e.id);
    resume(e);
    return handle;
}

void RoutineScheduler::stop(RoutineHandle h) {
    // The isRunning() test keeps a second stop of the same routine from lowering live_ twice.
    if (detail::RoutineEntry* e = find(h.id()); e && isRunning(*e)) stopEntry(*e);
}

void RoutineScheduler::stopNamed(RoutineOwner owner, std::string_view name) {
    if (name.empty()) return;
    ++busy_;  // keeps indexes stable while destructors of stopped frames run
    // The size is read again on each step, so a matching routine started by a destructor during
    // the walk is stopped too.
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        detail::RoutineEntry& e = *entries_[i];
        if (e.owner == owner && isRunning(e) && e.name == name) stopEntry(e);
    }
    --busy_;
    // The teardowns above could not compact while busy_ was raised, so it is tried once here.
    compactIfIdle(false);
}

void RoutineScheduler::stopOwner(RoutineOwner owner) {
    ++busy_;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        detail::RoutineEntry& e = *entries_[i];
        if (e.owner == owner && isRunning(e)) stopEntry(e);
    }
    --busy_;
    compactIfIdle(false);
}

void RoutineScheduler::stopAll() {
    ++busy_;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        detail::RoutineEntry& e = *entries_[i];
        if (isRunning(e)) stopEntry(e);
    }
    --busy_;
    compactIfIdle(false);
}

bool RoutineScheduler::running(RoutineHandle h) const {
    const detail::RoutineEntry* e = find(h.id());
    return e && isRunning(*e);
}

RoutineHandle RoutineScheduler::current() const {
    return current_ ? RoutineHandle(current_->id) : RoutineHandle();
}

std::size_t RoutineScheduler::count(RoutineOwner owner) const {
    std::size_t n = 0;
    for (const auto& e : entries_)
        if (e->owner == owner && isRunning(*e)) ++n;
    return n;
}

void RoutineScheduler::update(float scaledDt, float realDt) {
    if (inUpdate_) {
        logError("RoutineScheduler::update called from inside an update; ignored");
        return;
    }
    inUpdate_ = true;
    ++busy_;
    const double scaled = nonNegative(scaledDt);
    const double real = nonNegative(realDt);
    // A routine resumed in this pass re-arms behind the walk, and those started in it are appended
    // past n: none is resumed twice in one pass.
    const std::size_t n = entries_.size();
    for (std::size_t i = 0; i < n; ++i) {
        detail::RoutineEntry& e = *entries_[i];
        // update() may be called from routine code run by start() or endOfFrame(); that routine is
        // not suspended and must not be resumed.
        if (e.destroyed || e.executing) continue;
        // With marked frames, a wait armed in frame 5 is skipped by the update() of frame 5 and
        // first counted in that of frame 6.
        if (framed_ && e.armedFrame == frame_ && e.wait != detail::WaitKind::EndOfFrame) continue;
        bool due = false;
        switch (e.wait) {
            case detail::WaitKind::Seconds:
                e.elapsed += scaled;
                due = e.elapsed + kTimeSlack >= e.target;
                break;
            case detail::WaitKind::RealSeconds:
                e.elapsed += real;
                due = e.elapsed + kTimeSlack >= e.target;
                break;
            case detail::WaitKind::Frames:
                // WaitFrames{3} counts 3, 2, 1, 0 and is due on the third update that looks at it.
                due = --e.frames <= 0;
                break;
            case detail::WaitKind::Until:
                // This can end the routine and free its frames; it then returns false, and busy_
                // keeps e itself alive.
                due = checkCondition(e);
                break;
            case detail::WaitKind::Routine: {
                // Looked up by id because the awaited entry may already be erased. If routine 7
                // awaits 3 and 3 ends earlier in this pass, 7 resumes in the same pass; if it
                // awaits 9, it notices one update later.
                const detail::RoutineEntry* target = find(e.awaited);
                due = !target || !isRunning(*target);
                break;
            }
            case detail::WaitKind::None:
            case detail::WaitKind::EndOfFrame:
                break;
        }
        if (due && !e.destroyed) resume(e);
    }
    --busy_;
    inUpdate_ = false;
    compactIfIdle(true);
}

double RoutineScheduler::nextWakeIn(double timeScale) const {
    double next = std::numeric_limits<double>::infinity();
    for (const auto& p : entries_) {
        const detail::RoutineEntry& e = *p;
        if (e.destroyed || e.finished) continue;
        switch (e.wait) {
            case detail::WaitKind::Seconds:
                // With target 2, elapsed 0.5 and timeScale 0.5 the wait is 3 real seconds. An
                // overdue wait gives 0, and a zero scale is skipped before the division.
                if (timeScale > 0) next = std::min(next, std::max(0.0, e.target - e.elapsed) / timeScale);
                break;
            case detail::WaitKind::RealSeconds: next = std::min(next, std::max(0.0, e.target - e.elapsed)); break;
            case detail::WaitKind::Frames:
            case detail::WaitKind::EndOfFrame:
            case detail::WaitKind::Until: return 0;
            case detail::WaitKind::Routine:  // the awaited routine's own wait decides
            case detail::WaitKind::None: break;
        }
    }
    return next;
}

// Unlike update(), this does not look at armedFrame: the time is added to every pending seconds
// wait, even one armed in the current frame.
void RoutineScheduler::advanceClock(double scaledSeconds, double realSeconds) {
    for (const auto& p : entries_) {
        detail::RoutineEntry& e = *p;
        if (e.destroyed) continue;
        if (e.wait == detail::WaitKind::Seconds && scaledSeconds > 0) e.elapsed += scaledSeconds;
        if (e.wait == detail::WaitKind::RealSeconds && realSeconds > 0) e.elapsed += realSeconds;
    }
}

void RoutineScheduler::endOfFrame() {
    if (inEndOfFrame_) {
        logError("RoutineScheduler::endOfFrame called from inside an endOfFrame; ignored");
        return;
    }
    inEndOfFrame_ = true;
    ++busy_;
    // Fixed before the walk, so a routine started during it that waits for the end of a frame is
    // left for the next call.
    const std::size_t n = entries_.size();
    for (std::size_t i = 0; i < n; ++i) {
        detail::RoutineEntry& e = *entries_[i];
        if (e.destroyed || e.executing || e.wait != detail::WaitKind::EndOfFrame) continue;
        resume(e);
    }
    --busy_;
    inEndOfFrame_ = false;
    compactIfIdle(true);
}

detail::RoutineEntry* RoutineScheduler::find(std::uint64_t id) const {
    if (id == 0) return nullptr;
    // Binary search over ascending ids. Ended entries are still found until compaction, so callers
    // must also check isRunning().
    auto it = std::lower_bound(entries_.begin(), entries_.end(), id,
                               [](const std::unique_ptr<detail::RoutineEntry>& e, std::uint64_t v) {
                                   return e->id < v;
                               });
    return it != entries_.end() && (*it)->id == id ? it->get() : nullptr;
}

bool RoutineScheduler::isRunning(const detail::RoutineEntry& e) {
    // A routine with a stop pending counts as ended although its code may still be on the stack.
    return !e.destroyed && !e.finished && !e.failed && !e.stopRequested;
}

void RoutineScheduler::resume(detail::RoutineEntry& e) {
    // Resumes nest when a body calls start(), so the outer routine is put back as current
    // afterwards.
    detail::RoutineEntry* previous = std::exchange(current_, &e);
    e.executing = true;
    e.wait = detail::WaitKind::None;
    e.pred = nullptr;
    ++busy_;
    // Returns when the innermost body suspends or the outermost ends. Only then may the frames be
    // destroyed, which is why a stop made meanwhile is carried out below.
    e.leaf.resume();
    --busy_;
    e.executing = false;
    current_ = previous;
    if (e.finished || e.failed || e.stopRequested) destroyFrames(e);
}

bool RoutineScheduler::checkCondition(detail::RoutineEntry& e) {
    if (!e.pred || !*e.pred) return true;
    detail::RoutineEntry* previous = std::exchange(current_, &e);
    e.executing = true;  // the predicate lives in the frame: a stop from inside it must wait
    ++busy_;
    bool holds = false;
    try {
        holds = (*e.pred)();
    } catch (...) {
        // The exception is handled here and never enters the coroutine, so a try block around the
        // co_await does not see it.
        logError(describe(&e) + " ended by an exception in its wait condition: " + currentExceptionText());
        e.failed = true;
    }
    --busy_;
    e.executing = false;
    current_ = previous;
    if (e.failed || e.stopRequested) {
        destroyFrames(e);
        return false;
    }
    return holds;
}

void RoutineScheduler::stopEntry(detail::RoutineEntry& e) {
    if (e.executing) {
        e.stopRequested = true;
        // Counted as ended now; destroyFrames() sees stopRequested later and does not subtract
        // again.
        --live_;
        return;
    }
    destroyFrames(e);
}

void RoutineScheduler::destroyFrames(detail::RoutineEntry& e) {
    if (e.destroyed) return;
    if (!e.stopRequested) --live_;
    // Set before any destructor runs, so a nested stop or teardown of this entry does nothing.
    e.destroyed = true;
    ++dead_;
    e.wait = detail::WaitKind::None;
    e.pred = nullptr;
    // Innermost first, as an unwinding stack would. Locals' destructors may call back into us:
    // the entry already reads as ended.
    Routine::Handle h = std::exchange(e.leaf, {});
    ++busy_;
    while (h) {
        // Read before destroy(), because the promise is freed along with its frame.
        Routine::Handle caller = h.promise().continuation;
        h.destroy();
        h = caller;
    }
    --busy_;
    // May erase the entry, so callers must not touch e after this returns unless they hold busy_
    // raised.
    compactIfIdle(false);
}

void RoutineScheduler::compactIfIdle(bool force) {
    if (busy_ > 0 || dead_ == 0) return;
    // Outside a pass, stopping one routine at a time stays linear overall.
    if (!force && dead_ < 64 && dead_ * 2 < entries_.size()) return;
    std::erase_if(entries_, [](const std::unique_ptr<detail::RoutineEntry>& e) { return e->destroyed; });
    dead_ = 0;
}

}  // namespace engine
