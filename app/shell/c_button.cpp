/*
 * Switches a button between two looks by pushing one flag to its button, label and images; parts
 * that are not set are passed over.
 */
#include "shell/c_button.h"

#include "engine/core/log.h"
#include "engine/ui/text.h"
#include "shell/text_utils.h"

void CButton::SetActiveSprite(bool active) {
    isActive = active;
    if (engine::Button* b = button.get()) b->setInteractable(active);
    if (engine::GameObject* label = buttonText.get()) {
        // Both colours must be set before either is applied; otherwise the label could take one
        // look's colour and never get the other back.
        if (activeTextColor != engine::Color::clear() && inActiveTextColor != engine::Color::clear())
            if (auto* text = label->getComponent<engine::Text>())
                text->setColor(active ? activeTextColor : inActiveTextColor);
    }
    const std::vector<std::string>& sprites = active ? activeSprites : inactiveSprites;
    for (size_t i = 0; i < images.size(); ++i) {
        engine::Image* image = images[i].get();
        if (!image) continue;
        // The sprite lists may be shorter than the image list, so the index is checked before the
        // entry is read.
        if (i >= sprites.size() || sprites[i].empty()) {
            engine::logWarning("CButton " + name() + ": no " + (active ? "active" : "inactive") + " sprite for image " +
                               std::to_string(i));
            continue;
        }
        image->setSprite(sprites[i]);
    }
}

void CButton::SetText(std::string_view text) {
    if (engine::GameObject* label = buttonText.get()) TextUtils::SetText(label, text);
}
