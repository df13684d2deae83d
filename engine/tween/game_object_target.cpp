/*
 * Lets tweens read and drive a GameObject through a reference that may turn null. The target's
 * methods fetch the pointer anew on each call and, when it is null, return a neutral value or do
 * nothing, so a tween that outlives its object does no harm. The TweenValue constructors wrap an
 * object as a receiver, and toMethodValue() unwraps it again on the way to sendMessage().
 */
#include "engine/tween/game_object_target.h"

#include "engine/core/component.h"
#include "engine/core/transform.h"

namespace engine {

TweenValue::TweenValue(GameObject* go) {
    if (go) v_ = ReceiverPtr(std::make_shared<GameObjectTarget>(go));
}

// Wraps the owning object rather than the component, so two components of one object yield targets
// with equal identity().
TweenValue::TweenValue(Component* c) {
    if (c && c->gameObject()) v_ = ReceiverPtr(std::make_shared<GameObjectTarget>(c->gameObject()));
}

TargetPtr GameObjectTarget::of(GameObject* go) {
    if (!go || go->isDestroyed()) return nullptr;
    return std::make_shared<GameObjectTarget>(go);
}

void GameObjectTarget::callMethod(std::string_view name, const TweenValue& arg) {
    if (GameObject* go = go_.get()) go->sendMessage(name, toMethodValue(arg));
}

bool GameObjectTarget::activeInHierarchy() const {
    GameObject* go = go_.get();
    return go && go->activeInHierarchy();
}

Vector3 GameObjectTarget::position(bool local) const {
    GameObject* go = go_.get();
    if (!go) return {};
    return local ? go->transform()->localPosition() : go->transform()->position();
}

void GameObjectTarget::setPosition(Vector3 p, bool local) {
    GameObject* go = go_.get();
    if (!go) return;
    if (local) go->transform()->setLocalPosition(p);
    else go->transform()->setPosition(p);
}

Vector3 GameObjectTarget::eulerAngles(bool local) const {
    GameObject* go = go_.get();
    if (!go) return {};
    return local ? go->transform()->localEulerAngles() : go->transform()->eulerAngles();
}

void GameObjectTarget::setEulerAngles(Vector3 e, bool local) {
    GameObject* go = go_.get();
    if (!go) return;
    if (local) go->transform()->setLocalEulerAngles(e);
    else go->transform()->setEulerAngles(e);
}

Vector3 GameObjectTarget::localScale() const {
    GameObject* go = go_.get();
    // Falls back to one, the neutral scale, where position and angles fall back to a default
    // vector.
    return go ? go->transform()->localScale() : Vector3::one();
}

void GameObjectTarget::setLocalScale(Vector3 s) {
    if (GameObject* go = go_.get()) go->transform()->setLocalScale(s);
}

ColorTarget* GameObjectTarget::colorTarget() {
    GameObject* go = go_.get();
    return go ? go->getComponent<ColorTarget>() : nullptr;
}

namespace {
void visitColors(GameObject* go, bool withChildren, TweenTarget::ColorVisitor visit, void* context) {
    // Ends the whole branch: the children of a destroyed object are not visited either.
    if (go->isDestroyed()) return;
    auto* c = go->getComponent<ColorTarget>();
    if (c) visit(*c, context);
    // The covering object itself has already been visited by now. For a canvas group with a text
    // below it, the visitor gets the group's colour and not the text's.
    if (!withChildren || (c && c->coversChildren())) return;
    for (int i = 0; i < go->childCount(); ++i) visitColors(go->child(i), true, visit, context);
}
}  // namespace

void GameObjectTarget::forEachColor(bool withChildren, ColorVisitor visit, void* context) {
    if (GameObject* go = go_.get()) visitColors(go, withChildren, visit, context);
}

Value toMethodValue(const TweenValue& v) {
    return std::visit(
        [](const auto& x) -> Value {
            using T = std::decay_t<decltype(x)>;
            // Types are matched exactly, so a new alternative in TweenValue falls through to the
            // last branch and passes nothing until it is listed here.
            if constexpr (std::is_same_v<T, std::monostate> || std::is_same_v<T, int> || std::is_same_v<T, float> ||
                          std::is_same_v<T, bool> || std::is_same_v<T, std::string> ||
                          std::is_same_v<T, Vector3> || std::is_same_v<T, Color>) {
                return x;
            } else if constexpr (std::is_same_v<T, ReceiverPtr>) {
                // The cast gives null for an empty receiver or one of another kind, and both then
                // pass nothing. A target whose object is gone still passes a Ref, but a null one.
                if (auto* g = dynamic_cast<GameObjectTarget*>(x.get())) return Ref<GameObject>(g->gameObject());
                return std::monostate{};
            } else {
                return std::monostate{};
            }
        },
        v.storage());
}

}  // namespace engine
