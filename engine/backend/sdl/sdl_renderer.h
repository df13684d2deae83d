#pragma once
// Draws draw lists with SDL_Renderer: SVG sprites rasterised at their drawn size (cached, LRU), PNGs loaded
// once per revision of their sprite, geometry through SDL_RenderGeometry, text through SDL_ttf textures cached
// per string, font and size.
#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/backend/sdl/lru_cache.h"
#include "engine/backend/sdl/ttf_font_metrics.h"
#include "engine/render/render_backend.h"
#include "engine/render/screen_capture.h"

namespace engine {

struct SdlRendererOptions {
    // Forced anyway under the dummy/offscreen video drivers, and chosen where GL could only rasterise in
    // software (no GPU render node): SDL's own software renderer is faster there and keeps the last frame,
    // so a frame redraws only what changed.
    bool software = false;
    bool vsync = true;
    std::size_t spriteCacheBytes = 48u << 20;
    // Small: a changing score makes a new texture per value, and old values are rarely shown again.
    std::size_t textCacheBytes = 4u << 20;
    // SVG rasterisations allowed per frame; past it a sprite is drawn stretched from another cached size
    // (a scale tween over a whole board then costs a few rasters a frame, and exact ones once it settles).
    int rasterBudgetPerFrame = 12;
};

class SdlRenderer : public RenderBackend {
public:
    // fontsDir holds the .ttf files named by font keys.
    SdlRenderer(SDL_Window* window, std::filesystem::path fontsDir, const SdlRendererOptions& options = {});
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    void beginFrame(Color clearColor) override;
    void submit(const DrawList& list) override;
    void present() override;
    // The next frame, not yet presented. Given the previous frame's list (still on screen, same clear colour),
    // a software renderer redraws only the region where the two lists differ, with the same pixels a full
    // redraw gives; otherwise, or when most of the window changed, it draws the whole frame.
    void drawFrame(const DrawList& list, Color clearColor, const DrawList* previous);
    // Pixels the last drawFrame/submit covered (the clear, each draw clipped to where it lands), and the part
    // of the window it redrew.
    std::int64_t pixelsDrawn() const { return pixelsDrawn_; }
    std::int64_t pixelsRedrawn() const { return pixelsRedrawn_; }
    // Commands at the start of the list that come from the kept layer (0: none kept).
    std::size_t keptLayerLength() const { return baseLength_; }
    // Redraws the last presented frame into the back buffer and writes it as PNG (no present).
    bool screenshot(const std::string& path) override;
    // The same for a request of the app: the whole frame scaled, or a rectangle of it clipped to the frame.
    bool capture(const ScreenCapture::Request& request);
    PixelSize outputSize() const override;
    FontMetrics& fontMetrics() override { return fonts_; }

    bool software() const { return software_; }
    SDL_Renderer* handle() const { return renderer_; }
    std::size_t cachedSprites() const { return svgCache_.size(); }
    std::size_t cachedTexts() const { return textCache_.size(); }
    // Times an SVG was rasterised (cache misses): stays flat while a frame repeats.
    int rasterisations() const { return rasterisations_; }
    // Part of what is on screen was drawn from another raster size (the frame's raster budget ran out): the
    // next frame should be drawn even if its list is the same, so those places get their exact rasters.
    bool redrawPending() const { return !borrowed_.empty(); }
    // Tiled backgrounds kept as one texture each (at most two layouts).
    std::size_t tiledLayers() const { return tiled_.size(); }

private:
    struct TextTexture {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
    };
    struct SvgKey {
        const Sprite* sprite;
        int width, height;
        bool operator==(const SvgKey&) const = default;
    };
    struct SvgKeyHash {
        std::size_t operator()(const SvgKey& k) const {
            return std::hash<const void*>()(k.sprite) ^ (std::size_t(k.width) * 0x9E3779B1u) ^
                   (std::size_t(k.height) << 20);
        }
    };

    // Commands [begin, end) of the list.
    void draw(const DrawList& list, const SDL_Rect* region = nullptr, std::size_t begin = 0,
              std::size_t end = SIZE_MAX);
    static std::size_t firstDifference(const DrawList& previous, const DrawList& next);
    // Draws the commands before head (cut back to where no clip is open) into the kept layer.
    void buildBase(const DrawList& list, std::size_t head, Color clear);
    // Window pixels a command may touch (a superset); empty for a pop.
    Rect bounds(const DrawList& list, const DrawCommand& c);
    // Where next differs from previous, and alsoDirty, as a few pixel rects (none: nowhere). Commands before
    // `from` come from the kept layer.
    std::vector<SDL_Rect> changedRegions(const DrawList& previous, const DrawList& next, std::size_t from,
                                         const std::vector<Rect>& alsoDirty);
    // A quad the software renderer draws as an unscaled copy, which gives the same pixels however clipped.
    static bool copiedUnscaled(const QuadCommand& q);
    SDL_Texture* spriteTexture(const Sprite* sprite, int rasterW, int rasterH);
    // Where the run of copies of one tile that starts at command i ends (i + 1: no run): same sprite, raster,
    // part and tint, each an unscaled copy.
    static std::size_t tileRunEnd(const DrawList& list, std::size_t i, std::size_t end);
    // Draws commands [begin, end), a run of tiles that do not overlap, as one copy of a texture made of them
    // (made once per layout). False when the run cannot be drawn so; nothing is drawn then.
    bool drawTiled(const DrawList& list, std::size_t begin, std::size_t end);
    void drawQuad(const QuadCommand& q);
    void drawGeometry(const DrawList& list, const GeometryCommand& g);
    void drawText(const TextCommand& t);
    void pushClip(const Rect& r);
    void popClip();
    void applyClip();

    SDL_Renderer* renderer_ = nullptr;
    bool software_ = false;
    TtfFontMetrics fonts_;
    struct SvgRaster {
        SDL_Texture* texture = nullptr;
        SvgKey key{};
    };
    SDL_Texture* closestRaster(const Sprite* sprite, int width, int height);

    LruCache<SvgKey, SvgRaster, SvgKeyHash> svgCache_;
    std::unordered_multimap<const Sprite*, SvgKey> svgSizes_;  // what svgCache_ holds, per sprite
    int rasterBudget_ = 0, rasterBudgetPerFrame_ = 0;
    // One texture per raster sprite, of the sprite's revision it was read at.
    struct PngTexture {
        SDL_Texture* texture = nullptr;
        std::uint32_t revision = 0;
    };
    std::unordered_map<const Sprite*, PngTexture> pngCache_;
    LruCache<std::string, TextTexture> textCache_;
    std::vector<SDL_Rect> clips_;
    std::vector<SDL_Vertex> vertexScratch_;
    std::vector<int> indexScratch_;
    std::string keyScratch_;
    DrawList last_;
    Color lastClear_;
    int rasterisations_ = 0;
    std::int64_t pixelsDrawn_ = 0, pixelsRedrawn_ = 0;
    bool regionClip_ = false;
    // The kept layer: the first baseLength_ commands of the list drawn once, while frames change only what lies
    // above them.
    SDL_Texture* base_ = nullptr;
    PixelSize baseSize_{};
    std::size_t baseLength_ = 0, lastHead_ = 0;
    bool presentWhole_ = true;
    bool approximated_ = false;  // a sprite was drawn from another raster size since buildBase began
    std::vector<Rect> borrowed_;  // bounds of the last frame's draws from another raster size
    // Tiled backgrounds made into one texture each: the tiles' whole-pixel places (clipped to the window) key
    // it; tint is applied when it is drawn. The last two layouts are kept.
    struct TiledLayer {
        const Sprite* sprite = nullptr;
        int rasterWidth = 0, rasterHeight = 0;
        UvRect uv{};
        std::vector<SDL_Point> places;
        PixelSize window{};
        SDL_Rect area{};  // window pixels the texture covers
        SDL_Texture* texture = nullptr;
    };
    std::vector<TiledLayer> tiled_;
    std::vector<SDL_Point> placesScratch_;
    std::vector<SDL_Rect> presentRects_;
};

}  // namespace engine
