#pragma once
// Component: the base of every behaviour attached to a GameObject. Override the callbacks you
// need; the world calls them in this order:
//   Awake, OnEnable   at once when added to an active object, or at the object's first
//                     activation (Awake once ever; it runs even while the component is disabled)
//   Start             before the first Update, after the creating code has returned
//   FixedUpdate       0..N times per frame at Time::fixedDeltaTime
//   Update, LateUpdate every frame while enabled and active in the hierarchy
//   OnDisable         when disabled, deactivated or destroyed (if it was enabled)
//   OnDestroy         when destroyed (if it was ever awake)
// A component is created with GameObject::addComponent<T>(), never with new.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/method_table.h"
#include "engine/core/object.h"
#include "engine/core/value.h"

#include "engine/core/timed_calls.h"

namespace engine {

class GameObject;
class Transform;
class World;

class Component : public Object {
public:
    ~Component() override;

    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;
    World& world() const;
    // The object's name.
    const std::string& name() const;

    bool enabled() const { return enabled_; }
    // OnEnable/OnDisable follow enabled && the object's activeInHierarchy.
    void setEnabled(bool enabled);
    // True between OnEnable and OnDisable.
    bool isActiveAndEnabled() const { return enabledState_; }

    // Shortcuts to the object's lookups.
    template <class T> T* getComponent() const;
    template <class T> T* getComponentInChildren(bool includeInactive = false) const;
    template <class T> T* getComponentInParent() const;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}
    // Called on the copy when a live object is instantiated: take the original's fields.
    // Components are matched by their order on each object.
    virtual void CopyFrom(const Component& /*original*/) {}

    // ---- Methods by name (see method_table.h) ----
    // Calls a registered method now, even while disabled or inactive. False when this class has
    // no method of that name, when the component is destroyed, or when the argument does not fit
    // (logged).
    bool callMethod(std::string_view name, const Value& arg = {});
    bool hasMethod(std::string_view name) const;

    // Calls the named method after delay seconds of scaled time (repeating every rate seconds).
    // Timed calls keep running while the object is inactive and end with the component.
    void invoke(std::string name, float delay);
    void invokeRepeating(std::string name, float delay, float rate);
    void cancelInvoke(std::string_view name);
    void cancelInvoke();
    bool isInvoking(std::string_view name) const;
    // Any timed call pending on this component.
    bool isInvoking() const;

    // Runs a routine owned by this component, at once up to its first wait. Refused with a warning
    // (invalid handle) while the object is inactive or the component destroyed. Routines stop when
    // the object is deactivated or the component destroyed; disabling the component keeps them.
    RoutineHandle startRoutine(Routine routine);
    // Starts the routine method registered under name (m.routine(...)) and remembers it by name.
    RoutineHandle startRoutine(std::string_view name, const Value& arg = {});
    void stopRoutine(RoutineHandle handle);
    void stopRoutine(std::string_view name);
    void stopAllRoutines();

    // Subscribes handler to event until this component is destroyed.
    template <class... Args, class F>
    void listen(Event<Args...>& event, F&& handler) {
        listeners_.push_back(event.addScoped(std::function<void(Args...)>(std::forward<F>(handler))));
    }

protected:
    Component() = default;

private:
    friend class GameObject;
    friend class World;

    GameObject* gameObject_ = nullptr;
    const detail::MethodRegistry* methods_ = nullptr;
    Component* (*factory_)(GameObject&) = nullptr;  // adds a default-constructed copy; may be null
    std::vector<ScopedConnection> listeners_;
    std::uint8_t callbacks_ = 0;  // detail::CallbackBits this class overrides
    bool enabled_ = true;
    bool awoken_ = false;
    bool enabledState_ = false;  // OnEnable ran and OnDisable has not
    bool started_ = false;
    bool startQueued_ = false;
};

namespace detail {

enum CallbackBits : std::uint8_t { kStart = 1, kUpdate = 2, kLateUpdate = 4, kFixedUpdate = 8 };

// A class overrides a callback when &T::Name is declared in a class other than Component. When
// the member cannot be named from here (private override, overloads) we assume it does.
#define QUARTET_OVERRIDES(Name)                                                          \
    template <class T>                                                                   \
    constexpr bool overrides##Name() {                                                   \
        if constexpr (requires { &T::Name; })                                            \
            return !std::is_same_v<decltype(&T::Name), void (Component::*)()>;           \
        else                                                                             \
            return true;                                                                 \
    }
QUARTET_OVERRIDES(Start)
QUARTET_OVERRIDES(Update)
QUARTET_OVERRIDES(LateUpdate)
QUARTET_OVERRIDES(FixedUpdate)
#undef QUARTET_OVERRIDES

template <class T>
constexpr std::uint8_t callbackBits() {
    return (overridesStart<T>() ? kStart : 0) | (overridesUpdate<T>() ? kUpdate : 0) |
           (overridesLateUpdate<T>() ? kLateUpdate : 0) | (overridesFixedUpdate<T>() ? kFixedUpdate : 0);
}

}  // namespace detail
}  // namespace engine
