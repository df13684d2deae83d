/*
 * Keeps the scene tree consistent while objects are moved, switched on or off and given
 * components. Each object is owned by one list, its parent's children or the world's roots, and
 * parent_ must always agree with that list. Active state is cached per object: changes first
 * refresh the cached flags over the subtree, then hand over to the world's reconcile, which acts
 * on the new flags. Messages go by name to the components, with broadcasts built on sendMessage.
 */
#include "engine/core/game_object.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/world.h"

namespace engine {

GameObject::GameObject(World& world, std::string name) : world_(&world), name_(std::move(name)), transform_(this) {}

GameObject::~GameObject() = default;

void GameObject::setActive(bool active) {
    if (isDestroyed() || activeSelf_ == active) return;
    activeSelf_ = active;
    // The parent's version grows even if the next lines change nothing in the hierarchy, as under
    // an inactive parent.
    childrenChanged();
    bool before = activeInHierarchy_;
    refreshHierarchyActive();
    // The whole subtree's flags are settled by now. Under an inactive parent the flag stays false,
    // so nothing is reconciled.
    if (before != activeInHierarchy_) world_->reconcile(this);
}

void GameObject::refreshHierarchyActive() {
    // Reads the parent's cached flag, so a parent must be refreshed before its children; the
    // recursion keeps that order.
    activeInHierarchy_ = activeSelf_ && (!parent_ || parent_->activeInHierarchy_);
    for (auto& c : children_) c->refreshHierarchyActive();
}

GameObject* GameObject::child(int i) const {
    return i >= 0 && i < int(children_.size()) ? children_[size_t(i)].get() : nullptr;
}

std::vector<std::unique_ptr<GameObject>>& GameObject::siblings() const {
    return parent_ ? parent_->children_ : world_->roots_;
}

int GameObject::siblingIndex() const {
    auto& list = siblings();
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return int(i);
    return 0;
}

void GameObject::setSiblingIndex(int index) {
    if (isDestroyed()) return;
    auto& list = siblings();
    auto it = std::find_if(list.begin(), list.end(), [this](auto& p) { return p.get() == this; });
    if (it == list.end()) return;
    std::unique_ptr<GameObject> self = std::move(*it);
    list.erase(it);
    // The index counts positions with this object already taken out: moving A to 2 in A B C D
    // leaves B C D, then gives B C A D. A huge index clamps to 3 here, the end.
    index = std::clamp(index, 0, int(list.size()));
    list.insert(list.begin() + index, std::move(self));
    childrenChanged();
}

bool GameObject::isChildOf(const GameObject* other) const {
    for (const GameObject* g = this; g; g = g->parent_)
        if (g == other) return true;
    return false;
}

GameObject* GameObject::root() {
    GameObject* g = this;
    while (g->parent_) g = g->parent_;
    return g;
}

void GameObject::setParent(GameObject* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    if (isDestroyed() || (parent && parent->isDestroyed())) {
        logWarning("setParent on a destroyed object is ignored: " + name_);
        return;
    }
    // isChildOf counts the object itself, so this also refuses making an object its own parent.
    if (parent && parent->isChildOf(this)) {
        logError("setParent would make a cycle: " + name_ + " under " + parent->name_);
        return;
    }
    if (parent && parent->world_ != world_) {
        logError("setParent across worlds is refused: " + name_);
        return;
    }
    // World values must be read before the move, while the old parent still determines them.
    Vector3 pos = transform_.position(), euler = transform_.eulerAngles(), scale = transform_.lossyScale();

    std::unique_ptr<GameObject> self = world_->detach(this);  // bumps the old parent's version
    parent_ = parent;
    kept_ = false;
    if (parent)
        parent->children_.push_back(std::move(self));
    else
        world_->roots_.push_back(std::move(self));
    childrenChanged();
    transform_.changed();
    if (worldPositionStays) {
        transform_.setPosition(pos);
        transform_.setEulerAngles(euler);
        transform_.setLossyScale(scale);
    }
    // Still the value from under the old parent, since nothing above has refreshed it.
    bool before = activeInHierarchy_;
    refreshHierarchyActive();
    if (before != activeInHierarchy_) world_->reconcile(this);
}

// Takes the first match at each level and never backtracks: with two children "a", "a/b" is null
// if only the second has a "b".
GameObject* GameObject::find(std::string_view path) const {
    const GameObject* at = this;
    while (at && !path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        // Empty parts are skipped, so "a//b" and "/a/b" both act as "a/b".
        if (part.empty()) continue;
        const GameObject* next = nullptr;
        for (auto& c : at->children_)
            if (c->name_ == part) {
                next = c.get();
                break;
            }
        at = next;
    }
    // An empty path, or one of slashes only, never leaves this object and gives null.
    return const_cast<GameObject*>(at == this ? nullptr : at);
}

void GameObject::attachComponent(std::unique_ptr<Component> c, std::uint8_t callbacks,
                                 const detail::MethodRegistry* methods, Component* (*factory)(GameObject&)) {
    if (!c) {
        logError("addComponent on a destroyed object is ignored: " + name_);
        return;
    }
    Component* raw = c.get();
    // These fields are filled in before the world sees the component, because reconciling may run
    // its callbacks at once.
    raw->gameObject_ = this;
    raw->callbacks_ = callbacks;
    raw->methods_ = methods;
    raw->factory_ = factory;
    components_.push_back(std::move(c));
    world_->registerComponent(raw);
    if (world_->activationSuspended())
        world_->touched(this);
    else if (activeInHierarchy_)
        world_->reconcileComponent(raw);
}

std::vector<Component*> GameObject::components() const {
    std::vector<Component*> out;
    for (auto& c : components_)
        if (visible(c.get())) out.push_back(c.get());
    return out;
}

int GameObject::sendMessage(std::string_view name, const Value& arg) {
    if (isDestroyed() || !activeInHierarchy_) return 0;
    World::Busy busy(*world_);  // a receiver's destroyImmediate must not free this under the loop
    int received = 0;
    // By index: a receiver may add components (they do not get this message) or destroy some.
    for (size_t i = 0, n = components_.size(); i < n && i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (c->isDestroyed() || !c->hasMethod(name)) continue;
        if (c->callMethod(name, arg)) ++received;
    }
    return received;
}

}  // namespace engine

namespace engine {

int GameObject::broadcastMessage(std::string_view name, const Value& arg) {
    if (isDestroyed() || !activeInHierarchy_) return 0;
    // The tree is listed before any receiver runs, so receivers may reparent or destroy objects
    // without upsetting the walk. Inactive objects are listed too; sendMessage turns them away
    // unless an earlier receiver has activated them.
    std::vector<Ref<GameObject>> all;
    auto walk = [&](auto& self, GameObject* go) -> void {
        all.emplace_back(go);
        for (auto& c : go->children_) self(self, c.get());
    };
    walk(walk, this);
    int received = 0;
    for (auto& r : all)
        if (GameObject* go = r.get()) received += go->sendMessage(name, arg);
    return received;
}

}  // namespace engine
