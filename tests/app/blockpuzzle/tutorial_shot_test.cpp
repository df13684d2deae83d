// The tutorial's screens render through the real SDL software renderer on the dummy video driver: both steps
// of the tutorial and the intro screens, at the reference shape and at two others. With QUARTET_SHOT_DIR set,
// the pictures are kept there to be looked at.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "blockpuzzle/block_manager.h"
#include "blockpuzzle/classic_help_gameplay.h"
#include "engine/backend/sdl/sdl_runner.h"
#include "engine/storage/assets.h"
#include "engine/storage/data_folder.h"
#include "shell/prefs_cipher.h"
#include "tutorial_fixture.h"
#include "png_shot.h"

namespace {

namespace fs = std::filesystem;

using shots::Shot;
using shots::readShot;

// Opens a window once the home scene has started, then runs the scripted steps at their times.
class Director : public engine::Component {
public:
    std::string window;
    std::vector<std::pair<float, std::function<void()>>> script;
    void Start() override {
        if (GameController* gc = GameController::instance.get()) gc->SpawnUIScreen(window, true);
    }
    void Update() override {
        elapsed_ += engine::Time::deltaTime();
        while (next_ < script.size() && elapsed_ >= script[next_].first) script[next_++].second();
    }

private:
    float elapsed_ = 0;
    size_t next_ = 0;
};

ClassicHelp_Gameplay* help() {
    engine::World* w = engine::World::current();
    return w ? w->findObjectOfType<ClassicHelp_Gameplay>() : nullptr;
}

// What the first step's drop leaves: row 2 filled by the left shape, then cleared; the tutorial told.
void finishRow() {
    ClassicHelp_Gameplay* h = help();
    if (!h || !h->blockManager) return;
    BlockManager* board = h->blockManager.get();
    if (engine::GameObject* left = h->shapeIn(0)) engine::destroy(left);
    for (int c = 0; c < 10; ++c) {
        board->board().setFilled(2, c, false);
        if (engine::Image* img = board->imageAt(2, c)) img->setSprite(BlockManager::SlotSprite(GamePlayModeType::classic));
    }
    h->OnRowComplete();
    h->PlaceObject();
}

struct Case {
    std::string name;
    std::string window;
    int frames;
    std::vector<std::pair<float, std::function<void()>>> script;
};

class TutorialShot : public ::testing::TestWithParam<std::pair<int, int>> {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << "no SDL video: " << SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        auto [w, h] = GetParam();
        dir = fs::temp_directory_path() /
              ("quartet_tutorial_shot_" + std::to_string(w) + "x" + std::to_string(h) + "_" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        engine::setDataFolderOverride(dir / "data");
        engine::assets::setRoot(QUARTET_SOURCE_ASSETS);
        PrefsCipher::ForgetCachedKey();
        tutorial_test::resetStatics();
    }
    void TearDown() override {
        engine::resetDataFolderOverride();
        fs::remove_all(dir);
        PrefsCipher::ForgetCachedKey();
        tutorial_test::resetStatics();
    }

    Shot render(const Case& c) {
        auto [w, h] = GetParam();
        engine::World world;
        tutorial_test::registerTemplates(world);
        world.scenes().add(0, "Home", [&c](engine::World& wd) {
            tutorial_test::buildHome(wd);
            auto* d = wd.createObject("Director")->addComponent<Director>();
            d->window = c.window;
            d->script = c.script;
        });
        engine::SdlHostOptions o;
        o.window.width = w;
        o.window.height = h;
        o.window.hidden = true;
        o.assetsDir = QUARTET_SOURCE_ASSETS;
        o.fixedStep = true;
        o.maxFrames = c.frames;
        fs::path file = dir / (c.name + ".png");
        o.screenshotPath = file.string();
        EXPECT_EQ(engine::runWindowed(world, o, 0), 0) << c.name;
        if (const char* keep = std::getenv("QUARTET_SHOT_DIR"))
            fs::copy_file(file, fs::path(keep) / (c.name + "_" + std::to_string(w) + "x" + std::to_string(h) + ".png"),
                          fs::copy_options::overwrite_existing);
        return readShot(file);
    }

    fs::path dir;
};

TEST_P(TutorialShot, EveryScreenRendersWholeAtTheWindowSize) {
    const std::vector<Case> cases = {
        // The hand halfway through its glide in each step.
        {"tutorial_row", "GamePlay_help", 200, {}},
        {"tutorial_column", "GamePlay_help", 300, {{0.5f, finishRow}}},
        {"intro_classic", "Classic_HelpIntro_3", 40, {}},
        {"intro_plus", "PlusModeIntroScreen", 40, {}},
        {"intro_howto", "Classic_HelpIntro", 40, {}},
    };
    auto [w, h] = GetParam();
    for (const Case& c : cases) {
        Shot s = render(c);
        EXPECT_EQ(s.width, w) << c.name;
        EXPECT_EQ(s.height, h) << c.name;
        // Board, blocks, texts and buttons: a busy picture, not a cleared screen.
        EXPECT_GT(s.distinctColours, 60) << c.name;
        EXPECT_GT(s.coveredFraction, 0.15) << c.name;
    }
}

INSTANTIATE_TEST_SUITE_P(WindowShapes, TutorialShot,
                         ::testing::Values(std::pair{720, 1280}, std::pair{1000, 700}, std::pair{500, 1100}));

}  // namespace
