#pragma once
// What a graphic gets when the draw-list builder asks it to draw: where its rect lands in window pixels,
// the alpha of the canvas groups above it, and the list to append to.
#include <array>

#include "engine/math/matrix.h"
#include "engine/math/rect.h"
#include "engine/math/vector.h"
#include "engine/render/draw_list.h"
#include "engine/render/font_metrics.h"
#include "engine/ui/canvas.h"

namespace engine {

struct UiDrawContext {
    DrawList& list;
    FontMetrics& fonts;
    WindowMapping mapping;              // world -> window pixels
    Matrix4x4 localToWorld;             // of the graphic's object
    Rect rect;                          // the graphic's local rect
    float alpha = 1;                    // product of the canvas groups above
    float pixelScale = 1;               // window pixels per local unit (the larger axis scale)
    bool axisAligned = true;            // no rotation, no mirroring: window rects can be used

    Vector2 toWindow(Vector2 local) const {
        Vector3 w = localToWorld.multiplyPoint(Vector3{local.x, local.y, 0});
        return mapping.apply({w.x, w.y});
    }
    // Corners of a local rect in window pixels: top-left, top-right, bottom-right, bottom-left (the draw
    // list's quad order).
    std::array<Vector2, 4> windowQuad(const Rect& local) const {
        return {toWindow({local.xMin(), local.yMax()}), toWindow({local.xMax(), local.yMax()}),
                toWindow({local.xMax(), local.yMin()}), toWindow({local.xMin(), local.yMin()})};
    }
    // Window-pixel bounds of a local rect (exact when axisAligned).
    Rect windowRect(const Rect& local) const {
        auto q = windowQuad(local);
        Vector2 mn = q[0], mx = q[0];
        for (auto& p : q) {
            mn = {std::min(mn.x, p.x), std::min(mn.y, p.y)};
            mx = {std::max(mx.x, p.x), std::max(mx.y, p.y)};
        }
        return Rect::minMax(mn, mx);
    }
};

}  // namespace engine
