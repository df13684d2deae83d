// The sliding-tile art draws in its one palette, and every tile, hint shape, star frame and piece of the board
// that the game names has its sprite.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/palette_check.h"
#include "slidingball/ball_palette.h"
#include "slidingball/mono_utils.h"

namespace {

namespace fs = std::filesystem;

const fs::path kAssets = QUARTET_SOURCE_ASSETS;

TEST(BallArt, EverySpriteDrawsInThePalette) {
    auto r = artcheck::checkPalette(kAssets / "slidingball_palette.json", kAssets / "sprites/slidingball");
    EXPECT_TRUE(r.paletteRead);
    for (const auto& s : r.strays) ADD_FAILURE() << s;
    EXPECT_GT(r.sprites, 30);
}

TEST(BallArt, EveryNamedSpriteExists) {
    auto has = [](const std::string& key) { return fs::exists(kAssets / "sprites" / (key + ".svg")); };
    for (const auto& e : RilvoBall::TilePalette()) EXPECT_TRUE(has(e.sprite)) << e.sprite;
    for (const auto& e : RilvoBall::HintShapes()) EXPECT_TRUE(has(e.sprite)) << e.sprite;
    for (const char* s : {"slidingball/cell", "slidingball/board", "slidingball/ball", "slidingball/star",
                          "slidingball/star_slot"})
        EXPECT_TRUE(has(s)) << s;
    int frames = 0;
    for (const auto& e : fs::directory_iterator(kAssets / "sprites" / RilvoBall::MonoUtils::kStarFrames))
        frames += e.path().extension() == ".svg";
    EXPECT_GE(frames, 4) << "the star twinkles through a few frames";
}

}  // namespace
