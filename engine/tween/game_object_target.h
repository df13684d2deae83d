#pragma once
// A GameObject as a tween target and callback receiver. Methods called by name reach every component of the
// object that registered the name (sendMessage), so they land nowhere while it is inactive.
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/value.h"
#include "engine/tween/tween_target.h"

namespace engine {

class GameObjectTarget : public TweenTarget {
public:
    explicit GameObjectTarget(GameObject* go) : go_(go), identity_(go) {}
    // Null for a null or destroyed object.
    static TargetPtr of(GameObject* go);

    GameObject* gameObject() const { return go_.get(); }

    bool alive() const override { return go_.get() != nullptr; }
    void callMethod(std::string_view name, const TweenValue& arg) override;
    const void* identity() const override { return identity_; }
    bool activeInHierarchy() const override;
    Vector3 position(bool local) const override;
    void setPosition(Vector3 p, bool local) override;
    Vector3 eulerAngles(bool local) const override;
    void setEulerAngles(Vector3 e, bool local) override;
    Vector3 localScale() const override;
    void setLocalScale(Vector3 s) override;
    // The first component of the object that has a colour.
    ColorTarget* colorTarget() override;
    // Depth first, the object before its children, inactive children included; the first colour of each
    // object, and nothing below one that covers its children.
    void forEachColor(bool withChildren, ColorVisitor visit, void* context) override;

private:
    Ref<GameObject> go_;
    const void* identity_;
};

// The argument a method by name receives; lists of points and curves have no such form and pass nothing.
Value toMethodValue(const TweenValue& v);

}  // namespace engine
