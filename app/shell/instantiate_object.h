#pragma once
// InstantiateObject: after delayTime, makes a copy of the template gameObj at its own position and rotation,
// under itself (isChild) or at the scene root, at scale 1; with repeat, again every gapTime: numRepeat more
// times, or for ever with infinity. A repeat without a gap logs an error and makes nothing.
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/routine.h"

class InstantiateObject : public engine::Component {
public:
    std::string gameObj;  // template path
    bool isChild = true;
    float delayTime = 0;
    bool repeat = false;
    bool infinity = true;
    int numRepeat = 0;
    float gapTime = 0;

    void Start() override;

private:
    engine::Routine SpawnRoutine();
    // False when the template is missing (logged once).
    bool Spawn();
    bool warned_ = false;
};
