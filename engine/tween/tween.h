#pragma once
// Tweens on game objects, the calls app code makes:
//   engine::moveTo(go, engine::TweenArgs().set("x", 50.f).set("islocal", true).set("time", 0.5f));
// They run on the object's world, which needs a TweenService (the hosts install one). See TweenSystem for
// the rules: start values, replacement, callbacks, loops.
#include "engine/core/world.h"
#include "engine/tween/tween_system.h"

namespace engine {

// Owns a world's tweens: registers them as the world's TweenSystem service and updates them every frame in
// the Update phase (after components' Update and routines). Destroy it before the world.
class TweenService {
public:
    explicit TweenService(World& world);
    ~TweenService();
    TweenService(const TweenService&) = delete;
    TweenService& operator=(const TweenService&) = delete;

    TweenSystem& tweens() { return tweens_; }

private:
    World& world_;
    TweenSystem tweens_;
    int systemId_;
};

// The tweens of a world, null (logged once) when it has no TweenService.
TweenSystem* tweensOf(World& world);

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
