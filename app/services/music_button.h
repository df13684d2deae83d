#pragma once
// MusicButton: the home screen's sliding music switch. It shows AudioManager's music switch and flips it.
#include "engine/core/game_object.h"
#include "shell/toggle_button.h"

class MusicButton : public ToggleButton {
public:
    static void Methods(engine::MethodTable<MusicButton>& m) { m.add("initMusicStatus", &MusicButton::initMusicStatus); }

    // Shortly after, so that AudioManager has read the stored switches first.
    void OnEnable() override { invoke("initMusicStatus", 0.1f); }

    // Puts the knob at the end that shows the music switch, y unchanged.
    void initMusicStatus();
    // The click sound, then the music switch.
    void OnToggleStatusChanged(bool on) override;
};
