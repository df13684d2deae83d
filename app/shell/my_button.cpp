/*
 * Connects the Button on the same object to the virtual OnButtonClick through a listener.
 */
#include "shell/my_button.h"

#include "services/sound.h"

void MyButton::Start() {
    button_ = getComponent<engine::Button>();
    if (engine::Button* b = button_.get()) listen(b->onClick, [this] { OnButtonClick(); });
}

void MyButton::OnButtonClick() { Sound::PlayButtonSound(ButtonSoundType::Default); }
