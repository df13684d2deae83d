#pragma once
// BackgroundMusic: the home and block-puzzle music on the object's own audio source (looping, not playing on
// enable). It starts when created if the stored home music switch is on, and follows AudioManager's music
// switch while enabled.
#include "engine/core/game_object.h"
#include "engine/core/event.h"

class BackgroundMusic : public engine::Component {
public:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // Starts the source when on, stops it when off.
    void OnMusicStatusChanged(bool on);

private:
    engine::Connection subscription_;
};
