#pragma once
// Real glyph metrics from SDL_ttf, and the fonts the renderer draws with. Font keys are file names under
// <assets>/fonts/ without extension; an unknown key falls back to the default font (logged once).
#include <filesystem>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/backend/sdl/lru_cache.h"
#include "engine/render/font_metrics.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

class TtfFontMetrics : public FontMetrics {
public:
    static constexpr const char* defaultFont = "OpenSans-Regular";

    explicit TtfFontMetrics(std::filesystem::path fontsDir);
    ~TtfFontMetrics() override;

    float measure(std::string_view font, float size, std::string_view text) override;
    float lineHeight(std::string_view font, float size) override;

    // The opened font at a whole pixel size, or null when no font file can be read.
    TTF_Font* font(std::string_view key, int pixelSize);
    // Pixel sizes are whole: fractional sizes round the same way when measuring and drawing.
    static int pixelSize(float size);

private:
    const std::vector<unsigned char>* fileBytes(const std::string& key);
    // For measuring: an open font at that size if there is one, else one font per file moved to the size, so
    // a best fit trying many sizes opens no font per size.
    TTF_Font* measurer(std::string_view key, int pixelSize);
    struct Measurer {
        TTF_Font* font = nullptr;
        int size = 0;
    };

    std::filesystem::path dir_;
    std::unordered_map<std::string, std::vector<unsigned char>> files_;
    std::unordered_set<std::string> failed_;
    LruCache<std::string, TTF_Font*> open_;
    std::unordered_map<std::string, Measurer> measurers_;
    std::string scratch_;
};

}  // namespace engine
