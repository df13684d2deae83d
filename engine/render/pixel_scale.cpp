#include "engine/render/pixel_scale.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace engine {
namespace {

// For each destination index, the two source indices it lies between and the weight of the second, in 1/256.
struct Tap {
    int a, b;
    std::uint32_t w;
};

std::vector<Tap> taps(int from, int to) {
    std::vector<Tap> out(std::size_t(std::max(to, 0)));
    const double k = double(from) / double(to);
    for (int i = 0; i < to; ++i) {
        const double s = std::clamp((i + 0.5) * k - 0.5, 0.0, double(from - 1));
        const int a = int(s);
        out[std::size_t(i)] = {a, std::min(a + 1, from - 1), std::uint32_t(std::lround((s - a) * 256))};
    }
    return out;
}

// Two pixels blended byte by byte, two bytes per multiply: each byte sits in a 16-bit lane, where
// a * (256 - w) + b * w stays below 2^16.
inline std::uint32_t mix(std::uint32_t p, std::uint32_t q, std::uint32_t w) {
    constexpr std::uint32_t kLanes = 0x00FF00FFu;
    const std::uint32_t v = 256 - w;
    const std::uint32_t even = (((p & kLanes) * v + (q & kLanes) * w + 0x00800080u) >> 8) & kLanes;
    const std::uint32_t odd = ((((p >> 8) & kLanes) * v + ((q >> 8) & kLanes) * w + 0x00800080u)) & ~kLanes;
    return even | odd;
}

std::uint32_t load(const std::uint8_t* p) {
    std::uint32_t v;
    std::memcpy(&v, p, 4);
    return v;
}

}  // namespace

void resizeBilinear(const PixelView& src, const PixelView& dst) {
    if (src.width <= 0 || src.height <= 0 || dst.width <= 0 || dst.height <= 0) return;
    const std::vector<Tap> xs = taps(src.width, dst.width), ys = taps(src.height, dst.height);
    // Each source row widened once (a few rows of the destination share it), then rows blended pairwise.
    const std::size_t w = std::size_t(dst.width);
    std::vector<std::uint32_t> wide(w * std::size_t(src.height));
    for (int y = 0; y < src.height; ++y) {
        const std::uint8_t* in = src.pixels + std::ptrdiff_t(y) * src.pitch;
        std::uint32_t* out = wide.data() + w * std::size_t(y);
        for (std::size_t x = 0; x < w; ++x) {
            const Tap& t = xs[x];
            out[x] = mix(load(in + t.a * 4), load(in + t.b * 4), t.w);
        }
    }
    std::vector<std::uint32_t> row(w);
    for (int y = 0; y < dst.height; ++y) {
        const Tap& t = ys[std::size_t(y)];
        const std::uint32_t* p = wide.data() + w * std::size_t(t.a);
        const std::uint32_t* q = wide.data() + w * std::size_t(t.b);
        for (std::size_t x = 0; x < w; ++x) row[x] = mix(p[x], q[x], t.w);
        std::memcpy(dst.pixels + std::ptrdiff_t(y) * dst.pitch, row.data(), w * 4);
    }
}

}  // namespace engine
