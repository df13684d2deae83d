#pragma once
// The home scene as the in-game menu and the quit windows see it: the ads and analytics helpers over a scripted
// ad network, the touch gate, the saved block games, the window stack under a canvas, and stand-in home and
// game screens (each game screen with its "btn-menu" and the real menu built on it).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "blockpuzzle/game_data_manager.h"
#include "blockpuzzle/game_play.h"
#include "blockpuzzle/input_manager.h"
#include "engine/backend/null/test_host.h"
#include "engine/core/clock.h"
#include "engine/input/event_system.h"
#include "engine/storage/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_builder.h"
#include "sdk/ads/ad_network.h"
#include "sdk/analytics/analytics.h"
#include "services/ad_helper.h"
#include "services/analytics_helper.h"
#include "shell/game_controller.h"
#include "shell/panel_screens.h"
#include "shell/settings.h"
#include "shell/window_transition.h"

namespace panel_test {

using Names = std::vector<std::string>;

class PanelTest : public ::testing::Test {
protected:
    PanelTest() {
        sdk::Analytics::reset();
        engine::Clock::setWallClock([this] { return now; });
        InputManager::isTouchAvailable = true;
        GamePlay::GamePlayMode = GamePlayModeType::classic;
        auto& t = host.world().templates();
        t.add("UIScreens/MainScreen", [](engine::World&) {
            return engine::ui::node(nullptr, "MainScreen").stretch().fill(engine::Color::hex("#20263a")).go();
        });
        for (const char* n : {"GamePlay", "GamePlay_hivo"})
            t.add(std::string("UIScreens/") + n, [this, n](engine::World&) { return gameScreen(n); });
        registerPanelScreens(host.world());
        host.registerScene(0, "Home", [](engine::World& w) {
            engine::GameObject* services = w.createObject("Services");
            services->addComponent<Tavik::AdHelper>();
            services->addComponent<Tavik::AnalyticsHelper>();
            w.createObject("InputManager")->addComponent<InputManager>();
            w.createObject("GameDataManager")->addComponent<GameDataManager>();
            auto canvas = engine::ui::canvas(w, "UICanvas");
            w.createObject("GameController")->addComponent<GameController>()->UICanvas = canvas.go();
        });
    }
    ~PanelTest() override {
        engine::Clock::resetWallClock();
        sdk::Analytics::reset();
        GamePlay::GamePlayMode = GamePlayModeType::classic;
    }

    // The scene with an interstitial loaded (unless the network is told otherwise first).
    void start() {
        host.loadScene(0);
        ads().LoadInterstitial();
        host.step();
    }

    // A stand-in game screen: a board colour, a top bar with the menu button, the menu over it; with
    // gameScreenSlides it leaves the stack through a transition, else it is destroyed at once.
    engine::GameObject* gameScreen(const std::string& name) {
        auto root = engine::ui::node(nullptr, name).stretch();
        auto back = engine::ui::node(root, "Board").stretch().fill(engine::Color::hex("#263047"));
        if (gameScreenSlides) {
            auto* t = root.add<WindowTransition>();
            t->BackLay = back.image();
        }
        auto bar = engine::ui::node(root, "TopBar").stretchX(1, 120).pivot({0.5f, 1});
        engine::ui::node(bar, "btn-menu").anchor({1, 0.5f}).pos(-70, 0).size(96, 96).image("shell/settings")
            .add<engine::Button>();
        buildGameSettingsPanel(root);
        return root.go();
    }

    GameController* gc() { return GameController::instance.get(); }
    Tavik::AdHelper& ads() { return *Tavik::AdHelper::instance; }
    Names stack() {
        Names out;
        for (auto& w : gc()->WindowStack) out.push_back(w ? w->name() : "(gone)");
        return out;
    }
    engine::GameObject* openGame(const std::string& name = "GamePlay") {
        engine::GameObject* g = gc()->SpawnUIScreen(name, true);
        host.advance(0.6f);
        return g;
    }
    // The menu of the game screen on the stack's bottom.
    Settings* menu() {
        engine::GameObject* g = gc()->WindowStack.empty() ? nullptr : gc()->WindowStack.front().get();
        engine::GameObject* p = g ? g->find(Settings::kWindowName) : nullptr;
        return p ? p->getComponent<Settings>() : nullptr;
    }
    std::string menuPath(const std::string& screen = "GamePlay") {
        return "UICanvas/" + screen + "/" + Settings::kWindowName;
    }
    // Taps a button of the open menu's card.
    bool tapMenuButton(const std::string& button, const std::string& screen = "GamePlay") {
        return host.tap(menuPath(screen) + "/Content/Card/SettingsPanel/" + button);
    }
    // Opens the menu with the screen's button and lets the gate and the animation settle.
    void openMenu(const std::string& screen = "GamePlay") {
        ASSERT_TRUE(host.tap("UICanvas/" + screen + "/TopBar/btn-menu"));
        host.advance(0.8f);
    }
    int count(const char* name) const { return analytics.count(name); }

    bool gameScreenSlides = false;
    double now = 1700000000.0;  // a multiple of 128, so "lastad" holds it exactly
    engine::TestHost host;
    sdk::AdNetwork network;
    sdk::AdNetwork::Scope scope{network};
    sdk::AnalyticsRecorder analytics;
};

}  // namespace panel_test
