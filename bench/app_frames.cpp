// The shipped app in a hidden window on the dummy video driver (SDL's software renderer, as on a desktop whose GL
// would rasterise in software): the first frame from nothing, a frame of the real block game screen while a shape
// is dragged, the tutorial's hand, the six-sided game while a piece is dragged, the sliding-tile game while a tile
// is dragged and slides, falling bricks while a brick falls, and the wait an idle home screen computes. One
// iteration is one frame, except for the first frame (one whole start-up each).
//
// Counters: pixels_drawn is what the frame's draws covered, and redrawn what part of the window they were
// confined to, both as multiples of the window's pixels.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include "app_scenes.h"
#include "blockpuzzle/game_play_screens.h"
#include "engine/backend/null/storage_binding.h"
#include "engine/backend/sdl/sdl_host.h"
#include "engine/core/world.h"
#include "engine/render/input_sink.h"
#include "engine/render/platform_event.h"
#include "engine/storage/assets.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/settings_store.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "sdk/desktop_stand_ins.h"
#include "engine/ui/camera.h"
#include "shell/game_controller.h"
#include "sixsided/piece.h"
#include "sixsided/puzzle_state.h"
#include "sixsided/tile_region.h"
#include "slidingball/board.h"
#include "slidingball/tile.h"

namespace fs = std::filesystem;
using namespace engine;

namespace {

constexpr int kWidth = 450, kHeight = 800;
constexpr float kStep = 1.f / 60.f;

fs::path sourceAssets() { return fs::path(__FILE__).parent_path().parent_path() / "assets"; }

// The program as main() runs it in a window, with a data folder of its own.
class App {
public:
    explicit App(bool playedBefore) {
        ::setenv("SDL_VIDEODRIVER", "dummy", 1);
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        data_ = fs::temp_directory_path() / ("quartet_bench_" + std::to_string(::getpid()) + "_" +
                                              std::to_string(serial_++));
        fs::create_directories(data_);
        setDataFolderOverride(data_);
        assets::setRoot(sourceAssets());
        World::setCurrent(&world_);
        store_ = std::make_unique<SettingsStore>(data_ / kSettingsFileName);
        if (playedBefore) {
            store_->setInt("modeLocked", 0);
            store_->setInt("Classic_playedBefore", 1);
        }
        binding_ = std::make_unique<StorageBinding>(world_, *store_);
        standIns_ = std::make_unique<sdk::DesktopStandIns>();
        registerAppScenes(world_);
        SdlHostOptions o;
        o.window.width = kWidth;
        o.window.height = kHeight;
        o.window.hidden = true;
        o.assetsDir = sourceAssets();
        o.fixedStep = true;
        host_ = std::make_unique<SdlHost>(o);
        host_->attach(world_);
        standIns_->attachWindow(world_);
        world_.loadScene(0);
    }
    ~App() {
        host_->detach();
        world_.shutdown();
        binding_.reset();
        store_.reset();
        host_.reset();
        World::setCurrent(nullptr);
        std::error_code ec;
        fs::remove_all(data_, ec);
    }

    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) host_->step(kStep);
    }
    void pointer(PlatformEvent::Type t, Vector2 at, bool down) {
        if (InputSink* sink = world_.service<InputSink>()) sink->onPlatformEvent(PlatformEvent::pointer(t, at, down));
    }
    void tap(Vector2 at) {
        pointer(PlatformEvent::Type::PointerDown, at, true);
        step();
        pointer(PlatformEvent::Type::PointerUp, at, false);
        step();
    }
    // The window pixel at the centre of a UI object.
    Vector2 windowPointOf(GameObject* go) {
        auto* rt = go ? go->getComponent<RectTransform>() : nullptr;
        Canvas* canvas = go ? go->getComponentInParent<Canvas>() : nullptr;
        if (!rt || !canvas) return {};
        auto c = rt->getWorldCorners();
        return canvas->rootCanvas()->windowMapping().apply(((c[0] + c[2]) * 0.5f).xy());
    }
    GameObject* find(const char* path) { return world_.find(path); }
    SdlHost& host() { return *host_; }
    SettingsStore& settings() { return *store_; }
    World& world() { return world_; }

    // Home, then the classic game (or, on a fresh install, the tutorial that comes first).
    void openClassic() {
        step(3);
        tap(windowPointOf(find("UICanvas/MainScreen/Menu-Endless/btn-play-classic")));
        step(90);  // the window's entrance and the tray's slide
    }

private:
    static inline int serial_ = 0;
    fs::path data_;
    World world_;
    std::unique_ptr<SettingsStore> store_;
    std::unique_ptr<StorageBinding> binding_;
    std::unique_ptr<sdk::DesktopStandIns> standIns_;
    std::unique_ptr<SdlHost> host_;
};

void reportPixels(benchmark::State& state, std::int64_t drawn, std::int64_t redrawn) {
    const double frame = double(kWidth) * kHeight * double(state.iterations());
    state.counters["pixels_drawn"] = double(drawn) / frame;
    state.counters["redrawn"] = double(redrawn) / frame;
}

// A shape of the tray lifted and moved over the board in a slow circle, one pointer move per frame (a few
// pixels each); `whole` draws every frame whole, as a renderer that cannot keep the last frame (GL) does.
void dragFrames(benchmark::State& state, bool whole) {
    App app(true);
    app.openClassic();
    GameObject* screen = GameController::instance ? GameController::instance->PeekWindow() : nullptr;
    GameObject* tray = screen ? screen->find(GamePlayScreens::kTray) : nullptr;
    if (!tray || tray->childCount() == 0) {
        state.SkipWithError("no game screen");
        return;
    }
    const Vector2 from = app.windowPointOf(tray->child(0));
    app.pointer(PlatformEvent::Type::PointerDown, from, true);
    app.step();
    const Vector2 centre{kWidth * 0.5f, kHeight * 0.45f};
    for (int i = 1; i <= 10; ++i) {
        app.pointer(PlatformEvent::Type::PointerMove, Vector2::lerp(from, centre, float(i) / 10), true);
        app.step();
    }
    std::int64_t drawn = 0, redrawn = 0, frames = 0;
    for (auto _ : state) {
        const float a = float(frames++) * 0.05f;
        app.pointer(PlatformEvent::Type::PointerMove, centre + Vector2{std::cos(a), std::sin(a)} * 120.f, true);
        if (whole) app.host().invalidate();
        app.host().step(kStep);
        drawn += app.host().renderer().pixelsDrawn();
        redrawn += app.host().renderer().pixelsRedrawn();
    }
    reportPixels(state, drawn, redrawn);
    app.pointer(PlatformEvent::Type::PointerUp, centre, false);
    app.step();
}

void BM_GameScreenDragFrame(benchmark::State& state) { dragFrames(state, false); }
void BM_GameScreenDragFrameDrawnWhole(benchmark::State& state) { dragFrames(state, true); }
BENCHMARK(BM_GameScreenDragFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_GameScreenDragFrameDrawnWhole)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The tutorial of a fresh install: its hand moves a shape over the board every frame.
void BM_TutorialHandFrame(benchmark::State& state) {
    App app(false);
    app.openClassic();
    std::int64_t drawn = 0, redrawn = 0;
    for (auto _ : state) {
        app.host().step(kStep);
        drawn += app.host().renderer().pixelsDrawn();
        redrawn += app.host().renderer().pixelsRedrawn();
    }
    reportPixels(state, drawn, redrawn);
}
BENCHMARK(BM_TutorialHandFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// From nothing (window, renderer, scene registry, settings) to the first home frame presented.
void BM_FirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        auto app = std::make_unique<App>(false);
        app->step();
        state.PauseTiming();
        app.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FirstFrame)->Unit(benchmark::kMillisecond)->Iterations(8);

// Frames of a game opened straight from its scene. Only frames whose list changed are presented (the others cost
// the world's frame and the list's comparison): pixels are counted per presented frame.
// A frame whose list did not change presents nothing and draws no pixels.
struct FrameCount {
    std::int64_t drawn = 0, redrawn = 0, presented = 0, shown = -1;
    void add(App& app) {
        const std::int64_t now = app.host().framesPresented();
        if (shown >= 0 && now > shown) {
            drawn += app.host().renderer().pixelsDrawn();
            redrawn += app.host().renderer().pixelsRedrawn();
            ++presented;
        }
        shown = now;
    }
    // Pixels per presented frame, and the share of frames presented.
    void report(benchmark::State& state) const {
        const double frame = double(kWidth) * kHeight * double(std::max<std::int64_t>(presented, 1));
        state.counters["pixels_drawn"] = double(drawn) / frame;
        state.counters["redrawn"] = double(redrawn) / frame;
        state.counters["presented"] = double(presented) / double(state.iterations());
    }
};

// The six-sided game on level 40: a piece of the tray lifted and moved over the board in a slow circle.
void BM_SixSidedDragFrame(benchmark::State& state) {
    App app(true);
    HivoPuzzle::PuzzleState::currentLevel = 40;
    app.world().loadScene(3);
    app.step(40);
    HivoPuzzle::TileRegion* region = HivoPuzzle::TileRegion::instance.get();
    if (!region || region->pieces.empty()) {
        state.SkipWithError("no six-sided game");
        return;
    }
    HivoPuzzle::Piece& piece = *region->pieces.front();
    const Vector2 from = Camera::main()->worldToWindow(piece.tileCenter()->transform()->position().xy());
    app.pointer(PlatformEvent::Type::PointerDown, from, true);
    app.step();
    const Vector2 centre{kWidth * 0.5f, kHeight * 0.4f};
    for (int i = 1; i <= 10; ++i) {
        app.pointer(PlatformEvent::Type::PointerMove, Vector2::lerp(from, centre, float(i) / 10), true);
        app.step();
    }
    FrameCount count;
    count.add(app);
    std::int64_t frames = 0;
    for (auto _ : state) {
        const float a = float(frames++) * 0.05f;
        app.pointer(PlatformEvent::Type::PointerMove, centre + Vector2{std::cos(a), std::sin(a)} * 100.f, true);
        app.host().step(kStep);
        count.add(app);
    }
    count.report(state);
    HivoPuzzle::PuzzleState::Reset();
}
BENCHMARK(BM_SixSidedDragFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The sliding-tile game on a 6 x 6 level: a tile beside the empty cell pulled over it by a drag of eight frames,
// let go, left to slide there for twenty, and pulled back again; every frame of that counts.
void BM_SlidingTileFrame(benchmark::State& state) {
    App app(true);
    app.settings().setInt("currentLevel", 207);
    app.world().loadScene(5);
    app.step(40);
    RilvoBall::Board* board = RilvoBall::Board::instance.get();
    RilvoBall::Tile* tile = nullptr;
    RilvoBall::Cell toward{};
    if (board)
        for (auto& [key, ref] : board->tiles)
            for (RilvoBall::Cell step : {RilvoBall::Cell{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
                if (!tile && ref && board->CanMove(ref.get(), step)) tile = ref.get(), toward = step;
    if (!tile) {
        state.SkipWithError("no movable tile");
        return;
    }
    auto window = [&](Vector3 boardLocal) {
        return Camera::main()->worldToWindow(board->transform()->transformPoint(boardLocal).xy());
    };
    const float w = board->cellWidth();
    FrameCount count;
    count.add(app);
    std::int64_t frame = 0;
    Vector3 start{};
    int slides = 0;
    for (auto _ : state) {
        const int phase = int(frame++ % 30);
        const Vector3 d{float(toward.x) * w, float(toward.y) * w, 0};
        if (phase == 0) {
            start = tile->localPosition();
            app.pointer(PlatformEvent::Type::PointerDown, window(start), true);
        } else if (phase <= 8) {
            app.pointer(PlatformEvent::Type::PointerMove, window(start + d * (float(phase) / 8)), true);
        } else if (phase == 9) {
            app.pointer(PlatformEvent::Type::PointerUp, window(start + d), false);
            toward = {-toward.x, -toward.y};  // back the other way next time
        }
        app.host().step(kStep);
        count.add(app);
        slides += tile->IsSliding() ? 1 : 0;
    }
    count.report(state);
    state.counters["sliding"] = double(slides) / double(state.iterations());
}
BENCHMARK(BM_SlidingTileFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// Falling bricks, a classic game left to itself: bricks fall a row at a time and land, ten seconds of play.
void BM_FallingBricksFrame(benchmark::State& state) {
    App app(true);
    app.world().loadScene(1);
    app.step(30);
    FrameCount count;
    count.add(app);
    for (auto _ : state) {
        app.host().step(kStep);
        count.add(app);
    }
    count.report(state);
}
BENCHMARK(BM_FallingBricksFrame)->Unit(benchmark::kMillisecond)->Iterations(600);

// What an idle home screen costs the loop each time it looks: the world's next deadline.
void BM_IdleHomeNextWake(benchmark::State& state) {
    App app(true);
    app.step(120);
    double wake = 0;
    for (auto _ : state) benchmark::DoNotOptimize(wake = app.world().nextWakeSeconds());
    state.counters["next_wake_s"] = wake;
}
BENCHMARK(BM_IdleHomeNextWake);

}  // namespace
