/*
 * Checks the recorded list of draw commands that a frame is made of: sprite quads, coloured or
 * textured triangles, text and clips. Calls append commands in order, with triangle vertices and
 * indices kept in pools that each geometry command reads its own part of. Equality between two
 * lists decides whether a frame needs presenting, so the first tests cover what must and must not
 * change it. The rest check the geometry built for sliced, filled and smoothed shapes, with y
 * pointing down the screen.
 */
#include "engine/render/draw_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace engine {
namespace {

// The border defaults to none; only sprites meant for slicing pass one.
Sprite makeSprite(std::string key, Vector2 size, SpriteBorder border = {}) {
    Sprite s;
    s.key = std::move(key);
    s.format = SpriteFormat::Svg;
    s.size = size;
    s.border = border;
    return s;
}

class DrawListTest : public ::testing::Test {
protected:
    Sprite cell = makeSprite("cell", {64, 64});
    // Same size as cell, so only the identity of the sprite can tell their commands apart.
    Sprite other = makeSprite("other", {64, 64});
    Sprite panel = makeSprite("panel", {100, 60}, {20, 10, 20, 10});

    // A frame as a UI would build it: background, a clipped board, a hexagon, a label.
    void frame(DrawList& l) {
        // Covers quads, geometry, text and clips in one go, so that equality is tried on each kind
        // of command.
        l.addRect({0, 0, 450, 800}, Color::hex("#202030"));
        l.pushClip({10, 10, 430, 430});
        for (int i = 0; i < 3; ++i) l.addSprite(cell, {10.f + 70 * i, 10, 64, 64});
        l.popClip();
        l.addRegularPolygon({225, 600}, 40, 6, Color::hex("#ffaa00"));
        TextCommand t;
        t.text = "Score 120";
        t.box = {0, 700, 450, 50};
        t.align = TextAlign::Center;
        l.addText(t);
    }
};

TEST_F(DrawListTest, IdenticalFramesCompareEqualAfterRefill) {
    // The two lists are filled separately, so equality has to rest on their contents.
    DrawList a, b;
    frame(a);
    frame(b);
    EXPECT_EQ(a, b);
    // A list cleared and refilled (the loop reuses buffers) still equals a fresh one.
    a.clear();
    frame(a);
    EXPECT_EQ(a, b);
    a.clear();
    EXPECT_TRUE(a.empty());
    EXPECT_NE(a, b);
}

// Every visible change must break equality, or the loop would skip presenting it.
TEST_F(DrawListTest, AnyVisibleChangeBreaksEquality) {
    struct Case {
        const char* what;
        std::function<void(DrawList&)> build;
    };
    // Each entry departs from one of the two base lists in a single visible respect, such as one
    // pixel of position or one digit of text.
    const std::vector<Case> cases = {
        {"sprite moved", [&](DrawList& l) { l.addSprite(cell, {11, 10, 64, 64}); }},
        {"other sprite", [&](DrawList& l) { l.addSprite(other, {10, 10, 64, 64}); }},
        {"tint alpha", [&](DrawList& l) { l.addSprite(cell, {10, 10, 64, 64}, Color(1, 1, 1, 0.5f)); }},
        {"scaled", [&](DrawList& l) { l.addSprite(cell, {10, 10, 65, 64}); }},
        {"geometry colour", [&](DrawList& l) { l.addRect({10, 10, 64, 64}, Color::hex("#ff0000")); }},
        {"text", [&](DrawList& l) { l.addText({.text = "Score 121"}); }},
        {"text colour", [&](DrawList& l) { l.addText({.text = "Score 120", .color = Color::black()}); }},
        {"clip", [&](DrawList& l) {
             l.pushClip({0, 0, 10, 10});
             l.addSprite(cell, {10, 10, 64, 64});
             l.popClip();
         }},
    };
    DrawList base;
    base.addSprite(cell, {10, 10, 64, 64});
    DrawList baseText;
    baseText.addText({.text = "Score 120"});
    for (const auto& c : cases) {
        DrawList l;
        c.build(l);
        // Both bases are tried, so neither a sprite nor a text change can pass for the other
        // frame.
        EXPECT_NE(l, base) << c.what;
        EXPECT_NE(l, baseText) << c.what;
    }
}

// A picture file read anew keeps its sprite, yet frames drawn before and after the read differ, as a quad
// and as the textured triangles of a radial fill.
TEST_F(DrawListTest, ASpriteReadAnewBreaksEquality) {
    struct Case {
        const char* what;
        std::function<void(DrawList&)> draw;
    };
    const std::vector<Case> cases = {
        {"quad", [&](DrawList& l) { l.addSprite(cell, {10, 10, 64, 64}); }},
        {"radial fill", [&](DrawList& l) {
             l.addFilled(cell, {Vector2{100, 10}, {164, 10}, {164, 74}, {100, 74}}, Color::white(),
                         FillMethod::Radial360, 0.4f, FillOrigin::Top, true);
         }},
    };
    for (const auto& c : cases) {
        DrawList before, again, after;
        c.draw(before);
        c.draw(again);
        EXPECT_EQ(before, again) << c.what;
        // The sprite object stays the same, so a command holding only its address would look
        // unchanged. The revision has to be captured while drawing: before keeps the old number
        // and after gets the new one.
        ++cell.revision;
        c.draw(after);
        EXPECT_NE(before, after) << c.what;
    }
}

TEST_F(DrawListTest, OrderMatters) {
    DrawList a, b;
    a.addSprite(cell, {0, 0, 10, 10});
    a.addSprite(other, {0, 0, 10, 10});
    b.addSprite(other, {0, 0, 10, 10});
    b.addSprite(cell, {0, 0, 10, 10});
    EXPECT_NE(a, b);
}

TEST_F(DrawListTest, QuadRasterSizeFollowsDrawnSizeAndRotation) {
    DrawList l;
    l.addSprite(cell, {0, 0, 128, 32});
    // Rotated 90 degrees: edge lengths, not the bounding box, give the raster size.
    l.addQuad(cell, {Vector2{100, 0}, {100, 50}, {80, 50}, {80, 0}});
    ASSERT_EQ(l.quads().size(), 2u);
    EXPECT_EQ(l.quads()[0].rasterWidth, 128);
    EXPECT_EQ(l.quads()[0].rasterHeight, 32);
    EXPECT_EQ(l.quads()[1].rasterWidth, 50);
    EXPECT_EQ(l.quads()[1].rasterHeight, 20);
    // A horizontal fill draws part of the sprite; the whole sprite is rasterised at the full size.
    l.addQuad(cell, {Vector2{0, 0}, {50, 0}, {50, 100}, {0, 100}}, Color::white(), {0, 0, 0.5f, 1});
    EXPECT_EQ(l.quads()[2].rasterWidth, 100);
}

TEST_F(DrawListTest, NineSliceKeepsCornersAndStretchesCentre) {
    DrawList l;
    l.addSliced(panel, Rect{0, 0, 300, 100});
    // Three rows of three patches, stored row by row from the top left: 0 is the first corner, 4
    // the centre and 8 the last corner.
    ASSERT_EQ(l.quads().size(), 9u);
    const QuadCommand& topLeft = l.quads()[0];
    EXPECT_EQ(topLeft.corners[0], Vector2(0, 0));
    EXPECT_EQ(topLeft.corners[2], Vector2(20, 10));
    // The texture is cut at the border's share of the sprite: 20 / 100 across and 10 / 60 down.
    EXPECT_FLOAT_EQ(topLeft.uv.u1, 0.2f);
    EXPECT_FLOAT_EQ(topLeft.uv.v1, 10.f / 60.f);
    const QuadCommand& centre = l.quads()[4];
    EXPECT_EQ(centre.corners[0], Vector2(20, 10));
    // The far borders keep their size, so the centre ends at 300 - 20 and 100 - 10.
    EXPECT_EQ(centre.corners[2], Vector2(280, 90));
    const QuadCommand& bottomRight = l.quads()[8];
    EXPECT_EQ(bottomRight.corners[2], Vector2(300, 100));
    EXPECT_FLOAT_EQ(bottomRight.uv.u0, 0.8f);
    // The patches share the sprite's own raster size rather than the drawn 300 x 100, since the
    // corners are not enlarged.
    for (const auto& q : l.quads()) {
        EXPECT_EQ(q.rasterWidth, 100);
        EXPECT_EQ(q.rasterHeight, 60);
    }
}

TEST_F(DrawListTest, NineSliceNarrowerThanBordersShrinksThemAndDropsTheCentre) {
    DrawList l;
    l.addSliced(panel, Rect{0, 0, 20, 100});  // borders 20 + 20 into 20 px
    // Left and right columns of 10 px each, no centre column.
    ASSERT_EQ(l.quads().size(), 6u);
    // The borders want 40 pixels and get 20, so each is halved to 10. With the centre column gone,
    // the second quad is already the right-hand one.
    EXPECT_FLOAT_EQ(l.quads()[0].corners[1].x, 10);
    EXPECT_FLOAT_EQ(l.quads()[1].corners[1].x, 20);
}

TEST_F(DrawListTest, NineSliceFollowsRotatedCorners) {
    DrawList l;
    // 300 x 100 rotated 90 degrees clockwise: x axis points down, y axis points left.
    l.addSliced(panel, {Vector2{100, 0}, {100, 300}, {0, 300}, {0, 0}});
    ASSERT_EQ(l.quads().size(), 9u);
    // From the start corner (100, 0), the 20-pixel border runs down and the 10-pixel one runs
    // left, which gives (90, 20).
    EXPECT_TRUE(nearlyEqual(l.quads()[0].corners[2], {90, 20}));
    EXPECT_TRUE(nearlyEqual(l.quads()[8].corners[2], {0, 300}));
}

TEST_F(DrawListTest, LinearFillsCutTheQuadAndItsUv) {
    // Corners go clockwise on screen from the top left, so index 0 is the start of a cut quad and
    // index 2 its opposite end.
    const std::array<Vector2, 4> box = {Vector2{0, 0}, {100, 0}, {100, 100}, {0, 100}};
    DrawList l;
    l.addFilled(cell, box, Color::white(), FillMethod::Horizontal, 0.25f, FillOrigin::Left);
    l.addFilled(cell, box, Color::white(), FillMethod::Horizontal, 0.25f, FillOrigin::Right);
    l.addFilled(cell, box, Color::white(), FillMethod::Vertical, 0.3f, FillOrigin::Bottom);
    l.addFilled(cell, box, Color::white(), FillMethod::Vertical, 0.3f, FillOrigin::Top);
    ASSERT_EQ(l.quads().size(), 4u);
    EXPECT_EQ(l.quads()[0].corners[2], Vector2(25, 100));
    EXPECT_FLOAT_EQ(l.quads()[0].uv.u1, 0.25f);
    // Filling from the right keeps the last quarter, so the quad starts at 100 - 25 = 75.
    EXPECT_EQ(l.quads()[1].corners[0], Vector2(75, 0));
    EXPECT_TRUE(nearlyEqual(l.quads()[2].corners[0], {0, 70}));  // bottom up: y down on screen
    // The texture is cut at the same 0.7 as the quad, so the picture is revealed rather than
    // squeezed.
    EXPECT_FLOAT_EQ(l.quads()[2].uv.v0, 0.7f);
    EXPECT_TRUE(nearlyEqual(l.quads()[3].corners[2], {100, 30}));
    for (const auto& q : l.quads()) EXPECT_EQ(q.rasterWidth, 100);  // rasterised whole, then cut
    DrawList edges;
    // The two ends need no fan: an amount of 0 adds no command and 1 adds a plain quad.
    edges.addFilled(cell, box, Color::white(), FillMethod::Radial360, 0, FillOrigin::Top);
    EXPECT_TRUE(edges.empty());
    edges.addFilled(cell, box, Color::white(), FillMethod::Radial360, 1, FillOrigin::Top);
    EXPECT_EQ(edges.quads().size(), 1u);
}

TEST_F(DrawListTest, RadialFillSweepsFromItsOriginThroughTheCorners) {
    const std::array<Vector2, 4> box = {Vector2{0, 0}, {100, 0}, {100, 100}, {0, 100}};
    struct Case {
        float amount;
        FillOrigin origin;
        bool clockwise;
        // Listed in sweep order: the start on the edge, each corner passed, then the end.
        std::vector<Vector2> rim;  // fan points after the centre
    };
    // A quarter clockwise from the top runs from (50, 0) round the corner (100, 0) to (100, 50).
    // An eighth from the left ends exactly on a corner, which must not be added twice.
    const Case cases[] = {
        {0.25f, FillOrigin::Top, true, {{50, 0}, {100, 0}, {100, 50}}},
        {0.5f, FillOrigin::Top, false, {{50, 0}, {0, 0}, {0, 100}, {50, 100}}},
        {0.125f, FillOrigin::Left, true, {{0, 50}, {0, 0}}},
        {0.75f, FillOrigin::Bottom, true, {{50, 100}, {0, 100}, {0, 0}, {100, 0}, {100, 50}}},
    };
    for (const auto& c : cases) {
        DrawList l;
        l.addFilled(cell, box, Color::white(), FillMethod::Radial360, c.amount, c.origin, c.clockwise);
        ASSERT_EQ(l.geometries().size(), 1u);
        const GeometryCommand& g = l.geometries()[0];
        EXPECT_EQ(g.sprite, &cell);
        auto v = l.vertices(g);
        ASSERT_EQ(v.size(), c.rim.size() + 1) << c.amount;
        EXPECT_EQ(v[0].position, Vector2(50, 50));
        EXPECT_EQ(v[0].uv, Vector2(0.5f, 0.5f));
        for (size_t i = 0; i < c.rim.size(); ++i) {
            EXPECT_TRUE(nearlyEqual(v[i + 1].position, c.rim[i], 1e-3f)) << c.amount << " point " << i;
            // The box is 100 units square from the origin, so a position divided by 100 is its
            // texture coordinate.
            EXPECT_TRUE(nearlyEqual(v[i + 1].uv, c.rim[i] / 100.f, 1e-5f));
        }
        // Each neighbouring pair of rim points forms one triangle with the centre, so three rim
        // points make two triangles.
        EXPECT_EQ(g.indexCount, 3 * (c.rim.size() - 1));
    }
}

TEST_F(DrawListTest, HexagonIsAFanOfFourTriangles) {
    DrawList l;
    // The closing false leaves out the soft edge, so the vertices are just the six corners.
    l.addRegularPolygon({50, 50}, 10, 6, Color::white(), 0, false);
    ASSERT_EQ(l.geometries().size(), 1u);
    const GeometryCommand& g = l.geometries()[0];
    EXPECT_EQ(g.vertexCount, 6u);
    // A fan from the first corner needs 6 - 2 = 4 triangles, or 12 indices.
    EXPECT_EQ(g.indexCount, 12u);
    auto v = l.vertices(g);
    EXPECT_TRUE(nearlyEqual(v[0].position, {60, 50}));
    EXPECT_TRUE(nearlyEqual(v[3].position, {40, 50}));
    for (auto i : l.indices(g)) EXPECT_LT(i, 6);
}

TEST_F(DrawListTest, SmoothPolygonEdgesFadeOutAcrossOnePixel) {
    // Both windings are tried because the outward direction has to come from the order of the
    // points; guessed wrongly, the fade would run inwards.
    for (bool clockwise : {false, true}) {
        std::vector<Vector2> square = {{10, 10}, {20, 10}, {20, 20}, {10, 20}};
        if (clockwise) std::reverse(square.begin(), square.end());
        DrawList l;
        l.addPolygon(square, Color::hex("#ff0000"));
        const GeometryCommand& g = l.geometries()[0];
        // Each corner is stored twice: four inner vertices first, then the four outer ones in the
        // same order.
        ASSERT_EQ(g.vertexCount, 8u);
        // Two triangles fill the inside, and each of the four sides adds a strip of two more.
        EXPECT_EQ(g.indexCount, 6u + 4u * 6u);
        auto v = l.vertices(g);
        const Vector2 centre{15, 15};
        for (size_t i = 0; i < 4; ++i) {
            // Inner corner half a pixel in along both axes, outer corner half a pixel out, transparent.
            Vector2 dir = square[i] - centre;
            Vector2 unit{dir.x > 0 ? 1.f : -1.f, dir.y > 0 ? 1.f : -1.f};
            // The corner (10, 10) becomes (10.5, 10.5) inside and (9.5, 9.5) outside, one pixel
            // apart on each axis.
            EXPECT_TRUE(nearlyEqual(v[i].position, square[i] - unit * 0.5f)) << clockwise << i;
            EXPECT_TRUE(nearlyEqual(v[4 + i].position, square[i] + unit * 0.5f)) << clockwise << i;
            EXPECT_EQ(v[i].color.a, 1);
            EXPECT_EQ(v[4 + i].color.a, 0);
            EXPECT_EQ(v[4 + i].color.r, 1);  // fades in the same colour, not to black
        }
        for (auto i : l.indices(g)) EXPECT_LT(i, 8);
    }
}

TEST_F(DrawListTest, GeometryPoolsKeepEachCommandsOwnVertices) {
    DrawList l;
    // Goes first so that the pentagon's vertices do not begin at the start of the shared pool.
    l.addRect({0, 0, 10, 10}, Color::black());
    l.addRegularPolygon({50, 50}, 10, 5, Color::white(), 0, false);
    ASSERT_EQ(l.geometries().size(), 2u);
    auto second = l.vertices(l.geometries()[1]);
    ASSERT_EQ(second.size(), 5u);
    EXPECT_EQ(second[0].color, Color::white());
    // An index counted from the start of the pool would be above 0 here, as the rectangle's
    // vertices come before.
    EXPECT_EQ(l.indices(l.geometries()[1])[0], 0);  // relative to its own first vertex
}

TEST_F(DrawListTest, ClipCommandsNestInOrder) {
    DrawList l;
    l.pushClip({0, 0, 100, 100});
    l.pushClip({10, 10, 20, 20});
    // The depth follows pushes and pops as they are recorded and returns to 0 once they balance.
    EXPECT_EQ(l.clipDepth(), 2);
    l.popClip();
    l.popClip();
    EXPECT_EQ(l.clipDepth(), 0);
    // Pops are commands of their own, so whoever replays the list knows where each clip ends.
    ASSERT_EQ(l.commands().size(), 4u);
    EXPECT_EQ(l.commands()[0].kind, DrawKind::PushClip);
    EXPECT_EQ(l.clip(l.commands()[1]), Rect(10, 10, 20, 20));
    EXPECT_EQ(l.commands()[3].kind, DrawKind::PopClip);
}

}  // namespace
}  // namespace engine
