#pragma once
// A shape of the tray: its cells and anchor, its weight in the deal, and the scale its "blocksContainer" child
// had when it woke (the tray shows shapes small; a returned shape gets its scale back).
#include "blockpuzzle/block_shape.h"
#include "engine/core/game_object.h"
#include "engine/math/vector.h"

class Block : public engine::Component {
public:
    BlockShape ObjectDetails;
    int blockProbability = 0;
    engine::Vector3 initialContainerScale{1, 1, 1};

    // Takes its own "ColliderObject" child as the anchor when it has none of its own, captures the container's
    // scale, then stretches this shape over its parent and the container over it.
    void Awake() override;
    void ResetScaling();
    void CopyFrom(const engine::Component& original) override;

    engine::GameObject* container() const;
};
