#pragma once
// A 2D point as the saved classic game stores it.
#include "engine/math/vector.h"

namespace Drobix {

struct Vector2Serializer {
    float x = 0;
    float y = 0;

    Vector2Serializer() = default;
    Vector2Serializer(float px, float py) : x(px), y(py) {}
    engine::Vector2 V2() const { return {x, y}; }
    bool operator==(const Vector2Serializer&) const = default;
};

}  // namespace Drobix
