/*
 * Runs a small scene through runWindowed on SDL's dummy video driver and judges the run by what it
 * leaves behind: the return code, the callback counts, the settings file and a pixel of the saved
 * screenshot. The fixture gives each test its own temporary folder, points the data folder into it
 * and zeroes the counters, so no state carries over between tests.
 */
#include "engine/backend/sdl/sdl_runner.h"

#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "engine/core/world.h"
#include "engine/render/render_context.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/prefs.h"
#include "sdl_test_env.h"

namespace engine {
namespace {

// Draws a red square through the world's RenderContext and counts the app callbacks it gets.
class RedSquare : public Component {
public:
    // Static because the scene lambda creates the component and the test holds no pointer to it.
    // The totals outlive the scene, so SetUp has to zero them.
    static inline int quits = 0, frames = 0;
    void OnEnable() override {
        if (auto* rc = world().service<RenderContext>())
            layer_ = rc->addLayer(0, [](DrawList& l) { l.addRect({10, 10, 100, 100}, Color::hex("#ff0000")); });
    }
    void OnDisable() override {
        if (auto* rc = world().service<RenderContext>()) rc->removeLayer(layer_);
    }
    void Update() override { ++frames; }
    void OnApplicationQuit() override { ++quits; }

private:
    int layer_ = 0;
};

class SdlRunnerTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing::useDummyVideo();
        dir = std::filesystem::temp_directory_path() /
              ("quartet_runner_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "_" +
               std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        setDataFolderOverride(dir / "data");
        RedSquare::quits = RedSquare::frames = 0;
    }
    void TearDown() override {
        resetDataFolderOverride();
        std::filesystem::remove_all(dir);
    }
    std::filesystem::path dir;
};

TEST_F(SdlRunnerTest, RunsTheSceneInTheWindowAndWritesTheScreenshot) {
    World world;
    world.scenes().add(0, "Test", [](World& w) { w.createObject("Square")->addComponent<RedSquare>(); });
    SdlHostOptions o;
    o.window.hidden = true;
    o.assetsDir = QUARTET_SOURCE_ASSETS;
    o.fixedStep = true;
    o.maxFrames = 3;
    o.screenshotPath = (dir / "shot.png").string();
    // SetUp removes this folder but does not create it, so it is made here before the run writes
    // shot.png into it.
    std::filesystem::create_directories(dir);
    EXPECT_EQ(runWindowed(world, o, 0), 0);
    EXPECT_EQ(RedSquare::frames, 3);
    EXPECT_EQ(RedSquare::quits, 1);
    EXPECT_TRUE(std::filesystem::exists(dir / "data" / "settings.dat"));
    SDL_Surface* png = IMG_Load(o.screenshotPath.c_str());
    ASSERT_NE(png, nullptr);
    SDL_Surface* rgb = SDL_ConvertSurfaceFormat(png, SDL_PIXELFORMAT_RGB24, 0);
    // Addresses pixel (50, 50): 50 rows of pitch bytes, which may include padding, then 50 pixels
    // of 3 bytes in RGB24.
    const auto* p = static_cast<const Uint8*>(rgb->pixels) + 50 * rgb->pitch + 50 * 3;
    EXPECT_EQ(p[0], 255);
    EXPECT_EQ(p[1], 0);
    SDL_FreeSurface(rgb);
    SDL_FreeSurface(png);
}

TEST_F(SdlRunnerTest, UnknownSceneFailsWithoutAWindow) {
    World world;
    EXPECT_EQ(runWindowed(world, {}, 4), 1);
}

}  // namespace
}  // namespace engine
