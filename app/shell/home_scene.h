#pragma once
// Scene 0, the home scene: the spine every run needs, the fader, the UI camera and the canvas every window
// is made under, the touch gate, the saved block games, the window stack, and the home window opened at once.
#include "engine/core/world.h"

void buildHomeScene(engine::World& world);
