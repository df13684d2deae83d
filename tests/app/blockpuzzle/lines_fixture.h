/*
 * The fixture constructor sets the shared state, registers the screens and loads the home scene.
 * open() then writes a StoredGame through the data manager, saves it, spawns the screen of its
 * mode and keeps it in screen. The board, slot, drop and debris helpers work through that handle,
 * so open() must come first. Results are read back from the board, the banner, the recorded audio
 * and the window stack.
 */
#pragma once
// A block-puzzle game as the home scene runs it: the window stack on a camera canvas, the saved games, the
// touch gate, the home audio, the ad and analytics helpers on a scripted ad network, the game screens and the
// game-over window. A test stores a game of a mode, opens its screen and drops tray shapes with the pointer.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "blockpuzzle/block.h"
#include "blockpuzzle/block_manager.h"
#include "blockpuzzle/game_data_manager.h"
#include "blockpuzzle/game_over_screen.h"
#include "blockpuzzle/game_play.h"
#include "blockpuzzle/game_play_screens.h"
#include "blockpuzzle/input_manager.h"
#include "engine/audio/audio_service.h"
#include "engine/audio/recording_audio_device.h"
#include "engine/backend/null/null_render_binding.h"
#include "engine/backend/null/test_host.h"
#include "engine/core/clock.h"
#include "engine/core/world.h"
#include "engine/math/random.h"
#include "engine/ui/camera.h"
#include "engine/ui/ui_builder.h"
#include "sdk/ads/ad_network.h"
#include "sdk/analytics/analytics.h"
#include "services/ad_helper.h"
#include "services/analytics_helper.h"
#include "services/scene_audio.h"
#include "shell/game_controller.h"

namespace lines_test {

using Cell = std::pair<int, int>;
using Cells = std::set<Cell>;

inline Cells rowOf(int r, int side = 10) {
    Cells s;
    for (int c = 0; c < side; ++c) s.insert({r, c});
    return s;
}
inline Cells columnOf(int c, int side = 10) {
    Cells s;
    for (int r = 0; r < side; ++r) s.insert({r, c});
    return s;
}
// Both operands are plain std types, so argument lookup does not find this operator. Code outside
// lines_test has to bring it in with a using declaration or directive.
inline Cells operator+(Cells a, const Cells& b) {
    a.insert(b.begin(), b.end());
    return a;
}
// Cells of b that are not in a are ignored, since erasing an absent key does nothing.
inline Cells operator-(Cells a, const Cells& b) {
    for (const Cell& c : b) a.erase(c);
    return a;
}

// A game stored for a mode: filled cells, the names of the three tray shapes ("" for an empty slot), scores.
struct StoredGame {
    GamePlayModeType mode = GamePlayModeType::classic;
    Cells filled;
    // open() reads entries 0 to 2 without a check, so a test that replaces the tray must still
    // give three names.
    std::vector<std::string> tray{"", "", ""};
    int score = 0;
    int best = 0;
};

// Member order matters: render is built from the world of host and scope from network, so each
// comes after what it uses and is destroyed before it.
class LinesGame : public ::testing::Test {
protected:
    LinesGame() {
        sdk::Analytics::reset();
        // The clock reads the now member at each call, so a test moves time by changing it. The
        // lambda holds this, which is why the destructor must reset the clock before the fixture
        // is gone.
        engine::Clock::setWallClock([this] { return now; });
        // A fixed seed makes whatever is drawn from the shared generator the same on every run.
        engine::Random::shared().setSeed(21);
        InputManager::isTouchAvailable = true;
        GamePlay::GamePlayMode = GamePlayModeType::classic;
        // Set before the scene loads, so the ad helper in it finds ads off from its start.
        network.mode = sdk::AdsMode::Off;
        registerBlockPuzzleScreens(host.world());
        GameOverScreen::Register(host.world());
        host.world().templates().add("UIScreens/MainScreen",
                                     [](engine::World&) { return engine::ui::node(nullptr, "MainScreen").stretch().go(); });
        host.registerScene(0, "Home", [](engine::World& w) {
            w.createObject("InputManager")->addComponent<InputManager>();
            w.createObject("GameData")->addComponent<GameDataManager>();
            engine::GameObject* services = w.createObject("Services");
            services->addComponent<Tavik::AdHelper>();
            services->addComponent<Tavik::AnalyticsHelper>();
            buildHomeAudio(w);
            engine::Camera* cam = engine::ui::mainCamera(w, engine::Color::hex("#1b2033"));
            auto canvas = engine::ui::canvas(w, "UICanvas", cam);
            w.createObject("GameController")->addComponent<GameController>()->UICanvas = canvas.go();
        });
        host.loadScene(0);
    }
    ~LinesGame() override {
        GamePlay::GamePlayMode = GamePlayModeType::classic;
        engine::Clock::resetWallClock();
        sdk::Analytics::reset();
    }

    GameController* gc() { return GameController::instance.get(); }
    GameDataManager* data() { return GameDataManager::instance.get(); }
    // Only the six-sided mode has a screen of its own; classic and plus share GamePlay and differ
    // by the static mode.
    static std::string screenName(GamePlayModeType mode) {
        return mode == GamePlayModeType::hivo ? "GamePlay_hivo" : "GamePlay";
    }

    // Stores the game in the saved document, then opens the mode's screen and lets it start.
    GamePlay* open(const StoredGame& g) {
        // The store calls below take no mode, so the static one is set before the first of them.
        GamePlay::GamePlayMode = g.mode;
        for (const Cell& c : g.filled) data()->createBlockElement(c.first, c.second);
        // The store numbers the tray slots from 1, the vector from 0.
        for (int s = 0; s < 3; ++s) data()->setCurrentModeSuggestedObject(s + 1, g.tray[static_cast<size_t>(s)]);
        data()->setCurrentScore(g.score);
        data()->setBestScore(g.best);
        data()->saveData();
        screen = gc()->SpawnUIScreen(screenName(g.mode), true);
        // A fatal assertion needs a void function, so this only records the failure. play() then
        // returns null if no screen was opened.
        EXPECT_TRUE(screen);
        host.step(2);
        return play();
    }
    GamePlay* play() { return screen ? screen->getComponent<GamePlay>() : nullptr; }
    BlockManager* board() { return play()->blockManager.get(); }
    engine::GameObject* slot(int s) { return screen->find(std::string(GamePlayScreens::kTray) + "/objcontainer_" + std::to_string(s)); }
    engine::GameObject* cellObject(int r, int c) {
        engine::Image* img = board()->imageAt(r, c);
        return img ? img->gameObject() : nullptr;
    }
    // Returns false for an empty cell and also for a position without a cell, so it cannot tell
    // the two apart.
    bool filled(int r, int c) {
        const CellSlotData* cell = board()->board().cellAt(r, c);
        return cell && cell->isFilled;
    }

    // Lifts the shape of a tray slot and lets it go with its anchor over the cell, as a player drags it.
    void drop(int s, int r, int c) {
        engine::GameObject* from = slot(s);
        ASSERT_NE(from, nullptr);
        ASSERT_GT(from->childCount(), 0) << "slot " << s << " is empty";
        engine::GameObject* target = cellObject(r, c);
        ASSERT_NE(target, nullptr) << "no cell " << r << "," << c;
        engine::Vector2 finger = host.screenPointOf(from);
        host.pointerDown(finger);
        Block* block = from->childCount() > 0 ? from->child(0)->getComponent<Block>() : nullptr;
        // Pressing may take the shape out of its slot, in which case it is reached through the
        // screen's current shape.
        if (!block) block = play()->currentShape ? play()->currentShape->gameObject()->getComponent<Block>() : nullptr;
        ASSERT_NE(block, nullptr);
        // Measured after the press, since picking the shape up may already have moved it.
        engine::Vector2 anchor = host.screenPointOf(block->ObjectDetails.ColliderObject->gameObject());
        // The finger moves by the distance between anchor and target. With the finger at (100,
        // 1100), the anchor at (100, 1000) and the target at (300, 500), it is let go at (300,
        // 600).
        engine::Vector2 to = finger + (host.screenPointOf(target) - anchor);
        for (int i = 1; i <= 6; ++i) host.pointerMove(finger + (to - finger) * (float(i) / 6.f));
        host.pointerUp(to);
    }

    // Debris pieces are the active siblings of the sample block, which is not counted itself.
    // Without a sample the result is 0.
    int debrisCount() {
        engine::GameObject* sample = play()->sampleBlock.get();
        int n = 0;
        for (int i = 0; sample && i < sample->parent()->childCount(); ++i)
            if (engine::GameObject* ch = sample->parent()->child(i); ch != sample && ch->activeSelf()) ++n;
        return n;
    }
    // The stage/line banner's text while it is shown, else "".
    std::string bannerText() {
        engine::GameObject* b = play()->popupStageScore.get();
        if (!b || !b->activeSelf()) return "";
        engine::Text* t = b->getComponentInChildren<engine::Text>(true);
        return t ? t->text() : "";
    }
    // Every banner text shown over the next seconds, in order, once each.
    std::vector<std::string> bannersDuring(float seconds) {
        std::vector<std::string> seen;
        std::string last;
        // Stepping one frame at a time keeps a short banner from being missed. A text is added
        // when it differs from the frame before, so one that vanishes and comes back is listed
        // again.
        for (float t = 0; t < seconds; t += engine::TestHost::kStep) {
            host.step();
            std::string now = bannerText();
            if (!now.empty() && now != last) seen.push_back(now);
            last = now;
        }
        return seen;
    }
    int sounds(const std::string& clip) { return engine::recordedAudio(host.world())->playCount(clip); }
    // Adds up the variants ending in _1, _2 and _3, for sounds where a test cannot know which
    // variant was played. Other endings are not counted.
    int soundsStartingWith(const std::string& prefix) {
        int n = 0;
        for (const char* c : {"_1", "_2", "_3"}) n += sounds(prefix + c);
        return n;
    }
    std::vector<std::string> stack() {
        std::vector<std::string> out;
        // A destroyed window keeps its place in the list as "(gone)", so a stale entry makes a
        // comparison fail.
        for (auto& w : gc()->WindowStack) out.push_back(w ? w->name() : "(gone)");
        return out;
    }

    double now = 1700000000.0;
    engine::TestHost host;
    engine::NullRenderBinding render{host.world(), {720, 1280, 320, {}}};
    sdk::AdNetwork network;
    sdk::AdNetwork::Scope scope{network};
    sdk::AnalyticsRecorder analytics;
    engine::Ref<engine::GameObject> screen;
};

}  // namespace lines_test
