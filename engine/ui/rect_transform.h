#pragma once
// RectTransform: the layout rectangle of a UI object. The object's Transform stays the source of truth for
// position, rotation and scale; this component computes the local position from the parent's rect, the anchors
// and the anchored position, and writes it into the Transform at once (a setter followed by a read of
// transform()->position() sees the new place). When someone else moves the Transform (a drag, a tween), the
// anchored position follows the move. Sizes and positions are in canvas units; rect() is in local space,
// relative to the pivot.
//
// Parent rect: the parent object's RectTransform rect, or an empty rect at the origin when it has none (a
// canvas root, a template root under construction).
#include <array>
#include <cstdint>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/math/rect.h"
#include "engine/math/vector.h"

namespace engine {

class Canvas;
class CanvasGroup;
class ContentSizeFitter;
class Graphic;
class LayoutGroup;
class RectMask2D;
class SafeArea;

enum class Axis { Horizontal = 0, Vertical = 1 };

class RectTransform : public Component {
public:
    RectTransform();
    ~RectTransform() override;

    Vector2 anchorMin() const { return anchorMin_; }
    Vector2 anchorMax() const { return anchorMax_; }
    Vector2 pivot() const { return pivot_; }
    void setAnchorMin(Vector2 v);
    void setAnchorMax(Vector2 v);
    void setAnchors(Vector2 min, Vector2 max);
    // Keeps the anchored position; the rect moves around the new pivot point.
    void setPivot(Vector2 v);

    // The pivot's offset from the anchor reference point (the pivot-weighted point of the anchor rect).
    Vector2 anchoredPosition() const;
    void setAnchoredPosition(Vector2 v);
    Vector3 anchoredPosition3D() const;
    void setAnchoredPosition3D(Vector3 v);

    // Size minus the anchor span's size.
    Vector2 sizeDelta() const { return sizeDelta_; }
    void setSizeDelta(Vector2 v);
    // Lower-left corner relative to the lower-left anchor; upper-right relative to the upper-right anchor.
    Vector2 offsetMin() const;
    Vector2 offsetMax() const;
    void setOffsetMin(Vector2 v);
    void setOffsetMax(Vector2 v);

    // Local rect relative to the pivot: x, y = bottom-left.
    Rect rect() const;
    Vector2 size() const { return rect().size(); }
    // Makes the size along axis exactly size while keeping the anchors.
    void setSizeWithCurrentAnchors(Axis axis, float size);
    // Same as setSizeDelta with the anchors collapsed to a point (the common fixed-size case).
    void setSize(Vector2 size);
    // Anchors 0..1, offsets 0: fills the parent.
    void stretchToParent();

    // Corners in world space: bottom-left, top-left, top-right, bottom-right.
    std::array<Vector3, 4> getWorldCorners() const;
    // Corners in this object's local space, same order.
    std::array<Vector3, 4> getLocalCorners() const;

    // GameObject::setParent, then the layout in the new parent at once. (After a plain setParent the rect
    // catches up on its next read or in the frame's layout pass.)
    void setParent(GameObject* parent, bool worldPositionStays = true);

    // The parent's RectTransform, or null.
    RectTransform* parentRect() const;
    // Brings this rect (and its ancestors) up to date with moves and parent changes made elsewhere.
    void ensureLayout() const;
    // Grows when this rect's size or pivot changes; children compare it with what they last saw.
    std::uint64_t layoutVersion() const { ensureLayout(); return layoutVersion_; }

    // The UI components on this object, kept up to date by the components themselves (from their Awake to
    // their OnDestroy), so that the per-frame walks need no type lookups.
    struct Parts {
        Graphic* graphic = nullptr;
        CanvasGroup* group = nullptr;
        RectMask2D* mask = nullptr;
        Canvas* canvas = nullptr;
        LayoutGroup* layout = nullptr;
        ContentSizeFitter* fitter = nullptr;
        SafeArea* safeArea = nullptr;
    };
    const Parts& parts() const { return parts_; }
    Parts& parts() { return parts_; }
    // The object's RectTransform, added when missing.
    static RectTransform* of(GameObject* go);

    // Lays out again from the stored values and pushes the result to the children.
    void OnEnable() override;
    void CopyFrom(const Component& original) override;

private:
    Vector2 parentSize() const;
    Vector2 referencePoint(const RectTransform* parent) const;
    // Writes the local position from the stored values, then updates children if the rect changed.
    void apply() const;
    void rectChanged() const;
    void propagate() const;

    Vector2 anchorMin_{0.5f, 0.5f}, anchorMax_{0.5f, 0.5f}, pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100, 100};
    mutable Vector2 anchored_{0, 0};
    mutable float z_ = 0;

    mutable bool synced_ = false;
    mutable std::uint64_t knownVersion_ = 0;
    mutable Vector3 lastLocal_{};
    mutable Vector2 lastRef_{};
    mutable const GameObject* lastParent_ = nullptr;
    mutable Ref<RectTransform> parentRt_;
    mutable std::uint64_t parentSeen_ = 0;
    mutable std::uint64_t layoutVersion_ = 1;
    mutable Vector2 lastSize_{-1, -1};
    mutable Vector2 lastPivot_{-1, -1};
    Parts parts_;
};

}  // namespace engine
