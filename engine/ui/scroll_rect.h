#pragma once
// ScrollRect: drags its content inside a viewport (the viewport clips with a RectMask2D; see
// widget_builder.h for the usual set-up). Units are the viewport's canvas units.
//   movementType  Unrestricted; Elastic: the content may be pulled past its edges with growing resistance
//                 and springs back over about elasticity seconds; Clamped: never past the edges.
//   inertia       after release the content keeps its velocity, multiplied by decelerationRate every second.
// normalizedPosition is 0..1 per axis (0: left / bottom edge of the content at the viewport's, 1: right /
// top). onValueChanged gets it whenever the content moves. A drag inside it takes the press from the
// buttons below it (they get no click).
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/input/event_handlers.h"
#include "engine/math/rect.h"
#include "engine/math/vector.h"
#include "engine/ui/rect_transform.h"

namespace engine {

class RectTransform;

class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    Event<Vector2> onValueChanged;

    RectTransform* content() const { return content_.get(); }
    void setContent(RectTransform* rt);
    // Defaults to this object's rect.
    RectTransform* viewport() const;
    void setViewport(RectTransform* rt) { viewport_ = rt; }

    bool horizontal() const { return horizontal_; }
    void setHorizontal(bool on) { horizontal_ = on; }
    bool vertical() const { return vertical_; }
    void setVertical(bool on) { vertical_ = on; }
    MovementType movementType() const { return movement_; }
    void setMovementType(MovementType m) { movement_ = m; }
    float elasticity() const { return elasticity_; }
    void setElasticity(float seconds) { elasticity_ = seconds; }
    bool inertia() const { return inertia_; }
    void setInertia(bool on) { inertia_ = on; }
    float decelerationRate() const { return deceleration_; }
    void setDecelerationRate(float r) { deceleration_ = r; }

    // Canvas units per second of the content.
    Vector2 velocity() const { return velocity_; }
    void setVelocity(Vector2 v) { velocity_ = v; }
    void stopMovement() { velocity_ = {}; }
    bool isDragging() const { return dragging_; }

    Vector2 normalizedPosition() const;
    void setNormalizedPosition(Vector2 p);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void setHorizontalNormalizedPosition(float v) { setNormalizedAxis(0, v); }
    void setVerticalNormalizedPosition(float v) { setNormalizedAxis(1, v); }

    void OnInitializePotentialDrag(PointerEventData& e) override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;

    void OnDisable() override;
    // Inertia, the elastic return and the velocity estimate while dragging.
    void LateUpdate() override;
    void CopyFrom(const Component& original) override;

private:
    struct Bounds {
        Vector2 min, max;
        Vector2 size() const { return max - min; }
    };
    Bounds viewBounds() const;
    Bounds contentBounds() const;
    // How far the content (moved by delta) must go back to sit inside the view on each scrolling axis.
    Vector2 calculateOffset(Vector2 delta) const;
    // The pointer in the content's parent space.
    bool pointerInContentParent(const PointerEventData& e, Vector2& out) const;
    void setContentPosition(Vector2 anchored);
    void setNormalizedAxis(int axis, float value);
    void notifyIfMoved();

    Ref<RectTransform> content_, viewport_;
    bool horizontal_ = true, vertical_ = true;
    MovementType movement_ = MovementType::Elastic;
    float elasticity_ = 0.1f;
    bool inertia_ = true;
    float deceleration_ = 0.135f;

    Vector2 velocity_;
    bool dragging_ = false;
    Vector2 pointerStart_, contentStart_, prevPosition_;
    bool prevValid_ = false;
    Vector2 lastNotified_;
    bool notifiedValid_ = false;
};

}  // namespace engine
