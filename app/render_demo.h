#pragma once
// A still frame drawn straight through the draw list: shows the renderer until the UI module draws scenes.
#include "engine/render/draw_list.h"
#include "engine/render/font_metrics.h"
#include "engine/render/render_backend.h"

void buildRenderDemo(engine::DrawList& list, engine::PixelSize screen, engine::FontMetrics& fonts);
