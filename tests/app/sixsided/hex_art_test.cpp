// The six-sided game's art draws in its one palette, and every picture the board region names ships.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/palette_check.h"
#include "sixsided/hex_board_templates.h"

namespace {

namespace fs = std::filesystem;
// Looks at the six-sided pictures as files in the source asset folder, without drawing them: one
// test runs the palette check over the sprite folder, the other looks for the file behind each
// board cell and tile colour.
const fs::path kAssets = QUARTET_SOURCE_ASSETS;

TEST(HexArt, EverySpriteDrawsInThePalette) {
    auto r = artcheck::checkPalette(kAssets / "sixsided_palette.json", kAssets / "sprites/sixsided");
    EXPECT_TRUE(r.paletteRead);
    for (const auto& s : r.strays) ADD_FAILURE() << s;
    // Five cell pictures and one per tile colour is the least count, so an empty folder cannot
    // pass with no strays.
    EXPECT_GE(r.sprites, 5 + HivoPuzzle::HexTemplates::kTileColourCount);
}

TEST(HexArt, EveryPictureTheBoardNamesShips) {
    for (const char* cell : {"cell_board", "cell_rim", "cell_stone", "cell_tray", "cell_shadow"})
        EXPECT_TRUE(fs::exists(kAssets / "sprites/sixsided" / (std::string(cell) + ".svg"))) << cell;
    ASSERT_GE(HivoPuzzle::HexTemplates::kTileColourCount, 12);
    for (int i = 0; i < HivoPuzzle::HexTemplates::kTileColourCount; ++i)
        EXPECT_TRUE(fs::exists(kAssets / "sprites" / (HivoPuzzle::HexTemplates::TileSprite(i) + ".svg"))) << i;
}

}  // namespace
