#pragma once
// Where the host delivers platform events. The input module implements it and puts itself on the world as
// a service; the host feeds it every event in order, between frames, before the frame that sees them.
#include "engine/render/platform_event.h"

namespace engine {

class InputSink {
public:
    virtual ~InputSink() = default;
    virtual void onPlatformEvent(const PlatformEvent& event) = 0;
};

}  // namespace engine
