// The sliding-tile screens drawn by the real SDL software renderer on the dummy video driver, at three window
// shapes: every sprite they name ships and the screen is covered. Set QUARTET_SHOT_DIR to keep the pictures.
#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "app_scenes.h"
#include "engine/backend/sdl/sdl_runner.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/storage/assets.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/prefs.h"
#include "engine/storage/settings_store.h"
#include "png_shot.h"
#include "slidingball/board.h"
#include "slidingball/hint_chain.h"
#include "slidingball/level_check.h"

namespace {

namespace fs = std::filesystem;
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

class BallShot : public ::testing::TestWithParam<std::pair<int, int>> {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << "no SDL video: " << SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        auto [w, h] = GetParam();
        dir = fs::temp_directory_path() /
              ("quartet_ball_" + std::to_string(w) + "x" + std::to_string(h) + "_" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        engine::setDataFolderOverride(dir / "data");
        oldRoot_ = engine::assets::root();
        engine::assets::setRoot(QUARTET_SOURCE_ASSETS);
    }
    void TearDown() override {
        engine::assets::setRoot(oldRoot_);
        engine::resetDataFolderOverride();
        fs::remove_all(dir);
    }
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
        engine::SdlHostOptions o;
        o.window.width = w;
        o.window.height = h;
        o.window.hidden = true;
        o.assetsDir = QUARTET_SOURCE_ASSETS;
        o.fixedStep = true;
        o.maxFrames = frames;
        o.screenshotPath = (dir / "shot.png").string();
        EXPECT_EQ(engine::runWindowed(world, o, scene), 0);
        if (const char* keep = std::getenv("QUARTET_SHOT_DIR"))
            fs::copy_file(o.screenshotPath, fs::path(keep) / (name + "_" + std::to_string(w) + "x" + std::to_string(h) + ".png"),
                          fs::copy_options::overwrite_existing);
        EXPECT_FALSE(logs.contains("cannot load sprite")) << name;
        return readShot(o.screenshotPath);
    }
    fs::path dir;

private:
    fs::path oldRoot_;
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

INSTANTIATE_TEST_SUITE_P(WindowShapes, BallShot,
                         ::testing::Values(std::pair{450, 800}, std::pair{1000, 700}, std::pair{500, 1100}));

}  // namespace
