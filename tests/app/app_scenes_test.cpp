// Scene 0 as the program registers it, with every window template the app ships.
#include "app_scenes.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/backend/null/test_host.h"
#include "engine/core/world.h"
#include "engine/storage/assets.h"
#include "engine/ui/text.h"
#include "fallingbricks/drobix_scenes.h"
#include "fallingbricks/main_controller.h"
#include "services/ad_helper.h"
#include "services/analytics_helper.h"
#include "shell/donot_destroy_on_load.h"
#include "shell/game_controller.h"
#include "shell/game_master.h"
#include "shell/game_time_manager.h"
#include "shell/main_screen.h"

namespace {

// Gives each test its own host whose world has the app's scenes registered, with assets read from
// the source tree. The asset root is global, so the fixture saves it and puts it back for the
// tests that follow.
class AppScenesTest : public ::testing::Test {
protected:
    AppScenesTest() {
        oldRoot_ = engine::assets::root();
        engine::assets::setRoot(QUARTET_SOURCE_ASSETS);
        registerAppScenes(host.world());
    }
    ~AppScenesTest() override { engine::assets::setRoot(oldRoot_); }
    engine::TestHost host;

private:
    std::filesystem::path oldRoot_;
};

// Any scene opened first (quartet --scene N) has the services the home scene leaves running, and a later visit
// home adds no second copy of them.
class SceneOpenedFirst : public AppScenesTest, public ::testing::WithParamInterface<int> {};

// Compares the service singletons by address before and after a visit to scene 0. Equal addresses
// show that home kept the services, and the counts at the end show that no second copy of the
// counted ones sits beside them.
TEST_P(SceneOpenedFirst, HasTheServicesHomeLeavesRunning) {
    host.loadScene(GetParam());
    host.step(2);
    ASSERT_EQ(host.world().activeSceneIndex(), GetParam());
    auto services = [] {
        return std::vector<const void*>{GameMaster::instance.get(), DonotDestroyOnLoad::instance.get(),
                                        GameTimeManager::instance.get(), Tavik::AdHelper::instance.get(),
                                        Tavik::AnalyticsHelper::instance.get()};
    };
    const std::vector<const void*> first = services();
    // Without this check, two lists of null pointers would compare equal below.
    for (const void* s : first) EXPECT_NE(s, nullptr);
    host.loadScene(0);
    host.step(2);
    EXPECT_EQ(services(), first) << "home keeps the ones it found";
    EXPECT_EQ(host.world().findObjectsOfType<GameMaster>().size(), 1u);
    EXPECT_EQ(host.world().findObjectsOfType<Tavik::AdHelper>().size(), 1u);
    EXPECT_EQ(host.world().findObjectsOfType<Tavik::AnalyticsHelper>().size(), 1u);
}

// Scene 0 is left out, since it is the scene each case visits second.
INSTANTIATE_TEST_SUITE_P(Scenes, SceneOpenedFirst, ::testing::Values(1, 2, 3, 4, 5, 6, 7, 8, 9));

TEST_F(AppScenesTest, TheHomeSceneOpensTheHomeWindowOnTheStack) {
    host.loadScene(0);
    host.step();
    GameController* gc = GameController::instance.get();
    ASSERT_NE(gc, nullptr);
    ASSERT_EQ(gc->WindowStack.size(), 1u);
    engine::GameObject* home = gc->PeekWindow();
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(home->name(), "MainScreen");
    EXPECT_NE(home->getComponent<MainScreen>(), nullptr);
    EXPECT_EQ(home->transform()->parent()->gameObject(), gc->UICanvas.get());

    // Quitting asks first: the dialog goes on top and the home window stays under it, so the stack
    // grows from one to two.
    ASSERT_TRUE(host.tap("UICanvas/MainScreen/Buttons/btn-quit"));
    ASSERT_EQ(gc->WindowStack.size(), 2u);
    EXPECT_EQ(gc->PeekWindow()->name(), "Quit-Confirm-Game");
}

TEST_F(AppScenesTest, TheFallingBricksButtonReachesItsHomeScene) {
    host.settings().setInt("modeLocked", 0);
    host.loadScene(0);
    host.step();
    ASSERT_TRUE(host.tap("UICanvas/MainScreen/Menu-Endless/btn-play-Drobix"));
    host.step();
    EXPECT_EQ(host.world().activeSceneIndex(), 6);
    // Its play button starts a classic game.
    ASSERT_TRUE(host.tap("Canvas/Content/Play"));
    host.step(2);
    EXPECT_EQ(host.world().activeSceneIndex(), 1);
    ASSERT_NE(Drobix::MainController::instance.get(), nullptr);
    EXPECT_TRUE(Drobix::MainController::instance->IsPlaying());
}

TEST_F(AppScenesTest, TheFallingBricksHomeLeadsToAChallengeLevelAndBack) {
    host.loadScene(Drobix::Scenes::kHome);
    host.step();
    ASSERT_TRUE(host.tap("Canvas/Content/Challenge"));
    // The same button starts a classic game in the test above; after the tap on Challenge it must
    // lead to the level selection instead.
    ASSERT_TRUE(host.tap("Canvas/Content/Play"));
    host.step(2);
    EXPECT_EQ(host.world().activeSceneIndex(), Drobix::Scenes::kLevelSelection);
    engine::GameObject* levels = host.find("Canvas/Content/Levels/levelContent");
    ASSERT_NE(levels, nullptr);
    // Asserted, not just expected, because the taps below index into these children.
    ASSERT_EQ(levels->childCount(), 15);
    // A locked level refuses; the first one starts.
    ASSERT_TRUE(host.tap(levels->child(3)));
    host.step(2);
    // The same two steps are enough for the first level below to change the scene, so staying here
    // means a refusal and not a slow load.
    EXPECT_EQ(host.world().activeSceneIndex(), Drobix::Scenes::kLevelSelection);
    ASSERT_TRUE(host.tap(levels->child(0)));
    host.step(2);
    EXPECT_EQ(host.world().activeSceneIndex(), Drobix::Scenes::kGame);
    ASSERT_NE(Drobix::MainController::instance.get(), nullptr);
    // The scene index alone would not tell a challenge level from a classic game; these two checks
    // do.
    EXPECT_FALSE(Drobix::MainController::instance->IsClassic());
    EXPECT_NE(Drobix::MainController::instance->levelBrick.get(), nullptr);
    // Back from the level selection is the game's home, and back from there the app's home.
    host.loadScene(Drobix::Scenes::kLevelSelection);
    host.step();
    ASSERT_TRUE(host.tap("Canvas/Content/Back"));
    host.step(2);
    // Both scenes have a button at Canvas/Content/Back, so the index is checked between the taps
    // to make sure the second one acts on the game's home.
    EXPECT_EQ(host.world().activeSceneIndex(), Drobix::Scenes::kHome);
    ASSERT_TRUE(host.tap("Canvas/Content/Back"));
    host.step(2);
    EXPECT_EQ(host.world().activeSceneIndex(), 0);
}

// One row of the mode table: the settings to store, the button to tap and the window that must
// then be on top. The name becomes part of the test's name, so it must be unique and hold only
// letters, digits and underscores.
struct ModeCase {
    const char* name;
    std::function<void(engine::SettingsStore&)> store;
    const char* button;
    const char* window;  // the top window after the tap
};

class AppSceneModes : public AppScenesTest, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(AppSceneModes, EachPlayButtonOpensItsShippedWindow) {
    // Stored before the scene loads, because whether a mode was played before decides which window
    // its button opens.
    GetParam().store(host.settings());
    host.loadScene(0);
    host.step();
    ASSERT_TRUE(host.tap(std::string("UICanvas/MainScreen/Menu-Endless/") + GetParam().button));
    host.step(3);
    GameController* gc = GameController::instance.get();
    ASSERT_NE(gc->PeekWindow(), nullptr);
    EXPECT_EQ(gc->PeekWindow()->name(), GetParam().window);
    EXPECT_FALSE(host.logs().contains("no window template"));
}

// The state after a first classic game: with it btn-play-classic opens GamePlay, with untouched
// settings GamePlay_help.
void playedClassic(engine::SettingsStore& s) {
    s.setInt("modeLocked", 0);
    s.setInt("Classic_playedBefore", 1);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, AppSceneModes,
    ::testing::Values(ModeCase{"FirstClassic", [](engine::SettingsStore&) {}, "btn-play-classic", "GamePlay_help"},
                      ModeCase{"LaterClassic", playedClassic, "btn-play-classic", "GamePlay"},
                      ModeCase{"FirstPlus", playedClassic, "btn-play-plus", "PlusModeIntroScreen"},
                      ModeCase{"LaterPlus",
                               [](engine::SettingsStore& s) {
                                   playedClassic(s);
                                   // This flag alone separates the row from FirstPlus, and it
                                   // turns the expected PlusModeIntroScreen into GamePlay.
                                   s.setInt("Plus_playedbefore", 1);
                               },
                               "btn-play-plus", "GamePlay"},
                      ModeCase{"Hivo", playedClassic, "btn-play-Hivo", "GamePlay"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
