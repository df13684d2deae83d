#pragma once
// Reads a sprite's native size (and optional border and pivot) from file headers, without decoding pixels.
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "engine/render/sprite.h"

namespace engine {

struct SpriteHeader {
    Vector2 size;
    SpriteBorder border;
    Vector2 pivot{0.5f, 0.5f};
    float rasterScale = 1;
};

// From the root <svg> element: width/height (px, pt, mm, cm, in or unitless), else the viewBox.
std::optional<SpriteHeader> readSvgHeader(std::string_view svgText);
// From the IHDR chunk; nullopt when the bytes are not a PNG.
std::optional<SpriteHeader> readPngHeader(std::span<const std::uint8_t> bytes);

}  // namespace engine
