/*
 * The object overload passes its label, possibly null, to the label overload, which ignores null.
 */
#include "shell/text_utils.h"

void TextUtils::SetText(engine::GameObject* go, std::string_view text) {
    if (!go || go->isDestroyed()) return;
    SetText(go->getComponent<engine::Text>(), text);
}

void TextUtils::SetText(engine::Text* label, std::string_view text) {
    if (label) label->setText(text);
}
