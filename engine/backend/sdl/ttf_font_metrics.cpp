/*
 * Measures text through SDL_ttf and supplies opened fonts by key and pixel size. File contents are
 * read once into files_, and the fonts opened from them keep reading that memory. font() caches a
 * font per key and size in open_; measurer() borrows from there if it can, otherwise it resizes
 * one shared font per key. Both fall back to the default key when a file is missing, and measure
 * and lineHeight fall back to estimates when they get no font.
 */
#include "engine/backend/sdl/ttf_font_metrics.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

#include "engine/core/log.h"

namespace engine {

TtfFontMetrics::TtfFontMetrics(std::filesystem::path fontsDir)
    : dir_(std::move(fontsDir)), open_(48, [](TTF_Font*& f) {
          // Failed opens are cached as null, so there may be nothing to close.
          if (f) TTF_CloseFont(f);
      }) {}

TtfFontMetrics::~TtfFontMetrics() {
    open_.clear();
    for (auto& [key, m] : measurers_)
        if (m.font) TTF_CloseFont(m.font);
}

// Halves round away from zero, so 12.5 becomes 13; 0.3 rounds to 0 and is raised to 1.
int TtfFontMetrics::pixelSize(float size) { return std::clamp(int(std::lround(size)), 1, 512); }

const std::vector<unsigned char>* TtfFontMetrics::fileBytes(const std::string& key) {
    if (auto it = files_.find(key); it != files_.end()) return &it->second;
    if (failed_.count(key)) return nullptr;
    std::ifstream in(dir_ / (key + ".ttf"), std::ios::binary);
    if (!in) in.open(dir_ / (key + ".otf"), std::ios::binary);
    if (!in) {
        failed_.insert(key);
        logWarning("font '" + key + "' not found under " + dir_.string() +
                   (key == defaultFont ? std::string() : std::string("; using ") + defaultFont));
        return nullptr;
    }
    std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // Map elements keep their address when the table grows, so this pointer and the fonts reading
    // the bytes stay valid.
    return &files_.emplace(key, std::move(bytes)).first->second;
}

TTF_Font* TtfFontMetrics::font(std::string_view keyView, int px) {
    std::string key = keyView.empty() ? std::string(defaultFont) : std::string(keyView);
    std::string cacheKey = key + '\x1f' + std::to_string(px);
    if (TTF_Font** f = open_.find(cacheKey)) return *f;
    const auto* bytes = fileBytes(key);
    if (!bytes && key != defaultFont) return font(defaultFont, px);
    TTF_Font* f = nullptr;
    if (bytes && !bytes->empty()) {
        // The bytes live in files_ for the life of this object, so the font may read them lazily.
        f = TTF_OpenFontRW(SDL_RWFromConstMem(bytes->data(), int(bytes->size())), 1, px);
        if (!f) logWarning("font '" + key + "': " + TTF_GetError());
        else TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
    }
    return open_.insert(cacheKey, f, 1);
}

// A later call for the same key may resize the font returned here, so use the result before asking
// for another size.
TTF_Font* TtfFontMetrics::measurer(std::string_view keyView, int px) {
    std::string key = keyView.empty() ? std::string(defaultFont) : std::string(keyView);
    scratch_ = key + '\x1f' + std::to_string(px);
    if (TTF_Font** f = open_.find(scratch_)) return *f;
    const auto* bytes = fileBytes(key);
    if (!bytes && key != defaultFont) return measurer(defaultFont, px);
    if (!bytes || bytes->empty()) return nullptr;
    Measurer& m = measurers_[key];
    if (!m.font) {
        m.font = TTF_OpenFontRW(SDL_RWFromConstMem(bytes->data(), int(bytes->size())), 1, px);
        if (!m.font) {
            logWarning("font '" + key + "': " + TTF_GetError());
            measurers_.erase(key);
            return nullptr;
        }
        TTF_SetFontHinting(m.font, TTF_HINTING_LIGHT);
        m.size = px;
    } else if (m.size != px) {
        if (TTF_SetFontSize(m.font, px) != 0) return font(key, px);
        m.size = px;
    }
    return m.font;
}

float TtfFontMetrics::measure(std::string_view fontKey, float size, std::string_view text) {
    if (text.empty()) return 0;
    int px = pixelSize(size);
    TTF_Font* f = measurer(fontKey, px);
    // A rough guess per byte, not per character: 10 bytes at 20 px give 110.
    if (!f) return float(text.size()) * float(px) * 0.55f;
    // SDL_ttf needs a terminated string, which a string_view does not promise. measurer is done
    // with the key it left in scratch_.
    scratch_.assign(text);
    int w = 0, h = 0;
    if (TTF_SizeUTF8(f, scratch_.c_str(), &w, &h) != 0) return 0;
    return float(w);
}

float TtfFontMetrics::lineHeight(std::string_view fontKey, float size) {
    int px = pixelSize(size);
    TTF_Font* f = measurer(fontKey, px);
    if (!f) return float(px) * 1.36f;
    return float(TTF_FontLineSkip(f));
}

}  // namespace engine
