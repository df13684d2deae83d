// hexlevels: writes the six-sided game's shipped levels, Level_1.json to Level_250.json, into a folder.
//   hexlevels OUT_DIR            writes every level
//   hexlevels --report           prints each level's size and its number of solutions (up to 1000)
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "tools/hexlevels/level_generator.h"

namespace {
constexpr int kLevels = 250;
constexpr int kColours = 12;  // the tile pictures shipped (sprites/sixsided/tile_1..12)
}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: hexlevels OUT_DIR | --report\n");
        return 2;
    }
    const std::string arg = argv[1];
    const bool report = arg == "--report";
    if (!report) std::filesystem::create_directories(arg);
    for (int level = 1; level <= kLevels; ++level) {
        const auto texts = HivoLevels::GenerateLevel(level, kColours);
        if (!texts) {
            std::fprintf(stderr, "hexlevels: level %d could not be made\n", level);
            return 1;
        }
        if (report) {
            const auto parsed = HivoPuzzle::ParseLevel(texts->positions, texts->pieces);
            int extras = 0, stones = int(parsed.value->Stones().size());
            for (auto& p : parsed.value->pieces) extras += p.isExtra;
            std::printf("level %3d: %2zu cells, %2zu pieces (%d extra), %d stones, %d solutions\n", level,
                        parsed.value->BoardCells().size(), parsed.value->pieces.size() - extras, extras, stones,
                        HivoLevels::CountSolutions(*parsed.value, 1000));
            continue;
        }
        const auto path = std::filesystem::path(arg) / ("Level_" + std::to_string(level) + ".json");
        std::ofstream out(path, std::ios::binary);
        out << HivoPuzzle::WriteLevelFile(*texts);
        if (!out) {
            std::fprintf(stderr, "hexlevels: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
