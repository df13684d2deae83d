#pragma once
// The demonstration scene: the engine's UI widgets on a camera canvas (title, sliced panel with a board
// grid, a hexagon row, a radial fill, a wrapped paragraph) and a little motion on top. Scene 0 shows it until
// the home screen takes over.
#include "engine/core/world.h"

void buildUiDemo(engine::World& world);
