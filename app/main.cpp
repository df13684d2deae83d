// Quartet: registers the app's scenes and runs the engine.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/core/log.h"

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--help") {
            std::puts("usage: quartet [--headless --frames N] [--data-dir DIR] [--scene N]");
            return 0;
        }
    }
    engine::logInfo("Quartet: no engine yet");
    return 0;
}
