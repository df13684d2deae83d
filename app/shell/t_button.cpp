/*
 * Keeps a flag and mirrors it in the image's sprite; the setter and the click both end in the same
 * refresh.
 */
#include "shell/t_button.h"

#include "engine/core/log.h"
#include "engine/ui/image.h"

void TButton::SetIsOn(bool value) {
    isOn = value;
    UpdateButtons();
}

void TButton::UpdateButtons() {
    engine::Image* image = getComponent<engine::Image>();
    const std::string& sprite = isOn ? on : off;
    if (!image) return;
    // An empty key keeps the sprite already shown.
    if (sprite.empty()) {
        engine::logWarning("TButton " + name() + ": no sprite for " + (isOn ? "on" : "off"));
        return;
    }
    image->setSprite(sprite);
}

void TButton::OnButtonClick() {
    MyButton::OnButtonClick();
    isOn = !isOn;
    UpdateButtons();
}
