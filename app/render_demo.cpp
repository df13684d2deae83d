/*
 * Fills a draw list with one fixed picture that exercises gradients, sliced and plain sprites,
 * polygons, a rotated quad and text. Positions are written in a 450 x 800 design space and mapped
 * to the screen by two small helpers. The component registers the drawing as a render layer when
 * enabled and takes it away when disabled. Later commands lie over earlier ones, so the background
 * comes first.
 */
#include "render_demo.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/world.h"
#include "engine/render/render_context.h"
#include "engine/render/sprite.h"
#include "engine/render/text_layout.h"

using namespace engine;

void buildRenderDemo(DrawList& l, PixelSize screen, FontMetrics& fonts) {
    const float w = float(screen.width), h = float(screen.height);
    // Laid out for 450 x 800 and scaled to fit, centred.
    const float s = std::min(w / 450.f, h / 800.f);
    const float ox = (w - 450.f * s) / 2, oy = (h - 800.f * s) / 2;
    // R maps a design rectangle and P a design point. Lengths given outside them must be
    // multiplied by s by hand.
    auto R = [&](float x, float y, float rw, float rh) { return Rect{ox + x * s, oy + y * s, rw * s, rh * s}; };
    auto P = [&](float x, float y) { return Vector2{ox + x * s, oy + y * s}; };

    {
        // Per-vertex colours: a soft vertical gradient behind everything.
        const Color top = Color::hex("#2c3350"), bottom = Color::hex("#171a26");
        // Uses the full screen size and not the design space, so the margins beside the layout are
        // covered too.
        const Vertex v[4] = {{{0, 0}, top, {}}, {{w, 0}, top, {}}, {{w, h}, bottom, {}}, {{0, h}, bottom, {}}};
        const std::uint16_t idx[6] = {0, 1, 2, 0, 2, 3};
        l.addTriangles(v, idx);
    }

    TextCommand title;
    title.text = "Quartet";
    title.font = "OpenSans-Bold";
    title.color = Color::hex("#fdfbf6");
    title.box = R(20, 28, 410, 70);
    title.align = TextAlign::Center;
    title.verticalAlign = TextVerticalAlign::Middle;
    // The upper limit scales with the layout, while the lower limit of 12 does not.
    title.size = bestFitTextSize(fonts, title.text, {title.font, 0, 0, 1}, {title.box.width, title.box.height}, 12,
                                 54 * s);
    l.addText(title);

    // A board on a sliced panel.
    l.addSliced(Sprites::get("demo/panel"), R(35, 110, 380, 380), Color::white(), s * 0.75f);
    const char* tiles[] = {"demo/tile_red", "demo/tile_blue", "demo/tile_yellow", "demo/tile_green"};
    // -1 is an empty cell; 0 to 3 index tiles.
    const int pattern[6][6] = {{-1, -1, 0, 0, -1, -1}, {-1, 1, 1, 0, -1, 3}, {2, 2, -1, -1, 3, 3},
                               {2, -1, -1, 1, 1, -1}, {-1, 0, -1, 1, -1, -1}, {0, 0, -1, -1, 2, 2}};
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 6; ++c) {
            // Cells of 54 at a step of 56 leave gaps of 2. The six span 58 to 392, which leaves 23
            // on either side within the panel's 35 to 415.
            Rect cell = R(58.f + 56.f * float(c), 133.f + 56.f * float(r), 54, 54);
            int t = pattern[r][c];
            l.addSprite(Sprites::get(t < 0 ? "demo/cell_empty" : tiles[t]), cell);
        }

    // Hexagons, as the six-sided game draws them.
    const Color hexColors[] = {Color::hex("#7b5cd6"), Color::hex("#4f8ff7"), Color::hex("#4cc38a")};
    for (int i = 0; i < 3; ++i) {
        // The odd one sits 30 lower: the centres are (95, 560), (147, 590) and (199, 560).
        Vector2 c = P(95.f + 52.f * float(i), 560.f + (i % 2) * 30.f);
        // Shadow, body and lighter centre, in that order, since each covers part of the one
        // before.
        l.addRegularPolygon(c + Vector2{0, 3 * s}, 30 * s, 6, Color(0, 0, 0, 0.18f));
        l.addRegularPolygon(c, 30 * s, 6, hexColors[i]);
        l.addRegularPolygon(c, 22 * s, 6, hexColors[i] * Color(1.15f, 1.15f, 1.15f, 1));
    }

    // A star turned a little: rotation through the quad corners.
    {
        Vector2 c = P(340, 570);
        float half = 40 * s, a = 0.26f;
        // Half-side vectors of the square, at right angles and turned by 0.26 radians, about 15
        // degrees. Adding and subtracting them from the centre gives the four corners in order
        // around the quad.
        Vector2 ux{std::cos(a) * half, std::sin(a) * half}, uy{-std::sin(a) * half, std::cos(a) * half};
        l.addQuad(Sprites::get("demo/star"), {c - ux - uy, c + ux - uy, c + ux + uy, c - ux + uy});
    }

    Rect button = R(125, 650, 200, 64);
    l.addSliced(Sprites::get("demo/button"), button, Color::white(), s);
    TextCommand play;
    play.text = "Play";
    play.font = "OpenSans-Bold";
    play.size = 28 * s;
    play.color = Color::white();
    // Raised by 3 design units, so the label sits a little above the button's middle.
    play.box = {button.x, button.y - 3 * s, button.width, button.height};
    play.align = TextAlign::Center;
    play.verticalAlign = TextVerticalAlign::Middle;
    l.addText(play);

    TextCommand note;
    note.text = "Drawn through the draw list: sprites rasterised at their size, geometry, and wrapped text.";
    note.size = 15 * s;
    note.color = Color::hex("#b7bdd6");
    note.box = R(40, 728, 370, 60);
    note.wrapWidth = note.box.width;
    note.align = TextAlign::Center;
    l.addText(note);
}

void RenderDemo::OnEnable() {
    RenderContext* rc = world().service<RenderContext>();
    if (!rc) return;
    // Captures the context and not this component. Screen size and fonts are read when the layer
    // draws, so the layout follows a resize, and nothing is drawn while there are no font metrics.
    layer_ = rc->addLayer(0, [rc](DrawList& l) {
        if (rc->fontMetrics) buildRenderDemo(l, {int(rc->screen.width), int(rc->screen.height)}, *rc->fontMetrics);
    });
}

void RenderDemo::OnDisable() {
    // The context is looked up again because it may be absent by now. A layer_ of 0 means that
    // none was added.
    if (RenderContext* rc = world().service<RenderContext>(); rc && layer_) rc->removeLayer(layer_);
    layer_ = 0;
}
