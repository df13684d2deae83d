// The block puzzle's art draws in its one palette, and every colour a shape names has its block sprites.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/palette_check.h"
#include "blockpuzzle/shape_template.h"

namespace {

namespace fs = std::filesystem;

// Both tests build their paths from this folder, so the assets are read from disk when the tests
// run.
const fs::path kAssets = QUARTET_SOURCE_ASSETS;

TEST(BlockPuzzleArt, EverySpriteDrawsInThePalette) {
    auto r = artcheck::checkPalette(kAssets / "blockpuzzle_palette.json", kAssets / "sprites/blockpuzzle");
    EXPECT_TRUE(r.paletteRead);
    // Each stray is a failure of its own, so one run lists them all.
    for (const auto& s : r.strays) ADD_FAILURE() << s;
    // A folder without sprites has no strays either and would pass the loop above, so at least one
    // must have been checked.
    EXPECT_GT(r.sprites, 0);
}

TEST(BlockPuzzleArt, EveryShapeColourHasItsBlocks) {
    for (const auto* list : {&SquareShapeTemplates(), &HivoShapeTemplates()})
        for (const ShapeTemplate& t : *list) {
            // Colours of both lists need both files: a colour "red" used by square shapes alone
            // still requires block_red.svg and hex_block_red.svg.
            EXPECT_TRUE(fs::exists(kAssets / "sprites/blockpuzzle" / ("block_" + t.colour + ".svg"))) << t.name;
            EXPECT_TRUE(fs::exists(kAssets / "sprites/blockpuzzle" / ("hex_block_" + t.colour + ".svg"))) << t.name;
        }
    for (const char* s : {"board", "slot", "tray_slot", "background_tile", "hex_board", "hex_slot", "hex_tray_slot",
                          "hex_background_tile"})
        EXPECT_TRUE(fs::exists(kAssets / "sprites/blockpuzzle" / (std::string(s) + ".svg"))) << s;
}

}  // namespace
