#pragma once
// The falling-bricks game scene as the program builds it, headless, with the shipped assets and the recording
// audio device; helpers to lay out a field and to read what the player sees and hears.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/audio/audio_service.h"
#include "engine/audio/recording_audio_device.h"
#include "engine/backend/null/test_host.h"
#include "engine/math/random.h"
#include "engine/storage/assets.h"
#include "fallingbricks/brick.h"
#include "fallingbricks/drobix_scenes.h"
#include "fallingbricks/game_pause.h"
#include "fallingbricks/game_scene.h"
#include "fallingbricks/home_controller.h"
#include "fallingbricks/main_controller.h"
#include "shell/prefs_cipher.h"

namespace bricks_test {

using Drobix::Brick;
using Drobix::MainController;
using Cell = Drobix::Rules::Cell;

class GameTest : public ::testing::Test {
protected:
    GameTest() {
        PrefsCipher::ForgetCachedKey();
        oldRoot_ = engine::assets::root();
        engine::assets::setRoot(QUARTET_SOURCE_ASSETS);
        engine::Random::shared().setSeed(1234);
        Drobix::RegisterGameScene(host.world());
        Drobix::RegisterHomeScene(host.world());
        Drobix::GamePause::RegisterTemplates(host.world());
        host.registerScene(0, "Home", [](engine::World&) {});
    }
    ~GameTest() override {
        engine::assets::setRoot(oldRoot_);
        PrefsCipher::ForgetCachedKey();
    }

    void start() {
        host.loadScene(Drobix::Scenes::kGame);
        host.step();
        ASSERT_NE(mc(), nullptr);
    }
    MainController* mc() { return MainController::instance.get(); }
    Brick* current() { return mc()->currentBrick.get(); }
    engine::RecordingAudioDevice& audio() { return *engine::recordedAudio(host.world()); }
    int played(const char* clip) { return audio().playCount(clip); }

    // Replaces the brick under control with one of that type at the pivot.
    Brick* control(int type, Cell at) {
        if (Brick* b = current()) {
            mc()->currentBrick = nullptr;
            mc()->RemoveBrick(b);
        }
        Brick* b = mc()->SpawnABrick(type, at.x, at.y, true);
        host.step();
        return b;
    }
    // Landed cells as one level-like brick (type 0 look).
    Brick* land(const std::vector<Cell>& cells) {
        Brick* b = mc()->SpawnStaticBrick(cells, 0);
        return b;
    }
    // Every column of the row but the ones given.
    static std::vector<Cell> rowBut(int y, std::vector<int> gaps) {
        std::vector<Cell> out;
        for (int x = 0; x < Drobix::Rules::NUM_COL; ++x)
            if (std::find(gaps.begin(), gaps.end(), x) == gaps.end()) out.push_back({x, y});
        return out;
    }
    // Every cell on the field, sorted.
    std::vector<std::pair<int, int>> fieldCells() {
        std::vector<std::pair<int, int>> out;
        for (auto& ref : mc()->staticBricks)
            if (Brick* b = ref.get())
                for (Cell c : b->Offsets()) out.push_back({b->brickPos.x + c.x, b->brickPos.y + c.y});
        std::sort(out.begin(), out.end());
        return out;
    }
    // Steps until the predicate holds or the seconds run out; whether it held.
    template <class P>
    bool stepUntil(P&& pred, float seconds = 10) {
        for (int i = 0; i < int(seconds * 60); ++i) {
            if (pred()) return true;
            host.step();
        }
        return pred();
    }

    engine::TestHost host;

private:
    std::filesystem::path oldRoot_;
};

}  // namespace bricks_test
