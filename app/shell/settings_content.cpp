/*
 * Keeps one live holder of the two settings content areas, reached through the static instance,
 * and hands its scene references on to copies.
 */
#include "shell/settings_content.h"

#include "engine/core/world.h"

void SettingsContent::Awake() {
    // Once the earlier holder is gone, the Ref gives null and the next one to awake takes its
    // place.
    if (SettingsContent* live = instance.get(); live && live != this) {
        engine::destroy(gameObject());
        return;
    }
    instance = this;
}

void SettingsContent::CopyFrom(const engine::Component& original) {
    // The cast is unchecked, so the original must be a SettingsContent.
    const auto& o = static_cast<const SettingsContent&>(original);
    settings_main = o.settings_main;
    settings_gameplay = o.settings_gameplay;
}
