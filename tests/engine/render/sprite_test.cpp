/*
 * Exercises sprite metadata from the raw header text or bytes up to the cached Sprite objects that
 * callers hold. The header tests feed literals straight to the SVG and PNG readers, which return
 * an empty optional when no size can be found. The registry tests write small files under a
 * temporary root and look them up by key, a path below "sprites" without its extension. A registry
 * reads a file on first use and then hands out the same object, so the order of writes and lookups
 * matters in these tests. The last test goes through the static Sprites front end and the real
 * art.
 */
#include "engine/render/sprite.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/log.h"
#include "engine/render/sprite_header.h"
#include "engine/render/sprite_registry.h"

namespace engine {
namespace {

TEST(SvgHeader, ReadsSizeFromAttributesAndViewBox) {
    struct Case {
        const char* svg;
        Vector2 size;
    };
    // Lengths are converted to pixels at 96 per inch, so 72pt and 1in both give 96. Where one side
    // is absent it comes from the viewBox: width 60 with a 120 by 80 box gives 60 * 80 / 120 = 40.
    // Percentages say nothing about pixels, so the viewBox decides there too. In the last case the
    // 1 by 1 tag sits inside an XML comment and must be skipped.
    const Case cases[] = {
        {R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="32"></svg>)", {64, 32}},
        {R"(<svg width="64px" height='48px'/>)", {64, 48}},
        {R"(<svg viewBox="0 0 120 80"></svg>)", {120, 80}},
        {R"(<svg viewBox="0,0,120,80" width="60"></svg>)", {60, 40}},          // aspect kept
        {R"(<svg width="100%" height="100%" viewBox="0 0 30 20"></svg>)", {30, 20}},
        {R"(<svg width="72pt" height="1in"></svg>)", {96, 96}},
        {"<?xml version=\"1.0\"?>\n<!-- <svg width=\"1\" height=\"1\"> -->\n<!DOCTYPE svg>\n"
         "<svg\n  height=\"10\"\n  width=\"20\">", {20, 10}},
    };
    for (const auto& c : cases) {
        auto h = readSvgHeader(c.svg);
        ASSERT_TRUE(h.has_value()) << c.svg;
        EXPECT_TRUE(nearlyEqual(h->size, c.size)) << c.svg << " -> " << h->size.x << "x" << h->size.y;
    }
}

TEST(SvgHeader, ReadsBorderAndPivot) {
    // Four numbers fill SpriteBorder in the order they are written; a single number, as below, is
    // used for all four sides.
    auto h = readSvgHeader(R"(<svg width="90" height="60" data-border="10 8 12 6" data-pivot="0.5 0">)");
    ASSERT_TRUE(h);
    EXPECT_EQ(h->border, (SpriteBorder{10, 8, 12, 6}));
    EXPECT_EQ(h->pivot, Vector2(0.5f, 0));
    auto uniform = readSvgHeader(R"(<svg width="90" height="60" data-border="16">)");
    EXPECT_EQ(uniform->border, (SpriteBorder{16, 16, 16, 16}));
}

TEST(SvgHeader, RasterScaleIsAFractionOrFullResolution) {
    struct Case {
        const char* attribute;
        float scale;
    };
    // Only 0 < s <= 1 lowers the resolution; a typo draws the art as without the attribute.
    const Case cases[] = {{"", 1}, {R"(data-raster-scale="0.25")", 0.25f}, {R"(data-raster-scale="1")", 1},
                          {R"(data-raster-scale="0")", 1}, {R"(data-raster-scale="-0.5")", 1},
                          {R"(data-raster-scale="2")", 1}, {R"(data-raster-scale="soft")", 1},
                          {R"(data-raster-scale="0.5 0.5")", 1}};
    for (const Case& c : cases) {
        auto h = readSvgHeader(std::string(R"(<svg width="90" height="60" )") + c.attribute + ">");
        ASSERT_TRUE(h) << c.attribute;
        // Exact comparison works because 0.25 and 1 have exact float representations.
        EXPECT_EQ(h->rasterScale, c.scale) << c.attribute;
    }
}

TEST(SvgHeader, RejectsWhatHasNoSize) {
    // One side without a viewBox is not enough, a negative side is refused, "<svgx" must not match
    // as a prefix, and the last tag has both sides but is never closed.
    for (const char* bad : {"", "<html></html>", "<svg>", "<svg width=\"10\">", "<svg width=\"-3\" height=\"4\">",
                            "<svgx width=\"1\" height=\"1\">", "<svg width=\"10\" height=\"10\""}) {
        EXPECT_FALSE(readSvgHeader(bad)) << bad;
    }
}

TEST(PngHeader, ReadsIhdrAndRejectsOtherBytes) {
    // Width and height are big-endian 32-bit values right after the IHDR tag: 0x012c is 300 and
    // 0x40 is 64.
    std::vector<std::uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R',
                                     0, 0, 0x01, 0x2c, 0, 0, 0, 0x40, 8, 6, 0, 0, 0};
    auto h = readPngHeader(png);
    ASSERT_TRUE(h);
    EXPECT_EQ(h->size, Vector2(300, 64));
    png[1] = 'X';
    EXPECT_FALSE(readPngHeader(png));
    EXPECT_FALSE(readPngHeader(std::span(png).first(20)));
}

class SpriteRegistryTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Process id and test name together keep tests that run at the same time out of each
        // other's folders; the remove_all below clears what an earlier process with the same id
        // may have left.
        root = std::filesystem::temp_directory_path() /
               ("quartet_sprites_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root / "sprites/shapes");
    }
    void TearDown() override { std::filesystem::remove_all(root); }
    void write(const std::string& rel, const std::string& content) {
        // The stream is a temporary, so it is flushed and closed by the end of this statement and
        // a lookup on the next line sees the whole file.
        std::ofstream(root / "sprites" / rel, std::ios::binary) << content;
    }
    std::filesystem::path root;
};

TEST_F(SpriteRegistryTest, ReadsMetadataOnceAndKeepsTheSameObject) {
    write("shapes/cell.svg", R"(<svg width="64" height="64" data-border="8" data-raster-scale="0.5"/>)");
    SpriteRegistry reg(root);
    const Sprite& a = reg.get("shapes/cell");
    EXPECT_FALSE(a.missing());
    EXPECT_EQ(a.format, SpriteFormat::Svg);
    EXPECT_EQ(a.size, Vector2(64, 64));
    EXPECT_EQ(a.border.left, 8);
    EXPECT_EQ(a.rasterScale, 0.5f);
    // The file changes after the first lookup, yet the sprite must keep its 64 by 64 size.
    write("shapes/cell.svg", R"(<svg width="1" height="1"/>)");
    EXPECT_EQ(&reg.get("shapes/cell"), &a);  // cached: draw lists compare sprites by address
    EXPECT_EQ(a.size, Vector2(64, 64));
}

TEST_F(SpriteRegistryTest, MissingSpriteIsAPlaceholderLoggedOnce) {
    LogCapture log;
    SpriteRegistry reg(root);
    const Sprite& m = reg.get("blockpuzzle/nope");
    EXPECT_TRUE(m.missing());
    EXPECT_EQ(m.key, "blockpuzzle/nope");
    EXPECT_GT(m.size.x, 0);
    reg.get("blockpuzzle/nope");
    // Two lookups, one log line: the placeholder is remembered like a found sprite.
    EXPECT_EQ(log.count("blockpuzzle/nope"), 1);
    // An unreadable file is refused the same way, with its own line.
    write("broken.svg", "<html/>");
    EXPECT_TRUE(reg.get("broken").missing());
    EXPECT_TRUE(log.contains("broken.svg"));
    EXPECT_TRUE(reg.get("../outside").missing());
}

TEST_F(SpriteRegistryTest, PngSizeComesFromItsHeader) {
    const unsigned char png[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R',
                                 0, 0, 0, 40, 0, 0, 0, 20, 8, 6, 0, 0, 0};
    // The explicit size is needed because the data contains zero bytes, at which a plain C string
    // would end.
    write("icon.png", std::string(reinterpret_cast<const char*>(png), sizeof png));
    SpriteRegistry reg(root);
    EXPECT_EQ(reg.get("icon").format, SpriteFormat::Png);
    EXPECT_EQ(reg.get("icon").size, Vector2(40, 20));
}

TEST_F(SpriteRegistryTest, FolderListsSpritesInKeyOrder) {
    write("shapes/b.svg", R"(<svg width="1" height="1"/>)");
    write("shapes/a.svg", R"(<svg width="2" height="2"/>)");
    // Listing goes by extension, not by whether the header can be read, so this file still counts
    // as a sprite. The .txt file and the subfolder's sprite do not.
    write("shapes/c.png", "not really");
    write("shapes/notes.txt", "ignored");
    std::filesystem::create_directories(root / "sprites/shapes/sub");
    write("shapes/sub/d.svg", R"(<svg width="1" height="1"/>)");
    SpriteRegistry reg(root);
    // The trailing slash is accepted and does not show up doubled in the keys.
    auto list = reg.inFolder("shapes/");
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0]->key, "shapes/a");
    EXPECT_EQ(list[1]->key, "shapes/b");
    EXPECT_EQ(list[2]->key, "shapes/c");
    // Listing and get share one cache, so both give the same address.
    EXPECT_EQ(list[0], &reg.get("shapes/a"));
    EXPECT_TRUE(reg.inFolder("nothing-here").empty());
}

TEST(Sprites, ShippedDemoArtHasItsSize) {
    Sprites::setAssetRoot(QUARTET_SOURCE_ASSETS);
    auto demo = Sprites::inFolder("demo");
    ASSERT_FALSE(demo.empty());
    for (const Sprite* s : demo) {
        // A placeholder has a positive width as well, so the size check alone would not notice art
        // that failed to load.
        EXPECT_FALSE(s->missing()) << s->key;
        EXPECT_GT(s->size.x, 0) << s->key;
    }
}

}  // namespace
}  // namespace engine
