/*
 * Draws a DrawList through an SDL_Renderer, repainting as little as it can. drawFrame compares the
 * new list with the one on screen, turns the differences into a few pixel rectangles and runs draw
 * once for each; without a usable previous frame it uses beginFrame and submit. Then present sends
 * the whole window or just those rectangles. Sprites, tile mosaics and text runs are textures held
 * in caches. A raster budget per frame lets an SVG borrow a raster of another size for a while;
 * the flag approximated_ and the list borrowed_ see to it that such places are painted again.
 */
#include "engine/backend/sdl/sdl_renderer.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/backend/sdl/sdl_context.h"
#include "engine/core/log.h"
#include "engine/render/pixel_scale.h"
#include "engine/render/text_layout.h"

namespace engine {
namespace {

// Adding 0.5 before the cast rounds to the nearest step: 0.5 becomes 127.5 + 0.5 = 128, and 1
// becomes 255.5, cut to 255. The clamp has to come first, as converting a float outside the range
// of Uint8 is undefined.
Uint8 byte(float v) { return Uint8(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f); }
SDL_Color sdlColor(Color c) { return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)}; }


// Corners run top left, top right, bottom right, bottom left. The comparison is exact, and the
// strict > also turns down mirrored and zero-sized quads, which then take the triangle path in
// drawQuad.
bool axisAligned(const std::array<Vector2, 4>& c) {
    return c[0].y == c[1].y && c[2].y == c[3].y && c[0].x == c[3].x && c[1].x == c[2].x && c[1].x > c[0].x &&
           c[3].y > c[0].y;
}

// Without a GPU render node Mesa's GL draws on the CPU, slower than SDL's software renderer; a renderer the
// user named through SDL's hint still wins.
bool glWouldBeSoftware() {
    if (SDL_GetHint(SDL_HINT_RENDER_DRIVER)) return false;
    std::error_code ec;
    // With the error_code a missing directory gives an empty range instead of an exception, so the
    // loop body is skipped and the answer is true.
    for (const auto& e : std::filesystem::directory_iterator("/dev/dri", ec))
        if (e.path().filename().string().starts_with("renderD")) return false;
    return true;
}

// A rect without area counts as nothing, so a default Rect does not pull the union to the origin.
// {0, 0, 10, 10} and {20, 5, 10, 10} give {0, 0, 30, 15}.
Rect unite(const Rect& a, const Rect& b) {
    if (a.width <= 0 || a.height <= 0) return b;
    if (b.width <= 0 || b.height <= 0) return a;
    float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    return {x0, y0, std::max(a.xMax(), b.xMax()) - x0, std::max(a.yMax(), b.yMax()) - y0};
}

// These two overloads let pointBounds take plain corners and vertices alike.
Vector2 pointOf(const Vector2& p) { return p; }
Vector2 pointOf(const Vertex& v) { return v.position; }

template <class Points>
Rect pointBounds(const Points& pts) {
    if (pts.empty()) return {};
    // Starting from the first point instead of zero keeps the box tight for shapes far from the
    // origin.
    float x0 = pointOf(pts[0]).x, y0 = pointOf(pts[0]).y, x1 = x0, y1 = y0;
    for (const auto& q : pts) {
        const Vector2 p = pointOf(q);
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

// Near edges are floored and far edges ceiled, so a partly covered pixel is included, then margin
// is added on all four sides. With x 10.3, width 5.2 and margin 2 the left edge is 10 - 2 = 8, the
// right edge 16 + 2 = 18 and the width 10.
SDL_Rect pixelRect(const Rect& r, int margin) {
    SDL_Rect p{int(std::floor(r.x)) - margin, int(std::floor(r.y)) - margin, 0, 0};
    p.w = int(std::ceil(r.xMax())) + margin - p.x;
    p.h = int(std::ceil(r.yMax())) + margin - p.y;
    return p;
}

// Widened to 64 bits before multiplying. Empty or negative rects count as 0, so they cannot lower
// the sums in drawFrame.
std::int64_t area(const SDL_Rect& r) { return r.w > 0 && r.h > 0 ? std::int64_t(r.w) * r.h : 0; }

// Soft art rasterised small, brought to its drawn size with linear filtering; the texture is then drawn 1:1 like
// any other raster. Takes the surface; null when it cannot be stretched.
SDL_Surface* stretchedSmoothly(SDL_Surface* small, int width, int height) {
    SDL_Surface* out = nullptr;
    // The resize walks raw rows through the pitch, so the surface must be addressable without a
    // lock and have 4 bytes per pixel. The output takes the same format, which keeps the channel
    // order.
    if (small->format->BytesPerPixel == 4 && !SDL_MUSTLOCK(small))
        out = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, small->format->format);
    if (out)
        resizeBilinear({static_cast<Uint8*>(small->pixels), small->w, small->h, small->pitch},
                       {static_cast<Uint8*>(out->pixels), out->w, out->h, out->pitch});
    // The small surface is freed on failure too, so the caller must go on with the returned
    // pointer alone.
    SDL_FreeSurface(small);
    return out;
}

// Payloads are looked up through each command's own list, so equal content matches wherever the
// two lists store it.
bool sameCommand(const DrawList& a, const DrawCommand& ca, const DrawList& b, const DrawCommand& cb) {
    if (ca.kind != cb.kind) return false;
    switch (ca.kind) {
        case DrawKind::Quad: return a.quad(ca) == b.quad(cb);
        case DrawKind::Text: return a.text(ca) == b.text(cb);
        case DrawKind::PushClip: return a.clip(ca) == b.clip(cb);
        case DrawKind::PopClip: return true;
        case DrawKind::Geometry: {
            const GeometryCommand &ga = a.geometry(ca), &gb = b.geometry(cb);
            // The revision is compared so that a sprite whose file was read anew counts as
            // changed, although its pointer and the vertices are the same.
            if (ga.sprite != gb.sprite || ga.spriteRevision != gb.spriteRevision || ga.rasterWidth != gb.rasterWidth ||
                ga.rasterHeight != gb.rasterHeight)
                return false;
            auto va = a.vertices(ga), vb = b.vertices(gb);
            auto ia = a.indices(ga), ib = b.indices(gb);
            // This form of std::equal also fails on different lengths, so neither span is read
            // past its end.
            return std::equal(va.begin(), va.end(), vb.begin(), vb.end()) &&
                   std::equal(ia.begin(), ia.end(), ib.begin(), ib.end());
        }
    }
    return false;
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Window* window, std::filesystem::path fontsDir, const SdlRendererOptions& o)
    : fonts_(std::move(fontsDir)),
      svgCache_(o.spriteCacheBytes,
                [this](SvgRaster& r) {
                    // Besides the texture, the size entry in svgSizes_ has to go, or closestRaster
                    // would keep looking up a raster that no longer exists. One sprite can have
                    // several sizes there, hence the search for the exact key. The loop ends right
                    // after the erase because the iterator is invalid from then on.
                    if (r.texture) SDL_DestroyTexture(r.texture);
                    auto [b, e] = svgSizes_.equal_range(r.key.sprite);
                    for (auto it = b; it != e; ++it)
                        if (it->second == r.key) {
                            svgSizes_.erase(it);
                            break;
                        }
                }),
      textCache_(o.textCacheBytes, [](TextTexture& t) {
          if (t.texture) SDL_DestroyTexture(t.texture);
      }) {
    // rasterBudgetPerFrame_ is the allowance, rasterBudget_ what is left of it; the second is
    // refilled from the first before a frame is drawn.
    rasterBudgetPerFrame_ = rasterBudget_ = o.rasterBudgetPerFrame;
    // One of the three is enough, and a failed accelerated renderer below sets the flag too, so
    // software_ tells which kind is really in use. drawFrame and present rely on that: partial
    // redraws are done in software only.
    software_ = o.software || SdlContext::headlessDriver() || glWouldBeSoftware();
    if (!software_) {
        Uint32 flags = SDL_RENDERER_ACCELERATED | (o.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
        renderer_ = SDL_CreateRenderer(window, -1, flags);
        if (!renderer_) {
            logInfo(std::string("no accelerated renderer (") + SDL_GetError() + "); drawing in software");
            software_ = true;
        }
    }
    if (software_) {
        // Present the window's pixels natively (X11 shared memory): otherwise SDL would upload them through a
        // GL texture, loading the GL library and its rasteriser threads only to copy a picture.
        SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
        renderer_ = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!renderer_) throw std::runtime_error(std::string("SDL_CreateRenderer: ") + SDL_GetError());
    // Translucent fills use the draw colour, not a texture, so they need this mode. Code that
    // switches it to NONE for a moment must put it back.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer_, &info) == 0) logInfo(std::string("renderer: ") + info.name);
}

// Textures go before the renderer that made them: SDL_DestroyRenderer frees what is left, and
// destroying a texture after that would touch freed memory. The two caches are cleared by hand
// because their own destructors run after this body, when the renderer is already gone.
SdlRenderer::~SdlRenderer() {
    if (base_) SDL_DestroyTexture(base_);
    for (TiledLayer& t : tiled_)
        if (t.texture) SDL_DestroyTexture(t.texture);
    svgCache_.clear();
    textCache_.clear();
    for (auto& [s, png] : pngCache_)
        if (png.texture) SDL_DestroyTexture(png.texture);
    if (renderer_) SDL_DestroyRenderer(renderer_);
}

PixelSize SdlRenderer::outputSize() const {
    // The zeros stay when the query fails, which makes the frame empty instead of undefined.
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return {w, h};
}

// Prepares a full redraw. The colour is remembered because drawFrame compares it with the next one
// and capture clears with it again.
void SdlRenderer::beginFrame(Color c) {
    lastClear_ = c;
    presentWhole_ = true;
    rasterBudget_ = rasterBudgetPerFrame_;
    clips_.clear();
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, byte(c.r), byte(c.g), byte(c.b), 255);
    SDL_RenderClear(renderer_);
}

void SdlRenderer::submit(const DrawList& list) {
    const PixelSize size = outputSize();
    // Both counters start at one window for the clear, and draw adds the clipped bounds of what it
    // draws to pixelsDrawn_. On a 450 x 800 output with a single quad filling it, pixelsDrawn_
    // ends at 360000 + 360000 = 720000 while pixelsRedrawn_ stays at 360000.
    pixelsRedrawn_ = pixelsDrawn_ = std::int64_t(size.width) * size.height;
    borrowed_.clear();
    draw(list);
    last_ = list;
}

// previous is the list now on screen, or null when the screen does not show it. There are three
// ways on from here: the changed regions alone, the whole window on top of the kept layer, or
// everything from the clear up.
void SdlRenderer::drawFrame(const DrawList& list, Color clear, const DrawList* previous) {
    const PixelSize size = outputSize();
    const SDL_Rect screen{0, 0, size.width, size.height};
    // An accelerated back buffer has no defined content after a present, so there is nothing to
    // patch; the software renderer keeps its pixels in the window surface.
    const bool onScreen = software_ && previous && clear == lastClear_;
    // What the last frame drew from another raster size is drawn again, exactly this time if the budget allows.
    std::vector<Rect> borrowed;
    // Swapped out so that the draws below can fill borrowed_ afresh for the next frame.
    borrowed.swap(borrowed_);
    // The layer has the clear colour and the window size built in, so a change of either drops it,
    // as does a screen that no longer shows the previous list.
    if (!onScreen || !(size == baseSize_)) baseLength_ = 0;
    std::size_t head = 0;
    if (onScreen) {
        // head counts the leading commands both lists share. When a shape at index 30 is dragged,
        // the first move gives head 30 and just notes it; the second gives 30 again, and buildBase
        // stores the commands before it. Later moves start from a copy of that layer and draw from
        // baseLength_ on.
        head = firstDifference(*previous, list);
        // The layer holds the commands before baseLength_: valid while no frame changes one of them.
        if (head < baseLength_) baseLength_ = 0;
        // The same place changed twice running (a drag, an animation on top): keep what lies under it.
        if (baseLength_ == 0 && head == lastHead_ && head > 0) buildBase(list, head, clear);
    }
    // A frame that could not be compared is noted as 0, which the head > 0 test does not take for
    // a repeat.
    lastHead_ = onScreen ? head : 0;
    bool partial = onScreen;
    std::vector<SDL_Rect> regions;
    if (partial) {
        std::int64_t total = 0;
        // The rects can reach past the window because of their margin, so they are cut to it
        // first. Overlaps are counted twice in total, which errs toward the full redraw.
        for (const SDL_Rect& r : changedRegions(*previous, list, baseLength_, borrowed)) {
            SDL_Rect on;
            if (!SDL_IntersectRect(&r, &screen, &on)) continue;
            regions.push_back(on);
            total += area(on);
        }
        // A region draws only the layers under it, so even most of the window costs less than all of it; past
        // three quarters the bookkeeping is not worth it.
        partial = total * 4 < area(screen) * 3;
    }
    // On a 450 x 800 window, regions adding up to 270000 pixels are no longer partial: 270000 * 4
    // equals 360000 * 3 and is not below it. With a kept layer the window then becomes one single
    // region, so the copy still replaces the commands under it.
    if (!partial) {
        if (baseLength_ > 0) {
            regions.assign(1, screen);
        } else {
            beginFrame(clear);
            submit(list);
            return;
        }
    }
    // When the single region is the whole window, present takes its ordinary path.
    presentWhole_ = !partial;
    presentRects_ = regions;
    // beginFrame is not run on this path, so the budget is refilled here, once for all regions
    // together. A raster made for one region is in the cache when the next one asks for it.
    rasterBudget_ = rasterBudgetPerFrame_;
    pixelsRedrawn_ = pixelsDrawn_ = 0;
    for (const SDL_Rect& region : regions) {
        pixelsRedrawn_ += area(region);
        pixelsDrawn_ += area(region);
        clips_.clear();
        SDL_RenderSetClipRect(renderer_, &region);
        if (baseLength_ > 0) {
            // The layer already contains the clear colour, so no fill is needed before it.
            SDL_RenderCopy(renderer_, base_, &region, &region);
        } else {
            // SDL_RenderClear ignores the clip and would wipe the whole window, so the region is
            // cleared with a fill instead.
            SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(renderer_, byte(clear.r), byte(clear.g), byte(clear.b), 255);
            SDL_RenderFillRect(renderer_, &region);
            SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        }
        draw(list, &region, baseLength_);
    }
    // Kept so that capture can draw the same frame again later.
    last_ = list;
}

// Returns the length of the common start; when one list is the beginning of the other, that is the
// shorter length.
std::size_t SdlRenderer::firstDifference(const DrawList& previous, const DrawList& next) {
    const auto& pc = previous.commands();
    const auto& nc = next.commands();
    std::size_t i = 0;
    while (i < pc.size() && i < nc.size() && sameCommand(previous, pc[i], next, nc[i])) ++i;
    return i;
}

// Paints the unchanged start of the list into a texture, so that later frames copy it instead of
// drawing it. The caller comes here with baseLength_ at 0, so an early return just means that the
// frame goes on without a layer.
void SdlRenderer::buildBase(const DrawList& list, std::size_t head, Color clear) {
    // Cut where no clip is open, so the commands after it start from a plain state.
    std::size_t cut = 0;
    int depth = 0;
    const auto& cmds = list.commands();
    // Take Quad, PushClip, Quad, PopClip, Quad. With head 3 the clip is still open at the end, so
    // cut stays at 1 and just the first quad is kept. With head 4 the depth is back at 0 and cut
    // becomes 4.
    for (std::size_t i = 0; i < head && i < cmds.size(); ++i) {
        if (depth == 0) cut = i;
        if (cmds[i].kind == DrawKind::PushClip) ++depth;
        if (cmds[i].kind == DrawKind::PopClip) --depth;
    }
    if (depth == 0) cut = std::min(head, cmds.size());
    // Happens, for example, when the very first command opens a clip that is still open at head.
    if (cut == 0) return;
    const PixelSize size = outputSize();
    if (!base_ || !(size == baseSize_)) {
        if (base_) SDL_DestroyTexture(base_);
        // The window's own format, so drawing into it blends exactly as drawing on screen does.
        SDL_Window* window = SDL_RenderGetWindow(renderer_);
        Uint32 format = window ? SDL_GetWindowPixelFormat(window) : Uint32(SDL_PIXELFORMAT_RGB888);
        base_ = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_TARGET, size.width, size.height);
        if (!base_) return;
        // The copy must replace what is in the window, not blend with it.
        SDL_SetTextureBlendMode(base_, SDL_BLENDMODE_NONE);
        baseSize_ = size;
    }
    if (SDL_SetRenderTarget(renderer_, base_) != 0) return;
    // Painting the layer puts nothing in the window, so the count is put back afterwards.
    const std::int64_t drawn = pixelsDrawn_;
    rasterBudget_ = rasterBudgetPerFrame_;
    // Cleared here so that after the draw it tells whether this pass borrowed a raster.
    approximated_ = false;
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, byte(clear.r), byte(clear.g), byte(clear.b), 255);
    SDL_RenderClear(renderer_);
    const std::size_t borrowed = borrowed_.size();
    draw(list, nullptr, 0, cut);
    borrowed_.resize(borrowed);  // the layer is dropped then, and nothing of it reaches the screen
    pixelsDrawn_ = drawn;
    SDL_SetRenderTarget(renderer_, nullptr);
    // A sprite drawn from another raster size would stay so in the layer: keep none then.
    baseLength_ = approximated_ ? 0 : cut;
}

// Tells whether drawQuad will copy this quad 1:1, provided the raster comes in the size asked for.
// It repeats the clamp of spriteTexture and the rounding of drawQuad without touching a texture,
// so the three must be changed together: changedRegions and the tile code build on the answer.
bool SdlRenderer::copiedUnscaled(const QuadCommand& q) {
    // A PNG's texture has the size of its file, which the quad does not tell, so it counts as
    // scaled.
    if (!q.sprite || q.sprite->format == SpriteFormat::Png) return false;
    if (!axisAligned(q.corners) || !(q.uv.u1 > q.uv.u0 && q.uv.v1 > q.uv.v0)) return false;
    // Half of a 100 pixel raster, uv 0 to 0.5, is 50 pixels wide. Corners 50.6 apart count as
    // unscaled, corners 51 apart do not.
    const float tw = float(std::clamp(q.rasterWidth, 1, 2048)), th = float(std::clamp(q.rasterHeight, 1, 2048));
    const float sw = std::max(1.f, std::round(q.uv.u1 * tw) - std::round(q.uv.u0 * tw));
    const float sh = std::max(1.f, std::round(q.uv.v1 * th) - std::round(q.uv.v0 * th));
    return std::fabs(q.corners[1].x - q.corners[0].x - sw) < 1 && std::fabs(q.corners[3].y - q.corners[0].y - sh) < 1;
}

// Gives the area a command can touch, for skipping in draw and for the dirty rects. PushClip
// answers with its own rect, because a changed clip changes what shows inside it.
Rect SdlRenderer::bounds(const DrawList& list, const DrawCommand& c) {
    switch (c.kind) {
        case DrawKind::Quad: return pointBounds(list.quad(c).corners);
        case DrawKind::Geometry: return pointBounds(list.vertices(list.geometry(c)));
        case DrawKind::PushClip: return list.clip(c);
        case DrawKind::PopClip: return {};
        case DrawKind::Text: {
            const TextCommand& t = list.text(c);
            // The same test as in drawText: what is not drawn there has no bounds here.
            if (t.text.empty() || t.color.a <= 0) return {};
            TextStyle style{t.font, float(TtfFontMetrics::pixelSize(t.size)), t.wrapWidth, t.lineSpacing};
            TextLayout layout = layoutText(fonts_, t.text, style);
            // Wherever the alignment may put a run wider or taller than its box.
            const float w = layout.width + 2, h = layout.height + layout.lineHeight;
            // A box at x 100, 50 wide, with w 80 gives x0 = min(100, 70) = 70 and x1 = max(150,
            // 180) = 180. That covers the run aligned left, centred or right.
            float x0 = std::min(t.box.x, t.box.xMax() - w), x1 = std::max(t.box.xMax(), t.box.x + w);
            float y0 = std::min(t.box.y, t.box.yMax() - h), y1 = std::max(t.box.yMax(), t.box.y + h);
            return {x0, y0, x1 - x0, y1 - y0};
        }
    }
    return {};
}

// Works in three steps: collect the old and new bounds of the changed commands, merge them into a
// few rects, then grow those around scaled quads. from is the length of the kept layer; alsoDirty
// holds places that need painting although their commands are equal.
std::vector<SDL_Rect> SdlRenderer::changedRegions(const DrawList& previous, const DrawList& next, std::size_t from,
                                                  const std::vector<Rect>& alsoDirty) {
    const auto& pc = previous.commands();
    const auto& nc = next.commands();
    // A few rects, each the union of the changes that touch it, so two changes far apart (a dragged shape and
    // the score) do not redraw everything between them.
    constexpr std::size_t kMaxRects = 6;
    std::vector<Rect> dirty;
    auto add = [&](Rect r) {
        if (r.width <= 0 || r.height <= 0) return;
        // A merged rect is bigger and may now reach others it missed before, so the scan starts
        // over until a pass merges nothing.
        for (bool merged = true; merged;) {
            merged = false;
            for (std::size_t i = 0; i < dirty.size(); ++i) {
                const Rect& d = dirty[i];
                // Touching or close: one rect costs less than two overlapping passes.
                Rect grown{d.x - 8, d.y - 8, d.width + 16, d.height + 16};
                // A rect from x 0 to 10 is grown to reach from -8 to 18, so one starting at x 15
                // joins it and one starting at x 30 does not, even on the same rows.
                if (!grown.overlaps(r)) continue;
                r = unite(r, d);
                // The erase invalidates d, so the union is taken before it and the inner loop is
                // left right after.
                dirty.erase(dirty.begin() + std::ptrdiff_t(i));
                merged = true;
                break;
            }
        }
        dirty.push_back(r);
        if (dirty.size() > kMaxRects) {
            // Too many: fold the last into the one whose union grows least.
            Rect last = dirty.back();
            dirty.pop_back();
            std::size_t best = 0;
            float bestGrowth = 0;
            for (std::size_t i = 0; i < dirty.size(); ++i) {
                Rect u = unite(dirty[i], last);
                // The price of a fold is the area it adds. Folding {20, 0, 10, 10} into {0, 0, 10,
                // 10} makes 30 x 10 = 300, a growth of 200.
                float growth = u.width * u.height - dirty[i].width * dirty[i].height;
                if (i == 0 || growth < bestGrowth) {
                    best = i;
                    bestGrowth = growth;
                }
            }
            // The union is not checked against the others again, so rects may overlap. A region is
            // painted from its background up, so an overlap costs time but does not change the
            // picture.
            Rect u = unite(dirty[best], last);
            dirty.erase(dirty.begin() + std::ptrdiff_t(best));
            dirty.push_back(u);
        }
    };
    for (const Rect& r : alsoDirty) add(r);
    // With equal lengths commands are compared in pairs, which keeps separate changes in separate
    // rects. Both places of a changed command are added: the old one to uncover what was behind
    // it, the new one to show it.
    if (pc.size() == nc.size()) {
        for (size_t i = 0; i < nc.size(); ++i)
            if (!sameCommand(previous, pc[i], next, nc[i])) {
                add(bounds(previous, pc[i]));
                add(bounds(next, nc[i]));
            }
    } else {
        // With different lengths the common start and end are set aside and the middle is dirty. A
        // B C D becoming A X B C D has head 1 and tail 3, so nothing of the old list and only X of
        // the new one is added.
        size_t head = 0, tail = 0;
        const size_t shorter = std::min(pc.size(), nc.size());
        while (head < shorter && sameCommand(previous, pc[head], next, nc[head])) ++head;
        // Limiting tail to shorter - head keeps a command from being matched twice. A A becoming A
        // A A has head 2 and must have tail 0, which leaves the third A dirty.
        while (tail < shorter - head &&
               sameCommand(previous, pc[pc.size() - 1 - tail], next, nc[nc.size() - 1 - tail]))
            ++tail;
        for (size_t i = head; i < pc.size() - tail; ++i) add(bounds(previous, pc[i]));
        for (size_t i = head; i < nc.size() - tail; ++i) add(bounds(next, nc[i]));
    }
    // Antialiased edges and rounding reach a pixel or two past the exact bounds: what is redrawn is each rect
    // grown to whole pixels by this margin.
    constexpr int kMargin = 2;
    auto redrawn = [](const Rect& d) {
        const SDL_Rect p = pixelRect(d, kMargin);
        return Rect{float(p.x), float(p.y), float(p.w), float(p.h)};
    };
    // A scaled copy samples its source by where its clipped part starts: one that a redrawn rect cuts (its
    // margin included) is redrawn whole, so its pixels match a full redraw.
    // Those under the kept layer come from it as they are.
    for (int pass = 0; pass < 8; ++pass) {
        // A rect that grew may now cut into another scaled quad, so the passes go on until one
        // changes nothing, with a limit of 8.
        bool grew = false;
        for (std::size_t i = from; i < nc.size(); ++i) {
            const DrawCommand& c = nc[i];
            if (c.kind != DrawKind::Quad || copiedUnscaled(next.quad(c))) continue;
            Rect b = bounds(next, c);
            for (const Rect& d : dirty) {
                const Rect r = redrawn(d);
                // A quad that lies wholly inside the rect passes, since the union is then the rect
                // itself.
                if (!b.overlaps(r) || unite(r, b) == r) continue;
                // add rearranges dirty, which the loop around it is walking, so the break has to
                // follow.
                add(b);
                grew = true;
                break;
            }
        }
        if (!grew) break;
    }
    std::vector<SDL_Rect> out;
    for (const Rect& d : dirty) out.push_back(pixelRect(d, kMargin));
    return out;
}

void SdlRenderer::present() {
    // A frame drawn in parts sends only those parts to the window; the rest of it is already there.
    SDL_Window* window = SDL_RenderGetWindow(renderer_);
    if (software_ && !presentWhole_ && window) {
        // SDL queues its render commands; without the flush the window surface would not hold them
        // yet when its rects are sent.
        SDL_RenderFlush(renderer_);
        // The list is empty when the changes were all off screen; then there is nothing to send.
        if (!presentRects_.empty())
            SDL_UpdateWindowSurfaceRects(window, presentRects_.data(), int(presentRects_.size()));
        // Back to the default, so that a present without a partial frame before it sends
        // everything.
        presentWhole_ = true;
        return;
    }
    SDL_RenderPresent(renderer_);
}

// Draws the commands from begin up to, but not including, end. begin must lie where no clip is
// open, since clips pushed before it are not replayed; buildBase picks its cut to meet that.
void SdlRenderer::draw(const DrawList& list, const SDL_Rect* region, std::size_t begin, std::size_t end) {
    // Within a region: the region is the outermost clip, and draws wholly outside the current clip are skipped.
    const PixelSize size = outputSize();
    const SDL_Rect screen{0, 0, size.width, size.height};
    regionClip_ = region != nullptr;
    if (region) {
        clips_.push_back(*region);
        applyClip();
    }
    const auto& cmds = list.commands();
    end = std::min(end, cmds.size());
    // Marks the end of a run that was too short or refused. Without it a refused run of 40 quads
    // would be measured again at nearly each of its quads.
    std::size_t notTiledUntil = 0;
    for (std::size_t i = begin; i < end; ++i) {
        const DrawCommand& c = cmds[i];
        if (c.kind == DrawKind::Quad && i >= notTiledUntil) {
            // A background of many copies of one tile: one draw instead of one per copy.
            constexpr std::size_t kMinTiles = 16;
            const std::size_t runEnd = tileRunEnd(list, i, end);
            if (runEnd - i >= kMinTiles && drawTiled(list, i, runEnd)) {
                // The ++i of the loop then lands on runEnd.
                i = runEnd - 1;
                continue;
            }
            notTiledUntil = runEnd;
        }
        // Clip commands run even when nothing of them is visible, because skipping one would
        // unbalance the stack.
        if (c.kind != DrawKind::PushClip && c.kind != DrawKind::PopClip) {
            // Nothing is drawn (nor rasterised) for what lands wholly off screen or outside its clip.
            SDL_Rect b = pixelRect(bounds(list, c), 1), in;
            if (!SDL_IntersectRect(&b, clips_.empty() ? &screen : &clips_.back(), &in)) continue;
            pixelsDrawn_ += area(in);
        }
        // Saved and cleared so that the flag speaks for this one command, whose bounds then go to
        // borrowed_. It is joined with the old value afterwards, because buildBase reads the
        // answer for its whole pass.
        const bool approximatedBefore = approximated_;
        approximated_ = false;
        switch (c.kind) {
            case DrawKind::Quad: drawQuad(list.quad(c)); break;
            case DrawKind::Geometry: drawGeometry(list, list.geometry(c)); break;
            case DrawKind::Text: drawText(list.text(c)); break;
            case DrawKind::PushClip: pushClip(list.clip(c)); break;
            case DrawKind::PopClip: popClip(); break;
        }
        if (approximated_) borrowed_.push_back(bounds(list, c));
        approximated_ = approximated_ || approximatedBefore;
    }
    // Cleared here, so a list that pushed more clips than it popped leaves none behind.
    clips_.clear();
    regionClip_ = false;
    SDL_RenderSetClipRect(renderer_, nullptr);
}

// Returns a texture that belongs to a cache, or null for missing art and failed loads. An SVG has
// one raster for each size asked for, while a PNG has a single texture at file size that SDL
// scales.
SDL_Texture* SdlRenderer::spriteTexture(const Sprite* s, int rw, int rh) {
    if (!s || s->missing()) return nullptr;
    if (s->format == SpriteFormat::Png) {
        auto it = pngCache_.find(s);
        if (it != pngCache_.end()) {
            if (it->second.revision == s->revision) return it->second.texture;
            // The file was read anew: its old picture goes.
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            pngCache_.erase(it);
        }
        SDL_Texture* t = IMG_LoadTexture(renderer_, s->file.string().c_str());
        if (!t) logWarning("sprite '" + s->key + "': " + IMG_GetError());
        else SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
        // A failed load is stored as null and tried again only when the sprite's revision changes.
        pngCache_.emplace(s, PngTexture{t, s->revision});
        return t;
    }
    // At the upper limit a raster takes 2048 * 2048 * 4 bytes, which is 16 MiB; sizes of 0 or less
    // become 1.
    SvgKey key{s, std::clamp(rw, 1, 2048), std::clamp(rh, 1, 2048)};
    if (SvgRaster* r = svgCache_.find(key)) return r->texture;
    // With the budget spent, a raster of another size stands in for now. If there is none the
    // sprite is rasterised all the same, since nothing could be shown otherwise, and the budget
    // drops below zero.
    if (rasterBudget_ <= 0) {
        if (SDL_Texture* near = closestRaster(s, key.width, key.height)) {
            approximated_ = true;
            return near;
        }
    }
    --rasterBudget_;
    ++rasterisations_;
    SDL_Texture* tex = nullptr;
    if (SDL_RWops* rw_ = SDL_RWFromFile(s->file.string().c_str(), "rb")) {
        // With rasterScale 0.5 a key of 200 x 100 is rasterised at 100 x 50 and then stretched
        // back to 200 x 100, so the texture has the size its key says.
        const int sw = std::max(1, int(std::lround(float(key.width) * s->rasterScale)));
        const int sh = std::max(1, int(std::lround(float(key.height) * s->rasterScale)));
        SDL_Surface* surf = IMG_LoadSizedSVG_RW(rw_, sw, sh);
        // The SVG loader has no option to close the stream, so that is done here whether loading
        // worked or not.
        SDL_RWclose(rw_);
        // The stretch frees the surface it is given and may return null, so surf is replaced and
        // tested once more.
        if (surf && (sw != key.width || sh != key.height)) surf = stretchedSmoothly(surf, key.width, key.height);
        if (surf) {
            tex = SDL_CreateTextureFromSurface(renderer_, surf);
            SDL_FreeSurface(surf);
        }
    }
    if (!tex) logWarning("sprite '" + s->key + "': cannot rasterise: " + SDL_GetError());
    else {
        SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
    }
    // A failed raster is cached too (as null), so a broken file is not retried every frame.
    svgSizes_.emplace(s, key);
    // The cost is 4 bytes per pixel, for a failed raster too: a 256 x 256 key counts as 262144
    // bytes.
    return svgCache_.insert(key, {tex, key}, std::size_t(key.width) * std::size_t(key.height) * 4).texture;
}

// Returns the end of the run of quads from i on that share sprite, raster size, uv and tint and
// are copied 1:1. A quad that does not qualify gives i + 1, a run of one, which draw turns down as
// too short. The command at i must be a quad.
std::size_t SdlRenderer::tileRunEnd(const DrawList& list, std::size_t i, std::size_t end) {
    const auto& cmds = list.commands();
    const QuadCommand& first = list.quad(cmds[i]);
    if (!first.sprite || first.sprite->format != SpriteFormat::Svg || first.tint.a <= 0 || !copiedUnscaled(first))
        return i + 1;
    std::size_t j = i + 1;
    for (; j < end && cmds[j].kind == DrawKind::Quad; ++j) {
        const QuadCommand& q = list.quad(cmds[j]);
        if (q.sprite != first.sprite || q.rasterWidth != first.rasterWidth || q.rasterHeight != first.rasterHeight ||
            !(q.uv == first.uv) || !(q.tint == first.tint) || !copiedUnscaled(q))
            break;
    }
    return j;
}

// Draws the whole run as one picture, made once and kept while it is among the two newest. False
// means that nothing was drawn and the caller must draw the copies one by one.
bool SdlRenderer::drawTiled(const DrawList& list, std::size_t begin, std::size_t end) {
    const auto& cmds = list.commands();
    const QuadCommand& first = list.quad(cmds[begin]);
    // A tile only borrowing another raster size is drawn copy by copy, where that is accounted for.
    const int budget = rasterBudget_;
    const bool approximated = approximated_;
    // Cleared to learn whether this single lookup borrows a raster, then put back for the pass
    // that is under way.
    approximated_ = false;
    SDL_Texture* tile = spriteTexture(first.sprite, first.rasterWidth, first.rasterHeight);
    int tw = 0, th = 0;
    Uint32 format = 0;
    const bool usable = tile && !approximated_ && SDL_QueryTexture(tile, &format, nullptr, &tw, &th) == 0;
    approximated_ = approximated;
    if (!usable) {
        // The attempt must not use up budget, since the copies will ask for the same tile again on
        // their own.
        rasterBudget_ = budget;
        return false;
    }
    // The same source part and whole-pixel places as drawQuad gives each copy.
    SDL_Rect src{int(std::lround(first.uv.u0 * float(tw))), int(std::lround(first.uv.v0 * float(th))), 0, 0};
    src.w = std::max(1, int(std::lround(first.uv.u1 * float(tw))) - src.x);
    src.h = std::max(1, int(std::lround(first.uv.v1 * float(th))) - src.y);
    const PixelSize window = outputSize();
    const SDL_Rect screen{0, 0, window.width, window.height};
    placesScratch_.clear();
    SDL_Rect cover{};
    for (std::size_t i = begin; i < end; ++i) {
        const QuadCommand& q = list.quad(cmds[i]);
        const SDL_Rect at{int(std::round(q.corners[0].x)), int(std::round(q.corners[0].y)), src.w, src.h};
        // Tested against the window, not the current clip, so the same picture serves all regions
        // of a frame.
        if (!SDL_HasIntersection(&at, &screen)) continue;
        placesScratch_.push_back({at.x, at.y});
        // SDL_UnionRect ignores an empty operand, so the first place becomes the cover as it is.
        SDL_UnionRect(&cover, &at, &cover);
    }
    if (placesScratch_.empty()) return true;  // all off screen
    // The texture needs no more than the visible part; copies across the edge are cut by its
    // border.
    SDL_IntersectRect(&cover, &screen, &cover);
    TiledLayer* layer = nullptr;
    // The places must match one by one, so moving the background by a pixel makes a new picture.
    // The tint is left out of the test because it is applied when the picture is drawn.
    for (TiledLayer& t : tiled_)
        if (t.sprite == first.sprite && t.rasterWidth == first.rasterWidth && t.rasterHeight == first.rasterHeight &&
            t.uv == first.uv && t.window == window && t.places.size() == placesScratch_.size() &&
            std::equal(t.places.begin(), t.places.end(), placesScratch_.begin(),
                       [](const SDL_Point& a, const SDL_Point& b) { return a.x == b.x && a.y == b.y; }))
            layer = &t;
    if (!layer) {
        // Copies that overlap blend over each other: only a mosaic is the same drawn as one picture.
        std::vector<SDL_Point> sorted = placesScratch_;
        std::sort(sorted.begin(), sorted.end(),
                  [](const SDL_Point& a, const SDL_Point& b) { return a.y != b.y ? a.y < b.y : a.x < b.x; });
        // Sorted by y, the inner loop can stop at the first copy that starts below the current
        // one. With 32 pixel tiles, (0, 0) and (32, 0) pass, as 32 is not below 32; (0, 0) and
        // (20, 10) overlap both ways and are refused.
        for (std::size_t i = 0; i < sorted.size(); ++i)
            for (std::size_t j = i + 1; j < sorted.size() && sorted[j].y < sorted[i].y + src.h; ++j)
                if (std::abs(sorted[j].x - sorted[i].x) < src.w) return false;
        if (tiled_.size() >= 2) {
            if (tiled_.front().texture) SDL_DestroyTexture(tiled_.front().texture);
            tiled_.erase(tiled_.begin());
        }
        TiledLayer made{first.sprite, first.rasterWidth, first.rasterHeight, first.uv, placesScratch_, window, cover,
                        nullptr};
        made.texture = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_TARGET, cover.w, cover.h);
        if (!made.texture) return false;
        // The tile's own pixels, alpha included, side by side on a transparent ground: blended once with the
        // tint, the picture gives each pixel what blending each copy gives it.
        SDL_Texture* target = SDL_GetRenderTarget(renderer_);
        if (SDL_SetRenderTarget(renderer_, made.texture) != 0) {
            SDL_DestroyTexture(made.texture);
            return false;
        }
        SDL_RenderSetClipRect(renderer_, nullptr);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
        SDL_RenderClear(renderer_);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        // The tile is shared with drawQuad, which leaves its last tint in the modulation, so that
        // is set back to neutral first. Without blending the alpha is copied as it is.
        SDL_SetTextureBlendMode(tile, SDL_BLENDMODE_NONE);
        SDL_SetTextureColorMod(tile, 255, 255, 255);
        SDL_SetTextureAlphaMod(tile, 255);
        for (const SDL_Point& p : made.places) {
            // Places are relative to the cover. A copy at x -5 under a cover starting at 0 lands
            // at -5 and loses its first 5 columns, as it would on screen.
            const SDL_Rect dst{p.x - cover.x, p.y - cover.y, src.w, src.h};
            SDL_RenderCopy(renderer_, tile, &src, &dst);
        }
        // drawQuad sets just the colour and alpha of a texture, so the blend mode must be restored
        // here.
        SDL_SetTextureBlendMode(tile, SDL_BLENDMODE_BLEND);
        // The target may be the layer that buildBase is painting, so the one found is put back
        // instead of the window. The clip lifted for the picture is restored with it.
        SDL_SetRenderTarget(renderer_, target);
        applyClip();
        SDL_SetTextureBlendMode(made.texture, SDL_BLENDMODE_BLEND);
        tiled_.push_back(std::move(made));
        layer = &tiled_.back();
    }
    const SDL_Color col = sdlColor(first.tint);
    SDL_SetTextureColorMod(layer->texture, col.r, col.g, col.b);
    SDL_SetTextureAlphaMod(layer->texture, col.a);
    SDL_Rect in;
    // Counted here because draw skips its own count for a run drawn this way.
    if (SDL_IntersectRect(&layer->area, clips_.empty() ? &screen : &clips_.back(), &in)) pixelsDrawn_ += area(in);
    SDL_RenderCopy(renderer_, layer->texture, nullptr, &layer->area);
    return true;
}

SDL_Texture* SdlRenderer::closestRaster(const Sprite* s, int w, int h) {
    SDL_Texture* best = nullptr;
    // Asked for 100 x 100, a 200 x 200 raster and a 50 x 50 one both score 2 ln 2, about 1.39. One
    // of 120 x 100 scores about 0.18 and wins. Failed rasters, stored as null, are passed over.
    double bestScore = 0;
    auto [b, e] = svgSizes_.equal_range(s);
    for (auto it = b; it != e; ++it) {
        const SvgKey& k = it->second;
        // Log-ratio distance: a raster twice too big is as far as one half the size.
        double score = std::fabs(std::log(double(k.width) / w)) + std::fabs(std::log(double(k.height) / h));
        SvgRaster* r = svgCache_.find(k);
        if (r && r->texture && (!best || score < bestScore)) {
            best = r->texture;
            bestScore = score;
        }
    }
    return best;
}

// Upright quads become straight copies, rotated or mirrored ones two textured triangles, and quads
// without a texture two plain triangles.
void SdlRenderer::drawQuad(const QuadCommand& q) {
    if (q.tint.a <= 0) return;  // invisible: no raster needed
    SDL_Texture* tex = spriteTexture(q.sprite, q.rasterWidth, q.rasterHeight);
    SDL_Color col = sdlColor(q.tint);
    if (!tex) {
        // Missing art shows as magenta, so it is seen and fixed.
        col = {255, 0, 255, col.a};
    } else if (axisAligned(q.corners) && q.uv.u1 > q.uv.u0 && q.uv.v1 > q.uv.v0) {
        // Straight copies are much cheaper than triangles in the software renderer.
        int tw = 0, th = 0;
        // The real size is asked for because a PNG or a borrowed raster differs from the raster
        // size in the command.
        SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th);
        // Edges are rounded first and subtracted afterwards, so neighbouring slices meet without a
        // gap. At uv 0.5 of 33 pixels both the end of the left part and the start of the right
        // part are lround(16.5) = 17, giving widths of 17 and 16.
        SDL_Rect src{int(std::lround(q.uv.u0 * float(tw))), int(std::lround(q.uv.v0 * float(th))), 0, 0};
        src.w = std::max(1, int(std::lround(q.uv.u1 * float(tw))) - src.x);
        src.h = std::max(1, int(std::lround(q.uv.v1 * float(th))) - src.y);
        SDL_FRect dst{q.corners[0].x, q.corners[0].y, q.corners[1].x - q.corners[0].x,
                      q.corners[3].y - q.corners[0].y};
        // Within a pixel of the raster size: draw it 1:1 on whole pixels (sharp, and an unscaled blit).
        if (std::fabs(dst.w - float(src.w)) < 1 && std::fabs(dst.h - float(src.h)) < 1) {
            dst = {std::round(dst.x), std::round(dst.y), float(src.w), float(src.h)};
        }
        // The texture is shared by quads with other tints and keeps its last modulation, so both
        // values are set before each copy.
        SDL_SetTextureColorMod(tex, col.r, col.g, col.b);
        SDL_SetTextureAlphaMod(tex, col.a);
        SDL_RenderCopyF(renderer_, tex, &src, &dst);
        return;
    }
    if (tex) {
        SDL_SetTextureColorMod(tex, 255, 255, 255);
        SDL_SetTextureAlphaMod(tex, 255);
    }
    // The tint is carried by the vertex colours on this path.
    const SDL_Vertex v[4] = {
        {{q.corners[0].x, q.corners[0].y}, col, {q.uv.u0, q.uv.v0}},
        {{q.corners[1].x, q.corners[1].y}, col, {q.uv.u1, q.uv.v0}},
        {{q.corners[2].x, q.corners[2].y}, col, {q.uv.u1, q.uv.v1}},
        {{q.corners[3].x, q.corners[3].y}, col, {q.uv.u0, q.uv.v1}},
    };
    static constexpr int idx[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer_, tex, v, 4, idx, 6);
}

void SdlRenderer::drawGeometry(const DrawList& list, const GeometryCommand& g) {
    SDL_Texture* tex = nullptr;
    if (g.sprite) {
        // A command without a raster size falls back to the sprite's own size.
        tex = spriteTexture(g.sprite, g.rasterWidth > 0 ? g.rasterWidth : int(g.sprite->size.x),
                            g.rasterHeight > 0 ? g.rasterHeight : int(g.sprite->size.y));
        if (tex) {
            SDL_SetTextureColorMod(tex, 255, 255, 255);
            SDL_SetTextureAlphaMod(tex, 255);
        }
    }
    auto verts = list.vertices(g);
    auto idx = list.indices(g);
    static constexpr std::uint16_t rectIndices[6] = {0, 1, 2, 0, 2, 3};
    if (!g.sprite && verts.size() == 4 && std::equal(idx.begin(), idx.end(), rectIndices, rectIndices + 6) &&
        verts[0].color == verts[1].color &&
        verts[0].color == verts[2].color && verts[0].color == verts[3].color && verts[0].position.y == verts[1].position.y &&
        verts[2].position.y == verts[3].position.y && verts[0].position.x == verts[3].position.x &&
        verts[1].position.x == verts[2].position.x) {
        // A plain rectangle: a fill is far cheaper than two triangles in software.
        SDL_Color c = sdlColor(verts[0].color);
        // The test above also accepts corners that run right to left or bottom to top, so the
        // edges are put in order to get a positive size.
        float x0 = std::min(verts[0].position.x, verts[1].position.x), x1 = std::max(verts[0].position.x, verts[1].position.x);
        float y0 = std::min(verts[0].position.y, verts[3].position.y), y1 = std::max(verts[0].position.y, verts[3].position.y);
        SDL_FRect r{x0, y0, x1 - x0, y1 - y0};
        SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
        SDL_RenderFillRectF(renderer_, &r);
        return;
    }
    // The scratch vectors are members, so their capacity is reused from one call to the next.
    vertexScratch_.resize(verts.size());
    for (size_t i = 0; i < verts.size(); ++i) {
        const Vertex& v = verts[i];
        SDL_Color c = sdlColor(v.color);
        // Missing art keeps its alpha here as in drawQuad, so a fading shape still fades.
        if (g.sprite && !tex) c = {255, 0, 255, c.a};
        vertexScratch_[i] = {{v.position.x, v.position.y}, c, {v.uv.x, v.uv.y}};
    }
    indexScratch_.assign(idx.begin(), idx.end());
    SDL_RenderGeometry(renderer_, tex, vertexScratch_.data(), int(vertexScratch_.size()), indexScratch_.data(),
                       int(indexScratch_.size()));
}

// Each line is drawn from one texture holding the whole run, cached by font, pixel size and text.
// A new colour or position therefore needs no new rendering.
void SdlRenderer::drawText(const TextCommand& t) {
    if (t.text.empty() || t.color.a <= 0) return;
    int px = TtfFontMetrics::pixelSize(t.size);
    TextStyle style{t.font, float(px), t.wrapWidth, t.lineSpacing};
    TextLayout layout = layoutText(fonts_, t.text, style);
    float y = t.box.y;
    // A layout 40 high in a box of 100 starts 30 down; one 140 high starts 20 above the box and
    // spills over evenly at both ends.
    if (t.verticalAlign == TextVerticalAlign::Middle) y += (t.box.height - layout.height) / 2;
    else if (t.verticalAlign == TextVerticalAlign::Bottom) y += t.box.height - layout.height;
    SDL_Color col = sdlColor(t.color);
    for (const TextLine& line : layout.lines) {
        if (line.end > line.begin) {
            std::string_view s(t.text.data() + line.begin, line.end - line.begin);
            // The separators keep the parts of the key apart: size 1 with the text "23" would
            // otherwise equal size 12 with the text "3".
            keyScratch_.assign(t.font);
            keyScratch_ += '\x1f';
            keyScratch_ += std::to_string(px);
            keyScratch_ += '\x1f';
            keyScratch_ += s;
            TextTexture* tt = textCache_.find(keyScratch_);
            if (!tt) {
                TextTexture made;
                if (TTF_Font* f = fonts_.font(t.font, px)) {
                    // SDL_ttf wants a string ending in a null, which a view into the middle of the
                    // text does not have.
                    std::string str(s);
                    // Rendered white once; colour and alpha come from the texture modulation.
                    if (SDL_Surface* surf = TTF_RenderUTF8_Blended(f, str.c_str(), SDL_Color{255, 255, 255, 255})) {
                        made.texture = SDL_CreateTextureFromSurface(renderer_, surf);
                        made.width = surf->w;
                        made.height = surf->h;
                        SDL_FreeSurface(surf);
                        if (made.texture) SDL_SetTextureBlendMode(made.texture, SDL_BLENDMODE_BLEND);
                    }
                }
                // A run that could not be rendered is stored too, so it is not tried again while
                // it stays cached. The 64 gives such an entry a cost above zero; a picture of 200
                // x 20 counts as 16064.
                tt = &textCache_.insert(keyScratch_, made, std::size_t(made.width) * std::size_t(made.height) * 4 + 64);
            }
            if (tt->texture) {
                float x = t.box.x;
                if (t.align == TextAlign::Center) x += (t.box.width - float(tt->width)) / 2;
                else if (t.align == TextAlign::Right) x += t.box.width - float(tt->width);
                SDL_SetTextureColorMod(tt->texture, col.r, col.g, col.b);
                SDL_SetTextureAlphaMod(tt->texture, col.a);
                // Whole pixels keep glyphs sharp.
                SDL_FRect dst{std::round(x), std::round(y), float(tt->width), float(tt->height)};
                SDL_RenderCopyF(renderer_, tt->texture, nullptr, &dst);
            }
        }
        // Empty lines draw nothing but still take up their height.
        y += layout.lineAdvance;
    }
}

// Each entry on the stack is already cut by those below it, so the top one alone is the clip in
// force and popping needs no new calculation.
void SdlRenderer::pushClip(const Rect& r) {
    // Rounded outward: x 10.4 with width 20.2 ends at 30.6 and becomes 10 to 31, a width of 21.
    SDL_Rect c{int(std::floor(r.x)), int(std::floor(r.y)), 0, 0};
    c.w = std::max(0, int(std::ceil(r.xMax())) - c.x);
    c.h = std::max(0, int(std::ceil(r.yMax())) - c.y);
    if (!clips_.empty()) {
        SDL_Rect out;
        // Clips that do not meet leave an empty entry, which applyClip turns into one that hides
        // everything.
        if (!SDL_IntersectRect(&clips_.back(), &c, &out)) out = {c.x, c.y, 0, 0};
        c = out;
    }
    clips_.push_back(c);
    applyClip();
}

// A pop without a matching push changes nothing, since the stack does not shrink below its floor.
void SdlRenderer::popClip() {
    // The region's own clip (the first entry in a region draw) outlives the list's pops.
    if (clips_.size() > (regionClip_ ? 1u : 0u)) clips_.pop_back();
    applyClip();
}

void SdlRenderer::applyClip() {
    if (clips_.empty()) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    SDL_Rect c = clips_.back();
    // An empty SDL clip rect means "no clipping"; a 1 px rect off-screen clips everything instead.
    if (c.w <= 0 || c.h <= 0) c = {-10, -10, 1, 1};
    SDL_RenderSetClipRect(renderer_, &c);
}

bool SdlRenderer::screenshot(const std::string& path) { return capture({path, 1, std::nullopt, {}}); }

// Draws the last list again in full and reads the pixels before any present, because the back
// buffer cannot be relied on after one. The buffer holds this redraw afterwards, so the next frame
// must be forced, as SdlHost::step does.
bool SdlRenderer::capture(const ScreenCapture::Request& request) {
    const std::string& path = request.path;
    beginFrame(lastClear_);
    draw(last_);
    PixelSize size = outputSize();
    SDL_Rect area{0, 0, size.width, size.height};
    if (request.area) {
        // Clipped to the frame, so a rectangle partly off screen reads only what is there.
        const int x0 = std::clamp(request.area->x, 0, size.width), y0 = std::clamp(request.area->y, 0, size.height);
        // On a window 450 wide, an area at x 400 with width 100 ends at 500, is cut to 450 and
        // gives a width of 50. An area wholly off screen has both edges clamped to the same side
        // and is caught as empty below.
        const int x1 = std::clamp(request.area->x + request.area->width, 0, size.width);
        const int y1 = std::clamp(request.area->y + request.area->height, 0, size.height);
        area = {x0, y0, x1 - x0, y1 - y0};
    }
    if (area.w <= 0 || area.h <= 0) {
        logError("screenshot " + path + ": nothing to capture");
        return false;
    }
    SDL_Surface* surf = SDL_CreateRGBSurfaceWithFormat(0, area.w, area.h, 24, SDL_PIXELFORMAT_RGB24);
    if (!surf) {
        logError(std::string("screenshot: ") + SDL_GetError());
        return false;
    }
    // The pitch is passed along because the rows of a surface may be padded beyond 3 bytes per
    // pixel.
    bool ok = SDL_RenderReadPixels(renderer_, &area, SDL_PIXELFORMAT_RGB24, surf->pixels, surf->pitch) == 0;
    if (!ok) logError(std::string("screenshot: cannot read pixels: ") + SDL_GetError());
    SDL_Surface* out = surf;
    // Scale applies to captures of the whole frame, while an area is saved at its own size. A 450
    // x 800 frame at 0.5 is saved as 225 x 400.
    if (ok && !request.area && request.scale > 0 && request.scale != 1) {
        const int w = std::max(1, int(float(area.w) * request.scale)), h = std::max(1, int(float(area.h) * request.scale));
        out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 24, SDL_PIXELFORMAT_RGB24);
        if (!out || SDL_BlitScaled(surf, nullptr, out, nullptr) != 0) {
            logError(std::string("screenshot: cannot scale: ") + SDL_GetError());
            ok = false;
        }
    }
    if (ok && IMG_SavePNG(out, path.c_str()) != 0) {
        logError("screenshot " + path + ": " + IMG_GetError());
        ok = false;
    }
    // out may be surf itself, which must not be freed twice, or null when the second surface could
    // not be made.
    if (out && out != surf) SDL_FreeSurface(out);
    SDL_FreeSurface(surf);
    if (ok) logInfo("screenshot written to " + path);
    return ok;
}

}  // namespace engine
