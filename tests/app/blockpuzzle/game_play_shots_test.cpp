// The game screens in the middle of a game, drawn by the real SDL software renderer on the dummy video driver at
// several window shapes. Set QUARTET_SHOT_DIR to keep the pictures.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "blockpuzzle/game_data_manager.h"
#include "blockpuzzle/block_board.h"
#include "blockpuzzle/game_play_screens.h"
#include "blockpuzzle/game_play.h"
#include "engine/backend/sdl/sdl_runner.h"
#include "engine/core/world.h"
#include "engine/storage/assets.h"
#include "engine/storage/data_folder.h"
#include "engine/ui/camera.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/rect_transform.h"
#include "shell/game_controller.h"
#include "png_shot.h"

namespace {

namespace fs = std::filesystem;

using shots::Shot;
using shots::readShot;


struct ShotCase {
    GamePlayModeType mode;
    int width, height;
};

// A game in progress on the mode's in-memory saved game: blocks over about a third of the board (no full line),
// a score, a best score and a known tray.
void fillGameInProgress(GameDataManager& data, GamePlayModeType mode) {
    const int side = BlockBoard::RowsFor(mode);
    for (int r = 0; r < side; ++r)
        for (int c = 0; c < side; ++c)
            if ((r * 7 + c * 3) % 5 < 2 && c != r && BlockBoard::CellExists(mode, r, c)) data.createBlockElement(r, c);
    data.setCurrentScore(1380);
    data.setBestScore(4210);
    const char* tray[2][3] = {{"Corner3TL(Clone)", "Line2V(Clone)", "TUp(Clone)"},
                              {"HexRhombusRow(Clone)", "HexLine3Slant(Clone)", "HexSingle(Clone)"}};
    for (int s = 0; s < 3; ++s) data.setCurrentModeSuggestedObject(s + 1, tray[mode == GamePlayModeType::hivo][s]);
}

// Fills the in-memory game once the manager beside it has read the (empty) store.
class GameInProgress : public engine::Component {
public:
    void OnEnable() override {
        if (GameDataManager* data = GameDataManager::instance.get()) fillGameInProgress(*data, GamePlay::GamePlayMode);
    }
};

class GamePlayShot : public ::testing::TestWithParam<ShotCase> {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << "no SDL video: " << SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        const ShotCase k = GetParam();
        dir = fs::temp_directory_path() / ("quartet_play_" + std::to_string(k.width) + "x" + std::to_string(k.height) +
                                           "_" + std::to_string(ModeNumber(k.mode)) + "_" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        engine::setDataFolderOverride(dir / "data");
        engine::assets::setRoot(QUARTET_SOURCE_ASSETS);
        GamePlay::GamePlayMode = k.mode;
    }
    void TearDown() override {
        GamePlay::GamePlayMode = GamePlayModeType::classic;
        engine::resetDataFolderOverride();
        fs::remove_all(dir);
    }
    fs::path dir;
};

// Where the board and the tray land on the window, in window pixels, once the frames have run.
struct Placed {
    engine::Rect board, tray;
};

TEST_P(GamePlayShot, AGameInProgressIsDrawnWholeAtTheWindowSize) {
    const ShotCase k = GetParam();
    engine::World world;
    engine::Rect board, tray;
    world.scenes().add(0, "Home", [&](engine::World& w) {
        registerBlockPuzzleScreens(w);
        engine::GameObject* data = w.createObject("GameData");
        data->addComponent<GameDataManager>();
        data->addComponent<GameInProgress>();
        engine::Camera* cam = engine::ui::mainCamera(w, engine::Color::hex("#1b2033"));
        auto canvas = engine::ui::canvas(w, "UICanvas", cam);
        auto* gc = w.createObject("GameController")->addComponent<GameController>();
        gc->UICanvas = canvas.go();
        engine::Ref<engine::GameObject> screen(gc->SpawnUIScreen(k.mode == GamePlayModeType::hivo ? "GamePlay_hivo" : "GamePlay", true));
        // Where the board and the tray stand on the window once the tray has slid in.
        w.addSystem(engine::Phase::LateUpdate, [screen, &board, &tray] {
            auto windowRect = [&](const char* path) {
                engine::GameObject* go = screen ? screen->find(path) : nullptr;
                engine::Camera* camera = engine::Camera::main();
                if (!go || !camera) return engine::Rect{};
                auto corners = engine::RectTransform::of(go)->getWorldCorners();
                engine::Vector2 a = camera->worldToWindow({corners[0].x, corners[0].y});
                engine::Vector2 b = camera->worldToWindow({corners[2].x, corners[2].y});
                return engine::Rect{std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
            };
            board = windowRect(GamePlayScreens::kBoard);
            tray = windowRect(GamePlayScreens::kTray);
        });
    });
    engine::SdlHostOptions o;
    o.window.width = k.width;
    o.window.height = k.height;
    o.window.hidden = true;
    o.assetsDir = QUARTET_SOURCE_ASSETS;
    o.fixedStep = true;
    o.maxFrames = 90;
    o.screenshotPath = (dir / "shot.png").string();
    EXPECT_EQ(engine::runWindowed(world, o, 0), 0);
    const std::string name = "game_play_" + std::string(ModeName(k.mode)) + "_" + std::to_string(k.width) + "x" +
                             std::to_string(k.height) + ".png";
    if (const char* keep = std::getenv("QUARTET_SHOT_DIR"))
        fs::copy_file(o.screenshotPath, fs::path(keep) / name, fs::copy_options::overwrite_existing);
    Shot s = readShot(o.screenshotPath);
    EXPECT_EQ(s.width, k.width);
    EXPECT_EQ(s.height, k.height);
    EXPECT_GT(s.distinctColours, 40);
    EXPECT_GT(s.coveredFraction, 0.2);
    // The board and the tray are whole inside the window, the tray below the board.
    for (const engine::Rect& r : {board, tray}) {
        EXPECT_GT(r.width, 0.3f * std::min(k.width, k.height));
        EXPECT_GE(r.x, 0);
        EXPECT_GE(r.y, 0);
        EXPECT_LE(r.x + r.width, k.width + 0.5f);
        EXPECT_LE(r.y + r.height, k.height + 0.5f);
    }
    EXPECT_GE(tray.y, board.y + board.height);
}

INSTANTIATE_TEST_SUITE_P(WindowShapes, GamePlayShot,
                         ::testing::Values(ShotCase{GamePlayModeType::classic, 720, 1280},
                                           ShotCase{GamePlayModeType::classic, 1000, 700},
                                           ShotCase{GamePlayModeType::classic, 450, 1000},
                                           ShotCase{GamePlayModeType::hivo, 720, 1280},
                                           ShotCase{GamePlayModeType::hivo, 800, 800}));

}  // namespace
