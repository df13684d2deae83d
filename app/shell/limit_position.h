#pragma once
// LimitPosition: after every update of the frame, keeps its object's x and y inside the box; z stays.
#include <algorithm>

#include "engine/core/game_object.h"

class LimitPosition : public engine::Component {
public:
    engine::Vector2 maxXAndY, minXAndY;

    void LateUpdate() override {
        engine::Vector3 p = transform()->position();
        p.x = std::clamp(p.x, std::min(minXAndY.x, maxXAndY.x), std::max(minXAndY.x, maxXAndY.x));
        p.y = std::clamp(p.y, std::min(minXAndY.y, maxXAndY.y), std::max(minXAndY.y, maxXAndY.y));
        transform()->setPosition(p);
    }
};
