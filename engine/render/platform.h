#pragma once
// The window and event source the host runs on (SDL on desktop, a scripted one in tests).
#include <vector>

#include "engine/math/vector.h"
#include "engine/render/platform_event.h"
#include "engine/render/screen_metrics.h"

namespace engine {

class Platform {
public:
    virtual ~Platform() = default;
    // Appends every pending event; never blocks.
    virtual void pollEvents(std::vector<PlatformEvent>& out) = 0;
    // Blocks until an event is pending or timeoutMs passes (0: just check). True when an event is pending.
    virtual bool waitEvent(int timeoutMs) = 0;
    virtual ScreenMetrics screen() const = 0;
    // Last known pointer position in drawable pixels, and whether it is pressed.
    virtual Vector2 pointerPosition() const = 0;
    virtual bool pointerDown() const = 0;
    // Input fields call these around editing, so that phones show their keyboard.
    virtual void startTextInput() = 0;
    virtual void stopTextInput() = 0;
    virtual void setFullscreen(bool on) = 0;
    virtual bool fullscreen() const = 0;
};

}  // namespace engine
