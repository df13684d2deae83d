#pragma once
// Screen points in the UI and camera API are drawable pixels with the origin at the bottom-left and y up, as
// app code expects of pointer positions. The platform and the draw list use window pixels (origin top-left,
// y down). These two functions are the one place that converts.
#include "engine/math/vector.h"

namespace engine {

constexpr Vector2 windowToScreenPoint(Vector2 windowPixel, float screenHeight) {
    return {windowPixel.x, screenHeight - windowPixel.y};
}
constexpr Vector2 screenToWindowPoint(Vector2 screenPoint, float screenHeight) {
    return {screenPoint.x, screenHeight - screenPoint.y};
}

}  // namespace engine
