#include "engine/tween/tween.h"

#include "engine/core/log.h"
#include "engine/tween/game_object_target.h"

namespace engine {

TweenService::TweenService(World& world) : world_(world) {
    world_.setService<TweenSystem>(&tweens_);
    systemId_ = world_.addSystem(Phase::Update, [this] {
        const FrameTime& t = world_.time();
        tweens_.update(t.deltaTime, t.unscaledDeltaTime);
    });
}

TweenService::~TweenService() {
    world_.removeSystem(systemId_);
    if (world_.service<TweenSystem>() == &tweens_) world_.setService<TweenSystem>(nullptr);
}

TweenSystem* tweensOf(World& world) {
    TweenSystem* t = world.service<TweenSystem>();
    if (!t) {
        static bool logged = false;
        if (!logged) logWarning("tween: this world has no TweenService; tweens are ignored");
        logged = true;
    }
    return t;
}

namespace {

template <class Fn>
void request(GameObject* go, const TweenArgs& args, Fn fn) {
    if (!go || go->isDestroyed()) return;
    if (TweenSystem* t = tweensOf(go->world())) (t->*fn)(GameObjectTarget::of(go), args);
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
