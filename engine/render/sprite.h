#pragma once
// Sprite metadata and the process-wide sprite registry. Art lives in assets/sprites/<key>.svg or .png.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/vector.h"

namespace engine {

// Widths of the nine-slice border in native sprite pixels.
struct SpriteBorder {
    float left = 0, top = 0, right = 0, bottom = 0;
    constexpr bool isZero() const { return left == 0 && top == 0 && right == 0 && bottom == 0; }
    constexpr bool operator==(const SpriteBorder&) const = default;
};

enum class SpriteFormat { Svg, Png, Missing };

struct Sprite {
    std::string key;               // "blockpuzzle/cell_red": path under assets/sprites/ without extension
    std::filesystem::path file;    // empty for the missing placeholder
    SpriteFormat format = SpriteFormat::Missing;
    // Raised each time the file behind the sprite is read anew (a picture file loaded again, perhaps changed):
    // backends drop what they made from the older read, and a frame drawing it differs from the last.
    std::uint32_t revision = 0;
    Vector2 size{100, 100};        // native size in pixels
    SpriteBorder border;           // from the SVG's data-border="l t r b"
    Vector2 pivot{0.5f, 0.5f};     // normalized, (0,0) bottom-left; from data-pivot="x y"
    // From data-raster-scale="s" (0 < s <= 1): soft art (glows, blurred shadows) rasterised at s times the drawn
    // size and stretched smoothly to it, which looks the same at a fraction of the cost.
    float rasterScale = 1;

    bool missing() const { return format == SpriteFormat::Missing; }
};

class SpriteRegistry;

// Global access to the registry the running app uses. References stay valid for the life of the process.
class Sprites {
public:
    // Metadata of a sprite, read once. A missing one logs a warning once and returns a placeholder
    // (missing() is true) that backends draw in magenta.
    static const Sprite& get(std::string_view key);
    // Every sprite directly in assets/sprites/<folder>/, ordered by key (byte order).
    static std::vector<const Sprite*> inFolder(std::string_view folder);
    // Same as assets::setRoot: the registry follows the asset root. Sprites returned before stay valid.
    static void setAssetRoot(const std::filesystem::path& assetsDir);
    // The registry for the current asset root ("assets" in the working folder when none is set).
    static SpriteRegistry& registry();
};

}  // namespace engine
