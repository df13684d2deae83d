// Routine scheduler cost per frame with many routines, and whether a frame allocates.
#include <benchmark/benchmark.h>

#include "engine/testing/allocation_counter.h"

#include "engine/core/routine.h"

namespace {

using namespace engine;

// The wait is far longer than the simulated time of a run, so the routine stays suspended and
// costs only its bookkeeping.
Routine LongWait() { co_await WaitSeconds{1e9f}; }

// The coroutine holds a reference to the counter, so the counter must outlive the last resume.
Routine EveryFrame(long& ticks) {
    for (;;) {
        co_await WaitFrames{1};
        ++ticks;
    }
}

// At 1/60 s a frame, 0.05 s is about three frames. Routines started together therefore tend to
// wake together, with quieter frames in between.
Routine ShortSleeps(long& ticks) {
    for (;;) {
        co_await WaitSeconds{0.05f};
        ++ticks;
    }
}

// Reports the allocations made by the timed frames only.
template <class Frame>
void runFrames(benchmark::State& state, Frame&& frame) {
    long allocations = 0;
    long frames = 0;
    for (auto _ : state) {
        // The counter is read right before and after the frame, so allocations made while starting
        // the routines are not counted.
        const long before = engine::testing::allocations();
        frame();
        allocations += engine::testing::allocations() - before;
        ++frames;
    }
    // Guards the division when the loop ran no iterations.
    state.counters["allocs_per_frame"] = frames ? double(allocations) / double(frames) : 0.0;
    state.counters["routines"] = double(state.range(0));
}

void BM_IdleWaiting(benchmark::State& state) {
    RoutineScheduler s;
    // Owners are shared out by remainder: 10000 routines give 100 owners with 100 routines each.
    for (long i = 0; i < state.range(0); ++i) s.start(LongWait(), RoutineOwner(i % 100));
    runFrames(state, [&] {
        s.update(1.f / 60, 1.f / 60);
        s.endOfFrame();
    });
}
BENCHMARK(BM_IdleWaiting)->Arg(10000);

void BM_ResumedEveryFrame(benchmark::State& state) {
    RoutineScheduler s;
    long ticks = 0;
    for (long i = 0; i < state.range(0); ++i) s.start(EveryFrame(ticks), RoutineOwner(i % 100));
    runFrames(state, [&] {
        s.update(1.f / 60, 1.f / 60);
        s.endOfFrame();
    });
    // Makes the count an observed result, so the increments cannot be dropped as dead code.
    benchmark::DoNotOptimize(ticks);
}
BENCHMARK(BM_ResumedEveryFrame)->Arg(10000);

void BM_MixedSleeps(benchmark::State& state) {
    RoutineScheduler s;
    long ticks = 0;
    for (long i = 0; i < state.range(0); ++i) s.start(ShortSleeps(ticks), RoutineOwner(i % 100));
    runFrames(state, [&] {
        s.update(1.f / 60, 1.f / 60);
        s.endOfFrame();
    });
    benchmark::DoNotOptimize(ticks);
}
BENCHMARK(BM_MixedSleeps)->Arg(10000);

// Measures starting a batch under a single owner and stopping it through that owner. The scheduler
// is kept across iterations, and no update runs in between.
void BM_StartAndStopOwner(benchmark::State& state) {
    RoutineScheduler s;
    for (auto _ : state) {
        for (long i = 0; i < state.range(0); ++i) s.start(LongWait(), 1);
        s.stopOwner(1);
    }
    // Counts routines rather than batches, so the reported rate is per start and stop.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_StartAndStopOwner)->Arg(1000);

}  // namespace
