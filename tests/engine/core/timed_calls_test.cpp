/*
 * Checks the timer queue by counting updates. Calls are scheduled under an owner and a name with a
 * delay and a repeat rate, time is advanced by passing step lengths to update(), and the tests
 * record which calls ran, when and in what order. Later tests let a running call schedule, cancel,
 * throw or call update() itself, since callbacks do such things while the queue is being worked
 * through. The callbacks capture the locals of their test by reference, so they may run only while
 * those exist.
 */
#include "engine/core/timed_calls.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/log.h"

namespace {

using engine::TimedCalls;
using Trace = std::vector<std::string>;

// ---- When calls run ---------------------------------------------------------------------------

struct FireCase {
    const char* name;
    float delay;
    float rate;
    // The length of each update in seconds, one entry per update. A zero stands for a paused
    // frame.
    std::vector<float> dts;
    std::vector<int> firesAt;  // 1-based update numbers
    friend void PrintTo(const FireCase& c, std::ostream* os) { *os << c.name; }
};

class TimedCallFiring : public testing::TestWithParam<FireCase> {};

TEST_P(TimedCallFiring, RunsInTheExpectedUpdates) {
    const FireCase& c = GetParam();
    TimedCalls calls;
    // Captured by reference, so a call that runs notes the number of the update it ran in.
    int update = 0;
    std::vector<int> fired;
    calls.schedule(1, "Tick", c.delay, c.rate, [&] { fired.push_back(update); });
    EXPECT_TRUE(fired.empty());  // never inside schedule()
    for (float dt : c.dts) {
        ++update;
        calls.update(dt);
    }
    EXPECT_EQ(fired, c.firesAt);
}

// Parentheses select the constructor taking a count and a value; braces would mean a list of two
// elements.
std::vector<float> repeat(float dt, int n) { return std::vector<float>(std::size_t(n), dt); }

INSTANTIATE_TEST_SUITE_P(
    Cases, TimedCallFiring,
    testing::Values(
        FireCase{"ZeroDelayRunsAtTheNextUpdate", 0, 0, repeat(0.1f, 3), {1}},
        FireCase{"ZeroDelayRunsEvenWhilePaused", 0, 0, repeat(0.0f, 3), {1}},
        FireCase{"NegativeDelayIsZero", -2, 0, repeat(0.1f, 3), {1}},
        FireCase{"DelayReachedBySummedFloatSteps", 0.3f, 0, repeat(0.1f, 5), {3}},
        FireCase{"DelayBetweenSteps", 0.25f, 0, repeat(0.1f, 5), {3}},
        FireCase{"PausedTimeNeverReachesADelay", 0.5f, 0, repeat(0.0f, 5), {}},
        FireCase{"RepeatsAtDelayThenEveryRate", 0.2f, 0.2f, repeat(0.1f, 7), {2, 4, 6}},
        FireCase{"RepeatFromZeroDelay", 0, 0.3f, repeat(0.1f, 7), {1, 3, 6}},
        FireCase{"LongFrameCatchesUpOneRunPerUpdate", 0.1f, 0.1f,
                 {1.0f, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        FireCase{"RateAboveFrameTimeSkipsFrames", 0, 0.25f, repeat(0.1f, 6), {1, 3, 5}}),
    [](const testing::TestParamInfo<FireCase>& info) { return std::string(info.param.name); });

// All four are due within one long update. The earlier due time goes first, and B and C, both due
// at 0.1, keep the order in which they were scheduled, although their owners differ.
TEST(TimedCalls, DueCallsRunInDueTimeOrderThenScheduleOrder) {
    TimedCalls calls;
    Trace t;
    calls.schedule(1, "A", 0.3f, 0, [&] { t.push_back("A"); });
    calls.schedule(2, "B", 0.1f, 0, [&] { t.push_back("B"); });
    calls.schedule(1, "C", 0.1f, 0, [&] { t.push_back("C"); });
    calls.schedule(3, "D", 0.2f, 0, [&] { t.push_back("D"); });
    calls.update(1.0f);
    EXPECT_EQ(t, (Trace{"B", "C", "D", "A"}));
    EXPECT_EQ(calls.count(), 0u);
}

TEST(TimedCalls, EmptyCallsAreIgnored) {
    TimedCalls calls;
    calls.schedule(1, "Nothing", 0, 0, nullptr);
    // An empty function is not stored at all, so the update below has nothing to invoke; calling
    // an empty std::function would throw.
    EXPECT_FALSE(calls.pending(1, "Nothing"));
    calls.update(0.1f);
}

// ---- Cancelling and pending -------------------------------------------------------------------

TEST(TimedCalls, CancelTakesEveryCallOfThatOwnerAndNameOnly) {
    TimedCalls calls;
    Trace t;
    calls.schedule(1, "Hint", 0.5f, 0, [&] { t.push_back("hint 1"); });
    // A repeating call among the one-shots: cancelling by name must take both kinds.
    calls.schedule(1, "Hint", 0.7f, 1, [&] { t.push_back("hint 2"); });
    calls.schedule(2, "Hint", 0.5f, 0, [&] { t.push_back("other owner"); });
    calls.schedule(1, "Save", 0.5f, 0, [&] { t.push_back("save"); });
    calls.cancel(1, "");  // an empty name matches none
    EXPECT_EQ(calls.count(), 4u);
    EXPECT_TRUE(calls.pending(1, "Hint"));
    calls.cancel(1, "Hint");
    EXPECT_FALSE(calls.pending(1, "Hint"));
    EXPECT_TRUE(calls.pending(2, "Hint"));
    calls.update(1.0f);
    EXPECT_EQ(t, (Trace{"other owner", "save"}));
}

TEST(TimedCalls, CancelOwnerAndCancelAll) {
    TimedCalls calls;
    int runs = 0;
    calls.schedule(1, "A", 0, 0.1f, [&] { ++runs; });
    calls.schedule(1, "B", 0, 0, [&] { ++runs; });
    calls.schedule(2, "A", 0, 0, [&] { ++runs; });
    // Takes the repeating and the one-shot call of owner 1 under their two names, while the call
    // that owner 2 has under the name "A" stays.
    calls.cancelOwner(1);
    EXPECT_FALSE(calls.pending(1));
    EXPECT_TRUE(calls.pending(2));
    calls.cancelAll();
    EXPECT_EQ(calls.count(), 0u);
    calls.update(1.0f);
    EXPECT_EQ(runs, 0);
}

// A one-shot leaves the schedule before it is run, while a repeating call stays in it. This lets a
// one-shot schedule itself again under its own name without being mistaken for the old entry.
TEST(TimedCalls, PendingInsideItsOwnRunIsFalseForOneShotsAndTrueForRepeats) {
    TimedCalls calls;
    std::vector<bool> seen;
    calls.schedule(1, "Once", 0, 0, [&] { seen.push_back(calls.pending(1, "Once")); });
    calls.schedule(1, "Again", 0, 1, [&] { seen.push_back(calls.pending(1, "Again")); });
    calls.update(0.1f);
    EXPECT_EQ(seen, (std::vector<bool>{false, true}));
}

// ---- Calls that change the schedule while running ---------------------------------------------

TEST(TimedCalls, ACallScheduledByACallRunsAtTheNextUpdateAtTheEarliest) {
    TimedCalls calls;
    Trace t;
    calls.schedule(1, "First", 0, 0, [&] {
        t.push_back("first");
        // Already due when it is scheduled, yet it must be left for the next update. Otherwise a
        // call that keeps scheduling others with zero delay could hold one update for ever.
        calls.schedule(1, "Second", 0, 0, [&] { t.push_back("second"); });
    });
    calls.update(0.1f);
    EXPECT_EQ(t, (Trace{"first"}));
    calls.update(0.1f);
    EXPECT_EQ(t, (Trace{"first", "second"}));
}

TEST(TimedCalls, ARepeatingCallMayCancelItself) {
    TimedCalls calls;
    int runs = 0;
    calls.schedule(1, "Countdown", 0, 0.1f, [&] {
        // Cancelled from within its third run. The seven updates that follow must not bring it
        // back, so the repeat must not be armed again after the call returns.
        if (++runs == 3) calls.cancel(1, "Countdown");
    });
    for (int i = 0; i < 10; ++i) calls.update(0.1f);
    EXPECT_EQ(runs, 3);
    EXPECT_FALSE(calls.pending(1, "Countdown"));
}

TEST(TimedCalls, AOneShotMayRescheduleItselfUnderItsOwnName) {
    TimedCalls calls;
    int runs = 0;
    // The lambda refers to this variable by reference in order to schedule itself, so the variable
    // has to exist as long as a retry may still run.
    std::function<void()> again = [&] {
        if (++runs < 3) calls.schedule(1, "Retry", 0.1f, 0, again);
    };
    calls.schedule(1, "Retry", 0, 0, again);
    for (int i = 0; i < 10; ++i) calls.update(0.1f);
    EXPECT_EQ(runs, 3);
    EXPECT_EQ(calls.count(), 0u);
}

// Both owners' calls are due in the same update, but the killer is due first, at 0.1 against 0.2.
// The cancel must reach a call already due in this update, without disturbing the one of owner 3.
TEST(TimedCalls, ACancelledCallDueLaterInTheSameUpdateDoesNotRun) {
    TimedCalls calls;
    Trace t;
    calls.schedule(1, "Killer", 0.1f, 0, [&] {
        t.push_back("killer");
        calls.cancelOwner(2);
    });
    calls.schedule(2, "Victim", 0.2f, 0, [&] { t.push_back("victim"); });
    calls.schedule(3, "Bystander", 0.2f, 0, [&] { t.push_back("bystander"); });
    calls.update(1.0f);
    EXPECT_EQ(t, (Trace{"killer", "bystander"}));
}

TEST(TimedCalls, ACallMaySchedulePlentyWhileItRuns) {
    TimedCalls calls;
    auto payload = std::make_shared<std::string>("intact");
    std::string readAfter;
    int spawnedRuns = 0;
    calls.schedule(1, "Spawner", 0, 0, [&, payload] {
        for (int i = 0; i < 200; ++i) calls.schedule(2, "Spawned", 0, 0, [&] { ++spawnedRuns; });
        // Cancels the call that is running at this moment. Its captures must stay alive until it
        // returns, as the next line reads one of them.
        calls.cancel(1, "Spawner");
        readAfter = *payload;  // the running call must survive the storage growing under it
    });
    // Gives up the test's own share, so only the scheduled call keeps the string alive. If that
    // call were destroyed too early, the string would go with it.
    payload.reset();
    calls.update(0.1f);
    EXPECT_EQ(readAfter, "intact");
    calls.update(0.1f);
    EXPECT_EQ(spawnedRuns, 200);
}

// The exception must not leave update() and must not cost the call its repeat: it runs in both
// updates. The log has to name the call as well as the error.
TEST(TimedCalls, AThrowingCallIsLoggedAndARepeatingOneGoesOn) {
    engine::setStderrLevel(engine::LogLevel::Error);
    engine::LogCapture log;
    TimedCalls calls;
    int runs = 0;
    calls.schedule(1, "Flaky", 0, 0.1f, [&] {
        ++runs;
        throw std::runtime_error("no network");
    });
    calls.update(0.1f);
    calls.update(0.1f);
    EXPECT_EQ(runs, 2);
    EXPECT_TRUE(log.contains("Flaky"));
    EXPECT_TRUE(log.contains("no network"));
}

// The call repeats and asks for another update while it runs. The inner update must do nothing but
// log, which leaves a single run.
TEST(TimedCalls, UpdateFromInsideACallIsRefused) {
    engine::setStderrLevel(engine::LogLevel::Error);
    engine::LogCapture log;
    TimedCalls calls;
    int runs = 0;
    calls.schedule(1, "Reentrant", 0, 0.1f, [&] {
        ++runs;
        calls.update(0.1f);
    });
    calls.update(0.1f);
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(log.contains("inside a timed call"));
}

}  // namespace
