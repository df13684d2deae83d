#pragma once
// The objects every run needs, created by the home scene's builder: the kept game master, the kept container,
// the play-time manager, the ads and analytics helpers, the configuration, the job worker, the home audio (scene 0's own, not
// kept) and the start-up controller with the back key's QuitGame.
#include "engine/core/world.h"

void buildHomeSceneSpine(engine::World& world);

// The part of the spine that outlives the home scene (the game master, the kept container, the play-time
// manager, the ads and analytics helpers), each made only when the run has none yet: a scene opened first,
// without passing home (by --scene), then has the same services as one reached from home.
void ensureKeptServices(engine::World& world);
