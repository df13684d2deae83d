// The sliding-tile level tool.
//   ballgen generate DIR [--seed S] [--from I] [--to J]   writes DIR/Level_I.json .. Level_J.json (default 0..239)
//   ballgen validate FILE...                              every rule of the game's level check; exit 1 on a fault
//   ballgen solve FILE                                    the fewest slides to a connected board
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "generator.h"
#include "slidingball/level.h"
#include "slidingball/level_check.h"

namespace {

using namespace RilvoBall;

// Returns 2 for a wrong command line, so that scripts can tell it from the 1 that the commands
// return for a failure.
int usage() {
    std::cerr << "usage: ballgen generate DIR [--seed S] [--from I] [--to J]\n"
                 "       ballgen validate FILE...\n"
                 "       ballgen solve FILE\n";
    return 2;
}

// Prints the reason itself, so callers only have to handle nullopt. An empty file still reaches
// the parser, as an empty text.
std::optional<Level> readLevel(const std::string& file) {
    std::ifstream in(file);
    if (!in) {
        std::cerr << file << ": cannot read\n";
        return std::nullopt;
    }
    std::stringstream s;
    s << in.rdbuf();
    std::string why;
    auto level = LevelFromJson(s.str(), &why);
    if (!level) std::cerr << file << ": " << why << "\n";
    return level;
}

// Stops at the first level that cannot be made; files written before it stay. A from above to
// writes nothing and succeeds.
int generate(int argc, char** argv) {
    if (argc < 3) return usage();
    std::filesystem::path dir = argv[2];
    std::uint64_t seed = 20261230;
    int from = 0, to = BallConfig::levelCount - 1;
    for (int i = 3; i + 1 < argc; i += 2) {
        std::string k = argv[i];
        if (k == "--seed") seed = std::strtoull(argv[i + 1], nullptr, 10);
        else if (k == "--from") from = std::atoi(argv[i + 1]);
        else if (k == "--to") to = std::atoi(argv[i + 1]);
        else return usage();
    }
    std::filesystem::create_directories(dir);
    for (int i = from; i <= to; ++i) {
        ballgen::Plan plan = ballgen::PlanFor(i, BallConfig::levelCount);
        // Plan and seed depend on the level's number, not on the range asked for, so --from 5 --to
        // 5 makes the same level 5 as a full run with that seed (seed + 39595).
        auto g = ballgen::Generate(plan, seed + std::uint64_t(i) * 7919u);
        if (!g) {
            std::cerr << "level " << i << ": nothing fits the plan\n";
            return 1;
        }
        // The temporary stream closes at the end of this statement, before the progress line is
        // printed.
        std::ofstream(dir / ("Level_" + std::to_string(i) + ".json")) << LevelToJson(g->level);
        std::printf("Level_%d size %d %s optimum %d target %d stars-at %d run %zu boards %d tries %d\n", i,
                    g->level.size, LevelModeName(g->level.mode), g->solve.optimum, g->level.targetMove,
                    g->solve.starDepth, g->level.hintPath.size(), g->solve.explored, g->attempts);
        // Shows each level as it is done, even when the output goes to a pipe, where it would
        // otherwise be held back.
        std::fflush(stdout);
    }
    return 0;
}

// Goes through all the files even after a failure. A file counts once however many problems it
// has, and an unreadable one counts as failed.
int validate(int argc, char** argv) {
    int bad = 0;
    for (int i = 2; i < argc; ++i) {
        auto level = readLevel(argv[i]);
        if (!level) {
            ++bad;
            continue;
        }
        LevelReport r = CheckLevel(*level);
        for (const auto& p : r.problems) std::cerr << argv[i] << ": " << p << "\n";
        if (!r.problems.empty()) ++bad;
    }
    std::printf("%d of %d levels fail\n", bad, argc - 2);
    return bad ? 1 : 0;
}

int solve(int argc, char** argv) {
    if (argc != 3) return usage();
    auto level = readLevel(argv[2]);
    if (!level) return 1;
    SolveResult s = SolveLevel(*level, true);
    // A negative optimum means no solution was found; "capped" tells a search that was cut off
    // from one that ran out of boards.
    if (s.optimum < 0) {
        std::printf("no solution (%d boards%s)\n", s.explored, s.capped ? ", capped" : "");
        return 1;
    }
    std::printf("optimum %d (boards %d)\n", s.optimum, s.explored);
    for (const SlideMove& m : s.solution) std::printf("  (%d,%d) -> (%d,%d)\n", m.from.x, m.from.y, m.to.x, m.to.y);
    return 0;
}

}  // namespace

// The command's result becomes the exit status. The count is checked first because argv[1] is null
// when no command is given, and a string cannot be built from that.
int main(int argc, char** argv) {
    if (argc < 2) return usage();
    std::string cmd = argv[1];
    if (cmd == "generate") return generate(argc, argv);
    if (cmd == "validate") return validate(argc, argv);
    if (cmd == "solve") return solve(argc, argv);
    return usage();
}
