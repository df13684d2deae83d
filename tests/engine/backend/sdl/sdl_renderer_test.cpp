#include "engine/backend/sdl/sdl_renderer.h"

#include <SDL_image.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>

#include "engine/backend/sdl/sdl_window.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_registry.h"
#include "engine/render/text_layout.h"
#include "sdl_test_env.h"

namespace engine {
namespace {

struct Rgb {
    int r, g, b;
    bool operator==(const Rgb&) const = default;
};

// A hidden window on the dummy driver with a software renderer, and a way to read back what was drawn.
class SdlRendererTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { testing::useDummyVideo(); }
    void SetUp() override {
        window = std::make_unique<SdlWindow>(SdlWindowOptions{.width = 450, .height = 800, .hidden = true});
        renderer = std::make_unique<SdlRenderer>(window->handle(), std::filesystem::path(QUARTET_SOURCE_ASSETS) / "fonts");
        sprites = std::make_unique<SpriteRegistry>(QUARTET_SOURCE_ASSETS);
        dir = std::filesystem::temp_directory_path() /
              ("quartet_render_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "_" +
               std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
    }
    void TearDown() override {
        surface.reset();
        renderer.reset();
        window.reset();
        std::filesystem::remove_all(dir);
    }

    // Draws one frame, saves it, and loads the PNG back.
    void frame(const DrawList& list, Color clear = Color::hex("#102030")) {
        renderer->beginFrame(clear);
        renderer->submit(list);
        renderer->present();
        std::string path = (dir / "shot.png").string();
        ASSERT_TRUE(renderer->screenshot(path));
        SDL_Surface* raw = IMG_Load(path.c_str());
        ASSERT_NE(raw, nullptr) << IMG_GetError();
        surface.reset(SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGB24, 0));
        SDL_FreeSurface(raw);
    }
    // The back buffer as it is now, RGB.
    std::vector<Uint8> readBack() const {
        std::vector<Uint8> out(450 * 800 * 3);
        EXPECT_EQ(SDL_RenderReadPixels(renderer->handle(), nullptr, SDL_PIXELFORMAT_RGB24, out.data(), 450 * 3), 0);
        return out;
    }
    static size_t differing(const std::vector<Uint8>& a, const std::vector<Uint8>& b) {
        size_t n = a.size() == b.size() ? 0 : std::max(a.size(), b.size());
        for (size_t i = 0; i < std::min(a.size(), b.size()); ++i) n += a[i] != b[i];
        return n;
    }
    // Shows `shown` whole, then `next` over it redrawing only what changed (a small part of the window); the
    // bytes where that differs from a whole redraw of next.
    size_t redrawnChangeDiffers(const DrawList& shown, const DrawList& next, Color clear = Color::hex("#102030")) {
        renderer->drawFrame(shown, clear, nullptr);
        renderer->present();
        renderer->drawFrame(next, clear, &shown);
        EXPECT_LT(renderer->pixelsRedrawn(), 450 * 800 / 4);
        const auto partial = readBack();
        renderer->drawFrame(next, clear, nullptr);
        return differing(readBack(), partial);
    }
    Rgb at(int x, int y) const {
        const auto* p = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch + x * 3;
        return {p[0], p[1], p[2]};
    }
    static bool near(Rgb a, Rgb b, int tol = 3) {
        return std::abs(a.r - b.r) <= tol && std::abs(a.g - b.g) <= tol && std::abs(a.b - b.b) <= tol;
    }
    // Pixels in the rect that differ from the colour.
    int countOther(SDL_Rect r, Rgb c) const {
        int n = 0;
        for (int y = r.y; y < r.y + r.h; ++y)
            for (int x = r.x; x < r.x + r.w; ++x) n += near(at(x, y), c, 8) ? 0 : 1;
        return n;
    }

    struct SurfaceDeleter {
        void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
    };
    std::unique_ptr<SdlWindow> window;
    std::unique_ptr<SdlRenderer> renderer;
    std::unique_ptr<SpriteRegistry> sprites;
    std::unique_ptr<SDL_Surface, SurfaceDeleter> surface;
    std::filesystem::path dir;
};

const Rgb background{0x10, 0x20, 0x30};

TEST_F(SdlRendererTest, ScreenshotHasTheWindowSizeAndTheDrawnFrame) {
    EXPECT_TRUE(renderer->software());
    EXPECT_EQ(renderer->outputSize(), (PixelSize{450, 800}));
    DrawList l;
    l.addRect({0, 0, 225, 100}, Color::hex("#ff0000"));
    l.addRegularPolygon({225, 400}, 80, 6, Color::hex("#00ff00"));
    l.addSprite(sprites->get("demo/tile_blue"), {300, 600, 128, 128});
    frame(l);
    EXPECT_EQ(surface->w, 450);
    EXPECT_EQ(surface->h, 800);
    EXPECT_TRUE(near(at(10, 10), {255, 0, 0}));
    EXPECT_TRUE(near(at(300, 10), background));
    EXPECT_TRUE(near(at(225, 400), {0, 255, 0}));
    EXPECT_TRUE(near(at(225 + 78, 400), {0, 255, 0}));   // a vertex of the hexagon points along +x
    EXPECT_TRUE(near(at(225, 400 - 78), background));    // and the flat side is at the top
    Rgb tileCentre = at(364, 650);
    EXPECT_GT(tileCentre.b, tileCentre.r + 60) << "blue tile drawn";
}

TEST_F(SdlRendererTest, TintModulatesTheSpriteAndAlphaBlends) {
    const Sprite& tile = sprites->get("demo/tile_yellow");
    DrawList l;
    l.addSprite(tile, {0, 0, 128, 128});
    l.addSprite(tile, {200, 0, 128, 128}, Color(1, 1, 1, 0));
    l.addSprite(tile, {0, 200, 128, 128}, Color(0, 0, 1, 1));
    l.addRect({200, 200, 100, 100}, Color(1, 1, 1, 0.5f));
    frame(l);
    Rgb plain = at(64, 64);
    EXPECT_GT(plain.r, 200);
    EXPECT_TRUE(near(at(264, 64), background));          // alpha 0 leaves the background
    EXPECT_LE(at(64, 264).r, 5);                         // tinted blue: no red left
    EXPECT_TRUE(near(at(250, 250), {(255 + 0x10) / 2, (255 + 0x20) / 2, (255 + 0x30) / 2}, 4));
}

TEST_F(SdlRendererTest, RotatedQuadAndNineSliceDraw) {
    const Sprite& panel = sprites->get("demo/panel");
    ASSERT_FALSE(panel.border.isZero());
    DrawList l;
    l.addSliced(panel, Rect{20, 20, 400, 200});
    // A tile turned 45 degrees around (225, 500): its corners are on the axes.
    l.addQuad(sprites->get("demo/tile_red"), {Vector2{225, 420}, {305, 500}, {225, 580}, {145, 500}});
    frame(l);
    EXPECT_GT(at(220, 120).r, 240) << "panel centre is stretched, not empty";
    EXPECT_TRUE(near(at(21, 21), background, 30)) << "rounded corner stays rounded";
    EXPECT_GT(at(225, 500).r, 150);
    EXPECT_TRUE(near(at(160, 430), background));         // outside the diamond
}

TEST_F(SdlRendererTest, RadialFillDrawsTexturedGeometry) {
    DrawList l;
    // Half a dial from the top, clockwise: the right half of the panel shows, the left stays empty.
    l.addFilled(sprites->get("demo/panel"), {Vector2{100, 100}, {300, 100}, {300, 300}, {100, 300}}, Color::white(),
                FillMethod::Radial360, 0.5f, FillOrigin::Top);
    frame(l);
    EXPECT_GT(at(250, 200).r, 240);
    EXPECT_TRUE(near(at(150, 200), background));
}

TEST_F(SdlRendererTest, NestedClipsIntersect) {
    DrawList l;
    l.pushClip({0, 0, 200, 800});
    l.pushClip({100, 0, 300, 100});  // intersected: x 100..200
    l.addRect({0, 0, 450, 800}, Color::hex("#ffffff"));
    l.popClip();
    l.addRect({0, 700, 450, 100}, Color::hex("#ff0000"));  // only the outer clip
    l.popClip();
    l.pushClip({0, 0, 0, 0});
    l.addRect({0, 0, 450, 800}, Color::hex("#00ff00"));   // an empty clip hides everything
    l.popClip();
    frame(l);
    EXPECT_TRUE(near(at(150, 50), {255, 255, 255}));
    EXPECT_TRUE(near(at(50, 50), background));
    EXPECT_TRUE(near(at(250, 50), background));
    EXPECT_TRUE(near(at(150, 150), background));
    EXPECT_TRUE(near(at(100, 750), {255, 0, 0}));
    EXPECT_TRUE(near(at(300, 750), background));
}

TEST_F(SdlRendererTest, MissingSpriteIsMagenta) {
    DrawList l;
    l.addSprite(sprites->get("demo/does_not_exist"), {10, 10, 50, 50});
    frame(l);
    EXPECT_TRUE(near(at(35, 35), {255, 0, 255}));
}

TEST_F(SdlRendererTest, SvgIsRasterisedOncePerDrawnSize) {
    const Sprite& tile = sprites->get("demo/tile_green");
    DrawList l;
    l.addSprite(tile, {0, 0, 64, 64});
    l.addSprite(tile, {100, 0, 64, 64});
    l.addSprite(tile, {0, 100, 200, 200});
    for (int i = 0; i < 3; ++i) {
        renderer->beginFrame(Color::black());
        renderer->submit(l);
        renderer->present();
    }
    EXPECT_EQ(renderer->rasterisations(), 2);
    EXPECT_EQ(renderer->cachedSprites(), 2u);
    // Drawn at 200 px, the raster has 200 px of detail: the top edge is sharp, not a blurred 64 px image.
    frame(l);
    Rgb inside = at(100, 200), outsideBelowShadow = at(100, 320);
    EXPECT_GT(inside.g, 150);
    EXPECT_TRUE(near(outsideBelowShadow, {0x10, 0x20, 0x30}));
}

TEST_F(SdlRendererTest, SoftArtRasterisedSmallIsDrawnAtItsFullSizeAndLooksTheSame) {
    const auto root = dir / "soft_assets";
    std::filesystem::create_directories(root / "sprites");
    const std::string glow =
        R"svg(<defs><radialGradient id="g" cx="100" cy="100" r="100" gradientUnits="userSpaceOnUse">)svg"
        R"(<stop offset="0" stop-color="#ffd060" stop-opacity="0.9"/><stop offset="1" stop-color="#ffd060")"
        R"svg( stop-opacity="0"/></radialGradient></defs><rect width="200" height="200" fill="url(#g)"/></svg>)svg";
    std::ofstream(root / "sprites/full.svg") << R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="200">)"
                                             << glow;
    std::ofstream(root / "sprites/soft.svg")
        << R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="200" data-raster-scale="0.25">)" << glow;
    SpriteRegistry art(root);
    auto drawn = [&](const char* key) {
        DrawList l;
        l.addSprite(art.get(key), {25, 100, 400, 400});
        frame(l);
        std::vector<Rgb> px;
        for (int y = 90; y < 510; y += 3)
            for (int x = 15; x < 435; x += 3) px.push_back(at(x, y));
        return px;
    };
    const auto full = drawn("full"), soft = drawn("soft");
    int worst = 0;
    for (size_t i = 0; i < full.size(); ++i)
        worst = std::max({worst, std::abs(full[i].r - soft[i].r), std::abs(full[i].g - soft[i].g),
                          std::abs(full[i].b - soft[i].b)});
    EXPECT_LE(worst, 4);
    EXPECT_TRUE(near(at(225, 300), {0xe7, 0xbd, 0x5c}, 12));  // the bright centre, where the rect's centre is
    // Stretched once to its drawn size, it is copied 1:1 like any raster: a redraw of the part a small tile
    // crosses gives what a whole frame gives.
    auto scene = [&](float x) {
        DrawList l;
        l.addSprite(art.get("soft"), {25, 100, 400, 400});
        l.addSprite(sprites->get("demo/tile_red"), {x, 250, 60, 60});
        return l;
    };
    EXPECT_EQ(redrawnChangeDiffers(scene(50), scene(93.5f)), 0u);
}

TEST_F(SdlRendererTest, SizesBeyondTheRasterBudgetBorrowAnotherSizeUntilTheySettle) {
    renderer.reset();  // one renderer per window
    renderer = std::make_unique<SdlRenderer>(window->handle(), std::filesystem::path(QUARTET_SOURCE_ASSETS) / "fonts",
                                             SdlRendererOptions{.rasterBudgetPerFrame = 1});
    const Sprite& tile = sprites->get("demo/tile_red");
    auto draw = [&](std::initializer_list<float> sizes) {
        DrawList l;
        for (float s : sizes) l.addSprite(tile, {0, 0, s, s});
        renderer->beginFrame(Color::black());
        renderer->submit(l);
        renderer->present();
    };
    draw({64});
    EXPECT_EQ(renderer->rasterisations(), 1);
    draw({64, 70, 80, 90});  // one new raster allowed; the others borrow the nearest cached size
    EXPECT_EQ(renderer->rasterisations(), 2);
    draw({64, 70, 80, 90});
    draw({64, 70, 80, 90});
    EXPECT_EQ(renderer->rasterisations(), 4);
    draw({64, 70, 80, 90});  // settled: every size exact, nothing more to rasterise
    EXPECT_EQ(renderer->rasterisations(), 4);
    EXPECT_EQ(renderer->cachedSprites(), 4u);
    EXPECT_FALSE(renderer->redrawPending());
}

TEST_F(SdlRendererTest, WhatWasDrawnFromABorrowedRasterIsRedrawnExactlyThoughNothingChanged) {
    renderer.reset();
    renderer = std::make_unique<SdlRenderer>(window->handle(), std::filesystem::path(QUARTET_SOURCE_ASSETS) / "fonts",
                                             SdlRendererOptions{.rasterBudgetPerFrame = 1});
    const Sprite& tile = sprites->get("demo/tile_red");
    const Color clear = Color::hex("#102030");
    auto scene = [&](std::initializer_list<float> sizes) {
        DrawList l;
        float x = 10;
        for (float s : sizes) {
            l.addSprite(tile, {x, 100, s, s});
            x += s + 10;
        }
        return l;
    };
    const DrawList first = scene({64}), next = scene({64, 70, 80, 90});
    renderer->drawFrame(first, clear, nullptr);
    EXPECT_FALSE(renderer->redrawPending());
    renderer->drawFrame(next, clear, &first);
    // Two of the new sizes were borrowed: the same list is drawn again until each has its own raster.
    int again = 0;
    while (renderer->redrawPending() && again < 10) {
        renderer->drawFrame(next, clear, &next);
        ++again;
    }
    EXPECT_EQ(again, 2);
    EXPECT_LT(renderer->pixelsRedrawn(), 450 * 800 / 4);
    const auto settled = readBack();
    renderer->drawFrame(next, clear, nullptr);
    EXPECT_EQ(differing(readBack(), settled), 0u);
}

TEST_F(SdlRendererTest, TextIsDrawnAlignedInItsBox) {
    DrawList l;
    l.addRect({0, 0, 450, 800}, Color::white());
    TextCommand left{.text = "Left", .size = 32, .color = Color::black(), .box = {0, 0, 450, 60}};
    TextCommand right = left;
    right.text = "Right";
    right.box = {0, 100, 450, 60};
    right.align = TextAlign::Right;
    TextCommand wrapped{.text = "one two three four five six", .size = 24, .color = Color::hex("#0000ff"),
                        .box = {0, 200, 120, 400}, .wrapWidth = 120};
    l.addText(left);
    l.addText(right);
    l.addText(wrapped);
    frame(l, Color::white());
    const Rgb white{255, 255, 255};
    EXPECT_GT(countOther({0, 0, 100, 60}, white), 50);
    EXPECT_EQ(countOther({200, 0, 250, 60}, white), 0);
    EXPECT_EQ(countOther({0, 100, 250, 60}, white), 0);
    EXPECT_GT(countOther({330, 100, 120, 60}, white), 50);
    // Wrapped into several lines inside 120 px.
    TextLayout layout = layoutText(renderer->fontMetrics(), wrapped.text, {.size = 24, .wrapWidth = 120});
    EXPECT_GE(layout.lines.size(), 3u);
    int lastLineY = 200 + int(layout.lineAdvance * float(layout.lines.size() - 1));
    EXPECT_GT(countOther({0, lastLineY, 120, int(layout.lineHeight)}, white), 20);
    EXPECT_EQ(countOther({125, 200, 325, 400}, white), 0);
    EXPECT_GE(renderer->cachedTexts(), 5u);
}

TEST_F(SdlRendererTest, RedrawingWhatChangedGivesTheSamePixelsAsAWholeFrame) {
    const Sprite& blue = sprites->get("demo/tile_blue");
    const Sprite& red = sprites->get("demo/tile_red");
    const Sprite& panel = sprites->get("demo/panel");
    // A tiled background, a scaled copy, a clip, a rotated quad and text: then a frame where some of it moves.
    auto scene = [&](float shapeX, const std::string& score, float turn) {
        DrawList l;
        for (float y = 0; y < 800; y += 80)
            for (float x = 0; x < 450; x += 80) l.addSprite(blue, {x, y, 80, 80}, Color(1, 1, 1, 0.6f));
        QuadCommand stretched{.sprite = &panel, .corners = {Vector2{20, 300}, {260, 300}, {260, 420}, {20, 420}},
                              .uv = {}, .tint = Color::white(), .rasterWidth = 96, .rasterHeight = 48};
        l.addQuad(stretched);
        l.pushClip({40, 500, 300, 120});
        l.addSprite(red, {shapeX, 480, 100, 100});
        l.popClip();
        const float c = 60 * std::cos(turn), s = 60 * std::sin(turn);
        l.addQuad(red, {Vector2{300 - c, 200 - s}, {300 + s, 200 - c}, {300 + c, 200 + s}, {300 - s, 200 + c}});
        l.addText({.text = score, .size = 40, .color = Color::black(), .box = {100, 40, 250, 60},
                   .align = TextAlign::Center});
        return l;
    };
    const Color clear = Color::hex("#102030");
    struct Step {
        float shapeX;
        const char* score;
        float turn;
    };
    // The shape slides under the clip's edge and across the stretched panel's side; the score grows wider.
    const Step steps[] = {{60, "120", 0.1f}, {200, "1200", 0.1f}, {10, "1200", 0.7f}, {10, "99999", 0.7f}};
    DrawList shown = scene(100, "0", 0.1f);
    renderer->drawFrame(shown, clear, nullptr);
    renderer->present();
    for (const Step& st : steps) {
        DrawList next = scene(st.shapeX, st.score, st.turn);
        renderer->drawFrame(next, clear, &shown);
        renderer->present();
        const auto partial = readBack();
        EXPECT_LT(renderer->pixelsRedrawn(), 450 * 800 / 2) << st.score;
        renderer->drawFrame(next, clear, nullptr);
        EXPECT_EQ(renderer->pixelsRedrawn(), 450 * 800);
        EXPECT_EQ(differing(readBack(), partial), 0u) << "step to x " << st.shapeX << ", score " << st.score;
        renderer->present();
        shown = std::move(next);
    }
    // Only the topmost quad turns, frame after frame: what lies under it is drawn once and kept, also while
    // the quad crosses the stretched panel; a change under it lets the kept layer go.
    const float turns[] = {0.9f, 1.1f, 1.3f, 1.5f, 1.7f};
    for (int i = 0; i < 6; ++i) {
        const bool under = i == 5;
        DrawList next = under ? scene(40, "99999", 1.7f) : scene(10, "99999", turns[i]);
        if (!under) {
            next.addQuad(blue, {Vector2{100.f + 25 * i, 330}, {200.f + 25 * i, 330}, {200.f + 25 * i, 430},
                                {100.f + 25 * i, 430}});
        }
        renderer->drawFrame(next, clear, &shown);
        renderer->present();
        if (under) {
            EXPECT_EQ(renderer->keptLayerLength(), 0u);
        } else if (i >= 1) {
            EXPECT_GT(renderer->keptLayerLength(), 0u) << i;
        }
        const auto partial = readBack();
        // The screenshot draws the frame whole without touching what the renderer keeps.
        frame(next, clear);
        size_t differ = 0;
        for (int y = 0; y < 800; ++y)
            for (int x = 0; x < 450; ++x) {
                const Uint8* p = &partial[size_t(y * 450 + x) * 3];
                differ += !(Rgb{p[0], p[1], p[2]} == at(x, y));
            }
        EXPECT_EQ(differ, 0u) << "frame " << i << " on top";
        shown = std::move(next);
    }
}

TEST_F(SdlRendererTest, ATiledBackgroundDrawnAsOnePictureGivesThePixelsOfEachCopyDrawn) {
    const Sprite& tile = sprites->get("demo/tile_blue");
    const Sprite& under = sprites->get("demo/panel");
    struct Case {
        const char* name;
        Vector2 origin;  // of the mosaic, partly off the window
        float pitch;     // from one copy to the next; the tiles are 80 px
        Color tint;
        size_t layers;   // kept as one picture: only where copies do not overlap
    };
    const Case cases[] = {
        {"whole pixels", {-40, -40}, 80, Color::white(), 1},
        {"fractional places, translucent tint", {-37.6f, -21.3f}, 80, Color(1, 0.8f, 0.6f, 0.55f), 1},
        {"gaps between copies", {-10.5f, 3.2f}, 83.4f, Color(1, 1, 1, 0.8f), 1},
        {"overlapping copies", {-20, -20}, 77.5f, Color(1, 1, 1, 0.7f), 0},
    };
    const Color clear = Color::hex("#102030");
    for (const Case& c : cases) {
        renderer.reset();  // a fresh cache of tiled layers
        renderer = std::make_unique<SdlRenderer>(window->handle(),
                                                 std::filesystem::path(QUARTET_SOURCE_ASSETS) / "fonts");
        // The mosaic over something to blend with, in one list, or one list per copy (which makes no run: each
        // copy is drawn on its own over what is there).
        auto drawn = [&](Color tint, bool oneListEach) {
            DrawList l;
            l.addSprite(under, {30, 60, 300, 500});
            renderer->beginFrame(clear);
            for (float y = c.origin.y; y < 800; y += c.pitch)
                for (float x = c.origin.x; x < 450; x += c.pitch) {
                    if (oneListEach) {
                        renderer->submit(l);
                        l.clear();
                    }
                    l.addSprite(tile, {x, y, 80, 80}, tint);
                }
            renderer->submit(l);
            return readBack();
        };
        const auto each = drawn(c.tint, true);
        EXPECT_EQ(renderer->tiledLayers(), 0u) << c.name;
        EXPECT_EQ(differing(drawn(c.tint, false), each), 0u) << c.name;
        EXPECT_EQ(renderer->tiledLayers(), c.layers) << c.name;
        // Another tint (a screen fading in) draws the same picture, tinted as each copy would be.
        const Color fading(c.tint.r, c.tint.g, c.tint.b, c.tint.a * 0.4f);
        EXPECT_EQ(differing(drawn(fading, false), drawn(fading, true)), 0u) << c.name;
        EXPECT_EQ(renderer->tiledLayers(), c.layers) << c.name;
    }
}

TEST_F(SdlRendererTest, AStretchedCopyJustOutsideAChangeIsNotCutByTheRedrawnRectsMargin) {
    // The redrawn rect reaches a couple of pixels past what changed (antialiased edges): a stretched copy
    // that ends within them is redrawn whole too, or its cut part samples its source from another start and
    // leaves a seam (a nine-slice's edge beside a sliding sprite).
    const Sprite& panel = sprites->get("demo/panel");
    const Sprite& red = sprites->get("demo/tile_red");
    for (const float gap : {0.f, 0.4f, 1.f, 1.7f}) {
        auto scene = [&](float y) {
            DrawList l;
            QuadCommand edge{.sprite = &panel, .corners = {Vector2{20, 100}, {100.3f, 100}, {100.3f, 500}, {20, 500}},
                             .uv = {0, 0.1f, 0.4f, 0.9f}, .tint = Color::white(), .rasterWidth = 96,
                             .rasterHeight = 48};
            l.addQuad(edge);
            l.addSprite(red, {100.3f + gap, y, 60, 60});
            return l;
        };
        EXPECT_EQ(redrawnChangeDiffers(scene(200), scene(203.5f)), 0u) << "gap " << gap;
    }
}

TEST(TtfFontMetrics, MeasuresTheShippedFont) {
    testing::useDummyVideo();
    SdlContext ctx;
    TtfFontMetrics m(std::filesystem::path(QUARTET_SOURCE_ASSETS) / "fonts");
    float hello = m.measure("", 20, "Hello");
    EXPECT_GT(hello, 30);
    EXPECT_LT(hello, 70);
    EXPECT_LT(m.measure("", 20, "iiii"), m.measure("", 20, "WWWW"));
    EXPECT_GT(m.measure("OpenSans-Bold", 20, "Hello"), hello);
    EXPECT_NEAR(m.measure("", 40, "Hello"), 2 * hello, 4);
    EXPECT_NEAR(m.lineHeight("", 20), 27, 3);
    EXPECT_EQ(m.measure("no-such-font", 20, "Hello"), hello);  // falls back to the default
}

TEST(TtfFontMetrics, MeasuringAtManySizesGivesWhatTheDrawnFontMeasures) {
    testing::useDummyVideo();
    SdlContext ctx;
    TtfFontMetrics m(std::filesystem::path(QUARTET_SOURCE_ASSETS) / "fonts");
    // Sizes in the order a best fit tries them, then again: each must match a font opened at that size.
    const int sizes[] = {10, 80, 45, 62, 53, 57, 55, 56, 20, 56, 10};
    for (int px : sizes) {
        const float measured = m.measure("OpenSans-Bold", float(px), "Score 12345");
        const float line = m.lineHeight("OpenSans-Bold", float(px));
        TTF_Font* drawn = m.font("OpenSans-Bold", px);
        ASSERT_NE(drawn, nullptr);
        int w = 0, h = 0;
        ASSERT_EQ(TTF_SizeUTF8(drawn, "Score 12345", &w, &h), 0);
        EXPECT_EQ(measured, float(w)) << px;
        EXPECT_EQ(line, float(TTF_FontLineSkip(drawn))) << px;
    }
}

}  // namespace
}  // namespace engine
