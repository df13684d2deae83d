#pragma once
// The six-sided game in the app as shipped, for tests that play it: the app's scenes over an asset folder whose
// levels the test chooses, the run's services from the home scene (ads on a scripted network, analytics, a wall
// clock the test sets), and a player's drag of a piece onto a board cell.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <utility>
#include <string>

#include "app_scenes.h"
#include "engine/backend/null/null_render_binding.h"
#include "engine/backend/null/test_host.h"
#include "engine/core/clock.h"
#include "engine/storage/assets.h"
#include "engine/storage/prefs.h"
#include "engine/ui/camera.h"
#include "sdk/ads/ad_network.h"
#include "sdk/analytics/analytics.h"
#include "sdk/bridge/native_bridge.h"
#include "shell/dialog_controller.h"
#include "shell/prefs_cipher.h"
#include "sixsided/main_controller.h"
#include "sixsided/piece.h"
#include "sixsided/puzzle_state.h"
#include "sixsided/tile_region.h"

namespace HivoPuzzle::testing {

// Board (0,0),(0,1),(1,0),(1,1); pieces A (0,0)+(0,1) and B (1,0)+(1,1) of one shape, and an extra piece of that
// shape too.
inline const char* kPairsLevel =
    R"({"positions":"0,0|0,1|1,0|1,1|","pieces":"0,0-0,1-0,0|1,0-1,1-2,0|0,0-0,1-4,0-r|"})";
// Board of three cells: piece 0 covers (0,0),(0,1); piece 1 covers (1,0).
inline const char* kSmallLevel = R"({"positions":"0,0|0,1|1,0|","pieces":"0,0-0,1-0,0|1,0-3,0|"})";

class HexGameTest : public ::testing::Test {
protected:
    // levels: level number -> file text; every other level is missing.
    explicit HexGameTest(std::map<int, std::string> levels = {{1, kSmallLevel}, {2, kSmallLevel}}) {
        PrefsCipher::ForgetCachedKey();
        PuzzleState::Reset();
        sdk::Analytics::reset();
        sdk::NativeBridge::resetToDesktop();
        engine::Clock::setWallClock([this] { return now; });
        oldRoot_ = engine::assets::root();
        root_ = host.dataDir() / "assets";
        std::filesystem::create_directories(root_ / "HivoLevels");
        for (const char* dir : {"sprites", "fonts", "i18n", "sounds"})
            std::filesystem::create_directory_symlink(std::filesystem::path(QUARTET_SOURCE_ASSETS) / dir, root_ / dir);
        for (auto& [level, text] : levels)
            std::ofstream(root_ / "HivoLevels" / ("Level_" + std::to_string(level) + ".json")) << text;
        engine::assets::setRoot(root_.string());
        registerAppScenes(host.world());
        // The last interstitial a moment ago: no ad is due by the pacing rule unless a test says so.
        engine::Prefs::SetFloat("lastad", float(now));
    }
    ~HexGameTest() override {
        PuzzleState::Reset();
        engine::assets::setRoot(oldRoot_);
        engine::Clock::resetWallClock();
        sdk::Analytics::reset();
        sdk::NativeBridge::resetToDesktop();
        PrefsCipher::ForgetCachedKey();
    }

    // Home first (the run's services), then the game of that level, settled.
    void openLevel(int level) {
        host.loadScene(0);
        host.step(3);
        PuzzleState::currentLevel = level;
        host.loadScene(3);
        host.advance(0.5f);
    }

    TileRegion& region() { return *TileRegion::instance; }
    Piece& piece(int id) { return *region().pieces.at(size_t(id)); }
    engine::Vector3 cellWorld(Cell c) { return region().BoardTileAt(c)->transform()->position(); }

    // Where a drag of the piece starts (its centre tile) and ends so that its centre tile comes over the cell
    // (plus offset, in world units), the lift included.
    std::pair<engine::Vector2, engine::Vector2> dragPoints(Piece& p, Cell c, engine::Vector3 offset = {}) {
        engine::Camera* camera = engine::Camera::main();
        const engine::Vector2 from = host.screenPointOf(p.tileCenter()->gameObject());
        const engine::Vector3 press = camera->screenToWorldPoint({from.x, from.y, 0});
        float lowest = std::numeric_limits<float>::max();
        for (auto& t : p.tiles) lowest = std::min(lowest, t->transform()->position().y);
        const engine::Vector3 start = p.transform()->position();
        const float lift = press.y + Piece::kLift - lowest;
        const engine::Vector3 pointer = cellWorld(c) + offset - start + press - engine::Vector3{0, lift, 0};
        const engine::Vector3 to = camera->worldToScreenPoint(pointer);
        return {from, {to.x, to.y}};
    }
    // The player's drag of the piece onto the cell, let go at the end; steps: the moves of the drag.
    void dragTo(Piece& p, Cell c, int steps = 8, engine::Vector3 offset = {}) {
        auto [from, to] = dragPoints(p, c, offset);
        host.drag(from, to, steps);
    }
    // The drag, then time for the landing.
    void place(Piece& p, Cell c) {
        dragTo(p, c);
        host.advance(0.6f);
    }
    // Both pieces of the small level on their places.
    void solveSmall() {
        place(piece(0), {0, 0});
        place(piece(1), {1, 0});
    }
    // The third completion, whose interstitial does not close by itself; false when none was shown.
    bool endWithAnInterstitialLeftOpen() {
        engine::Prefs::SetInt("levelHivoPlayCount", 2);
        network.showScript.closeAfterFrames = sdk::AdNetwork::kManual;
        openLevel(1);
        solveSmall();
        host.advance(1.2f);
        return network.counts(sdk::AdFormat::Interstitial).shows == 1;
    }
    bool dialogShowing(DialogType id) { return DialogController::IsDialogShowing(id); }

    double now = 1700000000.0;
    engine::TestHost host;
    engine::NullRenderBinding render{host.world(), {720, 1280, 160, {}}};
    sdk::AdNetwork network;
    sdk::AdNetwork::Scope scope{network};
    sdk::AnalyticsRecorder analytics;
    std::filesystem::path root_;
    std::string oldRoot_;
};

}  // namespace HivoPuzzle::testing
