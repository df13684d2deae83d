#pragma once
// Fires a scene-configured event at most once per period, across runs, by the local clock. The first firing
// comes startInSeconds after the very first start.
#include <string>

#include "engine/core/event.h"
#include "engine/core/game_object.h"

class PeriodAction : public engine::Component {
public:
    std::string actionName;
    int periodInSeconds = 1;
    int startInSeconds = 0;
    engine::Event<> onActionReached;

    void Start() override;
    // Fires when due: stamps the time, then raises onActionReached.
    void UpdateAction();
};
