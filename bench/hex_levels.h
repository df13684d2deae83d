/*
 * Walks the shipped levels by number, reading each file from disk and parsing it in two stages.
 * The work is repeated on every call, so the benchmarks fetch the level before their timed loop.
 */
#pragma once
// The shipped six-sided level that costs the most to play: the most board cells times piece tiles.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "sixsided/game_level.h"
#include "sixsided/model/level_text.h"

namespace HivoPuzzle::bench {

struct ShippedLevel {
    int number = 0;  // 0: none read
    ParsedLevel level;
};

inline ShippedLevel LargestShippedLevel() {
    ShippedLevel best;
    size_t bestWork = 0;
    for (int n = 1; n <= kShippedLevelCount; ++n) {
        std::ifstream in(std::filesystem::path(QUARTET_SOURCE_ASSETS) / "HivoLevels" /
                         ("Level_" + std::to_string(n) + ".json"));
        std::stringstream s;
        s << in.rdbuf();
        auto file = ParseLevelFile(s.str());
        // A level that fails either parse is passed over, and the search goes on with the next
        // number.
        if (!file) continue;
        auto level = ParseLevel(file.value->positions, file.value->pieces);
        if (!level) continue;
        size_t tiles = 0;
        for (auto& p : level.value->pieces) tiles += p.tiles.size();
        const size_t work = level.value->BoardCells().size() * tiles;
        // The strict comparison keeps the lowest number on a tie, and a level with zero work is
        // never chosen. The level is moved from only after its cells and tiles have been counted.
        if (work > bestWork) bestWork = work, best = {n, std::move(*level.value)};
    }
    return best;
}

}  // namespace HivoPuzzle::bench
