/*
 * Stores the button's state, read after the base click handler, and applies it to the live Music.
 */
#include "services/button_music_toggle.h"

#include "services/music.h"
#include "services/sound.h"

void ButtonMusicToggle::Start() {
    MyButton::Start();
    SetIsOn(Music::IsEnabled());
}

void ButtonMusicToggle::OnButtonClick() {
    TButton::OnButtonClick();
    Music::SetEnabled(IsOn(), true);
    Sound::PlayButtonSound(ButtonSoundType::Default);
}
