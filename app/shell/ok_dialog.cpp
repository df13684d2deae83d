/*
 * Extends Dialog's method table with the button's handler; an unset onOkClick is skipped and the
 * dialog still closes.
 */
#include "shell/ok_dialog.h"

#include "services/sound.h"

void OkDialog::Methods(engine::MethodTable<OkDialog>& m) {
    Dialog::Methods(m);
    m.add("OnOkClick", &OkDialog::OnOkClick);
}

void OkDialog::OnOkClick() {
    Sound::PlayButtonSound(ButtonSoundType::Default);
    if (onOkClick) onOkClick();
    Sound::PlayButtonSound(ButtonSoundType::Default);
    Close();
}
