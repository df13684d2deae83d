/*
 * Each button handler runs its callback if one is set, plays the sound and then calls Close, so
 * the callback runs before closing begins.
 */
#include "shell/yes_no_dialog.h"

#include "services/sound.h"

void YesNoDialog::Methods(engine::MethodTable<YesNoDialog>& m) {
    Dialog::Methods(m);
    m.add("OnYesClick", &YesNoDialog::OnYesClick);
    m.add("OnNoClick", &YesNoDialog::OnNoClick);
}

void YesNoDialog::OnYesClick() {
    if (onYesClick) onYesClick();
    Sound::PlayButtonSound(ButtonSoundType::Default);
    Close();
}

void YesNoDialog::OnNoClick() {
    if (onNoClick) onNoClick();
    Sound::PlayButtonSound(ButtonSoundType::Default);
    Close();
}
