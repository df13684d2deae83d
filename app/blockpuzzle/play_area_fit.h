#pragma once
// Keeps a game screen's play area (designed at 720 x 1280) whole inside its parent's rectangle: the area is
// scaled by the smaller of the two fits and stays centred, so wide and tall windows both show all of it. With
// keepClearBelow set, its content that far below the centre also stays above the bottom banner advertisement.
#include "engine/core/game_object.h"
#include "engine/math/vector.h"

class PlayAreaFit : public engine::Component {
public:
    engine::Vector2 designSize{720, 1280};
    // Design units from the area's centre down to the lowest thing a player must see (0: none kept clear).
    float keepClearBelow = 0;

    void Start() override { Fit(); }
    void LateUpdate() override { Fit(); }
    // The uniform scale that fits design into available (1 for an empty or degenerate rectangle).
    static float FitScale(engine::Vector2 design, engine::Vector2 available);
    // The same, and no larger than keeps the content keepClearBelow under the centre above a banner that
    // covers the bottom bannerHeight units of available; never below half the plain fit.
    static float FitScale(engine::Vector2 design, engine::Vector2 available, float keepClearBelow, float bannerHeight);
    void Fit();
    void CopyFrom(const engine::Component& original) override {
        const auto& o = static_cast<const PlayAreaFit&>(original);
        designSize = o.designSize;
        keepClearBelow = o.keepClearBelow;
    }

private:
    // Units of the parent's rectangle, from its bottom up, that the shown bottom banner covers (0: none).
    float bannerHeight() const;
};
