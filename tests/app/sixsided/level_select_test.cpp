// The six-sided game's level selection in the app as shipped: 250 buttons that show the stored progress, the
// world's progress chip, and the roads to a level's game and back home.
#include <gtest/gtest.h>

#include <string>

#include "app_scenes.h"
#include "engine/backend/null/null_render_binding.h"
#include "engine/backend/null/test_host.h"
#include "engine/storage/assets.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "shell/prefs_cipher.h"
#include "shell/secure_prefs.h"
#include "sixsided/button_level.h"
#include "sixsided/puzzle_state.h"
#include "sixsided/select_level_controller.h"

namespace {

using namespace HivoPuzzle;

// The cached key, the puzzle state and the asset root are global and outlive a test, so they are
// set up before each test and put back after it.
class HexLevelSelectTest : public ::testing::Test {
protected:
    HexLevelSelectTest() {
        PrefsCipher::ForgetCachedKey();
        PuzzleState::Reset();
        oldRoot_ = engine::assets::root();
        engine::assets::setRoot(QUARTET_SOURCE_ASSETS);
        registerAppScenes(host.world());
    }
    ~HexLevelSelectTest() override {
        PuzzleState::Reset();
        engine::assets::setRoot(oldRoot_);
        PrefsCipher::ForgetCachedKey();
    }
    // With 0 nothing is written, and a number stored earlier in the same test stays. Cases with 0
    // therefore have to come before those that store one. The number is stored before the scene
    // loads, so that the buttons are built from it.
    void open(int unlocked) {
        if (unlocked) SecurePrefs::SetInt("unlocked_level_world_1", unlocked);
        host.loadScene(2);
        host.step(3);
    }
    engine::GameObject* content() { return SelectLevelController::instance->content.get(); }
    // Levels count from 1 and children from 0: level 250 is child 249.
    engine::GameObject* button(int level) { return content()->child(level - 1); }
    std::string sprite(int level) {
        const engine::Sprite* s = button(level)->getComponent<engine::Image>()->sprite();
        // A missing sprite gives an empty key, so the comparison fails with a message instead of a
        // crash.
        return s ? s->key : "";
    }

    engine::TestHost host;
    // Declared after host because it is built from the host's world; members are destroyed in
    // reverse order, so it also goes first.
    engine::NullRenderBinding render{host.world(), {720, 1280, 160, {}}};
    std::string oldRoot_;
};

TEST_F(HexLevelSelectTest, ButtonsShowPassedCurrentAndLocked) {
    struct Case {
        int unlocked;
        int level;
        const char* look;
        bool open;
    };
    // The stored number is the current level: lower ones are passed, higher ones locked. With
    // nothing stored level 1 is current, and 251 means all 250 are passed and none is current.
    for (const Case& c : {Case{0, 1, "current", true}, Case{0, 2, "locked", false}, Case{0, 250, "locked", false},
                          Case{2, 1, "pass", true}, Case{2, 2, "current", true}, Case{2, 3, "locked", false},
                          Case{251, 1, "pass", true}, Case{251, 250, "pass", true}}) {
        SCOPED_TRACE("unlocked " + std::to_string(c.unlocked) + " level " + std::to_string(c.level));
        open(c.unlocked);
        ASSERT_EQ(content()->childCount(), 250);
        EXPECT_EQ(sprite(c.level), std::string("sixsided/ui/level_") + c.look);
        auto* level = button(c.level)->getComponent<ButtonLevel>();
        EXPECT_EQ(level->level, c.level);
        EXPECT_EQ(level->levelText->text(), std::to_string(c.level));
        // A locked button still carries its number, checked above, but keeps it hidden.
        EXPECT_EQ(level->levelText->gameObject()->activeSelf(), c.open);
        EXPECT_EQ(button(c.level)->getComponent<engine::Button>()->interactable(), c.open);
        const bool current = std::string(c.look) == "current";
        EXPECT_EQ(level->levelText->color(), current ? level->currentTextColor : level->unlockTextColor);
    }
}

TEST_F(HexLevelSelectTest, TheWorldChipCountsTheCataloguesLevels) {
    // Passed levels are one fewer than the stored number, 13 giving 12, and with nothing stored
    // the chip shows 0.
    for (auto [unlocked, shown] : {std::pair{0, "0/250"}, std::pair{13, "12/250"}, std::pair{251, "250/250"}}) {
        open(unlocked);
        EXPECT_EQ(host.find("Canvas/Header/Worlds/World/Progress")->getComponent<engine::Text>()->text(), shown);
    }
}

TEST_F(HexLevelSelectTest, AnOpenLevelLoadsItsGameALockedOneDoesNothing) {
    open(3);
    // Level 5 is locked while 3 is current. The tap does land on the button, so the unchanged
    // scene and level are the lock's doing and not a missed tap.
    EXPECT_TRUE(host.tap(button(5)));
    host.advance(1);
    EXPECT_EQ(host.world().activeSceneIndex(), 2);
    EXPECT_EQ(PuzzleState::currentLevel, 1);

    // Level 2 is already passed and can be played again. The level is set at the tap itself,
    // before the game's scene (3) has loaded.
    EXPECT_TRUE(host.tap(button(2)));
    EXPECT_EQ(PuzzleState::currentLevel, 2);
    host.advance(1);
    EXPECT_EQ(host.world().activeSceneIndex(), 3);
}

TEST_F(HexLevelSelectTest, BackKeyAndBackButtonGoHome) {
    open(0);
    host.pressKey(engine::Key::Back);
    host.advance(1);
    EXPECT_EQ(host.world().activeSceneIndex(), 0);

    // The level selection is loaded again, since the back key has already led home.
    open(0);
    EXPECT_TRUE(host.tap("Canvas/Header/Back"));
    host.advance(1);
    EXPECT_EQ(host.world().activeSceneIndex(), 0);
}

}  // namespace
