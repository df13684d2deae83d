#pragma once
// Resampling of 4-byte pixels (any channel order: each byte is scaled alike) in plain memory.
#include <cstdint>

namespace engine {

struct PixelView {
    std::uint8_t* pixels;
    int width, height;
    int pitch;  // bytes from one row to the next
};

// Bilinear resize of src into dst (pixel centres aligned, edges clamped), as a GPU's linear filter draws it.
// Meant for enlarging soft art rasterised small; src and dst must not overlap.
void resizeBilinear(const PixelView& src, const PixelView& dst);

}  // namespace engine
