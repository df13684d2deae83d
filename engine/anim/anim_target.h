#pragma once
// What an animator drives: the transform and tint of an object and of its children by relative path. The
// engine adapts its game objects to this; tests use fakes.
#include <string_view>

#include "engine/math/vector.h"
#include "engine/tween/color_target.h"

namespace engine {

class AnimTarget {
public:
    virtual ~AnimTarget() = default;
    virtual Vector3 localPosition() const = 0;
    virtual void setLocalPosition(Vector3 p) = 0;
    virtual Vector3 localScale() const = 0;
    virtual void setLocalScale(Vector3 s) = 0;
    // Degrees.
    virtual Vector3 localEulerAngles() const = 0;
    virtual void setLocalEulerAngles(Vector3 e) = 0;
    // Null when the object has nothing with a colour.
    virtual ColorTarget* colorTarget() { return nullptr; }
    virtual void setActive(bool active) = 0;
    // A descendant by "Child/Grandchild" path, "" being this object; null when there is none.
    virtual AnimTarget* find(std::string_view relativePath) = 0;
};

}  // namespace engine
