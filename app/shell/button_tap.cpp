/*
 * Filters button taps through the touch gate; without an audio manager an accepted tap is merely
 * silent.
 */
#include "shell/button_tap.h"

#include "blockpuzzle/input_manager.h"
#include "services/audio_manager.h"

bool AcceptButtonTap(float block) {
    if (!InputManager::CanInput(block, true)) return false;
    if (AudioManager* audio = AudioManager::instance()) audio->PlayButtonClickSound();
    return true;
}
