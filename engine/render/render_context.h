#pragma once
// The drawing side of a frame, as a service on the world: Render-phase systems append to list(); layers
// (canvases by sort order, the overlay for ads and toasts) then fill it in ascending order. The host sets the
// screen and font metrics before the frame and presents the list after it.
#include <climits>
#include <functional>
#include <vector>

#include "engine/math/color.h"
#include "engine/render/draw_list.h"
#include "engine/render/font_metrics.h"
#include "engine/render/screen_metrics.h"

namespace engine {

class RenderContext {
public:
    static constexpr int kOverlayOrder = INT_MAX / 2;  // above every scene layer

    using Layer = std::function<void(DrawList&)>;
    // Equal orders draw in the order added. Returns an id for removeLayer. One added from inside a layer
    // draws from the next frame.
    int addLayer(int order, Layer draw);
    // Safe from inside a layer; takes effect at once.
    void removeLayer(int id);

    // Clears the list; the host calls it before the world's frame.
    void beginFrame();
    // Runs the layers after whatever Render-phase systems appended; the host calls it after the frame.
    void finishFrame();
    DrawList& list() { return list_; }
    const DrawList& list() const { return list_; }

    Color clearColor = Color::hex("#1e2230");
    ScreenMetrics screen;                 // drawable pixels, dpi, safe area
    FontMetrics* fontMetrics = nullptr;   // measures text as the backend draws it

private:
    struct Entry {
        int id, order;
        Layer draw;
        bool removed = false;
    };
    DrawList list_;
    std::vector<Entry> layers_, pending_;
    int nextId_ = 1;
    bool sorted_ = true, running_ = false;
};

}  // namespace engine
