// The sliding-tile screens drawn by the real SDL software renderer on the dummy video driver, at three window
// shapes: every sprite they name ships and the screen is covered. Set QUARTET_SHOT_DIR to keep the pictures.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app_scenes.h"
#include "engine/backend/sdl/sdl_runner.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/storage/prefs.h"
#include "engine/storage/settings_store.h"
#include "png_shot.h"
#include "slidingball/board.h"
#include "slidingball/hint_chain.h"
#include "slidingball/level_check.h"

namespace {

using shots::readShot;
using shots::Shot;

// Runs a step of the script on a given frame of the scene.
class Script : public engine::Component {
public:
    std::function<void(int frame)> step;
    int frame = 0;
    void Update() override {
        if (step) step(++frame);
    }
};

class BallShot : public shots::ShotTest, public ::testing::WithParamInterface<std::pair<int, int>> {
protected:
    // Stored progress for the run, as a player who got that far would have it.
    void store(const std::function<void()>& write) {
        engine::SettingsStore settings(engine::SettingsStore::defaultFile());
        engine::Prefs::setCurrent(&settings);
        write();
        settings.save();
        engine::Prefs::setCurrent(nullptr);
    }
    // Renders the scene for frames, with script steps on the way; keeps a copy under QUARTET_SHOT_DIR.
    Shot render(int scene, const std::string& name, int frames, std::function<void(int)> script = {}) {
        auto [w, h] = GetParam();
        engine::LogCapture logs;
        engine::World world;
        registerAppScenes(world);
        if (script)
            world.sceneLoaded.add([&world, script](int) {
                if (!world.findObjectOfType<Script>()) world.createObject("Script")->addComponent<Script>()->step = script;
            });
        EXPECT_EQ(engine::runWindowed(world, window(w, h, frames), scene), 0);
        keep(name + "_" + std::to_string(w) + "x" + std::to_string(h) + ".png");
        EXPECT_FALSE(logs.contains("using a placeholder")) << name;
        return readShot(shot());
    }
};

TEST_P(BallShot, TheLevelListWithProgress) {
    store([] {
        engine::Prefs::SetInt("unlocked_level_Classic_0", 22);
        for (int level = 0; level < 22; ++level) engine::Prefs::SetInt("num_star_Classic_0_" + std::to_string(level), level % 4);
    });
    Shot s = render(4, "level_selection", 20);
    auto [w, h] = GetParam();
    EXPECT_EQ(s.width, w);
    EXPECT_EQ(s.height, h);
    EXPECT_GT(s.distinctColours, 60);
    EXPECT_EQ(s.magenta, 0);
}

// Plays the level being shown by the board's own completion of each slide of its shortest solution.
void solveOnBoard() {
    RilvoBall::Board* board = RilvoBall::Board::instance.get();
    if (!board) return;
    for (const auto& m : RilvoBall::SolveLevel(board->level, false).solution)
        if (RilvoBall::Tile* t = board->TileAt(m.from)) board->OnMoveTileComplete(t, m.to);
}

RilvoBall::HintChain* hints() {
    RilvoBall::Board* board = RilvoBall::Board::instance.get();
    return board ? board->hintRegion->getComponent<RilvoBall::HintChain>() : nullptr;
}

TEST_P(BallShot, TheGameMidPlayWithTheHintShowing) {
    store([] { engine::Prefs::SetInt("currentLevel", 150); });
    Shot s = render(5, "game_midplay", 30);
    EXPECT_GT(s.distinctColours, 60);
    s = render(5, "game_hint", 90, [](int frame) {
        if (frame == 10)
            if (auto* h = hints()) h->OnHintRewardEarned();
    });
    EXPECT_GT(s.distinctColours, 60);
}

TEST_P(BallShot, TheBallRunAndTheWinDialog) {
    store([] { engine::Prefs::SetInt("currentLevel", 12); });
    Shot s = render(5, "ball_run", 40, [](int frame) {
        if (frame == 10) solveOnBoard();
    });
    EXPECT_GT(s.distinctColours, 60);
    s = render(5, "win_dialog", 600, [](int frame) {
        if (frame == 10) solveOnBoard();
    });
    EXPECT_GT(s.distinctColours, 60);
}

TEST_P(BallShot, AStarLevelsRunFillsTheHeaderSlots) {
    store([] { engine::Prefs::SetInt("currentLevel", 4); });
    for (int frames : {60, 110}) {
        Shot s = render(5, "star_run_" + std::to_string(frames), frames, [](int frame) {
            if (frame == 10) solveOnBoard();
        });
        EXPECT_GT(s.distinctColours, 60);
    }
}

INSTANTIATE_TEST_SUITE_P(WindowShapes, BallShot,
                         ::testing::Values(std::pair{450, 800}, std::pair{1000, 700}, std::pair{500, 1100}));

}  // namespace
