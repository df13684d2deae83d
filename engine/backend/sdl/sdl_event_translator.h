#pragma once
// Turns SDL events into PlatformEvents. Keeps the little state needed for that: which finger is the
// pointer, whether the window is minimised, the pixels-per-point scale of a high-DPI window.
#include <SDL.h>

#include <optional>

#include "engine/render/platform_event.h"

namespace engine {

Key keyFromSdl(SDL_Keycode code);

class SdlEventTranslator {
public:
    // Window size in points and drawable size in pixels; mouse points are scaled by their ratio and
    // normalized touch positions by the pixel size.
    void setWindowSize(Vector2 points, Vector2 pixels);
    std::optional<PlatformEvent> translate(const SDL_Event& e);

    Vector2 pointerPosition() const { return pointer_; }
    bool pointerDown() const { return down_; }

private:
    Vector2 scale_{1, 1};
    Vector2 pixels_{450, 800};
    Vector2 pointer_;
    bool down_ = false;
    bool minimized_ = false;
    std::optional<SDL_FingerID> finger_;  // the one finger that drives the pointer
};

}  // namespace engine
