#pragma once
// A still frame drawn straight through the draw list: shows the renderer until the UI module draws scenes.
#include "engine/core/component.h"
#include "engine/render/draw_list.h"
#include "engine/render/font_metrics.h"
#include "engine/render/render_backend.h"

void buildRenderDemo(engine::DrawList& list, engine::PixelSize screen, engine::FontMetrics& fonts);

// Draws the demo frame as a layer of the world's RenderContext while enabled (nothing when headless).
class RenderDemo : public engine::Component {
public:
    void OnEnable() override;
    void OnDisable() override;

private:
    int layer_ = 0;
};
