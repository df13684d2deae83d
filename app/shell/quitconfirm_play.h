#pragma once
// QuitconfirmPlay: a confirmation window over a game window. Its close button goes back one window; its ok
// button closes it, takes the game window off the stack, opens a new home screen and destroys the game
// window. A game in progress stays as it was last saved.
#include "engine/core/game_object.h"

class QuitconfirmPlay : public engine::Component {
public:
    static constexpr const char* kWindowName = "Quit-Confirm-Play";
    static constexpr float kTouchBlock = 0.3f;

    static void Methods(engine::MethodTable<QuitconfirmPlay>& m) {
        m.add("OnCloseButtonPressed", &QuitconfirmPlay::OnCloseButtonPressed);
        m.add("OnOkButtonPressed", &QuitconfirmPlay::OnOkButtonPressed);
    }

    // Both ask the touch gate first and do nothing when it refuses, then click.
    void OnCloseButtonPressed();
    // With nothing below the confirmation, the home screen still opens (logged).
    void OnOkButtonPressed();
};
