/*
 * Forwards poses to a game object's transform, colour component and active flag. With no object,
 * reads give neutral values and writes do nothing. Children found by path get wrappers of their
 * own, which this object owns and reuses.
 */
#include "engine/anim/game_object_anim_target.h"

#include "engine/core/transform.h"

namespace engine {

void GameObjectAnimTarget::setObject(GameObject* go) {
    go_ = go;
    // The wrappers belong to the former object. Clearing destroys them, so pointers handed out by
    // find must not be kept across this call.
    children_.clear();
}

Vector3 GameObjectAnimTarget::localPosition() const {
    GameObject* go = go_.get();
    return go ? go->transform()->localPosition() : Vector3();
}
void GameObjectAnimTarget::setLocalPosition(Vector3 p) {
    if (GameObject* go = go_.get()) go->transform()->setLocalPosition(p);
}
Vector3 GameObjectAnimTarget::localScale() const {
    GameObject* go = go_.get();
    // One, not zero, is the scale that leaves a size unchanged.
    return go ? go->transform()->localScale() : Vector3::one();
}
void GameObjectAnimTarget::setLocalScale(Vector3 s) {
    if (GameObject* go = go_.get()) go->transform()->setLocalScale(s);
}
Vector3 GameObjectAnimTarget::localEulerAngles() const {
    GameObject* go = go_.get();
    return go ? go->transform()->localEulerAngles() : Vector3();
}
void GameObjectAnimTarget::setLocalEulerAngles(Vector3 e) {
    if (GameObject* go = go_.get()) go->transform()->setLocalEulerAngles(e);
}
ColorTarget* GameObjectAnimTarget::colorTarget() {
    GameObject* go = go_.get();
    return go ? go->getComponent<ColorTarget>() : nullptr;
}
void GameObjectAnimTarget::setActive(bool active) {
    // Only on a change: every frame of an active track would otherwise re-run activation.
    GameObject* go = go_.get();
    if (go && go->activeSelf() != active) go->setActive(active);
}

AnimTarget* GameObjectAnimTarget::find(std::string_view path) {
    if (path.empty()) return this;
    GameObject* go = go_.get();
    if (!go) return nullptr;
    auto it = children_.find(path);
    // A wrapper whose object is gone falls through to a new lookup and is replaced under the same
    // path.
    if (it != children_.end() && it->second->gameObject()) return it->second.get();
    GameObject* child = go->find(path);
    // Misses are not remembered, so a child added later is found on the next call.
    if (!child) return nullptr;
    if (it == children_.end()) it = children_.emplace(std::string(path), nullptr).first;
    it->second = std::make_unique<GameObjectAnimTarget>(child);
    return it->second.get();
}

}  // namespace engine
