#pragma once
// What both scenes of the six-sided game start with: the kept fader, the scene's sound and music, the camera and
// a canvas that keeps the whole 720 x 1280 column in view, over the honeycomb backdrop.
#include "engine/core/world.h"
#include "engine/ui/ui_builder.h"

namespace HivoPuzzle {

engine::ui::Node BuildHexSceneCanvas(engine::World& world);

}  // namespace HivoPuzzle
