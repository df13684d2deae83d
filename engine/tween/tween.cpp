/*
 * Turns calls on a game object into requests to the tween system of that object's world, which
 * tweensOf creates on first use and registers for updates. Starting goes through request(), which
 * wraps the object in a target; stopping and counting only look the system up, so they do not
 * create one.
 */
#include "engine/tween/tween.h"

#include <limits>

#include "engine/tween/game_object_target.h"

namespace engine {

TweenSystem& tweensOf(World& world) {
    if (TweenSystem* t = world.service<TweenSystem>()) return *t;
    // The world's system list owns it, so it goes with the world and never outlives it.
    auto tweens = std::make_shared<TweenSystem>();
    World* w = &world;
    world.addSystem(Phase::Update, [tweens, w] {
        const FrameTime& t = w->peekTime();
        tweens->update(t.deltaTime, t.unscaledDeltaTime);
    });
    // Running or delayed tweens move every frame.
    world.addWakeSource([tweens] { return tweens->count() > 0 ? 0.0 : std::numeric_limits<double>::infinity(); });
    // Only a raw pointer is registered; the shared_ptr copies captured by the two lambdas keep the
    // system alive.
    world.setService<TweenSystem>(tweens.get());
    return *tweens;
}

namespace {

template <class Fn>
void request(GameObject* go, const TweenArgs& args, Fn fn) {
    // Checked before tweensOf, so an ignored call does not create a system either.
    if (!go || go->isDestroyed()) return;
    (tweensOf(go->world()).*fn)(GameObjectTarget::of(go), args);
}

}  // namespace

void moveTo(GameObject* go, const TweenArgs& a) { request(go, a, &TweenSystem::moveTo); }
void moveFrom(GameObject* go, const TweenArgs& a) { request(go, a, &TweenSystem::moveFrom); }
void moveBy(GameObject* go, const TweenArgs& a) { request(go, a, &TweenSystem::moveBy); }
void rotateTo(GameObject* go, const TweenArgs& a) { request(go, a, &TweenSystem::rotateTo); }
void scaleTo(GameObject* go, const TweenArgs& a) { request(go, a, &TweenSystem::scaleTo); }
void valueTo(GameObject* go, const TweenArgs& a) { request(go, a, &TweenSystem::valueTo); }
void colorTo(GameObject* go, const TweenArgs& a) { request(go, a, &TweenSystem::colorTo); }
void alphaTo(GameObject* go, const TweenArgs& a) { request(go, a, &TweenSystem::alphaTo); }

void stopTweens(GameObject* go) {
    if (!go) return;
    // The object's own address serves as the identity, so GameObjectTarget's identity() must
    // return that same pointer for a match.
    if (TweenSystem* t = go->world().service<TweenSystem>()) t->stop(go);
}

void stopTweens(GameObject* go, TweenKind kind) {
    if (!go) return;
    if (TweenSystem* t = go->world().service<TweenSystem>()) t->stop(go, kind);
}

int tweenCount(GameObject* go) {
    if (!go) return 0;
    TweenSystem* t = go->world().service<TweenSystem>();
    return t ? t->count(go) : 0;
}

}  // namespace engine
