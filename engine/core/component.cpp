/*
 * Forwards a component's requests to its world: activation changes, timed calls and routines.
 * Timed calls and routines are filed under the component's id(), which is how they are found again
 * when cancelled or stopped by name or by owner. Calls by name go through methods_, where an entry
 * either runs directly or starts a routine. A timed call comes back through callMethod when it is
 * due, so it follows the same path.
 */
#include "engine/core/component.h"

#include "engine/core/log.h"
#include "engine/core/world.h"

namespace engine {

Component::~Component() = default;

Transform* Component::transform() const { return gameObject_->transform(); }
World& Component::world() const { return gameObject_->world(); }
const std::string& Component::name() const { return gameObject_->name(); }

void Component::setEnabled(bool enabled) {
    if (isDestroyed() || enabled_ == enabled) return;
    // Stored before the world is told, so the world sees the new state. While activation is
    // suspended it is handed the object instead of reconciling this component at once.
    enabled_ = enabled;
    World& w = world();
    if (w.activationSuspended())
        w.touched(gameObject_);
    else
        w.reconcileComponent(this);
}

bool Component::hasMethod(std::string_view name) const { return methods_ && methods_->find(name); }

bool Component::callMethod(std::string_view name, const Value& arg) {
    if (isDestroyed() || !methods_) return false;
    const detail::MethodEntry* e = methods_->find(name);
    if (!e) return false;
    if (e->call) {
        if (e->call(*this, arg)) return true;
        logError("method \"" + std::string(name) + "\" on \"" + gameObject_->name() + "\" does not take an argument of type " +
                 valueTypeName(arg) + "; call ignored");
        return false;
    }
    // An entry without a direct call is started as a routine, so this succeeds only on an object
    // active in the hierarchy.
    return startRoutine(name, arg).valid();
}

void Component::invoke(std::string name, float delay) { invokeRepeating(std::move(name), delay, 0); }

void Component::invokeRepeating(std::string name, float delay, float rate) {
    if (isDestroyed()) return;
    if (!hasMethod(name)) {
        logWarning("invoke: \"" + gameObject_->name() + "\" has no method \"" + name + "\"");
        return;
    }
    Ref<Component> self(this);
    // The name is moved into schedule in the same call that builds the lambda, and argument
    // evaluation order is unspecified, so the lambda captures its own copy.
    std::string call = name;
    world().timedCalls().schedule(id(), std::move(name), delay, rate, [self, call] {
        // The component may be gone by the time the call is due; the Ref then yields null and
        // nothing runs.
        if (Component* c = self.get()) c->callMethod(call);
    });
}

void Component::cancelInvoke(std::string_view name) { world().timedCalls().cancel(id(), name); }
void Component::cancelInvoke() { world().timedCalls().cancelOwner(id()); }
bool Component::isInvoking(std::string_view name) const { return world().timedCalls().pending(id(), name); }
bool Component::isInvoking() const { return world().timedCalls().pending(id()); }

RoutineHandle Component::startRoutine(Routine routine) {
    if (isDestroyed() || !gameObject_->activeInHierarchy()) {
        logWarning("startRoutine on \"" + gameObject_->name() + "\": the object is inactive or destroyed; not started");
        return {};
    }
    return world().routines().start(std::move(routine), id());
}

RoutineHandle Component::startRoutine(std::string_view name, const Value& arg) {
    if (isDestroyed() || !gameObject_->activeInHierarchy()) {
        logWarning("startRoutine(\"" + std::string(name) + "\") on \"" + gameObject_->name() +
                   "\": the object is inactive or destroyed; not started");
        return {};
    }
    const detail::MethodEntry* e = methods_ ? methods_->find(name) : nullptr;
    if (!e || !e->routine) {
        logWarning("startRoutine: \"" + gameObject_->name() + "\" has no routine \"" + std::string(name) + "\"");
        return {};
    }
    std::optional<Routine> r = e->routine(*this, arg);
    if (!r) {
        logError("routine \"" + std::string(name) + "\" does not take an argument of type " + valueTypeName(arg));
        return {};
    }
    // Passing the name lets stopRoutine(name) find this routine; the overload taking a Routine
    // passes none.
    return world().routines().start(std::move(*r), id(), std::string(name));
}

void Component::stopRoutine(RoutineHandle handle) { world().routines().stop(handle); }
void Component::stopRoutine(std::string_view name) { world().routines().stopNamed(id(), name); }
void Component::stopAllRoutines() { world().routines().stopOwner(id()); }

}  // namespace engine
