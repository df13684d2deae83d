#pragma once
// The board's tiled background: when it starts, copies of tile under parentTransform form a mosaic of
// 2 * numRight by 2 * numTop tiles centred on it, one tile per sprite size (sprite pixels as local units).
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/math/vector.h"

class GridTile : public engine::Component {
public:
    engine::Ref<engine::GameObject> tile;
    int numTop = 0;
    int numRight = 0;
    int numBottom = 0;  // kept for the screen templates; the mosaic is symmetric
    int numLeft = 0;
    engine::Vector3 centerPosition{};
    engine::Ref<engine::GameObject> parentTransform;

    void Start() override;
    void CopyFrom(const engine::Component& original) override;
};
