/*
 * Finds a picture's size in pixels by decoding the whole file with SDL_image and freeing the
 * result. A path that is not a regular file gives nullopt silently; a failed decode is logged as
 * well.
 */
#include "engine/backend/sdl/sdl_image_decoder.h"

#include <SDL.h>
#include <SDL_image.h>

#include <system_error>

#include "engine/core/log.h"

namespace engine {

std::optional<Vector2> SdlImageDecoder::decodedSize(const std::filesystem::path& file) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) return std::nullopt;
    SDL_Surface* picture = IMG_Load(file.string().c_str());
    if (!picture) {
        logWarning("image " + file.string() + ": " + IMG_GetError());
        return std::nullopt;
    }
    Vector2 size{float(picture->w), float(picture->h)};
    SDL_FreeSurface(picture);
    if (size.x <= 0 || size.y <= 0) return std::nullopt;
    return size;
}

}  // namespace engine
