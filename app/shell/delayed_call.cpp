/*
 * Wraps a callback in a routine that waits first, and starts it on the host.
 */
#include "shell/delayed_call.h"

#include "engine/core/log.h"

engine::Ref<engine::Component> DelayedCall::lastHost;

namespace {

// The callback is taken by value so the routine keeps its own copy through the wait, after
// Schedule has returned.
engine::Routine runLater(float delaySeconds, DelayedCall::Callback callback) {
    co_await engine::WaitSeconds{delaySeconds};
    if (callback) callback();
}

}  // namespace

engine::RoutineHandle DelayedCall::Schedule(engine::Component* host, float delaySeconds, Callback callback) {
    if (!host || host->isDestroyed()) {
        engine::logWarning("DelayedCall Schedule: no host; the call is dropped");
        return {};
    }
    lastHost = host;
    return host->startRoutine(runLater(delaySeconds, std::move(callback)));
}
