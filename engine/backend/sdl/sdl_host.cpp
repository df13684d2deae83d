#include "engine/backend/sdl/sdl_host.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/render/input_sink.h"

namespace engine {
namespace {
// Frames that must repeat before the loop calls the screen idle: a list that changes every other frame
// (a blinking caret at 60 fps) should not fall into the idle sleep between changes.
constexpr int kIdleAfterUnchangedFrames = 2;
}  // namespace

SdlHost::SdlHost(const SdlHostOptions& o) : options_(o) {
    window_ = std::make_unique<SdlWindow>(o.window);
    renderer_ = std::make_unique<SdlRenderer>(window_->handle(), o.assetsDir / "fonts", o.renderer);
}

SdlHost::~SdlHost() {
    if (!quitHookRan_ && onQuit) onQuit();
    detach();
    renderer_.reset();
    window_.reset();
}

void SdlHost::attach(World& world) {
    world_ = &world;
    world.setService<RenderContext>(&context_);
    world.setService<ScreenCapture>(&capture_);
    world.setService<Platform>(window_.get());
    world.setService<ImageDecoder>(&imageDecoder_);
    Input::of(world);  // the world's InputSink from the first event on, keys and pointer alike
    onFrame = [this](float dt) {
        world_->frame(dt);
        if (world_->quitRequested()) quit_ = true;
    };
    targetFrameRate = [this] { return world_->peekTime().targetFrameRate; };
    onPause = [this](bool p) { world_->setPaused(p); };
    onFocus = [this](bool f) { world_->setFocused(f); };
    nextWakeSeconds = [this] { return world_->nextWakeSeconds(); };
    onIdle = [this](double s) { world_->advanceIdle(s); };
    // Closing the window: OnApplicationQuit everywhere (the settings save), unless the app asked to quit.
    onQuit = [this] {
        if (!world_->quitRequested()) world_->quit();
    };
}

void SdlHost::detach() {
    if (!world_) return;
    if (world_->service<RenderContext>() == &context_) world_->setService<RenderContext>(nullptr);
    if (world_->service<ScreenCapture>() == &capture_) world_->setService<ScreenCapture>(nullptr);
    if (world_->service<Platform>() == window_.get()) world_->setService<Platform>(nullptr);
    if (world_->service<ImageDecoder>() == &imageDecoder_) world_->setService<ImageDecoder>(nullptr);
    onFrame = nullptr;
    targetFrameRate = nullptr;
    onPause = nullptr;
    onFocus = nullptr;
    nextWakeSeconds = nullptr;
    onIdle = nullptr;
    onQuit = nullptr;
    world_ = nullptr;
}

void SdlHost::pumpEvents() {
    events_.clear();
    window_->pollEvents(events_);
    if (window_->takeRedrawRequest()) forceRedraw_ = true;
    InputSink* worldSink = world_ ? world_->service<InputSink>() : nullptr;
    using T = PlatformEvent::Type;
    for (const PlatformEvent& e : events_) {
        switch (e.type) {
            case T::Quit: quit_ = true; break;
            case T::Pause:
                if (!paused_) {
                    paused_ = true;
                    if (onPause) onPause(true);
                }
                break;
            case T::Resume:
                if (paused_) {
                    paused_ = false;
                    forceRedraw_ = true;
                    if (onPause) onPause(false);
                }
                break;
            case T::FocusGained:
            case T::FocusLost:
                if (onFocus) onFocus(e.type == T::FocusGained);
                break;
            case T::Resized: forceRedraw_ = true; break;
            default: break;
        }
        if (inputSink) inputSink(e);
        if (worldSink) worldSink->onPlatformEvent(e);
    }
}

bool SdlHost::step(float realDt) {
    pumpEvents();
    if (quit_) return false;
    if (paused_) return true;
    context_.screen = window_->screen();
    context_.fontMetrics = &renderer_->fontMetrics();
    context_.beginFrame();
    if (onFrame) onFrame(realDt);
    if (drawProvider) drawProvider(context_.list());
    context_.finishFrame();
    DrawList& list = context_.list();
    Color clear = clearColor ? clearColor() : context_.clearColor;
    bool changed = forceRedraw_ || !hasLast_ || clear != lastClear_ || renderer_->redrawPending() || !(list == last_);
    if (changed) {
        // The last frame is still on screen unless something else drew over it or the clear colour moved.
        const bool onScreen = hasLast_ && !forceRedraw_ && clear == lastClear_;
        renderer_->drawFrame(list, clear, onScreen ? &last_ : nullptr);
        renderer_->present();
        std::swap(list, last_);  // the old buffers are refilled next frame
        lastClear_ = clear;
        hasLast_ = true;
        forceRedraw_ = false;
        unchangedFrames_ = 0;
        ++framesPresented_;
    } else {
        ++unchangedFrames_;
    }
    for (ScreenCapture::Request& r : capture_.take()) {
        const bool written = renderer_->capture(r);
        if (r.done) r.done(written);
        forceRedraw_ = true;  // the capture drew into the back buffer
    }
    ++framesRun_;
    return !quit_;
}

double SdlHost::sleepUntilNextFrame(std::uint64_t frameStart) {
    if (options_.fixedStep) return 0;
    if (paused_) {
        // Minimised: no frames at all until the window comes back.
        window_->waitEvent(1000);
        return 0;
    }
    const double freq = double(SDL_GetPerformanceFrequency());
    double elapsed = double(SDL_GetPerformanceCounter() - frameStart) / freq;
    if (unchangedFrames_ >= kIdleAfterUnchangedFrames) {
        double due = nextWakeSeconds ? nextWakeSeconds() : 0.0;
        // A run of a set number of frames keeps counting them while idle.
        if (options_.maxFrames > 0) due = std::min(due, double(options_.idleTickSeconds));
        if (!(due > 0)) {
            // Something runs every frame although nothing shows: look again after the idle tick.
            int ms = int(std::ceil(std::max(0.0, options_.idleTickSeconds - elapsed) * 1000.0));
            if (ms > 0) window_->waitEvent(ms);
            return 0;
        }
        const std::uint64_t before = SDL_GetPerformanceCounter();
        constexpr double kForever = 24 * 3600.0;
        double wait = std::min(due, kForever) - elapsed;
        if (wait > 0) window_->waitEvent(int(std::ceil(wait * 1000.0)));
        return double(SDL_GetPerformanceCounter() - before) / freq;
    }
    int fps = targetFrameRate ? targetFrameRate() : 60;
    if (fps <= 0) return 0;
    double remaining = 1.0 / fps - elapsed;
    if (remaining > 0.001) SDL_Delay(Uint32(remaining * 1000.0));
    return 0;
}

int SdlHost::run() {
    const double freq = double(SDL_GetPerformanceFrequency());
    std::uint64_t last = SDL_GetPerformanceCounter();
    int rc = 0;
    bool wasPaused = false;
    double slept = 0;
    while (!quit_) {
        std::uint64_t start = SDL_GetPerformanceCounter();
        double since = double(start - last) / freq;
        // Idle sleep goes to the clocks as it is (nothing moved meanwhile); the frame's own delta stays small.
        if (slept > 0) {
            slept = std::min(slept, since);
            if (onIdle) onIdle(slept);
            since -= slept;
            slept = 0;
        }
        float dt = options_.fixedStep ? 1.f / 60.f : float(since);
        // Time spent minimised is not a frame's worth of movement.
        if (wasPaused && !paused_) dt = 0;
        last = start;
        wasPaused = paused_;
        if (!step(dt)) break;
        if (options_.maxFrames > 0 && framesRun_ >= options_.maxFrames) {
            if (!options_.screenshotPath.empty() && !renderer_->screenshot(options_.screenshotPath)) rc = 1;
            quit_ = true;
            break;
        }
        slept = sleepUntilNextFrame(start);
    }
    if (!quitHookRan_) {
        quitHookRan_ = true;
        if (onQuit) onQuit();
    }
    return rc;
}

}  // namespace engine
