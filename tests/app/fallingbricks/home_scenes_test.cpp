// The falling-bricks home (mode and start level) and the level selection, tapped as a player would.
#include <gtest/gtest.h>

#include "engine/ui/canvas_group.h"
#include "fallingbricks/block_game_settings.h"
#include "fallingbricks/home_controller.h"
#include "fallingbricks/world_level_prefs.h"
#include "game_fixture.h"

namespace bricks_test {
namespace {

using Drobix::BlockGameSettings;
using Drobix::LevelButton;
using Drobix::WorldLevelPrefs;

// Shared helpers for these tests. Paths are relative to Canvas/Content of the scene loaded last,
// so open() must run before at(), text() or level(), and a pointer they return belongs to that
// scene and should not be kept across another open().
class HomeScenes : public GameTest {
protected:
    // Loads the scene and then runs one frame, so a test sees the screen after its first update
    // and not just after loading.
    void open(int scene) {
        host.loadScene(scene);
        host.step();
    }
    engine::GameObject* at(const std::string& path) { return host.find("Canvas/Content/" + path); }
    // The path must exist and its object must carry a Text; neither is checked here, so a wrong
    // path crashes the test instead of failing an expectation.
    std::string text(const std::string& path) { return at(path)->getComponent<engine::Text>()->text(); }
    // Levels count from 1 and children from 0: level(1) is child 0 and level(15) is child 14. This
    // holds only while the buttons stand under levelContent in level order.
    LevelButton* level(int n) {
        return at("Levels/levelContent")->child(n - 1)->getComponent<LevelButton>();
    }
    // A running count of click sounds, so tests take it before an action and compare afterwards.
    int clicks() { return played("ui_click"); }
};

TEST_F(HomeScenes, TheStartLevelStepsOnlyInClassicAndEveryChoiceIsStored) {
    open(Drobix::Scenes::kHome);
    EXPECT_TRUE(at("Classic/Selected")->activeSelf());
    EXPECT_FALSE(at("Challenge/Selected")->activeSelf());
    EXPECT_EQ(text("Difficulty/Box/Value"), "1");
    int c = clicks();
    ASSERT_TRUE(host.tap("Canvas/Content/Difficulty/Prev"));  // already at 1: nothing, not even a click
    EXPECT_EQ(clicks(), c);
    ASSERT_TRUE(host.tap("Canvas/Content/Difficulty/Next"));
    EXPECT_EQ(text("Difficulty/Box/Value"), "2");
    EXPECT_EQ(BlockGameSettings::GetDifficultyIndex(), 2);
    // Starting from 2, twelve more taps would reach 14 without a limit; the stored index has to
    // stop at kDifficulties.
    for (int i = 0; i < 12; ++i) host.tap("Canvas/Content/Difficulty/Next");
    EXPECT_EQ(BlockGameSettings::GetDifficultyIndex(), Drobix::GameMode::kDifficulties);
    // The challenge dims the chooser and freezes it.
    ASSERT_TRUE(host.tap("Canvas/Content/Challenge"));
    EXPECT_EQ(BlockGameSettings::GetGameMode(), 1);
    EXPECT_FLOAT_EQ(at("Difficulty")->getComponent<engine::CanvasGroup>()->alpha(), 0.5f);
    // Taken again because the taps since the first count have clicked too.
    c = clicks();
    host.tap("Canvas/Content/Difficulty/Prev");
    EXPECT_EQ(clicks(), c);
    EXPECT_EQ(BlockGameSettings::GetDifficultyIndex(), Drobix::GameMode::kDifficulties);
    // The stored choice is what the home shows next time.
    open(Drobix::Scenes::kHome);
    EXPECT_TRUE(at("Challenge/Selected")->activeSelf());
}

TEST_F(HomeScenes, AFreshLevelSelectionShowsWorldOneWithOnlyItsFirstLevelOpen) {
    open(Drobix::Scenes::kLevelSelection);
    EXPECT_EQ(text("WorldBar/worldName"), "BEGINNER");
    // The price is filled in even for an open world, where the panel holding it is hidden, as the
    // next check shows.
    EXPECT_EQ(text("Levels/lockedContent/Price/collectTxt"), "Collect 0");
    EXPECT_FALSE(at("Levels/lockedContent")->activeSelf());
    EXPECT_EQ(text("Total/totalStarTxt"), "0/180");
    ASSERT_EQ(at("Levels/levelContent")->childCount(), 15);
    EXPECT_EQ(level(1)->image->sprite(), level(1)->currentSprite);
    EXPECT_TRUE(level(1)->levelTxt->gameObject()->activeSelf());
    for (int n = 2; n <= 15; ++n) {
        EXPECT_EQ(level(n)->image->sprite(), level(n)->lockSprite) << n;
        EXPECT_FALSE(level(n)->levelTxt->gameObject()->activeSelf());
    }
}

TEST_F(HomeScenes, ALockedWorldShowsItsPriceYetItsFirstLevelStarts) {
    // Stored before the scene opens, since the buttons are built from these values: with level 3
    // unlocked, levels 1 and 2 show as passed and 3 as current. The stars add up to 3 + 2 = 5 in
    // the total.
    WorldLevelPrefs::SetUnlockedLevel(1, 3);
    WorldLevelPrefs::SetNumStar(1, 1, 3);
    WorldLevelPrefs::SetNumStar(1, 2, 2);
    open(Drobix::Scenes::kLevelSelection);
    EXPECT_EQ(level(1)->image->sprite(), level(1)->passSprite);
    // The stars count from 0, so stars[2] is the third: lit for level 1 with three stars, dark for
    // level 2 with two.
    EXPECT_TRUE(level(1)->stars[2]->activeSelf());
    EXPECT_FALSE(level(2)->stars[2]->activeSelf());
    EXPECT_TRUE(level(2)->stars[1]->activeSelf());
    EXPECT_EQ(level(3)->image->sprite(), level(3)->currentSprite);
    EXPECT_EQ(text("Total/totalStarTxt"), "5/180");
    ASSERT_TRUE(host.tap("Canvas/Content/WorldBar/NextWorld"));
    EXPECT_EQ(text("WorldBar/worldName"), "ADVANCED");
    EXPECT_EQ(text("Levels/lockedContent/Price/collectTxt"), "Collect 30");
    EXPECT_TRUE(at("Levels/lockedContent")->activeSelf());
    // Browsing to a world also stores it as the current one, locked or not.
    EXPECT_EQ(WorldLevelPrefs::GetCurrentWorld(), 2);
    // Rebuilt at once: exactly fifteen buttons, numbered by place.
    host.tap("Canvas/Content/WorldBar/PrevWorld");
    host.tap("Canvas/Content/WorldBar/NextWorld");
    // Buttons left over from an earlier build would raise this count and also shift level(n),
    // which goes by place among the children.
    ASSERT_EQ(at("Levels/levelContent")->childCount(), 15);
    for (int n = 1; n <= 15; ++n) {
        EXPECT_EQ(level(n)->level, n);
        EXPECT_EQ(level(n)->image->sprite(), level(n)->lockSprite);
    }
    // Level 2 of the locked world refuses, level 1 starts.
    ASSERT_TRUE(host.tap(level(2)->gameObject()));
    // A scene change needs frames to show. Without them the check below would pass even if level 2
    // had started.
    host.step(2);
    EXPECT_EQ(host.world().activeSceneIndex(), Drobix::Scenes::kLevelSelection);
    ASSERT_TRUE(host.tap(level(1)->gameObject()));
    host.step(2);
    EXPECT_EQ(host.world().activeSceneIndex(), Drobix::Scenes::kGame);
    // Mode 1 is what the Challenge choice on the home stores; starting a level here sets it as
    // well.
    EXPECT_EQ(BlockGameSettings::GetGameMode(), 1);
    EXPECT_EQ(WorldLevelPrefs::GetCurrentLevel(2), 1);
    EXPECT_EQ(mc()->levelText->text(), "2-1");
}

TEST_F(HomeScenes, PlayOnTheLevelSelectionStartsTheWorldsUnlockedLevel) {
    WorldLevelPrefs::SetUnlockedLevel(1, 7);
    open(Drobix::Scenes::kLevelSelection);
    // No level is tapped first: Play takes the stored unlocked level, so 7 in world 1 gives the
    // label "1-7".
    ASSERT_TRUE(host.tap("Canvas/Content/Play"));
    host.step(2);
    EXPECT_EQ(host.world().activeSceneIndex(), Drobix::Scenes::kGame);
    EXPECT_EQ(mc()->levelText->text(), "1-7");
    // Raised past this world's levels by the six-sided game, which shares the value: the world's last level.
    WorldLevelPrefs::SetUnlockedLevel(1, 40);
    // The game scene is active by now, so the selection is loaded again to start from the new
    // value.
    open(Drobix::Scenes::kLevelSelection);
    ASSERT_TRUE(host.tap("Canvas/Content/Play"));
    host.step(2);
    EXPECT_EQ(mc()->levelText->text(), "1-" + std::to_string(BlockGameSettings::GetLevelCount(1)));
}

TEST_F(HomeScenes, TheBackKeyStepsBackToTheGamesHomeThenTheAppsButFirstClosesADialog) {
    open(Drobix::Scenes::kLevelSelection);
    ASSERT_TRUE(host.tap("Canvas/Content/Shop"));
    host.step(20);
    host.pressKey(engine::Key::Back);
    // The closed dialog stays in the scene for a while, so frames must pass before it can be
    // expected gone.
    host.step(40);
    EXPECT_EQ(host.find("Shop(Clone)"), nullptr);
    EXPECT_EQ(host.world().activeSceneIndex(), Drobix::Scenes::kLevelSelection);
    // With no dialog left, the same key now leaves the scene.
    host.pressKey(engine::Key::Back);
    host.step(2);
    EXPECT_EQ(host.world().activeSceneIndex(), Drobix::Scenes::kHome);
    host.pressKey(engine::Key::Back);
    host.step(2);
    EXPECT_EQ(host.world().activeSceneIndex(), 0);
}

TEST_F(HomeScenes, TheShopSaysWhatCoinsAreForAndCloses) {
    open(Drobix::Scenes::kLevelSelection);
    ASSERT_TRUE(host.tap("Canvas/Content/Shop"));
    host.step(20);
    engine::GameObject* shop = host.find("Shop(Clone)");
    ASSERT_NE(shop, nullptr);
    EXPECT_NE(shop->find("Panel/Message")->getComponent<engine::Text>()->text().find("10 coins"), std::string::npos);
    // The screen behind the open shop is dimmed and takes no taps.
    ASSERT_TRUE(host.tap("Canvas/Content/Play"));
    // The tap returns true although Play does not act, so only the scene index tells. With no shop
    // open, the same tap and two frames do start the game.
    host.step(2);
    EXPECT_EQ(host.world().activeSceneIndex(), Drobix::Scenes::kLevelSelection);
    ASSERT_TRUE(host.tap(shop->find("Panel/Close")));
    host.step(40);
    EXPECT_EQ(host.find("Shop(Clone)"), nullptr);
}

}  // namespace
}  // namespace bricks_test
