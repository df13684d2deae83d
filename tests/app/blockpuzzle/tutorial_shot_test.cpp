// The tutorial's screens render through the real SDL software renderer on the dummy video driver: both steps
// of the tutorial and the intro screens, at the reference shape and at two others. With QUARTET_SHOT_DIR set,
// the pictures are kept there to be looked at.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "blockpuzzle/block_manager.h"
#include "blockpuzzle/classic_help_gameplay.h"
#include "engine/backend/sdl/sdl_runner.h"
#include "shell/prefs_cipher.h"
#include "tutorial_fixture.h"
#include "png_shot.h"

namespace {

using shots::Shot;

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

class TutorialShot : public shots::WindowShapeShotTest {
protected:
    void SetUp() override {
        WindowShapeShotTest::SetUp();
        PrefsCipher::ForgetCachedKey();
        tutorial_test::resetStatics();
    }
    void TearDown() override {
        WindowShapeShotTest::TearDown();
        PrefsCipher::ForgetCachedKey();
        tutorial_test::resetStatics();
    }

    Shot render(const Case& c) {
        engine::World world;
        tutorial_test::registerTemplates(world);
        world.scenes().add(0, "Home", [&c](engine::World& wd) {
            tutorial_test::buildHome(wd);
            auto* d = wd.createObject("Director")->addComponent<Director>();
            d->window = c.window;
            d->script = c.script;
        });
        EXPECT_EQ(engine::runWindowed(world, window(c.frames), 0), 0) << c.name;
        return take(c.name);
    }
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
    for (const Case& c : cases) {
        Shot s = render(c);
        EXPECT_EQ(s.width, width()) << c.name;
        EXPECT_EQ(s.height, height()) << c.name;
        // Board, blocks, texts and buttons: a busy picture, not a cleared screen.
        EXPECT_GT(s.distinctColours, 60) << c.name;
        EXPECT_GT(s.coveredFraction, 0.15) << c.name;
    }
}

INSTANTIATE_TEST_SUITE_P(WindowShapes, TutorialShot,
                         ::testing::Values(std::pair{720, 1280}, std::pair{1000, 700}, std::pair{500, 1100}));

}  // namespace
