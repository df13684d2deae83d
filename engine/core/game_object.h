#pragma once
// GameObject: a named node of the scene tree with a transform, an active flag and components.
// Children are ordered; the sibling index is the draw order (last on top). Create objects with
// World::createObject (or engine::createObject), never with new; destroy them with destroy().
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/core/value.h"

namespace engine {

class World;

class GameObject final : public Object {
public:
    ~GameObject() override;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    // Own flag, and whether this and every ancestor are active.
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    // Runs Awake/OnEnable or OnDisable over the subtree as its activeInHierarchy changes; stops
    // the routines of everything that becomes inactive. Ignored on a destroyed object.
    void setActive(bool active);

    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    int layer() const { return layer_; }
    void setLayer(int layer) { layer_ = layer; }

    Transform* transform() { return &transform_; }
    const Transform* transform() const { return &transform_; }
    World& world() const { return *world_; }

    // ---- Hierarchy ----
    GameObject* parent() const { return parent_; }
    // Null makes it a root of the active scene. With worldPositionStays the world position,
    // rotation and scale are kept; otherwise the local values are. Refused (logged) when parent
    // is this object or one of its descendants, or either is destroyed.
    void setParent(GameObject* parent, bool worldPositionStays = true);
    int childCount() const { return int(children_.size()); }
    // Null when i is out of range.
    GameObject* child(int i) const;
    // Index among the parent's children (or among the roots).
    int siblingIndex() const;
    // Clamped to the valid range.
    void setSiblingIndex(int index);
    void setAsFirstSibling() { setSiblingIndex(0); }
    void setAsLastSibling() { setSiblingIndex(1 << 30); }
    // "name" finds a direct child; "a/b/c" walks down. First match by sibling order, inactive
    // children included. Null when missing.
    GameObject* find(std::string_view path) const;
    // Grows whenever a child is added, removed, reordered, activated or deactivated (layout
    // groups compare it to see that their children changed).
    std::uint64_t childrenVersion() const { return childrenVersion_; }
    // True when this is other or below it.
    bool isChildOf(const GameObject* other) const;
    GameObject* root();

    // ---- Components ----
    // Constructs T with args and attaches it; Awake/OnEnable run inside when the object is active.
    // Null (logged) on a destroyed object.
    template <class T, class... Args>
    T* addComponent(Args&&... args);
    // First live component that is a T (derived classes count), or null.
    template <class T> T* getComponent() const;
    template <class T> std::vector<T*> getComponents() const;
    // This object first, then descendants depth-first in sibling order. Inactive objects are
    // skipped unless includeInactive.
    template <class T> T* getComponentInChildren(bool includeInactive = false) const;
    template <class T> std::vector<T*> getComponentsInChildren(bool includeInactive = false) const;
    // This object, then each ancestor.
    template <class T> T* getComponentInParent() const;
    // Live components in order (a new vector).
    std::vector<Component*> components() const;
    int componentCount() const { return int(components_.size()); }

    // Calls the named method on every live component that has it, if the object is active in the
    // hierarchy. No receiver is not an error. Returns how many received it.
    int sendMessage(std::string_view name, const Value& arg = {});
    // sendMessage to this object and every active descendant, parent first.
    int broadcastMessage(std::string_view name, const Value& arg = {});

    // The template path this object was instantiated from ("" when built otherwise).
    const std::string& templatePath() const { return templatePath_; }
    // True for a root kept across scene loads (dontDestroyOnLoad).
    bool keptAcrossLoads() const { return kept_; }

private:
    friend class World;
    friend class Component;
    friend class Transform;

    GameObject(World& world, std::string name);

    void attachComponent(std::unique_ptr<Component> c, std::uint8_t callbacks,
                         const detail::MethodRegistry* methods, Component* (*factory)(GameObject&));
    // Recomputes activeInHierarchy over the subtree (no callbacks).
    void refreshHierarchyActive();
    void childrenChanged() {
        if (parent_) ++parent_->childrenVersion_;
    }
    // The list holding this object: the parent's children or the world's roots.
    std::vector<std::unique_ptr<GameObject>>& siblings() const;
    // Sees components of a dying object too, so its own teardown callbacks can reach siblings.
    bool visible(const Component* c) const { return !c->isDestroyed() || isDestroyed(); }

    World* world_;
    std::string name_;
    Transform transform_;
    GameObject* parent_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;  // destroyed ones linger to the frame's end
    std::string templatePath_;
    std::uint64_t childrenVersion_ = 0;
    int tag_ = 0;
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool kept_ = false;
    bool hasDeadComponents_ = false;
};

// ---- templates ----

namespace detail {
template <class T>
Component* defaultFactory(GameObject& go) {
    if constexpr (std::is_default_constructible_v<T>)
        return go.addComponent<T>();
    else
        return nullptr;
}
}  // namespace detail

template <class T, class... Args>
T* GameObject::addComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "addComponent<T>: T must derive from engine::Component");
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = c.get();
    if (isDestroyed()) {
        attachComponent(nullptr, 0, nullptr, nullptr);  // logs
        return nullptr;
    }
    attachComponent(std::move(c), detail::callbackBits<T>(), detail::methodRegistryFor<T>(),
                    &detail::defaultFactory<T>);
    return raw;
}

template <class T>
T* GameObject::getComponent() const {
    for (auto& c : components_)
        if (visible(c.get()))
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::getComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
        if (visible(c.get()))
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
}

template <class T>
T* GameObject::getComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* t = getComponent<T>()) return t;
    for (auto& ch : children_)
        if (T* t = ch->getComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::getComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    auto walk = [&](auto& self, const GameObject* go) -> void {
        if (!includeInactive && !go->activeInHierarchy_) return;
        for (auto& c : go->components_)
            if (go->visible(c.get()))
                if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        for (auto& ch : go->children_) self(self, ch.get());
    };
    walk(walk, this);
    return out;
}

template <class T>
T* GameObject::getComponentInParent() const {
    for (const GameObject* go = this; go; go = go->parent_)
        if (T* t = go->getComponent<T>()) return t;
    return nullptr;
}

template <class T>
T* Component::getComponent() const { return gameObject_->getComponent<T>(); }
template <class T>
T* Component::getComponentInChildren(bool includeInactive) const {
    return gameObject_->getComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::getComponentInParent() const { return gameObject_->getComponentInParent<T>(); }

}  // namespace engine
