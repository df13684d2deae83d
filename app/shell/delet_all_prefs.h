#pragma once
// DeletAllPrefs: a maintenance tool that deletes every key of the settings store when it starts (all progress,
// flags and switches). No shipped scene carries it.
#include "engine/core/game_object.h"

class DeletAllPrefs : public engine::Component {
public:
    void Start() override;
};
