#pragma once
#include "engine/math/rect.h"

namespace engine {

// Insets from the window edges in pixels (notches, rounded corners, system bars).
struct SafeInsets {
    float left = 0, top = 0, right = 0, bottom = 0;
    constexpr bool operator==(const SafeInsets&) const = default;
};

struct ScreenMetrics {
    float width = 0, height = 0;  // drawable pixels
    float dpi = 96;
    SafeInsets insets;
    // The part of the window free of insets; x, y = top-left in window pixels (y down).
    constexpr Rect safeArea() const {
        return {insets.left, insets.top, width - insets.left - insets.right, height - insets.top - insets.bottom};
    }
    constexpr bool operator==(const ScreenMetrics&) const = default;
};

}  // namespace engine
