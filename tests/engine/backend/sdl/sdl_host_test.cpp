/*
 * Drives an SdlHost with a hidden window on the dummy video driver and compares the frames it runs
 * with the frames it presents. Most tests push events into SDL's queue and call step(), which
 * handles the waiting events first and then runs a frame unless the host is paused; others let
 * run() loop until a quit or a frame limit. Tests that need other options destroy the fixture's
 * host before building their own. Tests with a World make it current, attach it, and detach it
 * while it still exists, because the host outlives it.
 */
#include "engine/backend/sdl/sdl_host.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/render/input_sink.h"
#include "engine/render/sprite_registry.h"
#include "sdl_test_env.h"

namespace engine {
namespace {

// The fixture's frame is a single rect whose left edge is x, so changing x is the simplest way to
// make the draw list differ. Fixed stepping keeps the timing independent of the clock.
class SdlHostTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing::useDummyVideo();
        SdlHostOptions o;
        o.window.hidden = true;
        o.assetsDir = QUARTET_SOURCE_ASSETS;
        o.fixedStep = true;
        host = std::make_unique<SdlHost>(o);
        // x is read again on each call, so a test can assign it between steps.
        host->drawProvider = [this](DrawList& l) { l.addRect({x, 0, 10, 10}, Color::white()); };
        host->onFrame = [this](float dt) {
            ++frames;
            lastDt = dt;
        };
    }
    // Pushes a bare event that the next step() or run() picks up. windowEvent matters for
    // SDL_WINDOWEVENT alone and is left at 0 for SDL_QUIT.
    static void push(Uint32 type, Uint8 windowEvent = 0) {
        SDL_Event e{};
        e.type = type;
        e.window.event = windowEvent;
        SDL_PushEvent(&e);
    }

    std::unique_ptr<SdlHost> host;
    float x = 0;
    int frames = 0;
    float lastDt = -1;
};

TEST_F(SdlHostTest, PresentsOnlyWhenTheDrawListChanges) {
    host->step(0.016f);
    host->step(0.016f);
    host->step(0.016f);
    EXPECT_EQ(frames, 3);
    EXPECT_EQ(host->framesRun(), 3);
    // The first step has nothing on screen to match, so it presents. The next two build an equal
    // list and skip the present, though their frames still run.
    EXPECT_EQ(host->framesPresented(), 1);
    x = 5;  // something moved
    host->step(0.016f);
    EXPECT_EQ(host->framesPresented(), 2);
    // Forces a single present of a list that has not changed.
    host->invalidate();
    host->step(0.016f);
    EXPECT_EQ(host->framesPresented(), 3);
    host->clearColor = [] { return Color::black(); };  // the background alone is a change too
    host->step(0.016f);
    EXPECT_EQ(host->framesPresented(), 4);
    EXPECT_FLOAT_EQ(lastDt, 0.016f);
}

TEST_F(SdlHostTest, RenderContextLayersAndItsClearColourMakeTheFrame) {
    // Without a draw provider the picture comes from the render context: its list, its layers and
    // its clear colour.
    host->drawProvider = nullptr;
    RenderContext& rc = host->renderContext();
    float overlayX = 0;
    rc.addLayer(RenderContext::kOverlayOrder, [&](DrawList& l) { l.addRect({overlayX, 0, 5, 5}, Color::black()); });
    // One rect is added per frame, yet the second step counts as unchanged, so the list has to
    // start each frame empty. A list that kept growing would be presented every time.
    host->onFrame = [&](float) { rc.list().addRect({0, 0, 1, 1}, Color::white()); };
    host->step(0.016f);
    host->step(0.016f);
    EXPECT_EQ(host->framesPresented(), 1);
    EXPECT_EQ(rc.screen.width, 450);
    ASSERT_NE(rc.fontMetrics, nullptr);
    EXPECT_GT(rc.fontMetrics->measure("", 20, "abc"), 0);
    overlayX = 3;  // only the overlay moved
    host->step(0.016f);
    EXPECT_EQ(host->framesPresented(), 2);
    rc.clearColor = Color::hex("#336699");
    host->step(0.016f);
    EXPECT_EQ(host->framesPresented(), 3);
}

TEST_F(SdlHostTest, EventsReachTheSinkAndMinimisePausesFrames) {
    std::vector<PlatformEvent::Type> seen;
    std::vector<bool> pauses;
    host->inputSink = [&](const PlatformEvent& e) { seen.push_back(e.type); };
    host->onPause = [&](bool p) { pauses.push_back(p); };
    host->step(0.016f);
    // Drops whatever the window reported at start-up, so that seen holds just the two events
    // pushed below.
    seen.clear();
    push(SDL_WINDOWEVENT, SDL_WINDOWEVENT_MINIMIZED);
    host->step(0.016f);
    EXPECT_TRUE(host->paused());
    EXPECT_EQ(frames, 1);  // no frame while minimised
    push(SDL_WINDOWEVENT, SDL_WINDOWEVENT_RESTORED);
    // The restore is handled before the frame is decided on, so this same step already runs one
    // and frames goes from 1 to 2.
    host->step(0.016f);
    EXPECT_FALSE(host->paused());
    EXPECT_EQ(frames, 2);
    EXPECT_EQ(pauses, (std::vector<bool>{true, false}));
    EXPECT_EQ(seen, (std::vector<PlatformEvent::Type>{PlatformEvent::Type::Pause, PlatformEvent::Type::Resume}));
    EXPECT_EQ(host->framesPresented(), 2);  // restored windows redraw
}

// Records what the app side sees of the window.
class AppProbe : public Component {
public:
    std::vector<std::string> seen;
    void Update() override { seen.push_back("update"); }
    void OnApplicationPause(bool p) override { seen.push_back(p ? "pause" : "resume"); }
    void OnApplicationFocus(bool f) override { seen.push_back(f ? "focus" : "blur"); }
    void OnApplicationQuit() override { seen.push_back("quit"); }
};

TEST_F(SdlHostTest, AttachedWorldGetsFramesLifecycleAndServices) {
    World world;
    // The current world is global state, so it is put back at the end for the tests that follow.
    World* previous = World::current();
    World::setCurrent(&world);
    // Attaching publishes the render context and the window as services of the world; after detach
    // the render context lookup gives null again.
    host->attach(world);
    EXPECT_EQ(world.service<RenderContext>(), &host->renderContext());
    EXPECT_EQ(world.service<Platform>(), &host->window());
    AppProbe* probe = world.createObject("Probe")->addComponent<AppProbe>();
    world.addSystem(Phase::Render, [&] { world.service<RenderContext>()->list().addRect({0, 0, 3, 3}, Color::white()); });
    host->step(0.016f);
    push(SDL_WINDOWEVENT, SDL_WINDOWEVENT_FOCUS_LOST);
    push(SDL_WINDOWEVENT, SDL_WINDOWEVENT_MINIMIZED);
    // Both events are delivered in the order pushed, blur and then pause, and the paused world
    // gets no second update.
    host->step(0.016f);
    push(SDL_WINDOWEVENT, SDL_WINDOWEVENT_RESTORED);
    push(SDL_QUIT);
    // The resume and the quit are both waiting when run() starts. It delivers them and returns
    // before any frame, which is why no update sits between them and the presented count stays at
    // 1.
    EXPECT_EQ(host->run(), 0);
    EXPECT_EQ(probe->seen, (std::vector<std::string>{"update", "blur", "pause", "resume", "quit"}));
    EXPECT_TRUE(world.quitRequested());
    EXPECT_EQ(host->framesPresented(), 1);
    host->detach();
    EXPECT_EQ(world.service<RenderContext>(), nullptr);
    World::setCurrent(previous);
}

TEST_F(SdlHostTest, AFrameDrawnWithBorrowedRastersIsPresentedAgainUntilEachIsExact) {
    SdlHostOptions o;
    o.window.hidden = true;
    o.assetsDir = QUARTET_SOURCE_ASSETS;
    o.fixedStep = true;
    o.renderer.rasterBudgetPerFrame = 1;
    // The old host has to go first: assigning the new one directly would construct it while the
    // old one was still alive.
    host.reset();
    host = std::make_unique<SdlHost>(o);
    SpriteRegistry art(QUARTET_SOURCE_ASSETS);
    const Sprite& tile = art.get("demo/tile_red");
    std::vector<float> sizes{64};
    host->drawProvider = [&](DrawList& l) {
        for (float s : sizes) l.addSprite(tile, {0, 0, s, s});
    };
    host->step(0.016f);
    host->step(0.016f);
    EXPECT_EQ(host->framesPresented(), 1);
    sizes = {64, 70, 80};  // one new raster a frame: 80 borrows 70's, then gets its own
    host->step(0.016f);
    host->step(0.016f);
    // The third step rasterises 70 and borrows it for 80. The fourth has the same list but is
    // presented again because 80 now gets its own raster, giving 1 + 2 = 3 presents.
    EXPECT_EQ(host->framesPresented(), 3);
    host->step(0.016f);
    host->step(0.016f);
    EXPECT_EQ(host->framesPresented(), 3);
    // One raster for each of 64, 70 and 80, and none for the settled frames.
    EXPECT_EQ(host->renderer().rasterisations(), 3);
}

TEST_F(SdlHostTest, ExposedWindowPresentsTheSameFrameAgain) {
    host->step(0.016f);
    host->step(0.016f);
    EXPECT_EQ(host->framesPresented(), 1);
    // An exposed window may have lost its contents, so the unchanged frame is presented once more,
    // and only once.
    push(SDL_WINDOWEVENT, SDL_WINDOWEVENT_EXPOSED);
    host->step(0.016f);
    EXPECT_EQ(host->framesPresented(), 2);
    host->step(0.016f);
    EXPECT_EQ(host->framesPresented(), 2);
}

class RecordingSink : public InputSink {
public:
    std::vector<PlatformEvent> got;
    void onPlatformEvent(const PlatformEvent& e) override { got.push_back(e); }
};

TEST_F(SdlHostTest, AttachedWorldsInputSinkGetsEventsBeforeTheFrame) {
    World world;
    World* previous = World::current();
    World::setCurrent(&world);
    host->attach(world);
    RecordingSink sink;
    world.setService<InputSink>(&sink);
    size_t seenInFrame = 0;
    // Records how many events the sink held when the frame began. A count of 1 shows that delivery
    // comes before the world's earliest work here, not after it.
    world.addSystem(Phase::PreUpdate, [&] { seenInFrame = sink.got.size(); });
    host->step(0.016f);
    sink.got.clear();
    SDL_Event down{};
    down.type = SDL_MOUSEBUTTONDOWN;
    down.button.button = SDL_BUTTON_LEFT;
    down.button.x = 12;
    down.button.y = 34;
    SDL_PushEvent(&down);
    host->step(0.016f);
    ASSERT_EQ(sink.got.size(), 1u);
    EXPECT_EQ(seenInFrame, 1u);
    EXPECT_EQ(sink.got[0].type, PlatformEvent::Type::PointerDown);
    EXPECT_EQ(sink.got[0].position, Vector2(12, 34));
    // The sink is declared after the world and so is destroyed before it; clearing the service
    // keeps the world from holding a dangling pointer.
    world.setService<InputSink>(nullptr);
    host->detach();
    World::setCurrent(previous);
}

// Reads the attached world's Input in Update, as game code does.
class InputProbe : public Component {
public:
    bool backDown = false, pressed = false;
    Vector2 pointer{-1, -1};
    void Update() override {
        // The results are latched with ||, so a press seen in one Update is not lost if a later
        // one no longer reports it.
        backDown = backDown || Input::getBackKeyDown();
        pressed = pressed || Input::getMouseButtonDown(0);
        // The position is taken only while the button is held; otherwise it stays at (-1, -1),
        // which no expected value here comes near.
        if (Input::getMouseButton(0)) pointer = Input::getMousePosition();
    }
};

TEST_F(SdlHostTest, AttachedWorldsInputSeesKeysAndThePointer) {
    World world;
    World* previous = World::current();
    World::setCurrent(&world);
    host->attach(world);
    auto* probe = world.createObject("Probe")->addComponent<InputProbe>();
    host->step(0.016f);
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_ESCAPE;
    SDL_PushEvent(&key);
    SDL_Event down{};
    down.type = SDL_MOUSEBUTTONDOWN;
    down.button.button = SDL_BUTTON_LEFT;
    down.button.x = 100;
    down.button.y = 700;
    SDL_PushEvent(&down);
    host->step(0.016f);
    EXPECT_TRUE(probe->backDown);
    EXPECT_TRUE(probe->pressed);
    // Window pixels (y down) become screen points (y up) over the drawable's height.
    float h = host->renderContext().screen.height, scale = h / 800.f;
    // With a drawable 800 high the scale is 1, and the press at (100, 700) reads as (100, 800 -
    // 700) = (100, 100).
    EXPECT_NEAR(probe->pointer.x, 100 * scale, 0.5f);
    EXPECT_NEAR(probe->pointer.y, h - 700 * scale, 0.5f);
    host->detach();
    World::setCurrent(previous);
}

TEST_F(SdlHostTest, QuitEndsTheRunAndRunsTheSaveHookOnce) {
    int saves = 0;
    host->onQuit = [&] { ++saves; };
    push(SDL_QUIT);
    // The quit is already queued, so run() returns without running a frame and calls the hook on
    // its way out.
    EXPECT_EQ(host->run(), 0);
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(frames, 0);
    // Destroying a host that has already quit must not save a second time.
    host.reset();
    EXPECT_EQ(saves, 1);
}

TEST_F(SdlHostTest, FrameLimitWritesTheScreenshot) {
    // The process id keeps test runs that share the temp directory apart, and removing any
    // leftover file first means that finding one later proves this run wrote it.
    auto path = std::filesystem::temp_directory_path() / ("quartet_host_shot_" + std::to_string(::getpid()) + ".png");
    std::filesystem::remove(path);
    SdlHostOptions o;
    o.window.hidden = true;
    o.assetsDir = QUARTET_SOURCE_ASSETS;
    o.fixedStep = true;
    o.maxFrames = 4;
    o.screenshotPath = path.string();
    host.reset();
    SdlHost h(o);
    int n = 0;
    h.onFrame = [&](float dt) {
        ++n;
        // A fixed step passes 1/60 s whatever the real time between frames.
        EXPECT_FLOAT_EQ(dt, 1.f / 60.f);
    };
    EXPECT_EQ(h.run(), 0);
    EXPECT_EQ(n, 4);
    EXPECT_TRUE(std::filesystem::exists(path));
    std::filesystem::remove(path);
}

// A real-time loop over a world whose screen stands still: it sleeps until the timed call is due instead of
// running frames, and the call still comes on time.
TEST_F(SdlHostTest, AStillScreenSleepsUntilTheWorldsNextDeadline) {
    // fixedStep is left unset here, so the loop follows the real clock.
    SdlHostOptions o;
    o.window.hidden = true;
    o.assetsDir = QUARTET_SOURCE_ASSETS;
    host.reset();
    SdlHost h(o);
    World world;
    World::setCurrent(&world);
    h.attach(world);
    double firedAt = -1;
    // The timed call is the only thing that ends this run: it notes the world's time and asks the
    // host to quit.
    world.timedCalls().schedule(1, "later", 0.3f, 0, [&] {
        firedAt = world.peekTime().time;
        h.requestQuit();
    });
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(h.run(), 0);
    const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // The small allowance covers rounding, as 0.3f is not exactly 0.3.
    EXPECT_GE(firedAt, 0.3 - 1e-3);
    EXPECT_GE(took, 0.29);
    EXPECT_LT(took, 2.0);
    // A frame loop would have run about 18 frames by then, an idle tick 6.
    EXPECT_LE(h.framesRun(), 5);
    // The world is declared after the host and is destroyed first, so the host has to let go of it
    // here.
    h.detach();
    World::setCurrent(nullptr);
}

// A set number of frames ends even when nothing is due.
TEST_F(SdlHostTest, AFrameLimitEndsARealTimeRunThatHasNothingToDo) {
    SdlHostOptions o;
    o.window.hidden = true;
    o.assetsDir = QUARTET_SOURCE_ASSETS;
    o.maxFrames = 8;
    host.reset();
    SdlHost h(o);
    World world;
    World::setCurrent(&world);
    h.attach(world);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(h.run(), 0);
    // A generous bound: it only has to catch a loop that sleeps on with no deadline to wake it.
    EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), 3.0);
    // The limit counts frames that were run, not presented, so a still screen reaches 8 as well.
    EXPECT_EQ(h.framesRun(), 8);
    h.detach();
    World::setCurrent(nullptr);
}

}  // namespace
}  // namespace engine
