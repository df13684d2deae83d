#pragma once
// SoundButton: the home screen's sound on/off image button over AudioManager's switch. It hooks the Button on
// its object when it starts.
#include <string>

#include "engine/core/game_object.h"

class SoundButton : public engine::Component {
public:
    static void Methods(engine::MethodTable<SoundButton>& m) { m.add("initSoundStatus", &SoundButton::initSoundStatus); }

    // Sprite keys under assets/sprites/.
    std::string onSprite;
    std::string offSprite;

    // Shortly after, so that AudioManager has read the stored switches first.
    void OnEnable() override { invoke("initSoundStatus", 0.1f); }
    void Start() override;

    // Shows the sprite of AudioManager's sound switch.
    void initSoundStatus();
    // The click (while the old state holds, so it is heard only when turning sound off), the flip, the sprite.
    void onButtonClicked();

private:
    void show(bool on);
};
