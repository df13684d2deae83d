#pragma once
// SafeArea: keeps its rect on the part of the screen free of notches and system bars (the ScreenMetrics'
// insets), in the layout pass and when fitted by hand. Put it on a full-screen child of a root canvas and
// build the screen's content inside it.
#include "engine/core/game_object.h"

namespace engine {

class SafeArea : public Component {
public:
    // Sets the anchors to the safe fraction of the screen, offsets zero.
    void fit();
    void Awake() override;
    void OnDestroy() override;
    void OnEnable() override { fit(); }
};

}  // namespace engine
