#pragma once
// The desktop main loop: owns the window, the renderer and the frame's RenderContext; each frame pumps events
// into the input sink, runs the frame hook (World::frame, whose Render systems and layers fill the context's
// list), and presents only when the list changed. While nothing changes it sleeps until an event or the next
// deadline the world knows (timed calls, routine waits, tweens, the settings autosave), or for events alone
// when nothing is due; a frame that reads the time but draws the same falls back to the idle tick.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/backend/sdl/sdl_image_decoder.h"
#include "engine/backend/sdl/sdl_renderer.h"
#include "engine/backend/sdl/sdl_window.h"
#include "engine/render/draw_list.h"
#include "engine/render/render_context.h"
#include "engine/render/screen_capture.h"

namespace engine {

class World;

struct SdlHostOptions {
    SdlWindowOptions window{};
    SdlRendererOptions renderer{};
    std::filesystem::path assetsDir = "assets";
    int maxFrames = 0;               // > 0: quit after this many frames
    std::string screenshotPath{};    // with maxFrames: PNG of the last frame, then quit
    bool fixedStep = false;          // frames advance by 1/60 s and never sleep (screenshots, benchmarks)
    float idleTickSeconds = 0.05f;   // sleep while idle when the world must run frames anyway
};

class SdlHost {
public:
    explicit SdlHost(const SdlHostOptions& options);
    ~SdlHost();
    SdlHost(const SdlHost&) = delete;
    SdlHost& operator=(const SdlHost&) = delete;

    SdlWindow& window() { return *window_; }
    SdlRenderer& renderer() { return *renderer_; }
    // Put it on the world as a service: Render-phase systems and layers draw into it.
    RenderContext& renderContext() { return context_; }

    // ---- Hooks; any may be left empty ----
    std::function<void(const PlatformEvent&)> inputSink;  // every event, in order, before the frame
    std::function<void(float realDt)> onFrame;            // advance the world
    std::function<void(DrawList&)> drawProvider;          // appends after the frame, before the layers
    std::function<Color()> clearColor;                    // background; default renderContext().clearColor
    std::function<void(bool paused)> onPause;             // minimised / restored
    std::function<void(bool focused)> onFocus;
    std::function<void()> onQuit;                         // save-on-quit; runs once as the loop ends
    std::function<int()> targetFrameRate;                 // cap while frames change; default 60
    // Seconds until the next scheduled wake-up: 0 when the world runs every frame, infinity when nothing is due.
    // Empty: sleeps of one idle tick.
    std::function<double()> nextWakeSeconds;
    // The seconds the loop slept because nothing was due, handed over before the frame that follows.
    std::function<void(double seconds)> onIdle;

    // Drives the world: its frame, target frame rate, pause, focus and quit; puts renderContext() and the
    // window (as Platform) and an ImageDecoder on it as services, makes its Input (engine/input), and feeds every event to its
    // InputSink service (after the inputSink hook). The world must outlive the host or be detached first.
    void attach(World& world);
    void detach();

    // Runs until quit (window closed, requestQuit, maxFrames). Returns 0, or 1 when a screenshot failed.
    int run();
    // One iteration without waiting: events, frame, draw, present if changed. False once quit is asked.
    bool step(float realDt);
    void requestQuit() { quit_ = true; }
    // The next frame presents even if its list equals the last one (after resize, expose, screenshots).
    void invalidate() { forceRedraw_ = true; }

    // Events pumped this frame (the plain queue an input module can read instead of the sink).
    const std::vector<PlatformEvent>& frameEvents() const { return events_; }
    std::int64_t framesRun() const { return framesRun_; }
    std::int64_t framesPresented() const { return framesPresented_; }
    bool paused() const { return paused_; }

private:
    void pumpEvents();
    // The seconds slept idle (to credit to the world's clocks), 0 for frame pacing and idle ticks.
    double sleepUntilNextFrame(std::uint64_t frameStart);

    SdlHostOptions options_;
    World* world_ = nullptr;
    std::unique_ptr<SdlWindow> window_;
    std::unique_ptr<SdlRenderer> renderer_;
    std::vector<PlatformEvent> events_;
    RenderContext context_;
    ScreenCapture capture_;  // the app's requests, taken after each frame
    SdlImageDecoder imageDecoder_;
    DrawList last_;
    Color lastClear_;
    bool hasLast_ = false, forceRedraw_ = true, quit_ = false, paused_ = false, quitHookRan_ = false;
    int unchangedFrames_ = 0;
    std::int64_t framesRun_ = 0, framesPresented_ = 0;
};

}  // namespace engine
