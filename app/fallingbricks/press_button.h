#pragma once
// PressButton: an on-screen control that reports its press and its release, for the hold-to-move controls.
// The release reaches it wherever the pointer is let go (also a cancelled press), so a control never stays
// held. It sinks a little while pressed.
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/input/event_handlers.h"

namespace Drobix {

class PressButton : public engine::Component, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
public:
    static constexpr float kPressedScale = 0.9f;

    engine::Event<> onPressDown;
    engine::Event<> onPressUp;

    bool IsHeld() const { return held_; }
    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;
    // A control switched off mid-press lets go.
    void OnDisable() override;

private:
    void Release();
    bool held_ = false;
};

}  // namespace Drobix
