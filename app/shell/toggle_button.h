#pragma once
// ToggleButton: a sliding on/off switch. Its state is the knob's position: negative x is off, positive x (and
// the exact centre) on. The knob follows a drag along its track, and a release snaps it to the nearer end; a
// tap sends it to the other end. Either way OnToggleStatusChanged hears the new state as the move starts.
// Scene data: the knob is a child anchored at the centre of the switch (whose pivot is its centre) and placed
// at one end, so that its anchored position when the switch starts gives the travel to either side.
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/input/event_handlers.h"
#include "engine/math/vector.h"
#include "engine/ui/image.h"

class ToggleButton : public engine::Component,
                     public engine::IBeginDragHandler,
                     public engine::IDragHandler,
                     public engine::IEndDragHandler,
                     public engine::IPointerDownHandler,
                     public engine::IPointerClickHandler {
public:
    static constexpr float kSnapTime = 0.5f;

    engine::Ref<engine::Image> btnToggleGraphics;
    // The knob's anchored position when the switch started; |x| is its travel to either side of the centre.
    engine::Vector2 btnToggleGraphicsPosition;

    void Start() override;

    // Takes the press itself, so that a press handler above it (a game screen's) cannot take the switch's click.
    void OnPointerDown(engine::PointerEventData&) override {}
    void OnBeginDrag(engine::PointerEventData& e) override;
    // The knob follows the finger along its track, clamped to the ends.
    void OnDrag(engine::PointerEventData& e) override;
    // Snaps to the nearer end and reports it (the centre counts as on).
    void OnEndDrag(engine::PointerEventData& e) override;
    // Sends the knob to the end opposite its current side and reports the state it moves to.
    void OnPointerClick(engine::PointerEventData& e) override;
    // Called with the new state after each click or drag; nothing in the base.
    virtual void OnToggleStatusChanged(bool /*on*/) {}

protected:
    float travel() const;
    // The knob's local x, clamped to the track and put there.
    float clampKnob();
    void snapKnobTo(float x);
};
