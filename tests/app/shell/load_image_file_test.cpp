// Pictures from files outside the assets: decoded through SDL2_image into sprites the renderer draws.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <functional>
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

// Calls step with the frame number on every update.
class EveryFrame : public engine::Component {
public:
    // Set after the component is added, so Update has to cope with an empty function.
    std::function<void(int)> step;
    void Update() override {
        // The number is passed before it is raised, so the first update sees 0. Frames are counted
        // even while no step is set.
        if (step) step(frames_);
        ++frames_;
    }

private:
    int frames_ = 0;
};

// Writes a solid w x h picture.
void writePicture(const fs::path& file, int w, int h, Uint8 r, Uint8 g, Uint8 b) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 24, SDL_PIXELFORMAT_RGB24);
    // A null rectangle fills the whole surface, so any pixel can be compared with the colour
    // passed in.
    SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, r, g, b));
    IMG_SavePNG(s, file.string().c_str());
    SDL_FreeSurface(s);
}

// The centre pixel of a PNG.
std::array<int, 3> centreOf(const std::string& png) {
    SDL_Surface* shot = IMG_Load(png.c_str());
    // Real channels lie in 0 to 255, so -1 can't be mistaken for a colour.
    if (!shot) return {-1, -1, -1};
    // The screenshot may load in another pixel format. After conversion each pixel is three bytes
    // in the order red, green, blue, which the offset and the three reads below rely on.
    SDL_Surface* rgb = SDL_ConvertSurfaceFormat(shot, SDL_PIXELFORMAT_RGB24, 0);
    // Rows are stepped by pitch, not by width times 3, because SDL may pad them. For a 200 x 300
    // shot this reads row 150, column 100, which is 150 * pitch + 300 bytes in.
    const auto* c = static_cast<const Uint8*>(rgb->pixels) + (rgb->h / 2) * rgb->pitch + (rgb->w / 2) * 3;
    std::array<int, 3> out{c[0], c[1], c[2]};
    SDL_FreeSurface(rgb);
    SDL_FreeSurface(shot);
    return out;
}

class LoadImageFileTest : public ::testing::Test {
protected:
    LoadImageFileTest() {
        dir = fs::temp_directory_path() / ("quartet_load_image_" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        writePicture(dir / "photo.png", 6, 4, 250, 140, 20);  // orange
        // A PNG signature and header with nothing behind them, and plain text.
        std::ofstream(dir / "cut.png", std::ios::binary)
            << std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x06\0\0\0\x04\x08\x02", 24);
        std::ofstream(dir / "notes.png") << "not a picture";
    }
    ~LoadImageFileTest() override { fs::remove_all(dir); }

    // Loads with a requested size of 6 x 4 and counts the callbacks. Through out it gives the
    // address of the sprite the callback received, not a copy, so a test reading it afterwards
    // also depends on the sprite outliving the call.
    bool load(const fs::path& file, const engine::Sprite** out = nullptr) {
        return AppUtils::LoadImageFile(
            [&](const engine::Sprite& s) {
                ++calls;
                if (out) *out = &s;
            },
            file.string(), 6, 4);
    }

    // Runs a windowed scene of a 600 x 400 frame for `frames` frames and returns the last frame's centre pixel;
    // each frame calls perFrame with the frame's image and the frame number.
    std::array<int, 3> drawn(int frames, std::function<void(engine::Image*, int)> perFrame) {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        // Failures come back as impossible colours: -2 when there is no video, -3 when the run
        // returns an error, and -1 from centreOf when the screenshot can't be read. The callers'
        // check for at least -1 stops on the first two, and the colour comparison fails on the
        // third.
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return {-2, -2, -2};
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        engine::setDataFolderOverride(dir / "data");
        engine::World world;
        world.scenes().add(0, "Photo", [&](engine::World& w) {
            auto canvas = engine::ui::canvas(w, "Canvas", engine::ui::mainCamera(w, engine::Color::hex("#1d2340")));
            auto frame = engine::ui::node(canvas, "Photo").size(600, 400).image("");
            // The image pointer and perFrame are copied into the component, since the step is
            // called on later frames, after this scene builder has returned.
            frame.add<EveryFrame>()->step = [image = frame.image(), perFrame](int n) { perFrame(image, n); };
        });
        engine::SdlHostOptions o;
        o.window.width = 200;
        o.window.height = 300;
        o.window.hidden = true;
        o.assetsDir = QUARTET_SOURCE_ASSETS;
        o.fixedStep = true;
        o.maxFrames = frames;
        o.screenshotPath = (dir / "shot.png").string();
        const int rc = engine::runWindowed(world, o, 0);
        // Reset before the result is looked at, so a failed run doesn't leave later tests with
        // this folder.
        engine::resetDataFolderOverride();
        if (rc != 0) return {-3, -3, -3};
        return centreOf(o.screenshotPath);
    }

    fs::path dir;
    engine::TestHost host;
    engine::SdlImageDecoder decoder;
    int calls = 0;
};

TEST_F(LoadImageFileTest, AReadablePictureBecomesASpriteOfItsOwnSize) {
    // The null host has no decoder of its own, as the test without one shows, so tests that expect
    // decoding register this one first.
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
    // With an empty path the empty callback must not be reached, since calling an empty
    // std::function throws.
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
    bool loaded = false;
    const std::array<int, 3> centre = drawn(3, [&](engine::Image* image, int frame) {
        // The picture is loaded once, inside the run, and the remaining two frames draw it. This
        // world gets no decoder from the test, so success shows that the windowed host provides
        // one.
        if (frame == 0)
            loaded = AppUtils::LoadImageFile([&](const engine::Sprite& s) { image->setSprite(&s); },
                                             (dir / "photo.png").string(), 6, 4);
    });
    ASSERT_GE(centre[0], -1) << "no SDL video";
    EXPECT_TRUE(loaded);
    EXPECT_NEAR(centre[0], 250, 3);
    EXPECT_NEAR(centre[1], 140, 3);
    EXPECT_NEAR(centre[2], 20, 3);
}

// A file loaded, drawn, then changed and loaded again shows its new picture, at the same size or another.
TEST_F(LoadImageFileTest, AChangedFileLoadedAgainIsDrawnAnew) {
    struct Case { const char* what; int w, h; } cases[] = {{"same size", 6, 4}, {"new size", 3, 9}};
    for (const auto& c : cases) {
        // The previous case left a blue file behind, so each case starts again from the orange 6 x
        // 4 picture.
        writePicture(dir / "photo.png", 6, 4, 250, 140, 20);
        const std::array<int, 3> centre = drawn(6, [&](engine::Image* image, int frame) {
            // Frames 0 to 2 show the orange picture, so its texture has been in use before the
            // file changes. The file must be rewritten before the load below in the same frame. If
            // the old picture were kept, the centre would stay near 250, 140, 20 and miss all
            // three blue values by far more than 3.
            if (frame == 3) writePicture(dir / "photo.png", c.w, c.h, 30, 90, 230);  // blue
            if (frame == 0 || frame == 3)
                AppUtils::LoadImageFile([&](const engine::Sprite& s) { image->setSprite(&s); },
                                        (dir / "photo.png").string(), c.w, c.h);
        });
        ASSERT_GE(centre[0], -1) << "no SDL video";
        EXPECT_NEAR(centre[0], 30, 3) << c.what;
        EXPECT_NEAR(centre[1], 90, 3) << c.what;
        EXPECT_NEAR(centre[2], 230, 3) << c.what;
    }
}

}  // namespace
