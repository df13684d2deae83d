#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "blockpuzzle/input_manager.h"
#include "engine/backend/null/test_host.h"
#include "engine/core/world.h"
#include "engine/input/event_system.h"
#include "engine/render/key.h"
#include "engine/storage/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/widget_builder.h"
#include "shell/game_controller.h"
#include "shell/window_transition.h"

namespace {

// The settings panel as the window stack sees it: a menu it can close by name.
class MenuSpy : public engine::Component {
public:
    // Registers the method under its name, so the controller can call it without knowing this
    // class.
    static void Methods(engine::MethodTable<MenuSpy>& m) { m.add("CloseMenu", &MenuSpy::CloseMenu); }
    void CloseMenu() { ++closed; }
    int closed = 0;
};

// Windows: "Slide*" ones carry a transition; every window has a close button that asks the touch gate first,
// as the home scene's buttons do.
engine::GameObject* window(engine::World&, const std::string& name, bool slides) {
    // Made without a parent; the controller places the window under its canvas when it spawns it.
    auto root = engine::ui::node(nullptr, name).stretch();
    auto back = engine::ui::node(root, "BackLay").stretch().fill(engine::Color(0, 0, 0, 0));
    if (slides) {
        auto* t = root.add<WindowTransition>();
        t->BackLay = back.image();
        t->WindowContent = engine::ui::node(root, "Content").size(300, 300).go();
    }
    auto close = engine::ui::button(root, "Close", "Close").pos(0, 0).size(160, 80);
    // A tap inside the touch block is refused by CanInput, so the controller never hears of it.
    close.get<engine::Button>()->onClick.add([] {
        if (InputManager::CanInput(0.3f, true)) GameController::instance->OnCloseButtonPressed();
    });
    return root.go();
}

class GameControllerTest : public ::testing::Test {
protected:
    GameControllerTest() {
        // The flag is static and some tests end while touch is still shut, so it is opened again
        // before each test.
        InputManager::isTouchAvailable = true;
        auto& t = host.world().templates();
        // The lambdas keep the pointer n by value; it points to a string literal, which outlives
        // them.
        for (const char* n : {"MainScreen", "GameOver", "Quit-Confirm-Game", "Plain"})
            t.add(std::string("UIScreens/") + n, [n](engine::World& w) { return window(w, n, false); });
        for (const char* n : {"GamePlay", "SlideA", "SlideB"})
            t.add(std::string("UIScreens/") + n, [n](engine::World& w) { return window(w, n, true); });
        t.add("UIScreens/Settings-Screen-GamePlay", [](engine::World& w) {
            auto* go = window(w, "Settings-Screen-GamePlay", false);
            go->addComponent<MenuSpy>();
            return go;
        });
        // Has no MenuSpy and its own template name; one test renames the spawned window to pose as
        // the settings panel.
        t.add("UIScreens/Bare-Settings", [](engine::World& w) { return window(w, "Bare-Settings", false); });
        host.registerScene(0, "Home", [](engine::World& w) {
            w.createObject("InputManager")->addComponent<InputManager>();
            auto canvas = engine::ui::canvas(w, "UICanvas");
            w.createObject("GameController")->addComponent<GameController>()->UICanvas = canvas.go();
        });
        host.loadScene(0);
    }

    GameController* gc() { return GameController::instance.get(); }
    std::vector<std::string> stack() {
        std::vector<std::string> out;
        // Lists names from bottom to top. "(gone)" would expose an entry whose window was
        // destroyed without being popped.
        for (auto& w : gc()->WindowStack) out.push_back(w ? w->name() : "(gone)");
        return out;
    }
    // Touch is shut when either the flag or the event system is off, so both must be on.
    bool touchOpen() { return InputManager::isTouchAvailable && engine::EventSystem::current()->enabled(); }
    engine::GameObject* spawn(const std::string& n) { return gc()->SpawnUIScreen(n, true); }

    engine::TestHost host;
};

using Names = std::vector<std::string>;

TEST_F(GameControllerTest, AWindowIsNamedAndStretchedUnderTheCanvas) {
    engine::GameObject* w = spawn("Plain");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->name(), "Plain");
    EXPECT_EQ(w->transform()->parent()->gameObject(), host.find("UICanvas"));
    auto* rt = w->getComponent<engine::RectTransform>();
    // With stretched anchors a size delta of 0 makes the window exactly as large as the canvas.
    EXPECT_EQ(rt->sizeDelta().x, 0);
    EXPECT_EQ(rt->sizeDelta().y, 0);
    EXPECT_EQ(w->transform()->localScale().x, 1);
    EXPECT_TRUE(w->activeInHierarchy());
    // An unknown screen gives null and leaves the stack as it was.
    EXPECT_EQ(gc()->SpawnUIScreen("Nowhere", true), nullptr);
    EXPECT_EQ(stack(), Names{"Plain"});
}

TEST_F(GameControllerTest, AGameScreenReplacesTheWindowItWasOpenedFrom) {
    engine::Ref<engine::GameObject> home = spawn("MainScreen");
    spawn("GamePlay");
    host.step();
    EXPECT_FALSE(home);
    EXPECT_EQ(stack(), Names{"GamePlay"});
}

TEST_F(GameControllerTest, BackAtTheHomeScreenOpensTheQuitWindowWithoutABlock) {
    spawn("MainScreen");
    gc()->goWindowStackBack();
    EXPECT_EQ(stack(), (Names{"MainScreen", "Quit-Confirm-Game"}));
    EXPECT_TRUE(touchOpen());
}

TEST_F(GameControllerTest, BackAtTheSettingsPanelClosesItsMenuAndKeepsTheObject) {
    spawn("MainScreen");
    engine::Ref<engine::GameObject> panel = spawn("Settings-Screen-GamePlay");
    gc()->goWindowStackBack();
    host.step();
    EXPECT_EQ(panel->getComponent<MenuSpy>()->closed, 1);
    EXPECT_TRUE(panel);
    EXPECT_EQ(stack(), Names{"MainScreen"});
    EXPECT_FALSE(touchOpen());
    // 0.4 s is still inside the half-second block; the next 0.15 s brings the total to 0.55 s,
    // just past it.
    host.advance(0.4f);
    EXPECT_FALSE(touchOpen());
    host.advance(0.15f);
    EXPECT_TRUE(touchOpen());
}

TEST_F(GameControllerTest, ASettingsWindowWithoutItsPanelIsStillPopped) {
    engine::Ref<engine::GameObject> panel = spawn("Bare-Settings");
    // The controller goes by the window's name, so it now looks for a menu to close and finds
    // none. It logs that and still pops the window.
    panel->setName("Settings-Screen-GamePlay");
    gc()->goWindowStackBack();
    host.step();
    EXPECT_TRUE(stack().empty());
    EXPECT_TRUE(panel);
    EXPECT_TRUE(host.logs().contains("no menu to close"));
}

TEST_F(GameControllerTest, BackPopsAtOnceAndDestroysAfterTheTransitionOrAtOnceWithout) {
    engine::Ref<engine::GameObject> plain = spawn("Plain");
    engine::Ref<engine::GameObject> slide = spawn("SlideA");
    host.advance(0.5f);
    gc()->goWindowStackBack();
    // The stack changes at once, while the object lives on until its slide is over.
    EXPECT_EQ(stack(), Names{"Plain"});
    host.step();
    EXPECT_TRUE(slide) << "it slides out first";
    host.advance(0.6f);
    EXPECT_FALSE(slide);
    gc()->goWindowStackBack();
    host.step();
    EXPECT_FALSE(plain);
    EXPECT_TRUE(stack().empty());
}

TEST_F(GameControllerTest, TwoQuickBackStepsAreSeparatedByTheHalfSecondBlock) {
    spawn("MainScreen");
    spawn("SlideA");
    spawn("SlideB");
    host.advance(0.5f);
    ASSERT_TRUE(host.tap("UICanvas/SlideB/Close"));
    EXPECT_EQ(stack(), (Names{"MainScreen", "SlideA"}));
    // Only 0.2 s after the first close the tap must fail; another 0.4 s makes 0.6 s, and the same
    // tap works.
    host.advance(0.2f);
    host.tap("UICanvas/SlideA/Close");
    EXPECT_EQ(stack(), (Names{"MainScreen", "SlideA"})) << "the second tap came inside the block";
    host.advance(0.4f);
    ASSERT_TRUE(host.tap("UICanvas/SlideA/Close"));
    EXPECT_EQ(stack(), Names{"MainScreen"});
}

TEST_F(GameControllerTest, PushingAWindowAlreadyOnTheStackLeavesItAsItIs) {
    engine::GameObject* a = spawn("Plain");
    spawn("SlideA");
    gc()->PushWindow(a);
    // The window is neither added twice nor moved to the top.
    EXPECT_EQ(stack(), (Names{"Plain", "SlideA"}));
}

TEST_F(GameControllerTest, AnEmptyStackGivesNullAndBackOnlyBlocksTouch) {
    EXPECT_EQ(gc()->PopWindow(), nullptr);
    EXPECT_EQ(gc()->PeekWindow(), nullptr);
    // A restart with no window does nothing and leaves touch open, whereas the back step below
    // starts the block even on an empty stack.
    gc()->RestartGamePlay();
    EXPECT_TRUE(touchOpen());
    gc()->goWindowStackBack();
    EXPECT_FALSE(touchOpen());
    host.advance(0.55f);
    EXPECT_TRUE(touchOpen());
}

TEST_F(GameControllerTest, PopLogsAtErrorLevelAndLeavesTheWindowToTheCaller) {
    engine::Ref<engine::GameObject> w = spawn("Plain");
    // Popping hands the window back without destroying it, so the object is still there after the
    // next frame.
    EXPECT_EQ(gc()->PopWindow(), w.get());
    host.step();
    EXPECT_TRUE(w);
    EXPECT_TRUE(host.logs().contains("Plain  pop"));
}

// A window that goes at once is still named in the pop line, as one that slides out is.
TEST_F(GameControllerTest, ThePopLineNamesTheWindowAlsoWhenTheStepDestroysIt) {
    struct Case {
        const char* window;
        void (GameController::*step)();
    } cases[] = {
        {"Plain", &GameController::goWindowStackBack},
        {"SlideA", &GameController::goWindowStackBack},
        {"GameOver", &GameController::RestartGamePlay},
    };
    // Covers a window destroyed at once, one that slides out, and the restart path. The name has
    // to be read before the destroy, or the line would say "(destroyed)".
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        host.logs().clear();
        spawn(c.window);
        (gc()->*c.step)();
        EXPECT_TRUE(host.logs().contains(std::string(c.window) + "  pop"));
        EXPECT_FALSE(host.logs().contains("(destroyed)  pop"));
        EXPECT_TRUE(stack().empty());
        // Lets the slide and the touch block run out before the next window is spawned.
        host.advance(0.6f);
    }
}

TEST_F(GameControllerTest, RestartDestroysOnlyAGameOverWithoutTransitionAndPopsEither) {
    engine::Ref<engine::GameObject> play = spawn("GamePlay");
    // The game-over window goes on top of the game screen without replacing it, so one restart
    // uncovers "GamePlay".
    engine::Ref<engine::GameObject> over = spawn("GameOver");
    gc()->RestartGamePlay();
    host.step();
    EXPECT_FALSE(over);
    EXPECT_EQ(stack(), Names{"GamePlay"});
    gc()->RestartGamePlay();
    host.step();
    EXPECT_TRUE(play) << "any other window is only popped";
    EXPECT_TRUE(stack().empty());
}

TEST_F(GameControllerTest, TheBackKeyOnlyShutsTouchForAMoment) {
    spawn("MainScreen");
    host.pressKey(engine::Key::Back);
    EXPECT_EQ(stack(), Names{"MainScreen"});
    EXPECT_FALSE(touchOpen());
    EXPECT_TRUE(host.logs().contains("GameController OnBackButtonPressed"));
    // This block is shorter than that of a back step: touch is open again at 0.35 s, while the
    // other still holds at 0.4 s.
    host.advance(0.35f);
    EXPECT_TRUE(touchOpen());
}

TEST_F(GameControllerTest, EveryStartCountsALaunchAndAReloadedSceneOwnsTheStack) {
    // The fixture's own scene load has already started one controller, so the count begins at 1
    // and the reload makes it 2.
    EXPECT_EQ(engine::Prefs::GetInt("LaunchCount"), 1);
    GameController* first = gc();
    host.loadScene(0);
    EXPECT_EQ(engine::Prefs::GetInt("LaunchCount"), 2);
    ASSERT_NE(gc(), nullptr);
    // The old pointer is compared but not followed, since its object went away with the first
    // scene.
    EXPECT_NE(gc(), first);
    EXPECT_NE(spawn("Plain"), nullptr);
}

}  // namespace
