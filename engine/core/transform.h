#pragma once
// Position, rotation and scale of a GameObject, relative to its parent. Every GameObject owns
// exactly one; reach it with go->transform(). Only the z angle is used for drawing; x and y are
// kept and summed so that values read back as they were written.
#include <cstdint>
#include <string_view>

#include "engine/math/matrix.h"
#include "engine/math/vector.h"

namespace engine {

class GameObject;

class Transform {
public:
    explicit Transform(GameObject* owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject* gameObject() const { return owner_; }
    // The parent object's transform, or null for a root.
    Transform* parent() const;
    // Same as gameObject()->setParent(...).
    void setParent(Transform* parent, bool worldPositionStays = true);

    // The hierarchy seen from the transform, as the object's methods of the same names.
    int childCount() const;
    Transform* child(int i) const;
    Transform* find(std::string_view path) const;
    int siblingIndex() const;
    void setSiblingIndex(int index);
    void setAsFirstSibling();
    void setAsLastSibling();

    Vector3 localPosition() const { return localPosition_; }
    Vector3 localEulerAngles() const { return localEuler_; }
    Vector3 localScale() const { return localScale_; }
    void setLocalPosition(Vector3 p);
    void setLocalEulerAngles(Vector3 e);
    void setLocalScale(Vector3 s);

    // World space. Setters keep the parent where it is and solve for the local value.
    Vector3 position() const { return localToWorldMatrix().getTranslation(); }
    void setPosition(Vector3 p);
    Vector3 eulerAngles() const;
    void setEulerAngles(Vector3 e);
    // Product of the scales up the hierarchy (exact while rotations are multiples of 90 degrees).
    Vector3 lossyScale() const;
    void setLossyScale(Vector3 s);

    // Moves by a world-space offset.
    void translate(Vector3 delta) { setPosition(position() + delta); }

    // Cached; recomputed after a change to this transform or any ancestor.
    const Matrix4x4& localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const { return localToWorldMatrix().inverse(); }
    Vector3 transformPoint(Vector3 local) const { return localToWorldMatrix().multiplyPoint(local); }
    Vector3 inverseTransformPoint(Vector3 world) const { return worldToLocalMatrix().multiplyPoint(world); }

    // Grows by at least one on every change of the local values or of the parent. Layout code
    // that drives localPosition compares it to a remembered value to see foreign changes.
    std::uint64_t version() const { return version_; }

private:
    friend class GameObject;
    friend class World;
    void changed();
    void markWorldDirty();

    GameObject* owner_;
    Vector3 localPosition_{0, 0, 0};
    Vector3 localEuler_{0, 0, 0};
    Vector3 localScale_{1, 1, 1};
    mutable Matrix4x4 world_;
    mutable bool worldDirty_ = true;
    std::uint64_t version_ = 0;
};

}  // namespace engine
