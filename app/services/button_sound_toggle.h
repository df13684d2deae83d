#pragma once
// ButtonSoundToggle: the level games' sound on/off button over Sound's switch. The click is heard exactly
// once whichever way it goes: before the switch when turning off, after it when turning on.
#include "shell/t_button.h"

class ButtonSoundToggle : public TButton {
public:
    // Hooks the click, then shows the stored switch (read only here).
    void Start() override;
    void OnButtonClick() override;
};
