// The falling-bricks screens drawn by the real SDL software renderer on the dummy video driver, at three window
// shapes: the game's home, the level selection, a classic game with a clear in progress and its end, a challenge
// at its continue offer and a won challenge. Set QUARTET_SHOT_DIR to keep the pictures.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app_scenes.h"
#include "engine/backend/sdl/sdl_runner.h"
#include "engine/core/world.h"
#include "engine/storage/data_folder.h"
#include "fallingbricks/block_game_settings.h"
#include "fallingbricks/drobix_scenes.h"
#include "fallingbricks/game_pause.h"
#include "fallingbricks/game_scene.h"
#include "fallingbricks/main_controller.h"
#include "fallingbricks/world_level_prefs.h"
#include "png_shot.h"
#include "shell/prefs_cipher.h"

namespace {

using Drobix::MainController;
using Cell = Drobix::Rules::Cell;

// Sets the game up on the frame given, through the controller, as a rig on the scene.
class Rig : public engine::Component {
public:
    std::function<void(MainController&)> at;
    int frame = 3;
    void Update() override {
        if (--frame == 0 && at && MainController::instance) at(*MainController::instance);
    }
};

std::vector<Cell> rowsBut(int rows, int gapColumn) {
    std::vector<Cell> out;
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < Drobix::Rules::NUM_COL; ++x)
            if (x != gapColumn) out.push_back({x, y});
    return out;
}

struct Screen {
    const char* name;
    int scene;
    int mode;  // the stored game mode
    std::function<void(MainController&)> rig;
    int frames;
};

class BricksShot : public shots::WindowShapeShotTest {
protected:
    void TearDown() override {
        PrefsCipher::ForgetCachedKey();
        WindowShapeShotTest::TearDown();
    }
    shots::Shot render(const Screen& s) {
        // Each screen on a data folder of its own.
        PrefsCipher::ForgetCachedKey();
        engine::setDataFolderOverride(dir / s.name);
        engine::World world;
        const int mode = s.mode;
        const auto rig = s.rig;
        const int scene = s.scene;
        if (scene != Drobix::Scenes::kGame) {
            registerAppScenes(world);
        } else {
            Drobix::GamePause::RegisterTemplates(world);
            world.scenes().add(scene, "Rigged", [mode, rig](engine::World& wo) {
                Drobix::BlockGameSettings::SetGameMode(mode);
                Drobix::BuildGameScene(wo);
                auto* r = wo.createObject("Rig")->addComponent<Rig>();
                r->at = rig;
            });
        }
        EXPECT_EQ(engine::runWindowed(world, window(s.frames), scene), 0);
        return take("bricks_" + std::string(s.name));
    }
};

TEST_P(BricksShot, EveryScreenIsDrawnWholeWithItsArt) {
    const std::vector<Screen> screens{
        {"home", Drobix::Scenes::kHome, 0, {}, 20},
        {"levels", Drobix::Scenes::kLevelSelection, 1, {}, 20},
        {"clearing", Drobix::Scenes::kGame, 0,
         [](MainController& mc) {
             mc.SpawnStaticBrick(rowsBut(4, 0), 3);
             mc.SpawnStaticBrick({{3, 4}, {4, 4}, {4, 5}, {8, 4}}, 1);
             if (Drobix::Brick* b = mc.currentBrick.get()) {
                 mc.currentBrick = nullptr;
                 mc.RemoveBrick(b);
             }
             Drobix::Brick* bar = mc.SpawnABrick(5, 0, 1, true);
             bar->movable = false;
             mc.OnBrickStopped();
         },
         10},
        {"classic_end", Drobix::Scenes::kGame, 0,
         [](MainController& mc) {
             mc.score = 23;
             mc.clearedLines = 9;
             mc.passTime = 184;
             mc.EndGame(true, false);
         },
         70},
        {"offer", Drobix::Scenes::kGame, 1, [](MainController& mc) { mc.timeLimit = mc.passTime + 0.2f; }, 60},
        {"won", Drobix::Scenes::kGame, 1, [](MainController& mc) { mc.EndGame(false, true); }, 160},
    };
    for (const Screen& s : screens) {
        SCOPED_TRACE(s.name);
        const shots::Shot shot = render(s);
        EXPECT_EQ(shot.width, width());
        EXPECT_EQ(shot.magenta, 0);
        EXPECT_GT(shot.distinctColours, 40);
        EXPECT_GT(shot.coveredFraction, 0.05);
    }
}

INSTANTIATE_TEST_SUITE_P(WindowShapes, BricksShot,
                         ::testing::Values(std::pair{450, 800}, std::pair{800, 450}, std::pair{700, 700}));

}  // namespace
