// The six-sided game's screens drawn by the SDL software renderer on the dummy video driver, at a phone, a
// squarer and a landscape window: level selection, a level mid-play with a piece lifted over the board, a hint,
// and the complete dialog; and the frames of a held piece, redrawn where they changed. Set QUARTET_SHOT_DIR to
// keep the pictures.
#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app_scenes.h"
#include "engine/backend/null/storage_binding.h"
#include "engine/backend/sdl/sdl_host.h"
#include "engine/backend/sdl/sdl_runner.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/input/pointer_event_data.h"
#include "engine/render/input_sink.h"
#include "engine/render/platform_event.h"
#include "engine/storage/settings_store.h"
#include "engine/ui/camera.h"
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

// Draws the game's scenes through the SDL host and judges the pixels. A parameterised test builds
// one screen per case, lets a Director component play the moves on its eighth update, and reads
// the picture the run leaves. A second test sends pointer events through the platform input path
// and compares partial redraws with whole ones. Both use a fixture that resets PuzzleState and the
// cached prefs key before and after, since that state is shared between tests.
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
    // liftOffset is read after the press and taken off the target, so that pointer plus lift comes
    // over the cell. With off {0.12, 0.1, 0} the centre tile hangs that far beside it.
    const engine::Vector3 target = region.BoardTileAt(c)->transform()->position() + off - p.liftOffset;
    e.worldPosition = {target.x, target.y};
    p.OnDrag(e);
    if (release) p.OnEndDrag(e);
}

// Plays the moves from inside the frame loop, because the run gives the test no control between
// its frames.
class Director : public engine::Component {
public:
    Moment moment = Moment::MidPlay;
    int frames = 0;
    void Update() override {
        // The counter equals 8 on one update, so the moves are played once; a scene without a
        // board region is left alone.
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
                // Every drop is made within this one update, with no frames between them for a
                // landing. Empty slots and extra pieces are skipped, as the board is full without
                // them.
                for (auto& p : pieces)
                    if (p && !p->isExtra) dragOnto(*p, p->center, true);
                break;
            case Moment::Selection:
                break;
        }
    }
};

class HexShotTest : public shots::ShotTest {
protected:
    void SetUp() override {
        // The base is set up first here and torn down last below, so both resets run while its
        // state is in place.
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

class HexGameShot : public HexShotTest, public ::testing::WithParamInterface<ShotCase> {};

TEST_P(HexGameShot, DrawsTheScreenFinished) {
    const ShotCase& k = GetParam();
    // Captures from before the world exists, so messages from building the scene and from drawing
    // it both reach the checks at the end.
    engine::LogCapture logs;
    engine::World world;
    registerAppScenes(world);
    // Set before the run, because the scene is built inside it: level 12 for the complete screen,
    // 40 for the others.
    PuzzleState::currentLevel = k.moment == Moment::Complete ? 12 : 40;
    // A scene of the test's own, added beside the app's, lets the lambda pick the screen and add
    // the Director.
    constexpr int kShotScene = 20;
    world.scenes().add(kShotScene, "HexShot", [&](engine::World& w) {
        if (k.moment == Moment::Selection) {
            // Stored before the screen is built, so that the selection is drawn with this
            // progress; it returns early and gets no Director.
            SecurePrefs::SetInt("unlocked_level_world_1", 23);
            BuildLevelSelectScene(w);
            return;
        }
        BuildGameScene(w);
        w.createObject("Director")->addComponent<Director>()->moment = k.moment;
    });
    // The complete dialog opens only after the last landing and the board's fade, so that case
    // runs for 170 instead of 60.
    ASSERT_EQ(engine::runWindowed(world, window(k.width, k.height, k.moment == Moment::Complete ? 170 : 60), kShotScene),
              0);
    keep(std::string("hex_") + k.name + ".png");
    shots::Shot s = shots::readShot(shot(), 2);
    EXPECT_EQ(s.width, k.width);
    // More than 40 colours rules out a blank or flat frame. The log checks below cover what a
    // colour count would miss, a picture replaced by a placeholder.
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

// Reads the whole render target as tightly packed RGB, three bytes a pixel: 450x800 gives
// 1,080,000 bytes. The null rect means the full output, so w and h must be its size or the buffer
// would not match.
std::vector<Uint8> backBuffer(engine::SdlHost& host, int w, int h) {
    std::vector<Uint8> out(size_t(w) * size_t(h) * 3);
    SDL_RenderReadPixels(host.renderer().handle(), nullptr, SDL_PIXELFORMAT_RGB24, out.data(), w * 3);
    return out;
}

// While a piece is held and moved by fractions of a pixel, the software renderer redraws only what changed; every
// frame must show what a whole redraw of it shows, with no seam where a redrawn rect ends.
TEST_F(HexShotTest, AHeldPieceMovedByFractionsRedrawsAsAWholeFrameWould) {
    using engine::PlatformEvent;
    using engine::Vector2;
    for (auto [width, height] : {std::pair{450, 800}, std::pair{1000, 700}}) {
        engine::World world;
        // The world is made by hand here, so it is also made current by hand, and cleared again at
        // the end of the round.
        engine::World::setCurrent(&world);
        // Each window size gets its own settings file, such as settings_450, so the second round
        // does not start from what the first one stored.
        engine::SettingsStore store(dir / ("settings_" + std::to_string(width)));
        engine::StorageBinding binding(world, store);
        registerAppScenes(world);
        engine::SdlHostOptions o = window(width, height, 0);
        auto host = std::make_unique<engine::SdlHost>(o);
        host->attach(world);
        PuzzleState::currentLevel = 40;
        world.loadScene(3);
        for (int i = 0; i < 40; ++i) host->step(1.f / 60);
        ASSERT_NE(TileRegion::instance, nullptr);
        // Each event is followed by one step, so the back buffer read afterwards shows the frame
        // with that event in it.
        auto pointer = [&](PlatformEvent::Type t, Vector2 at, bool down) {
            world.service<engine::InputSink>()->onPlatformEvent(PlatformEvent::pointer(t, at, down));
            host->step(1.f / 60);
        };
        // Fractional steps put the piece at a new sub-pixel offset each time: eight moves of the
        // first shift it by (2.96, -29.68) pixels in all.
        const Vector2 steps[] = {{0.37f, -3.71f}, {-2.3f, -0.6f}};
        for (int k = 0; k < 2; ++k) {
            Piece& piece = *TileRegion::instance->pieces.at(size_t(k));
            Vector2 at = engine::Camera::main()->worldToWindow(piece.tileCenter()->transform()->position().xy());
            pointer(PlatformEvent::Type::PointerDown, at, true);
            ASSERT_EQ(piece.status, PieceStatus::Dragging);
            for (int i = 0; i < 8; ++i) {
                at = at + steps[k];
                pointer(PlatformEvent::Type::PointerMove, at, true);
                // Less than half the window, 180,000 pixels at 450x800, may be redrawn. Without
                // this a renderer that always redrew everything would pass the comparison
                // trivially.
                ASSERT_LT(host->renderer().pixelsRedrawn(), std::int64_t(width) * height / 2);
                // This copy must be taken before the screenshot, which overwrites the back buffer.
                const auto shown = backBuffer(*host, width, height);
                // The screenshot draws the last frame whole into the back buffer.
                ASSERT_TRUE(host->renderer().screenshot((dir / "whole.png").string()));
                const auto whole = backBuffer(*host, width, height);
                size_t differ = 0;
                // Counts differing bytes, not pixels, so one wrong pixel can add up to three.
                for (size_t b = 0; b < whole.size(); ++b) differ += whole[b] != shown[b];
                EXPECT_EQ(differ, 0u) << width << "x" << height << ", piece " << k << ", move " << i;
            }
            pointer(PlatformEvent::Type::PointerUp, at, false);
            // Half a second for the released piece to come to rest before the next one is pressed.
            for (int i = 0; i < 30; ++i) host->step(1.f / 60);
        }
        // The host lets go of the world before the world shuts down, and the current pointer is
        // cleared before the local world goes out of scope, so it is never left dangling between
        // rounds.
        host->detach();
        world.shutdown();
        host.reset();
        engine::World::setCurrent(nullptr);
    }
}

}  // namespace
}  // namespace HivoPuzzle
