// The sliding-tile art draws in its one palette, and every tile, hint shape, star frame and piece of the board
// that the game names has its sprite.
#include <SDL.h>
#include <SDL_image.h>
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

// The backdrop's glow as the renderer rasterises it (SDL_image's SVG reader): a soft disc, brightest in the
// middle and clear at the corners. The reader takes gradient geometry only in user units, so a gradient given in
// fractions of the box draws nothing but a speck in its corner.
TEST(BallArt, TheBackdropGlowDrawsAsASoftDisc) {
    const fs::path file = kAssets / "sprites/slidingball/glow.svg";
    SDL_RWops* rw = SDL_RWFromFile(file.string().c_str(), "rb");
    ASSERT_NE(rw, nullptr) << file;
    constexpr int kSide = 200;
    SDL_Surface* raw = IMG_LoadSizedSVG_RW(rw, kSide, kSide);
    SDL_RWclose(rw);
    ASSERT_NE(raw, nullptr) << IMG_GetError();
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    ASSERT_NE(rgba, nullptr);
    auto alpha = [&](int x, int y) { return int(static_cast<const Uint8*>(rgba->pixels)[y * rgba->pitch + x * 4 + 3]); };
    EXPECT_GT(alpha(kSide / 2, kSide / 2), 200) << "the middle glows";
    EXPECT_GT(alpha(kSide / 4, kSide / 2), 60) << "halfway out it still shows";
    EXPECT_LT(alpha(kSide / 4, kSide / 2), alpha(kSide / 2, kSide / 2)) << "and fades outward";
    for (auto [x, y] : {std::pair{0, 0}, {1, 1}, {kSide - 2, 1}, {1, kSide - 2}, {kSide - 1, kSide - 1}})
        EXPECT_EQ(alpha(x, y), 0) << "corner " << x << "," << y;
    SDL_FreeSurface(rgba);
}

}  // namespace
