// Quartet: registers the app's scenes and runs the engine.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

#include "engine/backend/null/headless_runner.h"
#include "engine/backend/sdl/sdl_runner.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/storage/assets.h"
#include "engine/storage/data_folder.h"
#include "sdk/desktop_stand_ins.h"
#include "app_scenes.h"
#include "services/dev_asset_writer.h"
#include "flag_values.h"

namespace {

// Points at the local world of runHeadless while its loop runs and is null otherwise.
engine::World* runningWorld = nullptr;
// A signal handler may write only very little safely in C++; a volatile sig_atomic_t is allowed.
// The handler therefore just sets this flag, and a PreUpdate system does the quitting.
volatile std::sig_atomic_t interrupted = 0;

void onSignal(int) { interrupted = 1; }

// A refused flag value: said on stderr, and the exit status that tells a script so.
int badFlag(const std::string& flag, const std::string& wants, const std::string& got) {
    std::fprintf(stderr, "quartet: %s wants %s, got '%s'\n", flag.c_str(), wants.c_str(), got.c_str());
    return 2;
}

int runHeadless(engine::HeadlessOptions options, const sdk::StandInOptions& standInOptions) {
    engine::World world;
    // Declared after the world, so it is destroyed before it.
    sdk::DesktopStandIns standIns(standInOptions);
    // The first frame's systems run once the settings are open and before any scene's Start.
    int attach = 0;
    // A one-shot system: it takes itself out after its first run. The id is known only once
    // addSystem returns, so the lambda captures attach by reference and reads it later, during the
    // loop. The local outlives that loop, which keeps the reference valid.
    attach = world.addSystem(engine::Phase::PreUpdate, [&] {
        standIns.attachHeadless(world);
        world.removeSystem(attach);
    });
    runningWorld = &world;
    registerAppScenes(world);
    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);
    // Looks at the flag once per PreUpdate, so Ctrl+C ends the run through the world's own quit
    // and not in the middle of a frame's work.
    world.addSystem(engine::Phase::PreUpdate, [] {
        if (interrupted && runningWorld) runningWorld->quit();
    });
    int code = engine::runHeadless(world, options);
    // Cleared before the world goes out of scope, so the global is not left dangling.
    runningWorld = nullptr;
    return code;
}

}  // namespace

// Reads the flags from left to right, then checks what depends on several of them, then runs
// headless or in a window. The exit status is 0 after --help, 2 for a refused value and otherwise
// the runner's own code. A bad value placed before --help is refused first.
int main(int argc, char** argv) {
    bool headless = false;
    engine::HeadlessOptions headlessOptions;
    engine::SdlHostOptions window;
    sdk::StandInOptions standInOptions;
    std::string safeAreaText;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Takes the following argument by moving i on, so the loop does not read it again as a
        // flag. At the end of the line it gives an empty string, which the checks below refuse: a
        // final "--frames" exits with 2. It does not look for dashes, so "--frames --headless"
        // tries "--headless" as the count and is refused too.
        auto next = [&]() -> std::string { return i + 1 < argc ? argv[++i] : std::string(); };
        if (a == "--help") {
            std::puts("usage: quartet [--headless --frames N] [--screenshot FILE --frames N] [--safe-area L,T,R,B]\n"
                      "               [--data-dir DIR] [--scene N] [--window WxH]");
            std::puts(sdk::StandInOptions::usage());
            return 0;
        } else if (a == "--headless") {
            headless = true;
        } else if (a == "--frames") {
            std::string v = next();
            auto n = FlagValues::WholeNumber(v, 0, FlagValues::kMaxFrames);
            if (!n) return badFlag(a, "a count from 0 to " + std::to_string(FlagValues::kMaxFrames), v);
            // Stored for both runners, because --headless may still follow.
            window.maxFrames = *n;
            headlessOptions.frames = *n;
        } else if (a == "--scene") {
            std::string v = next();
            auto n = FlagValues::WholeNumber(v, 0, FlagValues::kMaxScene);
            if (!n) return badFlag(a, "a build index from 0 to " + std::to_string(FlagValues::kMaxScene), v);
            // The windowed run takes its scene from here as well.
            headlessOptions.scene = *n;
        } else if (a == "--data-dir") {
            std::string dir = next();
            if (dir.empty()) return badFlag(a, "a folder", dir);
            engine::setDataFolderOverride(dir);
        } else if (a == "--screenshot") {
            window.screenshotPath = next();
            if (window.screenshotPath.empty()) return badFlag(a, "a file name", "");
            window.fixedStep = true;
        } else if (a == "--window") {
            std::string v = next();
            auto size = FlagValues::Window(v);
            if (!size)
                return badFlag(a, "WxH in points from " + std::to_string(FlagValues::kMinWindow) + " to " +
                                      std::to_string(FlagValues::kMaxWindow) + ", e.g. 720x1280",
                               v);
            window.window.width = size->width;
            window.window.height = size->height;
        } else if (a == "--safe-area") {
            // The raw text is kept so that the later fit check can quote it.
            safeAreaText = next();
            window.window.safeArea = FlagValues::SafeArea(safeAreaText);
            if (!window.window.safeArea)
                return badFlag(a, "L,T,R,B: four finite, non-negative numbers of pixels", safeAreaText);
        } else if (standInOptions.parseArgument(a, next)) {
        } else {
            engine::logWarning("quartet: unknown argument '" + a + "' ignored");
        }
    }
    // Checked once every flag is read, since --window may follow it.
    if (window.window.safeArea &&
        !FlagValues::SafeAreaFits(*window.window.safeArea, {window.window.width, window.window.height}))
        return badFlag("--safe-area", "insets that leave part of the " + std::to_string(window.window.width) + "x" +
                                          std::to_string(window.window.height) + " window",
                       safeAreaText);
    // The root must be set before root() is read for the editors here and for the window's assets
    // below.
    engine::assets::setRoot(engine::assets::findRoot(argv[0], QUARTET_SOURCE_ASSETS));
    // The level editors save into the source tree's assets, and only when the program reads those.
    DevAssetWriter::EnableFor(engine::assets::root(), QUARTET_SOURCE_ASSETS);
    // The window options have been checked by now but play no part in a headless run.
    if (headless) return runHeadless(headlessOptions, standInOptions);

    // A screenshot run needs at least one frame, so "--screenshot a.png --frames 0" runs for 1.
    if (!window.screenshotPath.empty() && window.maxFrames <= 0) window.maxFrames = 1;
    window.assetsDir = engine::assets::root();
    engine::World world;
    sdk::DesktopStandIns standIns(standInOptions);
    registerAppScenes(world);
    return engine::runWindowed(world, window, headlessOptions.scene,
                               [&](engine::SdlHost&) { standIns.attachWindow(world); });
}
