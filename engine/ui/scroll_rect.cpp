/*
 * Moves a content rect within a view by drag, inertia or a spring. The drag handlers place the
 * content directly; LateUpdate measures its speed meanwhile and carries the motion on after the
 * release. Both get the distance back to the edge from calculateOffset, which compares bounds in
 * the viewport's local space, while the position they write is the content's anchored position.
 * Moves made here end in notifyIfMoved, which raises onValueChanged when the place differs from
 * the last one reported.
 */
#include "engine/ui/scroll_rect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/time.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

// Offsets this small count as "inside": float noise must not keep a settled view moving.
constexpr float kEdgeEps = 0.001f;
// Below this distance (canvas units) and speed the elastic return snaps home and stops.
constexpr float kSettleDistance = 0.01f;
constexpr float kStopSpeed = 1.f;

float& at(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
float at(const Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }

// Resistance of an elastic pull: grows with the overstretch, never passes viewSize.
float rubberDelta(float overStretch, float viewSize) {
    if (viewSize <= 0) return 0;
    return (1 - 1 / (std::fabs(overStretch) * 0.55f / viewSize + 1)) * viewSize * (overStretch < 0 ? -1.f : 1.f);
}

// A critically damped spring towards target reaching it in about smoothTime seconds.
float smoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2 / smoothTime;
    float x = omega * dt;
    // Approximates exp(-x) and stays between 0 and 1 at any frame length.
    float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float out = target + (change + temp) * decay;
    // Never overshoot the target.
    if ((target - current > 0) == (out > target)) {
        out = target;
        velocity = dt > 0 ? (out - target) / dt : 0;
    }
    return out;
}

}  // namespace

RectTransform* ScrollRect::viewport() const {
    if (RectTransform* v = viewport_.get()) return v;
    return getComponent<RectTransform>();
}

ScrollRect::Bounds ScrollRect::viewBounds() const {
    RectTransform* v = viewport();
    if (!v) return {};
    Rect r = v->rect();
    return {r.min(), r.max()};
}

ScrollRect::Bounds ScrollRect::contentBounds() const {
    RectTransform* c = content_.get();
    RectTransform* v = viewport();
    if (!c || !v) return {};
    // Going through world space takes the content's scale and rotation into the bounds.
    auto corners = c->getWorldCorners();
    Vector2 mn{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()}, mx = -mn;
    for (const Vector3& w : corners) {
        Vector2 p = v->transform()->inverseTransformPoint(w).xy();
        mn = {std::min(mn.x, p.x), std::min(mn.y, p.y)};
        mx = {std::max(mx.x, p.x), std::max(mx.y, p.y)};
    }
    // Content smaller than the view behaves as if it filled it, sitting where its pivot says.
    Bounds view = viewBounds();
    Vector2 size = mx - mn, center = (mn + mx) * 0.5f, pivot = c->pivot();
    for (int axis = 0; axis < 2; ++axis) {
        // Grows the bounds away from the pivot's side. In a view from -50 to 50, content from -10
        // to 50 with pivot 1 has an excess of 40; its centre goes from 20 to 0 and the bounds
        // become -50 to 50, so it rests at the high end.
        float excess = at(view.size(), axis) - at(size, axis);
        if (excess > 0) {
            at(center, axis) -= excess * (at(pivot, axis) - 0.5f);
            at(size, axis) = at(view.size(), axis);
        }
    }
    return {center - size * 0.5f, center + size * 0.5f};
}

Vector2 ScrollRect::calculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (movement_ == MovementType::Unrestricted || !content_) return offset;
    Bounds view = viewBounds(), cb = contentBounds();
    for (int axis = 0; axis < 2; ++axis) {
        if (!(axis == 0 ? horizontal_ : vertical_)) continue;
        // With a view of 0 to 100 and content of 0 to 300, a delta of 20 leaves a gap at the low
        // end and gives -20; a delta of -220 leaves one at the high end and gives 20.
        float mn = at(cb.min, axis) + at(delta, axis), mx = at(cb.max, axis) + at(delta, axis);
        float toMin = at(view.min, axis) - mn, toMax = at(view.max, axis) - mx;
        if (toMin < -kEdgeEps)
            at(offset, axis) = toMin;
        else if (toMax > kEdgeEps)
            at(offset, axis) = toMax;
    }
    return offset;
}

bool ScrollRect::pointerInContentParent(const PointerEventData& e, Vector2& out) const {
    // Measured in the parent's space, because the content's own space would shift under the finger
    // as the content moves.
    RectTransform* c = content_.get();
    if (!c) return false;
    GameObject* parent = c->gameObject()->parent();
    Vector3 world(e.worldPosition.x, e.worldPosition.y, 0);
    out = parent ? parent->transform()->inverseTransformPoint(world).xy() : world.xy();
    return true;
}

void ScrollRect::setContentPosition(Vector2 p) {
    RectTransform* c = content_.get();
    if (!c) return;
    Vector2 now = c->anchoredPosition();
    if (!horizontal_) p.x = now.x;
    if (!vertical_) p.y = now.y;
    if (p == now) return;
    c->setAnchoredPosition(p);
    notifyIfMoved();
}

void ScrollRect::setContent(RectTransform* rt) {
    content_ = rt;
    // Forgets both remembered positions, so the new content's place counts neither as a move to
    // report nor as speed.
    notifiedValid_ = false;
    prevValid_ = false;
    notifyIfMoved();
}

void ScrollRect::notifyIfMoved() {
    RectTransform* c = content_.get();
    if (!c) return;
    Vector2 now = c->anchoredPosition();
    if (notifiedValid_ && now == lastNotified_) return;
    bool first = !notifiedValid_;
    // Stored before raising, so a handler that moves the content again is compared with this
    // position, not the one before.
    lastNotified_ = now;
    notifiedValid_ = true;
    if (!first) onValueChanged.raise(normalizedPosition());
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) {
    // A finger on a moving list stops it.
    velocity_ = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    if (!isActiveAndEnabled() || !content_) return;
    if (!pointerInContentParent(e, pointerStart_)) return;
    // The drag is reckoned from these two starting points, not added up step by step, so movement
    // held back at an edge leaves no lasting error.
    contentStart_ = content_->anchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
    if (!dragging_ || !isActiveAndEnabled() || !content_) return;
    Vector2 local;
    if (!pointerInContentParent(e, local)) return;
    Vector2 position = contentStart_ + (local - pointerStart_);
    Vector2 offset = calculateOffset(position - content_->anchoredPosition());
    // This lands on the edge; the elastic case then gives part of the pull back. With a view of
    // 100 and a pull of 100 past the low end, offset is -100, rubberDelta is about -35.5 and the
    // content sits 35.5 past the edge.
    position += offset;
    if (movement_ == MovementType::Elastic) {
        Bounds view = viewBounds();
        for (int axis = 0; axis < 2; ++axis)
            if (at(offset, axis) != 0) at(position, axis) -= rubberDelta(at(offset, axis), at(view.size(), axis));
    }
    setContentPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& e) {
    dragging_ = false;
    // Otherwise the speed measured during the drag stays, and LateUpdate carries it on.
    if (e.cancelled) velocity_ = {};
}

void ScrollRect::OnDisable() {
    dragging_ = false;
    velocity_ = {};
}

void ScrollRect::LateUpdate() {
    RectTransform* c = content_.get();
    if (!c) return;
    Vector2 offset = calculateOffset({});
    Vector2 pos = c->anchoredPosition();
    // Read only while something moves, so a resting list lets the loop sleep.
    const bool moving = dragging_ || offset != Vector2{} || velocity_ != Vector2{};
    float dt = moving ? Time::unscaledDeltaTime() : 0.f;
    if (!dragging_ && dt > 0 && (offset != Vector2{} || velocity_ != Vector2{})) {
        for (int axis = 0; axis < 2; ++axis) {
            if (!(axis == 0 ? horizontal_ : vertical_)) {
                at(velocity_, axis) = 0;
                continue;
            }
            float& v = at(velocity_, axis);
            float& p = at(pos, axis);
            if (movement_ == MovementType::Elastic && at(offset, axis) != 0) {
                float target = p + at(offset, axis);
                // The spring starts from the speed the axis already has, so coasting over the edge
                // turns into the return without a jump.
                p = smoothDamp(p, target, v, elasticity_, dt);
                if (std::fabs(target - p) < kSettleDistance) {
                    p = target;
                    v = 0;
                }
                if (std::fabs(v) < kStopSpeed) v = 0;
            } else if (inertia_) {
                // deceleration_ is the share of speed kept after one second: 0.25 with a dt of 0.5
                // halves it, however the time is cut into frames.
                v *= std::pow(deceleration_, dt);
                if (std::fabs(v) < kStopSpeed) v = 0;
                p += v * dt;
            } else {
                v = 0;
            }
        }
        // Cuts the step back to the edge before it is written.
        if (movement_ == MovementType::Clamped) pos += calculateOffset(pos - c->anchoredPosition());
        setContentPosition(pos);
    }
    // Blends to even out jerky input: a dt of 0.02 weighs the new measurement at 0.2, and from 0.1
    // on it replaces the old. A finger held still lets the speed fade.
    if (dragging_ && inertia_ && dt > 0 && prevValid_) {
        Vector2 measured = (c->anchoredPosition() - prevPosition_) / dt;
        velocity_ = Vector2::lerp(velocity_, measured, std::min(1.f, dt * 10));
    }
    prevPosition_ = c->anchoredPosition();
    prevValid_ = true;
    notifyIfMoved();
}

Vector2 ScrollRect::normalizedPosition() const {
    Bounds view = viewBounds(), cb = contentBounds();
    Vector2 out;
    for (int axis = 0; axis < 2; ++axis) {
        // 0 means the low edges meet, 1 the high edges. A view of 0 to 100 and content of -50 to
        // 250 hide 200, which gives 50 / 200 = 0.25. With nothing hidden the division is avoided
        // and the answer is 0 or 1.
        float hidden = at(cb.size(), axis) - at(view.size(), axis);
        if (hidden <= kEdgeEps)
            at(out, axis) = at(view.min, axis) > at(cb.min, axis) + kEdgeEps ? 1.f : 0.f;
        else
            at(out, axis) = (at(view.min, axis) - at(cb.min, axis)) / hidden;
    }
    return out;
}

void ScrollRect::setNormalizedPosition(Vector2 p) {
    setNormalizedAxis(0, p.x);
    setNormalizedAxis(1, p.y);
}

void ScrollRect::setNormalizedAxis(int axis, float value) {
    RectTransform* c = content_.get();
    if (!c) return;
    Bounds view = viewBounds(), cb = contentBounds();
    float hidden = at(cb.size(), axis) - at(view.size(), axis);
    // The inverse of normalizedPosition: 0.25 of 200 hidden puts the content's low edge 50 below
    // the view's. The value is not clamped, and a locked axis moves too, since setContentPosition
    // is bypassed.
    float targetMin = at(view.min, axis) - value * hidden;
    Vector2 anchored = c->anchoredPosition();
    float moved = targetMin - at(cb.min, axis);
    if (std::fabs(moved) <= kEdgeEps) return;
    at(anchored, axis) += moved;
    c->setAnchoredPosition(anchored);
    at(velocity_, axis) = 0;
    notifyIfMoved();
}

void ScrollRect::CopyFrom(const Component& original) {
    // Copies settings only; content_, viewport_ and the state of a drag stay as they are, and
    // another type of component is ignored.
    auto* o = dynamic_cast<const ScrollRect*>(&original);
    if (!o) return;
    horizontal_ = o->horizontal_;
    vertical_ = o->vertical_;
    movement_ = o->movement_;
    elasticity_ = o->elasticity_;
    inertia_ = o->inertia_;
    deceleration_ = o->deceleration_;
}

}  // namespace engine
