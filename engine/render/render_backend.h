#pragma once
// What the loop draws through. One frame: beginFrame, submit, present.
#include <string>

#include "engine/math/color.h"
#include "engine/render/draw_list.h"
#include "engine/render/font_metrics.h"

namespace engine {

struct PixelSize {
    int width = 0, height = 0;
    constexpr bool operator==(const PixelSize&) const = default;
};

class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    virtual void beginFrame(Color clearColor) = 0;
    virtual void submit(const DrawList& list) = 0;
    virtual void present() = 0;
    // Writes a PNG of the last presented frame; false (and a log line) on failure.
    virtual bool screenshot(const std::string& path) = 0;
    // Drawable size in pixels: the space of every draw-list coordinate.
    virtual PixelSize outputSize() const = 0;
    // Measures text exactly as this backend draws it.
    virtual FontMetrics& fontMetrics() = 0;
};

}  // namespace engine
