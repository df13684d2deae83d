#pragma once
// QuitGame: the home scene's back-key entry point. The back key there ends in ShowConfirmDialog, which has no
// effect: the home screen's quit button is the way to the quit confirmation.
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

class QuitGame : public engine::Component {
public:
    // The last one created.
    static inline engine::Ref<QuitGame> instance;

    void Awake() override { instance = this; }
    // Only a diagnostic line.
    void ShowConfirmDialog();
};
