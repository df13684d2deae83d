#pragma once
// Runs a world without a window or sound card: the program's --headless mode and smoke runs.
#include <filesystem>

#include "engine/core/world.h"

namespace engine {

struct HeadlessOptions {
    int frames = -1;             // < 0: until quit() is called
    float step = 1.f / 60.f;     // fixed frame time fed to World::frame
    bool realTime = false;       // sleep to Time::targetFrameRate between frames
    int scene = 0;               // loaded before the first frame
};

// Installs the world as current, opens the settings store in dataFolder(), loads the scene and
// runs the frames; saves the settings and shuts the world down at the end. Returns the exit code
// (0; 1 when the scene is not registered or the last save failed, which is logged).
int runHeadless(World& world, const HeadlessOptions& options);

}  // namespace engine
