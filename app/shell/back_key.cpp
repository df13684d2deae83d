#include "shell/back_key.h"

#include <cstdint>

#include "engine/core/world.h"
#include "engine/input/input.h"

namespace {

// The world and frame of the press that was used up.
const engine::World* consumedWorld = nullptr;
std::int64_t consumedFrame = -1;

}  // namespace

bool BackKey::Pressed() {
    engine::World* w = engine::World::current();
    if (!w || !engine::Input::getBackKeyDown()) return false;
    return !(consumedWorld == w && consumedFrame == w->peekTime().frameCount);
}

void BackKey::Consume() {
    engine::World* w = engine::World::current();
    if (!w) return;
    consumedWorld = w;
    consumedFrame = w->peekTime().frameCount;
}
