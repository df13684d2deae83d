#include "services/music_button.h"

#include <cmath>

#include "engine/tween/tween.h"
#include "engine/ui/rect_transform.h"
#include "services/audio_manager.h"

void MusicButton::initMusicStatus() {
    engine::Image* knob = btnToggleGraphics.get();
    AudioManager* audio = AudioManager::instance();
    if (!knob || !audio) return;
    engine::stopTweens(knob->gameObject(), engine::TweenKind::Move);
    engine::Transform* t = knob->transform();
    engine::Vector3 p = t->localPosition();
    // The travel recorded at start, not the knob's x now: it may be caught half-way through a snap.
    float x = travel() > 0 ? travel() : std::fabs(p.x);
    p.x = audio->isMusicEnabled ? x : -x;
    t->setLocalPosition(p);
}

void MusicButton::OnToggleStatusChanged(bool on) {
    AudioManager* audio = AudioManager::instance();
    if (!audio) return;
    audio->PlayButtonClickSound();
    audio->ToggleMusicStatus(on);
}
