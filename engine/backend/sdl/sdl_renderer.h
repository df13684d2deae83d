#pragma once
// Draws draw lists with SDL_Renderer: SVG sprites rasterised at their drawn size (cached, LRU), PNGs loaded
// once, geometry through SDL_RenderGeometry, text through SDL_ttf textures cached per string, font and size.
#include <SDL.h>

#include <filesystem>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/backend/sdl/lru_cache.h"
#include "engine/backend/sdl/ttf_font_metrics.h"
#include "engine/render/render_backend.h"

namespace engine {

struct SdlRendererOptions {
    bool software = false;  // forced anyway under the dummy/offscreen video drivers
    bool vsync = true;
    std::size_t spriteCacheBytes = 96u << 20;
    std::size_t textCacheBytes = 24u << 20;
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
    // Redraws the last presented frame into the back buffer and writes it as PNG (no present).
    bool screenshot(const std::string& path) override;
    PixelSize outputSize() const override;
    FontMetrics& fontMetrics() override { return fonts_; }

    bool software() const { return software_; }
    SDL_Renderer* handle() const { return renderer_; }
    std::size_t cachedSprites() const { return svgCache_.size(); }
    std::size_t cachedTexts() const { return textCache_.size(); }
    // Times an SVG was rasterised (cache misses): stays flat while a frame repeats.
    int rasterisations() const { return rasterisations_; }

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

    void draw(const DrawList& list);
    SDL_Texture* spriteTexture(const Sprite* sprite, int rasterW, int rasterH);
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
    std::unordered_map<const Sprite*, SDL_Texture*> pngCache_;
    LruCache<std::string, TextTexture> textCache_;
    std::vector<SDL_Rect> clips_;
    std::vector<SDL_Vertex> vertexScratch_;
    std::vector<int> indexScratch_;
    std::string keyScratch_;
    DrawList last_;
    Color lastClear_;
    int rasterisations_ = 0;
};

}  // namespace engine
