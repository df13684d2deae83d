#pragma once
// Runs a world in the desktop window: the program's default mode (and --screenshot FILE --frames N).
#include <functional>

#include "engine/backend/sdl/sdl_host.h"

namespace engine {

class World;

// Installs the world as current, opens the settings store in dataFolder(), installs the SDL mixer as the
// world's audio device, opens the window, loads the
// scene and runs until the window closes or the world quits; saves the settings and shuts the world down
// at the end. configure (optional) runs once the host exists, before the first frame (to hook input).
// Returns the exit code: 0; 1 when the scene is not registered, the window cannot open, a screenshot
// fails or the last save fails.
int runWindowed(World& world, const SdlHostOptions& options, int scene,
                const std::function<void(SdlHost&)>& configure = {});

}  // namespace engine
