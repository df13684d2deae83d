#pragma once
// Keeps a game screen's play area (designed at 720 x 1280) whole inside its parent's rectangle: the area is
// scaled by the smaller of the two fits and stays centred, so wide and tall windows both show all of it.
#include "engine/core/game_object.h"
#include "engine/math/vector.h"

class PlayAreaFit : public engine::Component {
public:
    engine::Vector2 designSize{720, 1280};

    void Start() override { Fit(); }
    void LateUpdate() override { Fit(); }
    // The uniform scale that fits design into available (1 for an empty or degenerate rectangle).
    static float FitScale(engine::Vector2 design, engine::Vector2 available);
    void Fit();
    void CopyFrom(const engine::Component& original) override {
        designSize = static_cast<const PlayAreaFit&>(original).designSize;
    }
};
