#pragma once
// ButtonMusicToggle: the level games' music on/off button over Music's switch ("music_enabled"; the home
// music's switch is untouched). With sound on the click clip starts twice at the same moment, as before.
#include "shell/t_button.h"

class ButtonMusicToggle : public TButton {
public:
    // Hooks the click, then shows the stored switch (read only here).
    void Start() override;
    void OnButtonClick() override;
};
