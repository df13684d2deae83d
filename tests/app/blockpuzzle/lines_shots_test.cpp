// The game-over window and a line clear in progress drawn by the real SDL software renderer on the dummy video
// driver, at several window shapes. Set QUARTET_SHOT_DIR to keep the pictures.
#include <gtest/gtest.h>

#include <functional>
#include <vector>
#include <string>

#include "blockpuzzle/block_manager.h"
#include "blockpuzzle/game_data_manager.h"
#include "blockpuzzle/game_over.h"
#include "blockpuzzle/game_over_screen.h"
#include "blockpuzzle/game_play.h"
#include "blockpuzzle/game_play_screens.h"
#include "blockpuzzle/input_manager.h"
#include "engine/backend/sdl/sdl_runner.h"
#include "engine/core/world.h"
#include "engine/storage/prefs.h"
#include "engine/ui/camera.h"
#include "engine/ui/ui_builder.h"
#include "shell/game_controller.h"
#include "png_shot.h"

namespace {

using shots::Shot;

class LinesShot : public shots::WindowShapeShotTest {
protected:
    void SetUp() override {
        WindowShapeShotTest::SetUp();
        GamePlay::GamePlayMode = GamePlayModeType::classic;
    }
    // Renders scene 0 for frames and returns the last frame; keeps a copy under QUARTET_SHOT_DIR.
    Shot render(engine::World& world, const std::string& name, int frames) {
        EXPECT_EQ(engine::runWindowed(world, window(frames), 0), 0);
        return take(name);
    }
};

TEST_P(LinesShot, TheGameOverWindowIsDrawnWholeAtTheWindowSize) {
    engine::World world;
    world.scenes().add(0, "Home", [](engine::World& w) {
        GameOverScreen::Register(w);
        w.createObject("GameData")->addComponent<GameDataManager>();
        engine::Camera* cam = engine::ui::mainCamera(w, engine::Color::hex("#1b2033"));
        auto canvas = engine::ui::canvas(w, "UICanvas", cam);
        auto* gc = w.createObject("GameController")->addComponent<GameController>();
        gc->UICanvas = canvas.go();
        if (engine::GameObject* window = gc->SpawnUIScreen("GameOver", true))
            window->getComponent<GameOver>()->setScore(GamePlayModeType::classic, 12480, 23150);
    });
    Shot s = render(world, "game_over", 150);
    EXPECT_EQ(s.width, width());
    EXPECT_EQ(s.height, height());
    EXPECT_GT(s.distinctColours, 60);
    EXPECT_GT(s.coveredFraction, 0.2);
}

// Starts the clearing of the board's full lines a few frames after the screen opened, as a drop would.
class ClearSoon : public engine::Component {
public:
    int frames = 8;
    void Update() override {
        if (--frames != 0) return;
        GamePlay* gp = nullptr;
        for (const char* name : {"UICanvas/GamePlay", "UICanvas/GamePlay_hivo"})
            if (engine::GameObject* go = engine::findGameObject(name)) gp = go->getComponent<GamePlay>();
        if (!gp) return;
        if (engine::Image* cell = gp->blockManager->imageAt(4, 4)) gp->lastPlacedPosition = cell->transform()->position();
        gp->startRoutine(gp->ShowScorePopup(30, 0));
        gp->startRoutine(gp->UpdateScore(30));
        gp->startRoutine(gp->CheckForRowColumn());
    }
};

// The game screen of a mode restored from a stored game whose filled cells `filled` picks.
void buildGameScene(engine::World& w, GamePlayModeType mode, const std::function<bool(int, int)>& filled,
                    const std::vector<std::string>& tray) {
    registerBlockPuzzleScreens(w);
    GamePlay::GamePlayMode = mode;
    w.createObject("InputManager")->addComponent<InputManager>();
    // The saved game the screen restores: the manager reads the store once the scene is built.
    const bool hex = mode == GamePlayModeType::hivo;
    std::string doc = "<resources>";
    for (int m = 0; m < 3; ++m) {
        doc += "<mode modeId=\"" + std::to_string(m) + "\"><totalScore score=\"5210\"/><currentScore score=\"1840\"/>";
        for (int s = 1; s <= 3; ++s)
            doc += "<suggestedObject" + std::to_string(s) + " objectName=\"" + tray[size_t(s - 1)] + "\"/>";
        for (int r = 0; r < 10; ++r)
            for (int c = 0; c < 10; ++c)
                if (filled(r, c)) doc += "<block row=\"" + std::to_string(r) + "\" col=\"" + std::to_string(c) + "\"/>";
        doc += "</mode>";
    }
    engine::Prefs::SetString(GameDataManager::kKey, doc + "</resources>");
    w.createObject("GameData")->addComponent<GameDataManager>();
    engine::Camera* cam = engine::ui::mainCamera(w, engine::Color::hex("#1b2033"));
    auto canvas = engine::ui::canvas(w, "UICanvas", cam);
    auto* gc = w.createObject("GameController")->addComponent<GameController>();
    gc->UICanvas = canvas.go();
    gc->SpawnUIScreen(hex ? "GamePlay_hivo" : "GamePlay", true);
}

void buildClearScene(engine::World& w, GamePlayModeType mode) {
    const bool hex = mode == GamePlayModeType::hivo;
    // Square: rows 4 and 5 and column 4 full, scattered blocks elsewhere. Six-sided: row 4 and the slanted line
    // r + c = 8 full.
    buildGameScene(
        w, mode,
        [hex](int r, int c) { return (hex ? (r == 4 || r + c == 8) : (r == 4 || r == 5 || c == 4)) || (r * 3 + c * 5) % 7 == 0; },
        hex ? std::vector<std::string>{"HexLine3Row(Clone)", "HexTriangleDown(Clone)", "HexLine3Row(Clone)"}
            : std::vector<std::string>{"Corner3TL(Clone)", "Square2(Clone)", "Corner3TL(Clone)"});
    w.createObject("ClearSoon")->addComponent<ClearSoon>();
}

TEST_P(LinesShot, ALineClearInProgressShowsDebrisBannerAndPoints) {
    for (GamePlayModeType mode : {GamePlayModeType::classic, GamePlayModeType::hivo}) {
        engine::World world;
        world.scenes().add(0, "Home", [mode](engine::World& w) { buildClearScene(w, mode); });
        Shot s = render(world, mode == GamePlayModeType::hivo ? "clear_hivo" : "clear_square", 8 + 16);
        EXPECT_GT(s.distinctColours, 60);
        EXPECT_GT(s.coveredFraction, 0.2);
    }
}

TEST_P(LinesShot, AGameThatCannotGoOnShowsItsBannerThenTheGameOverWindow) {
    // A stored board on which the tray's 3 x 3 square fits nowhere: it ends right after it is restored.
    for (int frames : {70, 260}) {
        engine::World world;
        world.scenes().add(0, "Home", [](engine::World& w) {
            GameOverScreen::Register(w);
            buildGameScene(w, GamePlayModeType::classic, [](int r, int c) { return (r + c) % 3 != 0; },
                           {"", "Square3(Clone)", ""});
        });
        Shot s = render(world, frames < 100 ? "no_space" : "game_over_in_game", frames);
        EXPECT_GT(s.distinctColours, 60);
        EXPECT_GT(s.coveredFraction, 0.1);  // dimmed: much of it is close to the corner's colour
    }
}

INSTANTIATE_TEST_SUITE_P(WindowShapes, LinesShot,
                         ::testing::Values(std::pair{720, 1280}, std::pair{1000, 700}, std::pair{450, 800}));

}  // namespace
