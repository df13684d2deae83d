#pragma once
// Tweens on game objects, the calls app code makes:
//   engine::moveTo(go, engine::TweenArgs().set("x", 50.f).set("islocal", true).set("time", 0.5f));
// They run on the object's world. See TweenSystem for the rules: start values, replacement, callbacks, loops.
#include "engine/core/world.h"
#include "engine/tween/tween_system.h"

namespace engine {

// The tweens of a world, made on first use: the world then owns them (they end with it) and updates them
// every frame in the Update phase, after components' Update and routines.
TweenSystem& tweensOf(World& world);

// A null or destroyed object is ignored.
void moveTo(GameObject* go, const TweenArgs& args);
void moveFrom(GameObject* go, const TweenArgs& args);
void moveBy(GameObject* go, const TweenArgs& args);
void rotateTo(GameObject* go, const TweenArgs& args);
void scaleTo(GameObject* go, const TweenArgs& args);
void valueTo(GameObject* go, const TweenArgs& args);
void colorTo(GameObject* go, const TweenArgs& args);
void alphaTo(GameObject* go, const TweenArgs& args);

// Every tween of the object, or those of one kind; no callback fires.
void stopTweens(GameObject* go);
void stopTweens(GameObject* go, TweenKind kind);
// Nothing to prepare: tweens need no component on the object. Kept so that callers read as they expect.
inline void initTweens(GameObject*) {}
// Tweens waiting or running on the object.
int tweenCount(GameObject* go);

}  // namespace engine
