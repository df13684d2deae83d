#pragma once
// Decodes image files that do not ship with the app (a picture the player saved, say), so that they can be
// drawn as sprites. The desktop host puts one on its world as a service (SDL2_image); without one, such files
// cannot be loaded.
#include <filesystem>
#include <optional>

#include "engine/math/vector.h"

namespace engine {

class ImageDecoder {
public:
    virtual ~ImageDecoder() = default;
    // Decodes the whole file: its picture's size in pixels, or nullopt when the file is missing or undecodable.
    virtual std::optional<Vector2> decodedSize(const std::filesystem::path& file) = 0;
};

}  // namespace engine
