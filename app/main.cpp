// Quartet: registers the app's scenes and runs the engine.
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

#include "engine/backend/sdl/sdl_host.h"
#include "engine/core/log.h"
#include "engine/storage/assets.h"
#include "render_demo.h"

int main(int argc, char** argv) {
    bool headless = false;
    engine::SdlHostOptions window;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto next = [&]() -> std::string { return i + 1 < argc ? argv[++i] : std::string(); };
        if (a == "--help") {
            std::puts("usage: quartet [--headless --frames N] [--screenshot FILE --frames N] [--safe-area L,T,R,B]\n"
                      "               [--data-dir DIR] [--scene N]");
            return 0;
        } else if (a == "--headless") {
            headless = true;
        } else if (a == "--frames") {
            window.maxFrames = std::atoi(next().c_str());
        } else if (a == "--screenshot") {
            window.screenshotPath = next();
            window.fixedStep = true;
        } else if (a == "--safe-area") {
            std::string v = next();
            window.window.safeArea = engine::parseSafeArea(v);
            if (!window.window.safeArea) engine::logWarning("--safe-area wants L,T,R,B in pixels, got '" + v + "'");
        }
    }
    engine::assets::setRoot(engine::assets::findRoot(argv[0], QUARTET_SOURCE_ASSETS));
    if (headless) {
        engine::logInfo("Quartet: no engine yet");
        return 0;
    }
    if (!window.screenshotPath.empty() && window.maxFrames <= 0) window.maxFrames = 1;
    try {
        window.assetsDir = engine::assets::root();
        engine::SdlHost host(window);
        host.drawProvider = [&](engine::DrawList& list) {
            buildRenderDemo(list, host.renderer().outputSize(), host.renderer().fontMetrics());
        };
        return host.run();
    } catch (const std::exception& e) {
        engine::logError(std::string("cannot open the window: ") + e.what());
        return 1;
    }
}
