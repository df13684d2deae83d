#pragma once
// Keeps a screen's fixed-size layout whole on any window shape: scales its object uniformly so that its rect
// fits inside the parent's rect, never above its own size. Layouts are drawn for 720 x 1280; a wide or short
// window shrinks them instead of cutting them.
#include "engine/core/game_object.h"

class IntroScreenFit : public engine::Component {
public:
    // Canvas units kept free on every side of the parent.
    float margin = 0;

    void Start() override { fit(); }
    void LateUpdate() override { fit(); }

    // The scale at which a w x h layout fits inside a parentW x parentH area: at most 1; 1 for an empty size.
    static float FitScale(float w, float h, float parentW, float parentH);

private:
    void fit();
};
