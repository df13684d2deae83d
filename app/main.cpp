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

namespace {

engine::World* runningWorld = nullptr;
volatile std::sig_atomic_t interrupted = 0;

void onSignal(int) { interrupted = 1; }

bool parseInt(const std::string& s, int& out) {
    if (s.empty()) return false;
    char* end = nullptr;
    long v = std::strtol(s.c_str(), &end, 10);
    if (*end) return false;
    out = int(v);
    return true;
}

int runHeadless(engine::HeadlessOptions options, const sdk::StandInOptions& standInOptions) {
    engine::World world;
    sdk::DesktopStandIns standIns(standInOptions);
    // The first frame's systems run once the settings are open and before any scene's Start.
    int attach = 0;
    attach = world.addSystem(engine::Phase::PreUpdate, [&] {
        standIns.attachHeadless(world);
        world.removeSystem(attach);
    });
    runningWorld = &world;
    registerAppScenes(world);
    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);
    world.addSystem(engine::Phase::PreUpdate, [] {
        if (interrupted && runningWorld) runningWorld->quit();
    });
    int code = engine::runHeadless(world, options);
    runningWorld = nullptr;
    return code;
}

}  // namespace

int main(int argc, char** argv) {
    bool headless = false;
    engine::HeadlessOptions headlessOptions;
    engine::SdlHostOptions window;
    sdk::StandInOptions standInOptions;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto next = [&]() -> std::string { return i + 1 < argc ? argv[++i] : std::string(); };
        if (a == "--help") {
            std::puts("usage: quartet [--headless --frames N] [--screenshot FILE --frames N] [--safe-area L,T,R,B]\n"
                      "               [--data-dir DIR] [--scene N] [--window WxH]");
            std::puts(sdk::StandInOptions::usage());
            return 0;
        } else if (a == "--headless") {
            headless = true;
        } else if (a == "--frames") {
            int n = 0;
            if (!parseInt(next(), n) || n < 0) {
                std::fprintf(stderr, "quartet: --frames needs a count >= 0\n");
                return 2;
            }
            window.maxFrames = n;
            headlessOptions.frames = n;
        } else if (a == "--scene") {
            if (!parseInt(next(), headlessOptions.scene)) {
                std::fprintf(stderr, "quartet: --scene needs a build index\n");
                return 2;
            }
        } else if (a == "--data-dir") {
            std::string dir = next();
            if (dir.empty()) {
                std::fprintf(stderr, "quartet: --data-dir needs a folder\n");
                return 2;
            }
            engine::setDataFolderOverride(dir);
        } else if (a == "--screenshot") {
            window.screenshotPath = next();
            window.fixedStep = true;
        } else if (a == "--window") {
            std::string v = next();
            int w = 0, h = 0;
            if (std::sscanf(v.c_str(), "%dx%d", &w, &h) != 2 || w < 64 || h < 64) {
                std::fprintf(stderr, "quartet: --window wants WxH in points, e.g. 720x1280\n");
                return 2;
            }
            window.window.width = w;
            window.window.height = h;
        } else if (a == "--safe-area") {
            std::string v = next();
            window.window.safeArea = engine::parseSafeArea(v);
            if (!window.window.safeArea) engine::logWarning("--safe-area wants L,T,R,B in pixels, got '" + v + "'");
        } else if (standInOptions.parseArgument(a, next)) {
        } else {
            engine::logWarning("quartet: unknown argument '" + a + "' ignored");
        }
    }
    engine::assets::setRoot(engine::assets::findRoot(argv[0], QUARTET_SOURCE_ASSETS));
    if (headless) return runHeadless(headlessOptions, standInOptions);

    if (!window.screenshotPath.empty() && window.maxFrames <= 0) window.maxFrames = 1;
    window.assetsDir = engine::assets::root();
    engine::World world;
    sdk::DesktopStandIns standIns(standInOptions);
    registerAppScenes(world);
    return engine::runWindowed(world, window, headlessOptions.scene,
                               [&](engine::SdlHost&) { standIns.attachWindow(world); });
}
