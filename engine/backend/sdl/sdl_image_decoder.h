#pragma once
// ImageDecoder over SDL2_image (PNG, JPEG and the other formats it was built with).
#include "engine/render/image_decoder.h"

namespace engine {

class SdlImageDecoder final : public ImageDecoder {
public:
    std::optional<Vector2> decodedSize(const std::filesystem::path& file) override;
};

}  // namespace engine
