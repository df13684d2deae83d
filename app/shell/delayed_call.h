#pragma once
// A callback run once after a delay of scaled game time, as a routine on a host component: it dies with the
// host (destroyed or deactivated before the delay ends, the callback never runs). A delay of 0 runs on the
// next frame, never inside Schedule.
#include <functional>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

class DelayedCall {
public:
    using Callback = std::function<void()>;

    // The last host scheduled on.
    static engine::Ref<engine::Component> lastHost;

    // An invalid handle (logged) when the host is null, destroyed or inactive: the callback will not run.
    static engine::RoutineHandle Schedule(engine::Component* host, float delaySeconds, Callback callback);
};
