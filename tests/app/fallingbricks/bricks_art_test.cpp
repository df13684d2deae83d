// The falling-bricks art draws in its one palette.
#include <gtest/gtest.h>

#include "app/palette_check.h"

namespace {

TEST(FallingBricksArt, EverySpriteDrawsInThePalette) {
    const std::filesystem::path assets = QUARTET_SOURCE_ASSETS;
    auto r = artcheck::checkPalette(assets / "fallingbricks_palette.json", assets / "sprites/fallingbricks");
    EXPECT_TRUE(r.paletteRead);
    for (const auto& s : r.strays) ADD_FAILURE() << s;
    EXPECT_GT(r.sprites, 0);
}

}  // namespace
