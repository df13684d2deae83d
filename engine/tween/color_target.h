#pragma once
// Whatever has a tint (image, sprite, text, canvas group) exposes it through this so that colour tweens and
// animator clips can drive it without knowing the widget.
#include "engine/math/color.h"

namespace engine {

class ColorTarget {
public:
    virtual ~ColorTarget() = default;
    virtual Color color() const = 0;
    virtual void setColor(Color c) = 0;
    // True for a group whose colour already reaches everything below it (a canvas group): colour tweens that
    // take children along do not go below it.
    virtual bool coversChildren() const { return false; }
};

}  // namespace engine
