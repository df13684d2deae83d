#pragma once
// Orthographic 2D camera math. World space is y up; screen space is window pixels, origin top-left, y down.
#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "engine/math/vector.h"

namespace engine {

struct OrthoCamera {
    Vector2 position;            // world point at the centre of the view
    float size = 5;              // half the view height in world units
    Color background = Color::hex("#1e2230");

    // Pixels per world unit for a screen this many pixels high.
    float pixelsPerUnit(Vector2 screen) const { return size > 0 ? screen.y / (2 * size) : 0; }
    static float aspect(Vector2 screen) { return screen.y > 0 ? screen.x / screen.y : 1; }
    // Half the view width in world units.
    float halfWidth(Vector2 screen) const { return size * aspect(screen); }

    Vector2 worldToScreen(Vector2 world, Vector2 screen) const {
        float ppu = pixelsPerUnit(screen);
        return {screen.x / 2 + (world.x - position.x) * ppu, screen.y / 2 - (world.y - position.y) * ppu};
    }
    Vector2 screenToWorld(Vector2 pixel, Vector2 screen) const {
        float ppu = pixelsPerUnit(screen);
        if (ppu <= 0) return position;
        return {position.x + (pixel.x - screen.x / 2) / ppu, position.y - (pixel.y - screen.y / 2) / ppu};
    }
    // The world rectangle the camera sees (x, y = bottom-left).
    Rect worldBounds(Vector2 screen) const {
        float hw = halfWidth(screen);
        return {position.x - hw, position.y - size, 2 * hw, 2 * size};
    }
};

}  // namespace engine
