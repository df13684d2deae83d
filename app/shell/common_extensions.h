#pragma once
// One-coordinate and one-channel setters.
#include "engine/core/transform.h"
#include "engine/tween/color_target.h"

class CommonExtensions {
public:
    // Replace one coordinate of the local position; null is ignored.
    static void SetLocalX(engine::Transform* t, float x);
    static void SetLocalY(engine::Transform* t, float y);
    // Replaces the alpha of any coloured graphic (image, text), keeping red, green and blue; null is ignored.
    static void SetAlpha(engine::ColorTarget* graphic, float alpha);
};
