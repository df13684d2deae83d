// Random taps, drags and keys through every scene of the app: nothing may crash, leak or stop the
// frame loop. The sanitizer build in CI is what gives this test its teeth.
// CI runs a short fixed run; by hand, QUARTET_MONKEY_SEED and QUARTET_MONKEY_EVENTS (events per scene or round)
// choose another, of any length. The seed is printed first and again with every failure, to replay it.
#include <gtest/gtest.h>

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "app_scenes.h"
#include "engine/backend/null/null_render_binding.h"
#include "engine/backend/null/test_host.h"
#include "engine/core/world.h"
#include "engine/math/random.h"
#include "engine/storage/assets.h"
#include "shell/secure_prefs.h"
#include "sixsided/level_state_prefs.h"
#include "sixsided/puzzle_state.h"
#include "slidingball/board.h"
#include "slidingball/level_check.h"

namespace {

constexpr int kMaxSceneIndex = 16;

// A whole number from the environment, or the default when unset (a value that is not one fails the test).
unsigned long fromEnvironment(const char* name, unsigned long def) {
    const char* v = std::getenv(name);
    if (!v || !*v) return def;
    unsigned long n = 0;
    auto r = std::from_chars(v, v + std::strlen(v), n);
    if (r.ec != std::errc() || *r.ptr) {
        ADD_FAILURE() << name << " wants a whole number, got '" << v << "'";
        return def;
    }
    return n;
}

struct MonkeyRun {
    std::uint32_t seed;
    int events;
    MonkeyRun(std::uint32_t defaultSeed, int defaultEvents)
        : seed(std::uint32_t(fromEnvironment("QUARTET_MONKEY_SEED", defaultSeed))),
          events(int(fromEnvironment("QUARTET_MONKEY_EVENTS", unsigned(defaultEvents)))) {
        // Printed before anything runs, so that even a crash leaves it in the log.
        std::printf("monkey: QUARTET_MONKEY_SEED=%u QUARTET_MONKEY_EVENTS=%d\n", seed, events);
        std::fflush(stdout);
    }
    std::string replay() const {
        return "replay with QUARTET_MONKEY_SEED=" + std::to_string(seed) +
               " QUARTET_MONKEY_EVENTS=" + std::to_string(events);
    }
};

void playRandomly(engine::TestHost& host, engine::Random& rng, int events) {
    auto point = [&] { return engine::Vector2{rng.range(0.f, 720.f), rng.range(0.f, 1280.f)}; };
    for (int i = 0; i < events; ++i) {
        switch (rng.range(0, 10)) {
            case 0: case 1: case 2: case 3: host.tap(point()); break;
            case 4: case 5: host.drag(point(), point(), rng.range(1, 12)); break;
            case 6: host.pressKey(engine::Key::Back); break;
            case 7: host.pressKey(engine::Key(rng.range(1, int(engine::Key::Count)))); break;
            case 8: host.typeText("7a"); break;
            default: host.step(rng.range(1, 30)); break;
        }
    }
}

}  // namespace

TEST(Monkey, RandomPlayThroughEverySceneKeepsTheAppRunning) {
    const MonkeyRun run(20261230, 1500);
    SCOPED_TRACE(run.replay());
    engine::TestHost host;
    registerAppScenes(host.world());
    engine::Random rng(run.seed);
    int played = 0;
    for (int scene = 0; scene <= kMaxSceneIndex; ++scene) {
        if (!host.world().scenes().find(scene)) continue;
        host.loadScene(scene);
        playRandomly(host, rng, run.events);
        ++played;
        // A scene may leave for another by itself; the loop must still run.
        auto frame = engine::Time::frameCount();
        host.step(5);
        EXPECT_EQ(engine::Time::frameCount(), frame + 5) << "scene " << scene;
    }
    EXPECT_GT(played, 0);
}

// The falling-bricks game with its own keys held, released and pressed among random taps on its controls, for
// long enough that games end and restart.
TEST(Monkey, TheFallingBricksGameWithItsKeys) {
    const MonkeyRun run(1230, 2500);
    SCOPED_TRACE(run.replay());
    engine::TestHost host;
    registerAppScenes(host.world());
    engine::Random rng(run.seed);
    const engine::Key keys[] = {engine::Key::Left, engine::Key::Right, engine::Key::Down, engine::Key::Up,
                                engine::Key::A,    engine::Key::D,     engine::Key::S,    engine::Key::W,
                                engine::Key::Space};
    for (int round = 0; round < 3; ++round) {
        // The middle round is a challenge level.
        SecurePrefs::SetInt("game_mode", round == 1 ? 1 : 0);
        host.loadScene(1);
        for (int i = 0; i < run.events; ++i) {
            const engine::Key k = keys[rng.range(0, int(std::size(keys)))];
            switch (rng.range(0, 8)) {
                case 0: host.holdKey(k); break;
                case 1: host.releaseKey(k); break;
                case 2: case 3: host.pressKey(k); break;
                case 4: host.tap({rng.range(0.f, 720.f), rng.range(0.f, 260.f)}); break;  // the controls
                case 5: host.tap({rng.range(0.f, 720.f), rng.range(0.f, 1280.f)}); break;
                case 6: if (rng.range(0, 20) == 0) host.pressKey(engine::Key::Back); break;
                default: host.step(rng.range(1, 40)); break;
            }
        }
        auto frame = engine::Time::frameCount();
        host.step(5);
        EXPECT_EQ(engine::Time::frameCount(), frame + 5) << "round " << round;
    }
}

// The six-sided game with its shipped levels and every level open: the selection, then levels of each size,
// with drags aimed from the tray up to the board as often as anywhere.
TEST(Monkey, TheSixSidedSelectionAndLevels) {
    const MonkeyRun run(1231, 1500);
    SCOPED_TRACE(run.replay());
    const std::string oldRoot = engine::assets::root().string();
    engine::assets::setRoot(QUARTET_SOURCE_ASSETS);
    engine::TestHost host;
    engine::NullRenderBinding render{host.world(), {720, 1280, 160, {}}};
    registerAppScenes(host.world());
    SecurePrefs::SetInt("unlocked_level_world_1", 251);
    engine::Random rng(run.seed);
    host.loadScene(2);
    playRandomly(host, rng, run.events);
    for (int level : {1, 37, 120, 249, 250}) {
        HivoPuzzle::PuzzleState::currentLevel = level;
        host.loadScene(3);
        host.step(3);
        for (int i = 0; i < run.events / 3; ++i) {
            // Screen points have y up: the tray is low, the board above it.
            const engine::Vector2 tray{rng.range(60.f, 660.f), rng.range(120.f, 420.f)};
            const engine::Vector2 board{rng.range(60.f, 660.f), rng.range(600.f, 1100.f)};
            host.drag(tray, board, rng.range(1, 10));
            if (rng.range(0, 4) == 0) host.step(rng.range(1, 40));
        }
        playRandomly(host, rng, run.events / 3);
        const auto frame = engine::Time::frameCount();
        host.step(5);
        EXPECT_EQ(engine::Time::frameCount(), frame + 5) << "level " << level;
    }
    // The aimed drags placed pieces: the moves counters hold more than the screens' starts.
    int moves = 0;
    for (int level : {1, 37, 120, 249, 250}) moves += HivoPuzzle::LevelStatePrefs::GetPlayCount(1, level);
    EXPECT_GT(moves, 10);
    HivoPuzzle::PuzzleState::Reset();
    engine::assets::setRoot(oldRoot);
}

// The sliding-tile game with progress: the level list, then levels played at random, some of them solved on the
// way so the ball runs and the win dialog, the pause and the hint dialogs take random taps too.
TEST(Monkey, RandomPlayThroughTheSlidingTileGameKeepsItRunning) {
    const MonkeyRun run(20261231, 1500);
    SCOPED_TRACE(run.replay());
    const auto oldRoot = engine::assets::root();
    engine::assets::setRoot(QUARTET_SOURCE_ASSETS);
    {
        engine::TestHost host;
        engine::NullRenderBinding render{host.world(), {720, 1280, 320, {}}};
        registerAppScenes(host.world());
        host.settings().setInt("unlocked_level_Classic_0", 30);
        engine::Random rng(run.seed);
        host.loadScene(4);
        playRandomly(host, rng, run.events);
        for (int round = 0; round < 8; ++round) {
            host.settings().setInt("currentLevel", rng.range(0, 30));
            host.loadScene(5);
            host.step(3);
            if (round % 2 == 0)
                if (RilvoBall::Board* board = RilvoBall::Board::instance.get())
                    for (const auto& m : RilvoBall::SolveLevel(board->level, false).solution)
                        if (RilvoBall::Tile* t = board->TileAt(m.from)) board->OnMoveTileComplete(t, m.to);
            playRandomly(host, rng, run.events);
            auto frame = engine::Time::frameCount();
            host.step(5);
            EXPECT_EQ(engine::Time::frameCount(), frame + 5) << "round " << round;
        }
    }
    engine::assets::setRoot(oldRoot);
}
