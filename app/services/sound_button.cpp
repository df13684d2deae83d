/*
 * Keeps the button's sprite in step with the sound switch held by AudioManager. The sprite is set
 * by the delayed call after enabling and again after each click; without a manager both leave it
 * alone.
 */
#include "services/sound_button.h"

#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "services/audio_manager.h"

void SoundButton::Start() {
    if (auto* b = getComponent<engine::Button>()) listen(b->onClick, [this] { onButtonClicked(); });
}

void SoundButton::show(bool on) {
    engine::Image* image = getComponent<engine::Image>();
    const std::string& sprite = on ? onSprite : offSprite;
    if (!image) return;
    // An unset sprite key is logged and the previous picture stays.
    if (sprite.empty()) {
        engine::logWarning("SoundButton: no sprite for sound " + std::string(on ? "on" : "off"));
        return;
    }
    image->setSprite(sprite);
}

void SoundButton::initSoundStatus() {
    if (AudioManager* audio = AudioManager::instance()) show(audio->isSoundEnabled);
}

void SoundButton::onButtonClicked() {
    AudioManager* audio = AudioManager::instance();
    if (!audio) return;
    audio->PlayButtonClickSound();
    audio->ToggleSoundStatus(!audio->isSoundEnabled);
    // Reads the switch again after the toggle, so the sprite shows what the manager now holds.
    show(audio->isSoundEnabled);
}
