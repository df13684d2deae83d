// The home window drawn through the SDL software renderer on the dummy video driver, fresh and with every game
// unlocked, at several window shapes: every sprite it names ships, every window it opens at start exists.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <tuple>

#include "engine/backend/sdl/sdl_runner.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/storage/assets.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/prefs.h"
#include "engine/storage/settings_store.h"
#include "shell/home_scene.h"
#include "shell/home_screens.h"
#include "shell/prefs_cipher.h"
#include "shell/secure_prefs.h"
#include "png_shot.h"

namespace {

using shots::Shot;
using shots::readShot;

// Every lock open and some progress in every game.
void storeUnlocked() {
    // SetInt writes through whichever store is current, so the store is made current before the
    // first write and saved after the last one. It must all happen before the window run, which
    // receives only the world and its options.
    engine::SettingsStore store(engine::SettingsStore::defaultFile());
    engine::Prefs::setCurrent(&store);
    engine::Prefs::SetInt("modeLocked", 0);
    engine::Prefs::SetInt("bestscore_classic", 6120);
    engine::Prefs::SetInt("unlocked_level_Classic_0", 11);
    SecurePrefs::SetInt("unlocked_level_world_1", 18);
    SecurePrefs::SetInt("high_score", 15400);
    store.save();
    // Prefs was given the address of a local store, so the pointer is cleared before the store
    // dies at the closing brace.
    engine::Prefs::setCurrent(nullptr);
}

class HomeScreenShot : public ::testing::TestWithParam<std::tuple<std::pair<int, int>, bool>> {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        // Only a probe: video is started to decide whether to skip and is shut down again, which
        // leaves the run itself to bring it up from a clean state.
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << "no SDL video: " << SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        auto [size, unlocked] = GetParam();
        // Size, state and process id all go into the folder name, as in
        // quartet_home_shot_720x1280_fresh_ plus the id, so cases running in parallel processes
        // don't overwrite each other's settings or picture.
        dir = std::filesystem::temp_directory_path() /
              ("quartet_home_shot_" + std::to_string(size.first) + "x" + std::to_string(size.second) +
               (unlocked ? "_open_" : "_fresh_") + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        engine::setDataFolderOverride(dir / "data");
        oldRoot_ = engine::assets::root();
        engine::assets::setRoot(QUARTET_SOURCE_ASSETS);
        PrefsCipher::ForgetCachedKey();
    }
    void TearDown() override {
        PrefsCipher::ForgetCachedKey();
        engine::assets::setRoot(oldRoot_);
        engine::resetDataFolderOverride();
        std::filesystem::remove_all(dir);
    }
    std::filesystem::path dir;

private:
    std::filesystem::path oldRoot_;
};

TEST_P(HomeScreenShot, DrawsTheWholeHomeWithItsOwnArt) {
    auto [size, unlocked] = GetParam();
    if (unlocked) storeUnlocked();
    // Capturing starts before the screens are registered and the scene is built, so the two log
    // checks at the end also cover messages from those steps.
    engine::LogCapture logs;
    engine::World world;
    registerHomeScreens(world);
    world.scenes().add(0, "Home", buildHomeScene);
    engine::SdlHostOptions o;
    o.window.width = size.first;
    o.window.height = size.second;
    o.window.hidden = true;
    o.assetsDir = QUARTET_SOURCE_ASSETS;
    // A fixed step and a limit of five frames make the run end by itself, with the same timing
    // each time.
    o.fixedStep = true;
    o.maxFrames = 5;
    o.screenshotPath = (dir / "home.png").string();
    ASSERT_EQ(engine::runWindowed(world, o, 0), 0);
    Shot s = readShot(o.screenshotPath, 2);
    EXPECT_EQ(s.width, size.first);
    EXPECT_EQ(s.height, size.second);
    // A blank window or one filled with a few flat colours stays well under this count, so the
    // check fails if the art isn't drawn even though the picture has the right size.
    EXPECT_GT(s.distinctColours, 150);
    EXPECT_EQ(s.magenta, 0);
    EXPECT_FALSE(logs.contains("using a placeholder"));
    EXPECT_FALSE(logs.contains("no window template"));
}

// Three shapes times two lock states give six cases; 1000 x 700 is the only one wider than it is
// tall.
INSTANTIATE_TEST_SUITE_P(WindowShapes, HomeScreenShot,
                         ::testing::Combine(::testing::Values(std::pair{720, 1280}, std::pair{1000, 700},
                                                              std::pair{500, 1100}),
                                            ::testing::Bool()));

}  // namespace
