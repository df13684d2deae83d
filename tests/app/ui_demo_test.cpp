// The demonstration scene renders through the real SDL software renderer on the dummy video driver.
#include "ui_demo.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <set>

#include "engine/audio/audio_service.h"
#include "engine/audio/recording_audio_device.h"
#include "engine/backend/null/test_host.h"
#include "engine/backend/sdl/sdl_runner.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "engine/core/world.h"
#include "engine/storage/assets.h"
#include "engine/storage/data_folder.h"

namespace {

// What a screenshot is judged by. The counts come from a sample of the pixels, not from all of
// them.
struct Shot {
    int width = 0, height = 0;
    int distinctColours = 0;
    double coveredFraction = 0;  // pixels that differ from the top-left corner's colour
};

// Looks at one pixel in three along both axes, which is enough to judge how busy the picture is
// and costs about a ninth of the work.
Shot readShot(const std::filesystem::path& file) {
    Shot s;
    SDL_Surface* png = IMG_Load(file.string().c_str());
    // A file that cannot be loaded gives a Shot of zeros, and the size checks in the test then
    // fail.
    if (!png) return s;
    // Converting first fixes the layout at three bytes per pixel in the order red, green, blue,
    // whatever format the PNG was loaded in.
    SDL_Surface* rgb = SDL_ConvertSurfaceFormat(png, SDL_PIXELFORMAT_RGB24, 0);
    s.width = rgb->w;
    s.height = rgb->h;
    const auto* base = static_cast<const Uint8*>(rgb->pixels);
    std::set<Uint32> colours;
    long covered = 0, total = 0;
    for (int y = 0; y < rgb->h; y += 3)
        for (int x = 0; x < rgb->w; x += 3) {
            // Rows are stepped by pitch, because a surface may pad them beyond width * 3 bytes.
            const Uint8* p = base + y * rgb->pitch + x * 3;
            colours.insert(Uint32(p[0]) << 16 | Uint32(p[1]) << 8 | p[2]);
            const Uint8* c = base;
            // Adds the differences of the three channels and ignores small ones: 8 + 8 + 8 = 24
            // still counts as background, 9 + 8 + 8 = 25 as covered.
            covered += (std::abs(p[0] - c[0]) + std::abs(p[1] - c[1]) + std::abs(p[2] - c[2])) > 24;
            ++total;
        }
    s.distinctColours = int(colours.size());
    s.coveredFraction = double(covered) / double(total);
    SDL_FreeSurface(rgb);
    SDL_FreeSurface(png);
    return s;
}

// One tap on Play moves the ring on by 7 points, from 72% to 79%, with a single click sound.
TEST(UiDemo, PlayStepsTheRingWithAClickAndTheListScrolls) {
    engine::TestHost host;
    host.registerScene(0, "Demo", [](engine::World& w) { buildUiDemo(w); });
    host.loadScene(0);
    host.step(2);
    auto* percent = host.find("DemoCanvas/Content/Progress/Percent")->getComponent<engine::Text>();
    EXPECT_EQ(percent->text(), "72%");
    ASSERT_TRUE(host.tap("DemoCanvas/Content/Play"));
    host.step();
    EXPECT_EQ(percent->text(), "79%");
    auto* audio = engine::recordedAudio(host.world());
    ASSERT_NE(audio, nullptr);
    EXPECT_EQ(audio->playCount("ui_click"), 1);

    auto* scroll = host.find("DemoCanvas/Content/Card/Scroll")->getComponent<engine::ScrollRect>();
    ASSERT_NE(scroll, nullptr);
    // Kept from before the drag because the test checks which way the list moved, not how far.
    float before = scroll->verticalNormalizedPosition();
    engine::GameObject* view = host.find("DemoCanvas/Content/Card/Scroll");
    ASSERT_TRUE(host.drag(view, host.screenPointOf(view) + engine::Vector2{0, 150}));
    host.advance(1);
    EXPECT_LT(scroll->verticalNormalizedPosition(), before);
}

// The parameter is the window's width and height.
class UiDemoShot : public ::testing::TestWithParam<std::pair<int, int>> {
protected:
    void SetUp() override {
        // SDL reads the driver from the environment when video starts, so this has to come before
        // the first init. The subsystem is then opened and closed as a trial, and the test is
        // skipped where even the dummy driver fails.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << "no SDL video: " << SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        // The size and the process id keep runs side by side out of each other's folder; the
        // removal below clears leftovers from an earlier process with the same id.
        dir = std::filesystem::temp_directory_path() / ("quartet_ui_demo_" + std::to_string(GetParam().first) + "x" +
                                                        std::to_string(GetParam().second) + "_" +
                                                        std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        // Points saved data into the temporary folder, so that the run does not read or change the
        // user's own.
        engine::setDataFolderOverride(dir / "data");
        engine::assets::setRoot(QUARTET_SOURCE_ASSETS);
    }
    void TearDown() override {
        engine::resetDataFolderOverride();
        std::filesystem::remove_all(dir);
    }
    std::filesystem::path dir;
};

TEST_P(UiDemoShot, RendersTheWholeSceneAtTheWindowSize) {
    auto [w, h] = GetParam();
    engine::World world;
    world.scenes().add(0, "Demo", [](engine::World& wd) { buildUiDemo(wd); });
    engine::SdlHostOptions o;
    o.window.width = w;
    o.window.height = h;
    o.window.hidden = true;
    o.assetsDir = QUARTET_SOURCE_ASSETS;
    // A fixed step and a frame limit make the run end by itself after 5 frames, with the picture
    // written to screenshotPath.
    o.fixedStep = true;
    o.maxFrames = 5;
    o.screenshotPath = (dir / "shot.png").string();
    ASSERT_EQ(engine::runWindowed(world, o, 0), 0);
    Shot s = readShot(o.screenshotPath);
    EXPECT_EQ(s.width, w);
    EXPECT_EQ(s.height, h);
    // Panel, tiles, hexagons, text and the ring: a busy picture, not a cleared screen.
    EXPECT_GT(s.distinctColours, 200);
    EXPECT_GT(s.coveredFraction, 0.25);
}

// A tall phone shape, a wide window and a narrower, taller one, so the layout has to fill quite
// different proportions.
INSTANTIATE_TEST_SUITE_P(WindowShapes, UiDemoShot,
                         ::testing::Values(std::pair{720, 1280}, std::pair{1000, 700}, std::pair{500, 1100}));

}  // namespace
