#pragma once
// RectMask2D: clips the children's drawing (and their raycasts) to this object's rect. Nested masks clip to
// the intersection. The clip is an axis-aligned window rectangle (the bounds of a rotated rect).
#include "engine/core/game_object.h"

namespace engine {

class RectMask2D : public Component {
public:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace engine
