#pragma once
// QuitconfirmGame: the window "Quit-Confirm-Game" that going back from the home screen opens. Its close button
// goes back one window; its ok button goes back too and ends the app 0.4 s later.
#include "engine/core/game_object.h"

class QuitconfirmGame : public engine::Component {
public:
    static constexpr const char* kWindowName = "Quit-Confirm-Game";
    static constexpr float kTouchBlock = 0.3f;
    static constexpr float kQuitDelay = 0.4f;

    static void Methods(engine::MethodTable<QuitconfirmGame>& m) {
        m.add("OnCloseButtonPressed", &QuitconfirmGame::OnCloseButtonPressed);
        m.add("OnOkButtonPressed", &QuitconfirmGame::OnOkButtonPressed);
        m.add("QuitGame", &QuitconfirmGame::QuitGame);
    }

    // Both ask the touch gate first and do nothing when it refuses, then click.
    void OnCloseButtonPressed();
    // The delayed quit is a timed call "QuitGame" on the window stack's controller: the back step destroys
    // this window, and a call on it would die with it. One quit at a time.
    void OnOkButtonPressed();
    // Writes "Quitting Game.." and asks the engine to end the run.
    void QuitGame();
    static void QuitApplication(engine::World& world);
};
