// The sliding-tile rules on shipped levels: tracing the run on the largest board, and solving the level whose
// search sees the most boards.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "slidingball/level.h"
#include "slidingball/level_check.h"
#include "slidingball/slide_rules.h"

namespace {

using namespace RilvoBall;

std::vector<Level> shippedLevels() {
    std::vector<Level> out;
    for (int i = 0; i < BallConfig::levelCount; ++i) {
        std::ifstream in(std::filesystem::path(QUARTET_SOURCE_ASSETS) / "Star/World_0" /
                         ("Level_" + std::to_string(i) + ".json"));
        std::stringstream s;
        s << in.rdbuf();
        if (auto l = LevelFromJson(s.str())) out.push_back(*l);
    }
    return out;
}

const std::vector<Level>& levels() {
    static const std::vector<Level> all = shippedLevels();
    return all;
}

// The largest board, solved, with the longest run among the levels of that size: the trace walks all of it.
void BM_TracePathLargestBoard(benchmark::State& state) {
    int largest = 0;
    for (const Level& l : levels()) largest = std::max(largest, l.size);
    Level solved;
    std::size_t longest = 0;
    for (const Level& l : levels()) {
        if (l.size != largest) continue;
        SolveResult s = SolveLevel(l, false);
        if (s.optimumRun.size() > longest) longest = s.optimumRun.size(), solved = ApplySlides(l, s.solution);
    }
    if (!longest) return state.SkipWithError("no shipped levels");
    std::vector<Cell> run;
    for (auto _ : state) {
        benchmark::DoNotOptimize(TraceLevel(solved, run));
        benchmark::DoNotOptimize(run.data());
    }
    state.SetLabel("size " + std::to_string(solved.size) + ", run " + std::to_string(run.size()) + " cells");
}
BENCHMARK(BM_TracePathLargestBoard);

// The level whose full check explores the most boards.
void BM_SolveHardestLevel(benchmark::State& state) {
    const Level* hardest = nullptr;
    int most = -1;
    for (const Level& l : levels()) {
        int n = SolveLevel(l, true).explored;
        if (n > most) most = n, hardest = &l;
    }
    if (!hardest) return state.SkipWithError("no shipped levels");
    SolveResult r;
    for (auto _ : state) {
        r = SolveLevel(*hardest, true);
        benchmark::DoNotOptimize(r.optimum);
    }
    state.SetLabel("size " + std::to_string(hardest->size) + ", optimum " + std::to_string(r.optimum) + ", " +
                   std::to_string(r.explored) + " boards");
}
BENCHMARK(BM_SolveHardestLevel)->Unit(benchmark::kMillisecond);

}  // namespace
