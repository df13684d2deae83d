#pragma once
// TButton: an on/off button that shows its state with one of two sprites on its own image. A click (with
// the click sound) flips the state. The sprite is not set when it starts; subclasses set IsOn from their
// stored switch.
#include <string>

#include "shell/my_button.h"

class TButton : public MyButton {
public:
    bool isOn = false;
    // Sprite keys under assets/sprites/.
    std::string on;
    std::string off;

    bool IsOn() const { return isOn; }
    // Stores the state and refreshes the sprite, also when it does not change.
    void SetIsOn(bool value);
    // The image on the button's own object shows `on` while on, else `off`.
    void UpdateButtons();
    // The click sound, then the flip.
    void OnButtonClick() override;
};
