/*
 * Checks the coroutine scheduler by the trace its routines leave. The coroutines here append lines
 * to a shared trace, or mark a probe, whenever they run, and guards in their frames add a line
 * when a frame is freed. Tests start such routines under an owner number, drive them with update()
 * and endOfFrame(), and compare the trace, so both the order of resumption and the moment of
 * freeing are pinned. Traces, probes and counters are held by reference or pointer, so they must
 * outlive any frame that still writes to them.
 */
#include "engine/core/routine.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/log.h"

namespace {

using namespace engine;
using Trace = std::vector<std::string>;

// Logs its destruction, so a test sees which frames were freed and in what order.
struct Guard {
    // Not owned. The trace must outlive the frame that holds the guard, because the destructor
    // writes to it.
    Trace* trace;
    std::string name;
    ~Guard() { trace->push_back("~" + name); }
};

// The name is taken by value so that it lives in the coroutine frame, since a reference to the
// caller's temporary would dangle after the first wait. With steps = 2 the body logs begin, then 1
// after the first update, then 2 and end together after the second, and the guard's line comes
// last.
Routine Steps(Trace& t, std::string name, int steps) {
    Guard g{&t, name};
    t.push_back(name + ":begin");
    for (int i = 1; i <= steps; ++i) {
        co_await WaitFrames{1};
        t.push_back(name + ":" + std::to_string(i));
    }
    t.push_back(name + ":end");
}

Routine NeverWaits(Trace& t) {
    Guard g{&t, "nowait"};
    t.push_back("nowait:ran");
    // Makes this function a coroutine although it waits for nothing. Without a co_ keyword it
    // would be a plain function that returns no Routine.
    co_return;
}

class RoutineSchedulerTest : public testing::Test {
protected:
    void SetUp() override { setStderrLevel(LogLevel::Error); }
    // One frame as the world runs it.
    void frame(float dt = 0.1f) {
        // Scaled and real time advance alike here. Tests that need them apart, or need to look
        // between the two passes, call the scheduler directly.
        s.update(dt, dt);
        s.endOfFrame();
    }
    // Declared before the scheduler and therefore destroyed after it: frames still suspended at
    // the end of a test are freed by the scheduler's destructor, and their guards write here.
    Trace t;
    RoutineScheduler s;
};

// The first line must be in the trace before any update has run. Two frames then finish a two-step
// routine, and its guard must have run by the end of that same frame.
TEST_F(RoutineSchedulerTest, StartRunsTheBodyAtOnceUpToItsFirstWait) {
    RoutineHandle h = s.start(Steps(t, "a", 2), 1);
    EXPECT_EQ(t, (Trace{"a:begin"}));
    EXPECT_TRUE(h.valid());
    EXPECT_TRUE(s.running(h));
    EXPECT_EQ(s.count(), 1u);
    frame();
    frame();
    EXPECT_EQ(t, (Trace{"a:begin", "a:1", "a:2", "a:end", "~a"}));
    EXPECT_FALSE(s.running(h));
    EXPECT_EQ(s.count(), 0u);
}

TEST_F(RoutineSchedulerTest, ABodyThatNeverWaitsEndsInsideStart) {
    RoutineHandle h = s.start(NeverWaits(t), 1);
    EXPECT_EQ(t, (Trace{"nowait:ran", "~nowait"}));
    // The handle is valid although its routine has already ended, so valid() tells that a start
    // was accepted and running() tells whether the routine is still alive. An empty Routine,
    // below, is not accepted and gives an invalid handle.
    EXPECT_TRUE(h.valid());
    EXPECT_FALSE(s.running(h));
    EXPECT_EQ(s.count(), 0u);
    EXPECT_FALSE(s.start(Routine(), 1).valid());
}

TEST_F(RoutineSchedulerTest, AnUnstartedRoutineNeverRunsAndIsFreed) {
    {
        Routine r = Steps(t, "idle", 1);
        Routine moved = std::move(r);
        // Moving must leave the source empty, as two owners of one frame would free it twice.
        EXPECT_FALSE(r.valid());
        EXPECT_TRUE(moved.valid());
    }
    EXPECT_EQ(t, (Trace{}));  // not even the guard: the body never began
}

// ---- When each wait resumes -------------------------------------------------------------------

struct Probe {
    std::string phase;     // where the test loop is: "u3" = update of frame 3, "e3" = its end of frame
    // Doubles as the marker for "not resumed yet", which ends the loop in the parameterized test
    // and is the expected value of the cases that must not resume.
    std::string resumedAt = "never";
    int conditionChecks = 0;
};

// Takes the wait by value, so whatever it carries, such as a condition, lives in the frame while
// the routine is suspended. The probe is a reference, and its phase is read only on resumption,
// which records the pass that did the resuming.
template <class W>
Routine WaitThenMark(W w, Probe& p) {
    co_await std::move(w);
    p.resumedAt = p.phase;
}

struct WaitCase {
    const char* name;
    // Builds the routine when the test runs rather than when the case is listed, so that it can be
    // bound to the probe of that run.
    std::function<Routine(Probe&)> make;
    float scaledDt;
    float realDt;
    const char* resumesAt;
    // GoogleTest finds this by argument-dependent lookup and prints the case's name on failure
    // instead of a dump of its bytes.
    friend void PrintTo(const WaitCase& c, std::ostream* os) { *os << c.name; }
};

class RoutineWaits : public testing::TestWithParam<WaitCase> {};

TEST_P(RoutineWaits, ResumeInTheExpectedPass) {
    const WaitCase& c = GetParam();
    RoutineScheduler s;
    Probe p;
    p.phase = "start";
    // The phase is set before this call, so a wait that does not suspend the routine at all
    // records "start".
    s.start(c.make(p), 1);
    // Six frames are enough for the latest expected resume, u4. The "never" cases use all six:
    // SecondsFollowScaledTime then has 6 real seconds behind it but 0 scaled ones, and must still
    // be waiting.
    for (int f = 1; f <= 6 && p.resumedAt == "never"; ++f) {
        p.phase = "u" + std::to_string(f);
        s.update(c.scaledDt, c.realDt);
        p.phase = "e" + std::to_string(f);
        s.endOfFrame();
    }
    EXPECT_EQ(p.resumedAt, c.resumesAt);
}

// The float cases bound the tolerance from both sides. Three steps of 0.1f summed in double give
// about 0.3000000045, a hair under 0.3f at about 0.3000000119, yet the wait must end in u3. Two
// steps of 0.25 against 0.51 are short by 0.01, which must not be forgiven, so that wait ends in
// u3 and not u2. Zero and negative amounts still wait for one update, whereas handles with no
// running routine behind them do not suspend at all.
INSTANTIATE_TEST_SUITE_P(
    Cases, RoutineWaits,
    testing::Values(
        WaitCase{"SecondsZeroIsNextUpdate", [](Probe& p) { return WaitThenMark(WaitSeconds{0}, p); }, 0.1f, 0.1f, "u1"},
        WaitCase{"NegativeSecondsIsNextUpdate", [](Probe& p) { return WaitThenMark(WaitSeconds{-3}, p); }, 0.1f, 0.1f, "u1"},
        WaitCase{"SecondsReachedExactly", [](Probe& p) { return WaitThenMark(WaitSeconds{0.5f}, p); }, 0.25f, 0.25f, "u2"},
        WaitCase{"SecondsSummedFromFloatSteps", [](Probe& p) { return WaitThenMark(WaitSeconds{0.3f}, p); }, 0.1f, 0.1f, "u3"},
        WaitCase{"SecondsJustShortWaitsAnotherFrame", [](Probe& p) { return WaitThenMark(WaitSeconds{0.51f}, p); }, 0.25f, 0.25f, "u3"},
        WaitCase{"SecondsFollowScaledTime", [](Probe& p) { return WaitThenMark(WaitSeconds{0.5f}, p); }, 0.0f, 1.0f, "never"},
        WaitCase{"RealSecondsIgnoreTheScale", [](Probe& p) { return WaitThenMark(WaitRealSeconds{0.5f}, p); }, 0.0f, 0.25f, "u2"},
        WaitCase{"RealSecondsIgnoreScaledTime", [](Probe& p) { return WaitThenMark(WaitRealSeconds{0.5f}, p); }, 1.0f, 0.0f, "never"},
        WaitCase{"ZeroFramesIsNextUpdate", [](Probe& p) { return WaitThenMark(WaitFrames{0}, p); }, 0.1f, 0.1f, "u1"},
        WaitCase{"OneFrameIsNextUpdate", [](Probe& p) { return WaitThenMark(WaitFrames{1}, p); }, 0.1f, 0.1f, "u1"},
        WaitCase{"NegativeFramesIsNextUpdate", [](Probe& p) { return WaitThenMark(WaitFrames{-5}, p); }, 0.1f, 0.1f, "u1"},
        WaitCase{"ThreeFrames", [](Probe& p) { return WaitThenMark(WaitFrames{3}, p); }, 0.1f, 0.1f, "u3"},
        WaitCase{"EndOfFrame", [](Probe& p) { return WaitThenMark(WaitEndOfFrame{}, p); }, 0.1f, 0.1f, "e1"},
        WaitCase{"UntilTrueAtOnceStillWaitsForAnUpdate",
                 [](Probe& p) { return WaitThenMark(WaitUntil{[] { return true; }}, p); }, 0.1f, 0.1f, "u1"},
        WaitCase{"UntilHoldsOnTheFourthCheck",
                 [](Probe& p) { return WaitThenMark(WaitUntil{[&p] { return ++p.conditionChecks == 4; }}, p); },
                 0.1f, 0.1f, "u4"},
        WaitCase{"EmptyUntilHolds", [](Probe& p) { return WaitThenMark(WaitUntil{}, p); }, 0.1f, 0.1f, "u1"},
        WaitCase{"InvalidHandleResumesAtOnce", [](Probe& p) { return WaitThenMark(RoutineHandle{}, p); }, 0.1f, 0.1f, "start"},
        WaitCase{"UnknownHandleResumesAtOnce", [](Probe& p) { return WaitThenMark(RoutineHandle{~0ull}, p); }, 0.1f, 0.1f, "start"}),
    [](const testing::TestParamInfo<WaitCase>& info) { return std::string(info.param.name); });

TEST_F(RoutineSchedulerTest, UntilIsCheckedOncePerUpdateAndNotAtEndOfFrame) {
    Probe p;
    // The condition cannot hold within three frames, so the counter shows the number of checks
    // alone. Exactly 3 also proves that start() does not evaluate it.
    s.start(WaitThenMark(WaitUntil{[&p] { return ++p.conditionChecks > 100; }}, p), 1);
    for (int i = 0; i < 3; ++i) frame();
    EXPECT_EQ(p.conditionChecks, 3);
}

// Its wait is always due, so a pass that also resumed waits armed during that pass would never
// finish. The routine has no end of its own and goes away with the scheduler.
Routine ZeroWaitLoop(int& n) {
    for (;;) {
        co_await WaitSeconds{0};
        ++n;
    }
}

TEST_F(RoutineSchedulerTest, AWaitArmedDuringAnUpdateIsNotResumedInTheSamePass) {
    int n = 0;
    s.start(ZeroWaitLoop(n), 1);
    s.update(0.1f, 0.1f);
    EXPECT_EQ(n, 1);
    s.update(0.1f, 0.1f);
    s.update(0.1f, 0.1f);
    EXPECT_EQ(n, 3);
}

Routine EndOfFrameLoop(Trace& t) {
    for (;;) {
        co_await WaitEndOfFrame{};
        t.push_back("eof");
    }
}

// The loop arms its next wait while endOfFrame() is resuming it. Two calls must give two lines,
// one each, and no update is needed between them.
TEST_F(RoutineSchedulerTest, AnEndOfFrameWaitArmedAtEndOfFrameWaitsForTheNextOne) {
    s.start(EndOfFrameLoop(t), 1);
    s.endOfFrame();
    s.endOfFrame();
    s.update(0.1f, 0.1f);  // updates leave it alone
    EXPECT_EQ(t, (Trace{"eof", "eof"}));
}

TEST_F(RoutineSchedulerTest, SecondsCountOnlyUpdatesAfterTheWaitBegan) {
    Probe p;
    // A wait that compared against the total time instead of its own start would be over at once
    // after these 10 seconds. Counted properly, 0.5 is too little and 0.5 + 0.5 reaches the 1.0
    // asked for.
    s.update(10.f, 10.f);  // before the start: must not count
    s.start(WaitThenMark(WaitSeconds{1.0f}, p), 1);
    p.phase = "second";
    s.update(0.5f, 0.5f);
    EXPECT_EQ(p.resumedAt, "never");
    p.phase = "third";
    s.update(0.5f, 0.5f);
    EXPECT_EQ(p.resumedAt, "third");
}

// ---- Order, and routines started during a pass ------------------------------------------------

TEST_F(RoutineSchedulerTest, ResumesInStartOrder) {
    // Owners are mixed as 1, 2, 1 so that a pass grouped by owner would give a, c, b and fail.
    // Each routine also ends and is freed before the next one is resumed.
    s.start(Steps(t, "a", 1), 1);
    s.start(Steps(t, "b", 1), 2);
    s.start(Steps(t, "c", 1), 1);
    t.clear();
    s.update(0.1f, 0.1f);
    EXPECT_EQ(t, (Trace{"a:1", "a:end", "~a", "b:1", "b:end", "~b", "c:1", "c:end", "~c"}));
}

Routine Spawner(RoutineScheduler& s, Trace& t) {
    co_await WaitFrames{1};
    t.push_back("spawner:resumed");
    // Called while the scheduler is in the middle of a pass, so the list of routines grows under
    // the running update. The child's body runs up to its first wait inside this call, which puts
    // its begin line between the spawner's two lines.
    s.start(Steps(t, "child", 2), 7);
    t.push_back("spawner:after start");
    co_await WaitFrames{1};
    t.push_back("spawner:2");
}

TEST_F(RoutineSchedulerTest, ARoutineStartedDuringUpdateRunsAtOnceButIsNotResumedInThatPass) {
    s.start(Spawner(s, t), 1);
    s.update(0.1f, 0.1f);
    EXPECT_EQ(t, (Trace{"spawner:resumed", "child:begin", "spawner:after start"}));
    t.clear();
    s.update(0.1f, 0.1f);
    EXPECT_EQ(t, (Trace{"spawner:2", "child:1"}));
    // The spawner has ended, while the child has done one of its two steps and is the only routine
    // of owner 7.
    EXPECT_EQ(s.count(7), 1u);
}

// ---- Stopping ---------------------------------------------------------------------------------

TEST_F(RoutineSchedulerTest, StopFreesTheFrameAndNeverResumesIt) {
    RoutineHandle h = s.start(Steps(t, "a", 3), 1);
    frame();
    // The routine is suspended, so its frame is freed within this call. The trace gets the guard's
    // line but no end line, as the rest of the body is dropped.
    s.stop(h);
    EXPECT_EQ(t, (Trace{"a:begin", "a:1", "~a"}));
    EXPECT_FALSE(s.running(h));
    for (int i = 0; i < 3; ++i) frame();
    EXPECT_EQ(t.size(), 3u);
    s.stop(h);               // ended: ignored
    s.stop(RoutineHandle{});  // invalid: ignored
}

Routine StopsItself(RoutineScheduler& s, Trace& t) {
    Guard g{&t, "self"};
    co_await WaitFrames{1};
    // The frame cannot be freed here because its own code is executing in it. The stop takes
    // effect at the next co_await, and the guard runs then.
    s.stop(s.current());
    t.push_back("self:runs on to its next wait");
    // A stopped routine counts as ended at once, even while its remaining code is still running.
    EXPECT_FALSE(s.running(s.current()));
    co_await WaitFrames{1};
    t.push_back("self:never");
}

TEST_F(RoutineSchedulerTest, ARoutineStoppingItselfRunsOnToItsNextWaitAndEndsThere) {
    RoutineHandle h = s.start(StopsItself(s, t), 1);
    s.update(0.1f, 0.1f);
    EXPECT_EQ(t, (Trace{"self:runs on to its next wait", "~self"}));
    EXPECT_FALSE(s.running(h));
    EXPECT_EQ(s.count(), 0u);
    frame();
    EXPECT_EQ(t.size(), 2u);
}

// The handles come by reference because the list is still being filled when this routine starts.
// The wait comes first for the same reason: by the time the loop runs, the test has added the
// routine started after this one.
Routine StopsOthers(RoutineScheduler& s, Trace& t, std::vector<RoutineHandle>& victims) {
    co_await WaitFrames{1};
    t.push_back("killer");
    for (RoutineHandle v : victims) s.stop(v);
}

// The three routines sit before, at and after the point the pass has reached. "before" has had its
// turn and logs a step, while "after" must lose its turn although it was due in this very pass.
TEST_F(RoutineSchedulerTest, StoppingOthersDuringAPassSkipsThemEarlierOrLater) {
    std::vector<RoutineHandle> victims;
    victims.push_back(s.start(Steps(t, "before", 5), 1));
    s.start(StopsOthers(s, t, victims), 1);
    victims.push_back(s.start(Steps(t, "after", 5), 1));
    t.clear();
    s.update(0.1f, 0.1f);
    EXPECT_EQ(t, (Trace{"before:1", "killer", "~before", "~after"}));
    EXPECT_EQ(s.count(), 0u);
}

Routine StopsOwner(RoutineScheduler& s, Trace& t, RoutineOwner owner) {
    Guard g{&t, "stopper"};
    co_await WaitFrames{1};
    // The owner includes this routine itself. Its siblings are suspended and are freed inside the
    // call, but its own frame lasts until the co_await below, so "~stopper" follows the line
    // logged in between.
    s.stopOwner(owner);
    t.push_back("stopper:after stopOwner");
    co_await WaitFrames{1};
    t.push_back("stopper:never");
}

TEST_F(RoutineSchedulerTest, StopOwnerFromInsideOneOfItsRoutinesStopsAllOfThem) {
    s.start(Steps(t, "before", 5), 1);
    s.start(StopsOwner(s, t, 1), 1);
    s.start(Steps(t, "after", 5), 1);
    // Another owner's routine, placed last to show that the pass carries on after the stop and
    // still gives it its turn.
    s.start(Steps(t, "stranger", 1), 2);
    t.clear();
    s.update(0.1f, 0.1f);
    EXPECT_EQ(t, (Trace{"before:1", "~before", "~after", "stopper:after stopOwner", "~stopper", "stranger:1",
                        "stranger:end", "~stranger"}));
    EXPECT_EQ(s.count(), 0u);
}

// Both the owner and the name must match: "c" shares only the name and "d" only the owner, so both
// survive. That leaves one routine for owner 1.
TEST_F(RoutineSchedulerTest, StopNamedStopsEveryRoutineOfThatOwnerAndName) {
    RoutineHandle a = s.start(Steps(t, "a", 5), 1, "Blink");
    RoutineHandle b = s.start(Steps(t, "b", 5), 1, "Blink");
    RoutineHandle other = s.start(Steps(t, "c", 5), 2, "Blink");
    RoutineHandle unnamed = s.start(Steps(t, "d", 5), 1);
    s.stopNamed(1, "");  // an empty name matches none, not the unnamed ones
    s.stopNamed(1, "Fade");
    EXPECT_EQ(s.count(), 4u);
    s.stopNamed(1, "Blink");
    EXPECT_FALSE(s.running(a));
    EXPECT_FALSE(s.running(b));
    EXPECT_TRUE(s.running(other));
    EXPECT_TRUE(s.running(unnamed));
    EXPECT_EQ(s.count(1), 1u);
}

Routine StartsThenIsStoppedByWhatItStarted(RoutineScheduler& s, Trace& t, RoutineHandle& self);

// Stops before its first wait, so this runs inside the start() call made by the starter, with the
// starter's code still below it on the stack. Freeing that frame now would leave start() returning
// into freed memory.
Routine StopsTheStarter(RoutineScheduler& s, Trace& t, RoutineHandle& starter) {
    t.push_back("inner:stops starter");
    s.stop(starter);
    co_await WaitFrames{1};
    t.push_back("inner:1");
}

Routine StartsThenIsStoppedByWhatItStarted(RoutineScheduler& s, Trace& t, RoutineHandle& self) {
    Guard g{&t, "outer"};
    co_await WaitFrames{1};
    s.start(StopsTheStarter(s, t, self), 1);
    t.push_back("outer:still on the stack");
    co_await WaitFrames{1};
    t.push_back("outer:never");
}

TEST_F(RoutineSchedulerTest, StoppingARoutineWhoseCodeIsOnTheStackWaitsUntilItSuspends) {
    RoutineHandle outer;
    // The routine receives a reference to the variable that this assignment fills. It waits one
    // frame before using it, so start() has returned and the handle is set by then.
    outer = s.start(StartsThenIsStoppedByWhatItStarted(s, t, outer), 1);
    s.update(0.1f, 0.1f);
    EXPECT_EQ(t, (Trace{"inner:stops starter", "outer:still on the stack", "~outer"}));
    s.update(0.1f, 0.1f);
    // The inner routine is independent of the one that started it and goes on after the outer
    // frame is gone.
    EXPECT_EQ(t.back(), "inner:1");
}

TEST_F(RoutineSchedulerTest, AConditionMayStopItsOwnRoutine) {
    Probe p;
    RoutineHandle h;
    // The condition reads h by reference. That works because it is first checked in an update,
    // after start() has returned and h has been assigned.
    h = s.start(WaitThenMark(WaitUntil{[&] {
                                 s.stop(h);  // frees the frame holding this very predicate, afterwards
                                 return true;
                             }},
                             p),
                1);
    s.update(0.1f, 0.1f);
    // Stopping wins over the condition's result: the body must not resume although the predicate
    // returned true.
    EXPECT_EQ(p.resumedAt, "never");
    EXPECT_FALSE(s.running(h));
}

// Calls back into the scheduler from a destructor of a frame that is being freed.
struct ReentrantGuard {
    RoutineScheduler* s;
    RoutineHandle other;
    Trace* t;
    ~ReentrantGuard() {
        s->stop(other);
        // The start happens while the argument is evaluated, so the new routine's begin line comes
        // before "restarted". When the scheduler refuses, the body does not run and only "refused"
        // is logged.
        t->push_back(s->start(Steps(*t, "from dtor", 1), 9).valid() ? "restarted" : "refused");
    }
};

Routine WithReentrantGuard(RoutineScheduler& s, RoutineHandle other, Trace& t) {
    ReentrantGuard g{&s, other, &t};
    // Long enough to stay suspended in these tests, so the frame is freed by a stop or by the
    // scheduler's destructor, not by reaching its end.
    co_await WaitSeconds{100};
}

TEST_F(RoutineSchedulerTest, DestructorsOfStoppedFramesMayUseTheScheduler) {
    RoutineHandle other = s.start(Steps(t, "other", 5), 1);
    RoutineHandle h = s.start(WithReentrantGuard(s, other, t), 1);
    t.clear();
    s.stop(h);
    EXPECT_EQ(t, (Trace{"~other", "from dtor:begin", "restarted"}));
    // Only the routine started from the destructor is left. It has a single step, so one frame
    // ends it.
    EXPECT_EQ(s.count(), 1u);
    frame();
    EXPECT_EQ(s.count(), 0u);
}

// The guard tries to start a routine while the scheduler is being destroyed. This must be refused,
// or a new frame would appear in a list that is being torn down. The trace lives outside the inner
// block because the guards write to it during that destruction.
TEST(RoutineSchedulerLifetime, DestroyingTheSchedulerFreesEveryFrameIncludingNestedOnes) {
    Trace t;
    {
        RoutineScheduler s;
        s.start(Steps(t, "a", 5), 1);
        s.start(WithReentrantGuard(s, RoutineHandle{}, t), 2);
        t.clear();
    }
    EXPECT_EQ(t, (Trace{"~a", "refused"}));
}

// ---- Nested routines --------------------------------------------------------------------------

Routine Child(Trace& t, std::string name, int frames) {
    Guard g{&t, name};
    t.push_back(name + ":begin");
    // With frames = 0 the loop body does not run, so the routine ends without suspending, yet it
    // is still a coroutine that can be awaited.
    for (int i = 0; i < frames; ++i) co_await WaitFrames{1};
    t.push_back(name + ":end");
}

Routine Parent(Trace& t) {
    Guard g{&t, "parent"};
    t.push_back("parent:begin");
    // The nested routine runs as part of this one: it has no owner or handle of its own, and the
    // scheduler goes on counting a single routine.
    co_await Child(t, "child", 2);
    t.push_back("parent:after child");
    co_await Child(t, "instant", 0);
    t.push_back("parent:after instant");
    co_await WaitFrames{1};
    t.push_back("parent:end");
}

// The first frame uses up one of the child's two waits. In the second the child ends, and the
// parent must go on in that same update, through the instant child as well, up to its own wait.
// Each child's frame is freed before the parent's next line.
TEST_F(RoutineSchedulerTest, ANestedRoutineStartsAtOnceAndItsCallerResumesTheMomentItEnds) {
    RoutineHandle h = s.start(Parent(t), 1);
    EXPECT_EQ(t, (Trace{"parent:begin", "child:begin"}));
    EXPECT_EQ(s.count(), 1u);
    frame();
    t.clear();
    frame();
    EXPECT_EQ(t, (Trace{"child:end", "~child", "parent:after child", "instant:begin", "instant:end",
                        "~instant", "parent:after instant"}));
    EXPECT_TRUE(s.running(h));
    t.clear();
    frame();
    EXPECT_EQ(t, (Trace{"parent:end", "~parent"}));
    EXPECT_FALSE(s.running(h));
}

Routine Grandparent(Trace& t) {
    Guard g{&t, "grandparent"};
    co_await Parent(t);
}

// Three frames are suspended as one chain, with the grandparent waiting on the parent and the
// parent on the child. Freeing starts at the innermost, because the inner frames refer to things
// that the outer ones keep alive.
TEST_F(RoutineSchedulerTest, StoppingTheOuterRoutineFreesNestedFramesInnermostFirst) {
    RoutineHandle h = s.start(Grandparent(t), 1);
    frame();
    t.clear();
    s.stop(h);
    EXPECT_EQ(t, (Trace{"~child", "~parent", "~grandparent"}));
    frame();
    EXPECT_EQ(t.size(), 3u);
}

TEST_F(RoutineSchedulerTest, StopOwnerFreesSuspendedNestedRoutines) {
    s.start(Grandparent(t), 4);
    t.clear();
    s.stopOwner(4);
    EXPECT_EQ(t, (Trace{"~child", "~parent", "~grandparent"}));
}

Routine NestedSelfStop(RoutineScheduler& s, Trace& t) {
    Guard g{&t, "inner"};
    co_await WaitFrames{1};
    // Inside a nested routine, current() gives the handle of the started routine as a whole, so
    // this stops the caller too. No wait follows, so the stop has to take effect where the nested
    // body ends; otherwise the caller would be resumed.
    s.stop(s.current());
    t.push_back("inner:ends after stop");
}

Routine CallsNestedSelfStop(RoutineScheduler& s, Trace& t) {
    Guard g{&t, "outer"};
    co_await NestedSelfStop(s, t);
    t.push_back("outer:never");
}

TEST_F(RoutineSchedulerTest, ANestedRoutineStoppingItsRoutineDoesNotResumeTheCaller) {
    s.start(CallsNestedSelfStop(s, t), 1);
    s.update(0.1f, 0.1f);
    EXPECT_EQ(t, (Trace{"inner:ends after stop", "~inner", "~outer"}));
    EXPECT_EQ(s.count(), 0u);
}

TEST(RoutineSchedulerLifetime, DestroyingTheSchedulerWithSuspendedNestedRoutinesFreesThemAll) {
    Trace t;
    {
        RoutineScheduler s;
        s.start(Grandparent(t), 1);
        s.start(Grandparent(t), 2);
        // One update leaves each child with one of its two waits to go, so both chains are
        // suspended three levels deep when the scheduler is destroyed.
        s.update(0.1f, 0.1f);
        t.clear();
    }
    EXPECT_EQ(t, (Trace{"~child", "~parent", "~grandparent", "~child", "~parent", "~grandparent"}));
}

// ---- Waiting for another routine --------------------------------------------------------------

Routine AwaitsHandle(RoutineHandle other, Trace& t) {
    co_await other;
    t.push_back("waiter:resumed");
}

// The waiter was started second, so its turn comes after the worker's, and it sees the end within
// the same pass, without a frame's delay.
TEST_F(RoutineSchedulerTest, AwaitingAHandleResumesInTheFirstUpdateAfterThatRoutineEnded) {
    RoutineHandle worker = s.start(Steps(t, "worker", 2), 1);
    s.start(AwaitsHandle(worker, t), 1);
    frame();
    t.clear();
    frame();  // the worker ends in this update, before the waiter's turn in the same pass
    EXPECT_EQ(t, (Trace{"worker:2", "worker:end", "~worker", "waiter:resumed"}));
}

TEST_F(RoutineSchedulerTest, AwaitingAStoppedRoutineResumesAtTheNextUpdate) {
    RoutineHandle worker = s.start(Steps(t, "worker", 10), 1);
    // The waiter belongs to owner 2, so stopping owner 1 ends only the worker. A stop must release
    // those who wait on the handle just as a normal end does.
    s.start(AwaitsHandle(worker, t), 2);
    s.stopOwner(1);
    t.clear();
    s.update(0.1f, 0.1f);
    EXPECT_EQ(t, (Trace{"waiter:resumed"}));
}

TEST_F(RoutineSchedulerTest, AwaitingAnEndedHandleResumesAtOnce) {
    RoutineHandle done = s.start(NeverWaits(t), 1);
    t.clear();
    s.start(AwaitsHandle(done, t), 1);
    EXPECT_EQ(t, (Trace{"waiter:resumed"}));
}

Routine AwaitsItself(RoutineScheduler& s, Trace& t) {
    co_await WaitFrames{1};
    co_await s.current();
    t.push_back("self-await:resumed");
}

// Waiting for its own end could never finish. The scheduler logs an error and lets the routine go
// on at once, within the same update.
TEST_F(RoutineSchedulerTest, AwaitingItselfResumesAtOnceWithAnError) {
    LogCapture log;
    s.start(AwaitsItself(s, t), 1);
    s.update(0.1f, 0.1f);
    EXPECT_EQ(t, (Trace{"self-await:resumed"}));
    EXPECT_TRUE(log.contains("awaits itself"));
}

// ---- Exceptions -------------------------------------------------------------------------------

Routine Throws(Trace& t, int afterFrames) {
    Guard g{&t, "thrower"};
    // With afterFrames = 0 the throw happens inside start(), otherwise inside an update. The guard
    // must be unwound in both cases.
    for (int i = 0; i < afterFrames; ++i) co_await WaitFrames{1};
    throw std::runtime_error("level file missing");
}

Routine CallsThrower(Trace& t) {
    Guard g{&t, "caller"};
    // The exception leaves the nested routine through this line, and nothing here catches it, so
    // the caller's frame is unwound as well and its next line is not reached.
    co_await Throws(t, 1);
    t.push_back("caller:never");
}

Routine ThrowingCondition(Trace& t) {
    Guard g{&t, "cond"};
    // The return type is spelled out because a lambda that only throws would otherwise be deduced
    // to return void, which cannot serve as a condition. The exception comes from the scheduler's
    // check, not from the body.
    co_await WaitUntil{[]() -> bool { throw std::runtime_error("level file missing"); }};
    t.push_back("cond:never");
}

struct ThrowCase {
    const char* name;
    std::function<Routine(Trace&)> make;
    // The whole trace expected, not just a part of it, so a body that ran on after the throw would
    // add its line and fail the comparison.
    Trace freed;
    friend void PrintTo(const ThrowCase& c, std::ostream* os) { *os << c.name; }
};

class RoutineExceptions : public testing::TestWithParam<ThrowCase> {};

TEST_P(RoutineExceptions, AreLoggedAndEndTheWholeRoutine) {
    setStderrLevel(LogLevel::Error);
    LogCapture log;
    Trace t;
    RoutineScheduler s;
    RoutineHandle h = s.start(GetParam().make(t), 3, "Loader");
    // Three updates cover the latest throw, which comes in the second one, and show that nothing
    // happens afterwards. No exception may escape start() or update(), as that would fail the
    // test.
    for (int i = 0; i < 3; ++i) s.update(0.1f, 0.1f);
    EXPECT_FALSE(s.running(h));
    EXPECT_EQ(s.count(), 0u);
    EXPECT_EQ(t, GetParam().freed);
    EXPECT_TRUE(log.contains("level file missing"));
    EXPECT_TRUE(log.contains("Loader"));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RoutineExceptions,
    testing::Values(ThrowCase{"BeforeTheFirstWait", [](Trace& t) { return Throws(t, 0); }, {"~thrower"}},
                    ThrowCase{"AfterAWait", [](Trace& t) { return Throws(t, 2); }, {"~thrower"}},
                    ThrowCase{"InANestedRoutine", [](Trace& t) { return CallsThrower(t); },
                              {"~thrower", "~caller"}},
                    ThrowCase{"InAWaitCondition",
                              [](Trace& t) { return ThrowingCondition(t); },
                              {"~cond"}}),
    [](const testing::TestParamInfo<ThrowCase>& info) { return std::string(info.param.name); });

// ---- Misc -------------------------------------------------------------------------------------

Routine UpdatesFromInside(RoutineScheduler& s, int& n) {
    for (;;) {
        co_await WaitFrames{1};
        ++n;
        // Called while the outer update is resuming this very routine. If it were carried out, the
        // routine could be resumed while it is still running.
        s.update(0.1f, 0.1f);
    }
}

TEST_F(RoutineSchedulerTest, UpdateFromInsideARoutineIsRefused) {
    LogCapture log;
    int n = 0;
    s.start(UpdatesFromInside(s, n), 1);
    s.update(0.1f, 0.1f);
    EXPECT_EQ(n, 1);
    EXPECT_TRUE(log.contains("inside an update"));
}

Routine RecordsCurrent(RoutineScheduler& s, std::vector<RoutineHandle>& seen) {
    seen.push_back(s.current());
    co_await WaitUntil{[&] {
        seen.push_back(s.current());
        return true;
    }};
    seen.push_back(s.current());
}

// The handle is recorded in three places: in the body during start(), in the wait condition, and
// in the body after resumption. All three must equal the handle that start() returns later, and
// outside those moments there is no current routine.
TEST_F(RoutineSchedulerTest, CurrentNamesTheRunningRoutineOnlyInsideIt) {
    EXPECT_FALSE(s.current().valid());
    std::vector<RoutineHandle> seen;
    RoutineHandle h = s.start(RecordsCurrent(s, seen), 1);
    EXPECT_FALSE(s.current().valid());
    s.update(0.1f, 0.1f);
    EXPECT_EQ(seen, (std::vector<RoutineHandle>{h, h, h}));
    EXPECT_FALSE(s.current().valid());
}

}  // namespace
