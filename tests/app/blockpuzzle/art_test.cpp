// The block puzzle's art draws in its one palette, and every colour a shape names has its block sprites.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "blockpuzzle/shape_template.h"

namespace {

namespace fs = std::filesystem;

const fs::path kAssets = QUARTET_SOURCE_ASSETS;

std::string read(const fs::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void collect(const nlohmann::json& j, std::set<std::string>& out) {
    if (j.is_string() && j.get<std::string>().starts_with("#")) out.insert(j.get<std::string>());
    if (j.is_object() || j.is_array())
        for (const auto& v : j) collect(v, out);
}

TEST(BlockPuzzleArt, EverySpriteDrawsInThePalette) {
    std::set<std::string> palette;
    collect(nlohmann::json::parse(read(kAssets / "blockpuzzle_palette.json")), palette);
    ASSERT_FALSE(palette.empty());
    const std::regex colour("#[0-9a-fA-F]{3,6}\\b");
    int sprites = 0;
    for (const auto& e : fs::directory_iterator(kAssets / "sprites/blockpuzzle")) {
        if (e.path().extension() != ".svg") continue;
        ++sprites;
        std::string text = read(e.path());
        for (auto it = std::sregex_iterator(text.begin(), text.end(), colour); it != std::sregex_iterator(); ++it)
            EXPECT_TRUE(palette.count(it->str())) << e.path().filename() << " uses " << it->str();
    }
    EXPECT_GT(sprites, 0);
}

TEST(BlockPuzzleArt, EveryShapeColourHasItsBlocks) {
    for (const auto* list : {&SquareShapeTemplates(), &HivoShapeTemplates()})
        for (const ShapeTemplate& t : *list) {
            EXPECT_TRUE(fs::exists(kAssets / "sprites/blockpuzzle" / ("block_" + t.colour + ".svg"))) << t.name;
            EXPECT_TRUE(fs::exists(kAssets / "sprites/blockpuzzle" / ("hex_block_" + t.colour + ".svg"))) << t.name;
        }
    for (const char* s : {"board", "slot", "tray_slot", "background_tile", "hex_board", "hex_slot", "hex_tray_slot",
                          "hex_background_tile"})
        EXPECT_TRUE(fs::exists(kAssets / "sprites/blockpuzzle" / (std::string(s) + ".svg"))) << s;
}

}  // namespace
