/*
 * Stores the button's state, read after the base click handler, before asking for the click sound.
 */
#include "services/button_sound_toggle.h"

#include "services/sound.h"

void ButtonSoundToggle::Start() {
    MyButton::Start();
    SetIsOn(Sound::IsEnabled());
}

void ButtonSoundToggle::OnButtonClick() {
    TButton::OnButtonClick();
    Sound::SetEnabled(IsOn());
    Sound::PlayButtonSound(ButtonSoundType::Default);
}
