// Pictures from files outside the assets: decoded through SDL2_image into sprites the renderer draws.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/backend/null/test_host.h"
#include "engine/backend/sdl/sdl_image_decoder.h"
#include "engine/backend/sdl/sdl_runner.h"
#include "engine/core/world.h"
#include "engine/storage/assets.h"
#include "engine/storage/data_folder.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_builder.h"
#include "shell/app_utils.h"

namespace {

namespace fs = std::filesystem;

class LoadImageFileTest : public ::testing::Test {
protected:
    LoadImageFileTest() {
        dir = fs::temp_directory_path() / ("quartet_load_image_" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        // A 6 x 4 picture, solid orange.
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 6, 4, 24, SDL_PIXELFORMAT_RGB24);
        SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, 250, 140, 20));
        IMG_SavePNG(s, (dir / "photo.png").string().c_str());
        SDL_FreeSurface(s);
        // A PNG signature and header with nothing behind them, and plain text.
        std::ofstream(dir / "cut.png", std::ios::binary)
            << std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x06\0\0\0\x04\x08\x02", 24);
        std::ofstream(dir / "notes.png") << "not a picture";
    }
    ~LoadImageFileTest() override { fs::remove_all(dir); }

    bool load(const fs::path& file, const engine::Sprite** out = nullptr) {
        return AppUtils::LoadImageFile(
            [&](const engine::Sprite& s) {
                ++calls;
                if (out) *out = &s;
            },
            file.string(), 6, 4);
    }

    fs::path dir;
    engine::TestHost host;
    engine::SdlImageDecoder decoder;
    int calls = 0;
};

TEST_F(LoadImageFileTest, AReadablePictureBecomesASpriteOfItsOwnSize) {
    host.world().setService<engine::ImageDecoder>(&decoder);
    const engine::Sprite* sprite = nullptr;
    ASSERT_TRUE(load(dir / "photo.png", &sprite));
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(sprite->size, engine::Vector2(6, 4));
    EXPECT_FALSE(sprite->missing());
    EXPECT_EQ(sprite->file, dir / "photo.png");
    // Asked for at another size, it keeps its own.
    EXPECT_TRUE(AppUtils::LoadImageFile([](const engine::Sprite& s) { EXPECT_EQ(s.size, engine::Vector2(6, 4)); },
                                        (dir / "photo.png").string(), 256, 256));
}

TEST_F(LoadImageFileTest, MissingAndUndecodableFilesGiveFalseAndNoCallback) {
    host.world().setService<engine::ImageDecoder>(&decoder);
    for (const char* name : {"absent.png", "cut.png", "notes.png"}) EXPECT_FALSE(load(dir / name)) << name;
    EXPECT_FALSE(load(dir)) << "a folder";
    EXPECT_FALSE(AppUtils::LoadImageFile({}, "", 1, 1));
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(host.logs().contains("is no picture"));
}

TEST_F(LoadImageFileTest, WithoutADecoderNothingLoads) {
    EXPECT_FALSE(load(dir / "photo.png"));
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(host.logs().contains("no image decoder"));
}

TEST_F(LoadImageFileTest, TheDesktopHostDecodesAndDrawsIt) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << "no SDL video: " << SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    engine::setDataFolderOverride(dir / "data");
    engine::World world;
    const fs::path photo = dir / "photo.png";
    bool loaded = false;
    world.scenes().add(0, "Photo", [&](engine::World& w) {
        auto canvas = engine::ui::canvas(w, "Canvas", engine::ui::mainCamera(w, engine::Color::hex("#1d2340")));
        auto frame = engine::ui::node(canvas, "Photo").size(600, 400).image("");
        loaded = AppUtils::LoadImageFile([&](const engine::Sprite& s) { frame.image()->setSprite(&s); },
                                         photo.string(), 6, 4);
    });
    engine::SdlHostOptions o;
    o.window.width = 200;
    o.window.height = 300;
    o.window.hidden = true;
    o.assetsDir = QUARTET_SOURCE_ASSETS;
    o.fixedStep = true;
    o.maxFrames = 3;
    o.screenshotPath = (dir / "shot.png").string();
    ASSERT_EQ(engine::runWindowed(world, o, 0), 0);
    engine::resetDataFolderOverride();
    EXPECT_TRUE(loaded);
    SDL_Surface* shot = IMG_Load(o.screenshotPath.c_str());
    ASSERT_NE(shot, nullptr);
    SDL_Surface* rgb = SDL_ConvertSurfaceFormat(shot, SDL_PIXELFORMAT_RGB24, 0);
    const auto* centre = static_cast<const Uint8*>(rgb->pixels) + (rgb->h / 2) * rgb->pitch + (rgb->w / 2) * 3;
    EXPECT_NEAR(centre[0], 250, 3);
    EXPECT_NEAR(centre[1], 140, 3);
    EXPECT_NEAR(centre[2], 20, 3);
    SDL_FreeSurface(rgb);
    SDL_FreeSurface(shot);
}

}  // namespace
