// Any bytes as an SVG or a PNG header: parsing must not crash, and a size it accepts is positive.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/render/sprite_header.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    if (auto h = engine::readSvgHeader(text)) {
        if (!(h->size.x > 0 && h->size.y > 0)) std::abort();
    }
    if (auto h = engine::readPngHeader({data, size})) {
        if (!(h->size.x > 0 && h->size.y > 0)) std::abort();
    }
    return 0;
}
