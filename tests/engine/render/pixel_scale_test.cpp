#include "engine/render/pixel_scale.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

struct Image {
    int width, height;
    std::vector<std::uint8_t> bytes;
    Image(int w, int h) : width(w), height(h), bytes(std::size_t(w * h * 4)) {}
    PixelView view() { return {bytes.data(), width, height, width * 4}; }
    std::uint8_t* at(int x, int y) { return &bytes[std::size_t((y * width + x) * 4)]; }
};

TEST(ResizeBilinear, EnlargesSmoothlyBetweenPixelCentresAndKeepsTheEdges) {
    // Black to white across, and each channel of its own: a ramp per row, the same on every row.
    Image src(2, 2);
    for (int y = 0; y < 2; ++y) {
        std::uint8_t* l = src.at(0, y);
        std::uint8_t* r = src.at(1, y);
        l[0] = 0, l[1] = 200, l[2] = 40, l[3] = 255;
        r[0] = 255, r[1] = 0, r[2] = 40, r[3] = 0;
    }
    Image dst(8, 5);
    resizeBilinear(src.view(), dst.view());
    for (int y = 0; y < 5; ++y) {
        // Clamped outside the outer pixel centres: the first and last destination pixels are the source's.
        EXPECT_EQ(dst.at(0, y)[0], 0);
        EXPECT_EQ(dst.at(0, y)[1], 200);
        EXPECT_EQ(dst.at(7, y)[0], 255);
        EXPECT_EQ(dst.at(7, y)[3], 0);
        for (int x = 1; x < 8; ++x) {
            EXPECT_GE(dst.at(x, y)[0], dst.at(x - 1, y)[0]) << x;  // rising red, falling green and alpha
            EXPECT_LE(dst.at(x, y)[1], dst.at(x - 1, y)[1]) << x;
            EXPECT_LE(dst.at(x, y)[3], dst.at(x - 1, y)[3]) << x;
            EXPECT_EQ(dst.at(x, y)[2], 40);  // a flat channel stays flat
        }
    }
    // Halfway between the centres (destination pixels 3 and 4 straddle it) each channel is near the mean.
    EXPECT_NEAR(dst.at(3, 2)[0] + dst.at(4, 2)[0], 255, 2);
    EXPECT_NEAR(dst.at(3, 2)[1] + dst.at(4, 2)[1], 200, 2);
}

TEST(ResizeBilinear, SameSizeCopiesAndPitchIsHonoured) {
    Image src(3, 2);
    for (std::size_t i = 0; i < src.bytes.size(); ++i) src.bytes[i] = std::uint8_t(i * 37);
    // A destination wider in memory than in pixels: the padding is left alone.
    std::vector<std::uint8_t> padded(2 * 20, 0xAB);
    resizeBilinear(src.view(), {padded.data(), 3, 2, 20});
    for (int y = 0; y < 2; ++y) {
        for (int i = 0; i < 12; ++i) EXPECT_EQ(padded[std::size_t(y * 20 + i)], src.bytes[std::size_t(y * 12 + i)]);
        for (int i = 12; i < 20; ++i) EXPECT_EQ(padded[std::size_t(y * 20 + i)], 0xAB);
    }
}

}  // namespace
}  // namespace engine
