// The six-sided game's screens drawn by the SDL software renderer on the dummy video driver, at a phone, a
// squarer and a landscape window: level selection, a level mid-play with a piece lifted over the board, a hint,
// and the complete dialog. Set QUARTET_SHOT_DIR to keep the pictures.
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

#include "app_scenes.h"
#include "engine/backend/sdl/sdl_runner.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/input/pointer_event_data.h"
#include "shell/prefs_cipher.h"
#include "shell/secure_prefs.h"
#include "sixsided/game_scene.h"
#include "sixsided/level_select_scene.h"
#include "sixsided/piece.h"
#include "sixsided/puzzle_state.h"
#include "sixsided/tile_region.h"
#include "png_shot.h"

namespace HivoPuzzle {
namespace {

enum class Moment { Selection, MidPlay, Hint, Complete };

struct ShotCase {
    const char* name;
    Moment moment;
    int width, height;
};

// Plays the level as a drag would: press on the centre tile, move so the centre tile is over the cell, release
// (or keep holding).
void dragOnto(Piece& p, Cell c, bool release, engine::Vector3 off = {}) {
    TileRegion& region = *TileRegion::instance;
    engine::PointerEventData e;
    const engine::Vector3 start = p.transform()->position();
    e.pressWorldPosition = {start.x, start.y};
    p.OnPointerDown(e);
    const engine::Vector3 target = region.BoardTileAt(c)->transform()->position() + off - p.liftOffset;
    e.worldPosition = {target.x, target.y};
    p.OnDrag(e);
    if (release) p.OnEndDrag(e);
}

class Director : public engine::Component {
public:
    Moment moment = Moment::MidPlay;
    int frames = 0;
    void Update() override {
        if (++frames != 8 || !TileRegion::instance) return;
        TileRegion& region = *TileRegion::instance;
        auto& pieces = region.pieces;
        switch (moment) {
            case Moment::MidPlay:
                dragOnto(*pieces[0], pieces[0]->center, true);
                dragOnto(*pieces[1], pieces[1]->center, true);
                // Held a little off its cells: lifted, full size, the highlight under it.
                dragOnto(*pieces[2], pieces[2]->center, false, {0.12f, 0.1f, 0});
                break;
            case Moment::Hint:
                dragOnto(*pieces[0], pieces[0]->center, true);
                region.ShowHint();
                break;
            case Moment::Complete:
                for (auto& p : pieces)
                    if (p && !p->isExtra) dragOnto(*p, p->center, true);
                break;
            case Moment::Selection:
                break;
        }
    }
};

class HexGameShot : public shots::ShotTest, public ::testing::WithParamInterface<ShotCase> {
protected:
    void SetUp() override {
        shots::ShotTest::SetUp();
        PrefsCipher::ForgetCachedKey();
        PuzzleState::Reset();
    }
    void TearDown() override {
        PuzzleState::Reset();
        PrefsCipher::ForgetCachedKey();
        shots::ShotTest::TearDown();
    }
};

TEST_P(HexGameShot, DrawsTheScreenFinished) {
    const ShotCase& k = GetParam();
    engine::LogCapture logs;
    engine::World world;
    registerAppScenes(world);
    PuzzleState::currentLevel = k.moment == Moment::Complete ? 12 : 40;
    constexpr int kShotScene = 20;
    world.scenes().add(kShotScene, "HexShot", [&](engine::World& w) {
        if (k.moment == Moment::Selection) {
            SecurePrefs::SetInt("unlocked_level_world_1", 23);
            BuildLevelSelectScene(w);
            return;
        }
        BuildGameScene(w);
        w.createObject("Director")->addComponent<Director>()->moment = k.moment;
    });
    ASSERT_EQ(engine::runWindowed(world, window(k.width, k.height, k.moment == Moment::Complete ? 170 : 60), kShotScene),
              0);
    keep(std::string("hex_") + k.name + ".png");
    shots::Shot s = shots::readShot(shot(), 2);
    EXPECT_EQ(s.width, k.width);
    EXPECT_GT(s.distinctColours, 40);
    EXPECT_EQ(s.magenta, 0);
    EXPECT_FALSE(logs.contains("using a placeholder"));
    EXPECT_FALSE(logs.contains("is missing"));
}

INSTANTIATE_TEST_SUITE_P(
    Screens, HexGameShot,
    ::testing::Values(ShotCase{"selection_phone", Moment::Selection, 450, 800},
                      ShotCase{"selection_square", Moment::Selection, 720, 900},
                      ShotCase{"selection_landscape", Moment::Selection, 1000, 700},
                      ShotCase{"midplay_phone", Moment::MidPlay, 450, 800},
                      ShotCase{"midplay_square", Moment::MidPlay, 720, 900},
                      ShotCase{"midplay_landscape", Moment::MidPlay, 1000, 700},
                      ShotCase{"hint_phone", Moment::Hint, 450, 800},
                      ShotCase{"hint_square", Moment::Hint, 720, 900},
                      ShotCase{"hint_landscape", Moment::Hint, 1000, 700},
                      ShotCase{"complete_phone", Moment::Complete, 450, 800},
                      ShotCase{"complete_square", Moment::Complete, 720, 900},
                      ShotCase{"complete_landscape", Moment::Complete, 1000, 700}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace HivoPuzzle
