#pragma once
// The object a tween moves. The engine adapts its game objects to this; tests use fakes.
#include "engine/math/vector.h"
#include "engine/tween/color_target.h"
#include "engine/tween/tween_value.h"

namespace engine {

class TweenTarget : public MethodReceiver {
public:
    // Two adapters of the same object return the same identity: it keys replacement and stopping.
    virtual const void* identity() const = 0;
    // Tweens on an inactive object hold still (their delay does not run either) until it is active again.
    virtual bool activeInHierarchy() const { return true; }

    virtual Vector3 position(bool local) const = 0;
    virtual void setPosition(Vector3 p, bool local) = 0;
    // Euler angles in degrees.
    virtual Vector3 eulerAngles(bool local) const = 0;
    virtual void setEulerAngles(Vector3 e, bool local) = 0;
    virtual Vector3 localScale() const = 0;
    virtual void setLocalScale(Vector3 s) = 0;
    // Null when the object has nothing with a colour; colour tweens on it then do nothing.
    virtual ColorTarget* colorTarget() { return nullptr; }
    // Calls visit on the object's colour and, with children, on those below it, in a stable order. Must not
    // allocate: colour tweens walk it every frame. By default only colorTarget().
    using ColorVisitor = void (*)(ColorTarget& c, void* context);
    virtual void forEachColor(bool withChildren, ColorVisitor visit, void* context) {
        (void)withChildren;
        if (ColorTarget* c = colorTarget()) visit(*c, context);
    }
};

using TargetPtr = std::shared_ptr<TweenTarget>;

}  // namespace engine
