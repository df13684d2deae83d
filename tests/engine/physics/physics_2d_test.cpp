/*
 * Checks point and circle queries against boxes, circles and polygons placed by transforms, from a
 * single turned box up to colliders laid out in a UI canvas and probed through a camera. Each test
 * places objects in the fixture's world, attaches colliders and then asks Physics2D, which finds
 * enabled colliders without being handed them. Most queries run with no step in between, so
 * changes to shape, pose or enabled state must show at once.
 */
#include "engine/physics/physics_2d.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/backend/null/test_host.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/physics/polygon_collider_2d.h"
#include "engine/ui/camera.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_builder.h"

namespace engine {
namespace {

class Physics2DTest : public ::testing::Test {
protected:
    // The pose is local: it equals the world pose for a root object and is carried by the parent's
    // position, turn and scale otherwise.
    GameObject* object(const std::string& name, Vector3 pos, float angle = 0, Vector3 scale = {1, 1, 1},
                       GameObject* parent = nullptr) {
        GameObject* go = host.world().createObject(name, parent);
        go->transform()->setLocalPosition(pos);
        go->transform()->setLocalEulerAngles({0, 0, angle});
        go->transform()->setLocalScale(scale);
        return go;
    }
    static std::string hitName(Collider2D* c) { return c ? c->gameObject()->name() : "none"; }

    TestHost host;
};

// A probe in world space; hit tells whether the collider under test should be returned.
struct PointCase {
    const char* what;
    Vector2 point;
    bool hit;
};

TEST_F(Physics2DTest, RotatedScaledBoxFollowsItsTransform) {
    // A 2 x 1 box, scaled x3 along its own x, turned 90 degrees and moved to (10, 0): in the world it
    // spans x 9.5..10.5 and y -3..3.
    auto* box = object("Box", {10, 0, 0}, 90, {3, 1, 1})->addComponent<BoxCollider2D>();
    // The size is local: 2 * 3 = 6 long before the turn, which stands that length upright.
    box->size = {2, 1};
    const PointCase cases[] = {
        {"centre", {10, 0}, true},
        {"near the top end", {10, 2.9f}, true},
        {"top edge", {10, 3}, true},
        {"past the top end", {10, 3.1f}, false},
        {"inside the unturned footprint only", {12, 0}, false},
        {"side edge", {10.5f, 1}, true},
        {"just beside", {10.6f, 1}, false},
        {"origin", {0, 0}, false},
    };
    // A miss returns null, which differs from box, so one comparison serves both outcomes.
    for (const auto& c : cases)
        EXPECT_EQ(Physics2D::overlapPoint(c.point) == box, c.hit) << c.what;
}

TEST_F(Physics2DTest, OffsetsAreInLocalSpace) {
    // A 45-degree turn carries a local offset of (1, 0) to (0.707, 0.707), and a scale of 2 doubles it.
    auto* circle = object("C", {0, 0, 0}, 45, {2, 2, 1})->addComponent<CircleCollider2D>();
    circle->offset = {1, 0};
    circle->radius = 0.25f;  // 0.5 in the world
    EXPECT_EQ(Physics2D::overlapPoint({1.414f, 1.414f}), circle);
    // A step of 0.45 stays within the doubled radius of 0.5 but would leave the local 0.25.
    EXPECT_EQ(Physics2D::overlapPoint({1.414f + 0.45f, 1.414f}), circle);
    // This is where the centre would be if the offset were scaled but not turned.
    EXPECT_EQ(Physics2D::overlapPoint({2, 0}), nullptr);
    EXPECT_EQ(Physics2D::overlapPoint({0, 0}), nullptr);
}

TEST_F(Physics2DTest, CircleRadiusUsesTheLargerScale) {
    // A circle cannot become an ellipse, so the scale of 3 along y also widens it along x.
    auto* circle = object("C", {0, 0, 0}, 0, {1, 3, 1})->addComponent<CircleCollider2D>();
    circle->radius = 1;
    EXPECT_EQ(Physics2D::overlapPoint({2.9f, 0}), circle);  // round, radius 3
    EXPECT_EQ(Physics2D::overlapPoint({3.1f, 0}), nullptr);
}

TEST_F(Physics2DTest, ConcavePolygon) {
    // An L: the notch at the top right is outside.
    auto* poly = object("L", {1, 1, 0})->addComponent<PolygonCollider2D>();
    // Points are local, so the object's (1, 1) is added: the notch probe at (2.5, 2.5) is local
    // (1.5, 1.5), and the inner corner at (2, 2) is the vertex (1, 1), which counts as inside.
    poly->points = {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
    const PointCase cases[] = {
        {"foot", {2.5f, 1.5f}, true},
        {"stem", {1.5f, 2.5f}, true},
        {"notch", {2.5f, 2.5f}, false},
        {"inner corner", {2, 2}, true},
        {"outside left", {0.9f, 1.5f}, false},
    };
    for (const auto& c : cases) EXPECT_EQ(Physics2D::overlapPoint(c.point) == poly, c.hit) << c.what;

    poly->points.resize(2);  // a line has no inside
    // The point lies exactly on the remaining segment from (1, 1) to (3, 1) and still misses,
    // because fewer than three points make no shape.
    EXPECT_EQ(Physics2D::overlapPoint({1.5f, 1}), nullptr);
}

TEST_F(Physics2DTest, ColliderOnAUiObjectUnderAScaledCanvas) {
    // Canvas units under a canvas scaled to 100 units per world unit, panel moved and turned in them.
    GameObject* canvas = object("Canvas", {0, -2, 0}, 0, {0.01f, 0.01f, 1});
    GameObject* panel = object("Panel", {300, 0, 0}, 90, {1, 1, 1}, canvas);
    // The panel sits at canvas x 300; 100 units to its left is 200, which the canvas scale turns
    // into world x 2, at the canvas's own y of -2.
    GameObject* cell = object("Cell", {0, 100, 0}, 0, {1, 1, 1}, panel);  // panel's local up is world left
    auto* box = cell->addComponent<BoxCollider2D>();
    box->size = {100, 40};  // canvas units; turned, 0.4 wide and 1.0 high in the world
    EXPECT_EQ(Physics2D::overlapPoint({2, -2}), box);
    // The box spans x 1.8 to 2.2 and y -2.5 to -1.5, so this is just inside its top right corner.
    EXPECT_EQ(Physics2D::overlapPoint({2.19f, -1.51f}), box);
    EXPECT_EQ(Physics2D::overlapPoint({2.25f, -2}), nullptr);
    // The panel's own position, where the box would be if the cell's offset were lost.
    EXPECT_EQ(Physics2D::overlapPoint({3, -2}), nullptr);
    EXPECT_TRUE(nearlyEqual(box->bounds().center(), {2, -2}, 1e-4f));
}

// The games drag UI pieces under the finger and ask which cell's collider lies below: the rect transform
// places the object, the camera turns the pointer into the same world point.
TEST_F(Physics2DTest, CollidersOnRectTransformsMeetThePointerThroughTheCamera) {
    Camera* cam = ui::mainCamera(host.world(), Color::black());
    // An off-centre camera makes the test fail if screen and world coordinates are mixed up.
    cam->transform()->setPosition({2, -1, -10});
    ui::Node canvas = ui::canvas(host.world(), "Canvas", cam);
    ui::Node board = ui::node(canvas, "Board").anchor({0, 0}).pivot({0, 0}).pos(100, 200).size(400, 400);
    // Anchored to the board's top right corner: 100 + 400 across and 200 + 400 up give the canvas
    // point (500, 600). The turn is about that same corner, as the pivot is (1, 1).
    ui::Node cell = ui::node(board, "Cell").anchor({1, 1}).pivot({1, 1}).pos(0, 0).size(100, 100).rotation(45);
    auto* box = cell->addComponent<BoxCollider2D>();
    box->size = cell.rect()->size();  // canvas units, like the rect
    // With the pivot in the top right corner the rect's centre is at (-50, -50), and the offset
    // carries the box there.
    box->offset = cell.rect()->rect().center();  // shapes centre on the pivot unless moved onto the rect
    host.step();
    // The cell's pivot corner sits at canvas (500, 600); its centre, turned 45 degrees about that corner,
    // lies 70.7 units straight below it.
    auto probe = [&](Vector2 screen) {
        // Only x and y matter to the query, so the depth of the converted point is dropped.
        return Physics2D::overlapPoint(cam->screenToWorldPoint({screen.x, screen.y, 0}).xy());
    };
    EXPECT_EQ(probe({500, 600 - 70.7f}), box);
    // The diagonal of a 100-unit square is 141.4, so 135 below the corner is inside and 145 is
    // outside.
    EXPECT_EQ(probe({500, 600 - 135}), box);
    EXPECT_EQ(probe({500, 600 - 145}), nullptr);
    // Measured from the centre at (500, 529.3), this is 40 across and 10.7 up; the sum of 50.7 is
    // below the half diagonal of 70.7, so it is inside the diamond.
    EXPECT_EQ(probe({460, 540}), box);
    EXPECT_EQ(probe({430, 580}), nullptr);  // inside the unturned square only
}

TEST_F(Physics2DTest, DisabledInactiveAndDestroyedCollidersNeverHit) {
    auto* a = object("A", {0, 0, 0})->addComponent<BoxCollider2D>();
    GameObject* parent = object("Parent", {0, 0, 0});
    auto* b = object("B", {0, 0, 0}, 0, {1, 1, 1}, parent)->addComponent<CircleCollider2D>();
    auto* c = object("C", {0, 0, 0})->addComponent<PolygonCollider2D>();
    c->points = {{-1, -1}, {1, -1}, {0, 1}};
    EXPECT_EQ(Physics2D::overlapPointAll({0, 0}).size(), 3u);

    // Two ways out of the queries: the component itself is disabled, or an object above it is made
    // inactive.
    a->setEnabled(false);
    parent->setActive(false);
    EXPECT_EQ(Physics2D::overlapPointAll({0, 0}), std::vector<Collider2D*>{c});
    EXPECT_FALSE(a->overlapPoint({0, 0}));  // the shape's own test agrees

    // The destroyed collider must vanish from queries at once, before another step runs.
    host.world().destroy(c->gameObject());
    EXPECT_TRUE(Physics2D::overlapPointAll({0, 0}).empty());
    EXPECT_EQ(Physics2D::overlapCircle({0, 0}, 5), nullptr);

    a->setEnabled(true);
    parent->setActive(true);
    host.step();
    auto hits = Physics2D::overlapPointAll({0, 0});
    // The first two return, while the destroyed one stays gone; their order is not checked here.
    EXPECT_EQ(hits.size(), 2u);
    EXPECT_NE(std::find(hits.begin(), hits.end(), a), hits.end());
    EXPECT_NE(std::find(hits.begin(), hits.end(), b), hits.end());
}

TEST_F(Physics2DTest, ResultsComeInEnableOrderAndTriggersAreFound) {
    auto* first = object("First", {0, 0, 0})->addComponent<BoxCollider2D>();
    auto* second = object("Second", {0, 0, 0})->addComponent<CircleCollider2D>();
    second->isTrigger = true;
    EXPECT_EQ(Physics2D::overlapPoint({0, 0}), first);
    first->setEnabled(false);
    // Leaving and rejoining puts the collider at the end, so a single-result query now prefers the
    // other one.
    first->setEnabled(true);  // re-enabled: now after second
    EXPECT_EQ(Physics2D::overlapPoint({0, 0}), second);
    EXPECT_EQ(Physics2D::overlapPointAll({0, 0}), (std::vector<Collider2D*>{second, first}));
}

TEST_F(Physics2DTest, LayerMaskSelectsLayers) {
    GameObject* a = object("A", {0, 0, 0});
    a->setLayer(3);
    auto* ca = a->addComponent<BoxCollider2D>();
    auto* cb = object("B", {0, 0, 0})->addComponent<BoxCollider2D>();  // layer 0
    // Bit n of the mask admits layer n; without a mask argument, as in the other tests, layer 0 is
    // searched too.
    EXPECT_EQ(Physics2D::overlapPoint({0, 0}, 1 << 3), ca);
    EXPECT_EQ(Physics2D::overlapPoint({0, 0}, 1 << 0), cb);
    EXPECT_EQ(Physics2D::overlapPoint({0, 0}, 1 << 5), nullptr);
    // Bits 3 and 0 together admit both objects.
    EXPECT_EQ(Physics2D::overlapCircleAll({0, 0}, 1, (1 << 3) | 1).size(), 2u);
}

struct CircleCase {
    const char* what;
    Vector2 center;
    float radius;
    bool hit;
};

TEST_F(Physics2DTest, OverlapCircleAgainstEachShape) {
    // Along x the tip is at 0.707: a circle centred at 1 reaches 0.7 with radius 0.3 and hits, but
    // only 0.75 with radius 0.25. From (0.7, 0.7) the slanted side is 0.49 away, while the corner
    // of an unturned box would be just 0.28 away.
    auto* box = object("Box", {0, 0, 0}, 45)->addComponent<BoxCollider2D>();  // a diamond, tips at 0.707
    box->size = {1, 1};
    auto* circle = object("Circle", {10, 0, 0})->addComponent<CircleCollider2D>();
    // Centres 1.5 apart equal the radii 1 + 0.5, and exact contact counts as a hit.
    circle->radius = 1;
    auto* tri = object("Tri", {20, 0, 0})->addComponent<PolygonCollider2D>();
    // In the world the hypotenuse is the line x + y = 22, which lies 0.707 from (21.5, 1.5),
    // between the two radii tried.
    tri->points = {{0, 0}, {2, 0}, {0, 2}};
    const struct {
        Collider2D* target;
        CircleCase c;
    } cases[] = {
        {box, {"touches the diamond's right tip", {1.0f, 0}, 0.3f, true}},
        {box, {"short of the tip", {1.0f, 0}, 0.25f, false}},
        {box, {"beside the diamond's corner region (unturned box would hit)", {0.7f, 0.7f}, 0.3f, false}},
        {box, {"centre inside, tiny radius", {0.1f, 0.1f}, 0.001f, true}},
        {circle, {"circles touch", {11.5f, 0}, 0.5f, true}},
        {circle, {"circles apart", {11.6f, 0}, 0.5f, false}},
        {tri, {"reaches the hypotenuse", {21.5f, 1.5f}, 0.72f, true}},
        {tri, {"short of the hypotenuse", {21.5f, 1.5f}, 0.68f, false}},
        {tri, {"encloses the whole triangle", {21, 1}, 10, true}},
    };
    for (const auto& [target, c] : cases) {
        // Asking for all hits and searching them keeps the verdict about this target, whatever
        // else the circle reaches.
        auto hits = Physics2D::overlapCircleAll(c.center, c.radius);
        bool hit = std::find(hits.begin(), hits.end(), target) != hits.end();
        EXPECT_EQ(hit, c.hit) << c.what;
        EXPECT_EQ(target->overlapCircle(c.center, c.radius), c.hit) << c.what;
    }
}

TEST_F(Physics2DTest, ZeroScaleCollapsesTheShape) {
    // One flattened axis is enough to empty a box. A circle uses the larger scale, so both x and y
    // must be 0; its z scale of 1 does not rescue it.
    auto* box = object("Box", {0, 0, 0}, 0, {0, 1, 1})->addComponent<BoxCollider2D>();
    auto* circle = object("C", {5, 0, 0}, 0, {0, 0, 1})->addComponent<CircleCollider2D>();
    EXPECT_FALSE(box->overlapPoint({0, 0}));
    EXPECT_FALSE(circle->overlapPoint({5, 0}));
}

TEST_F(Physics2DTest, CopiesKeepTheirShape) {
    GameObject* original = object("Orig", {0, 0, 0});
    auto* box = original->addComponent<BoxCollider2D>();
    box->size = {4, 2};
    box->offset = {1, 0};
    box->isTrigger = true;
    GameObject* copy = host.world().instantiate(original, {10, 0, 0}, {0, 0, 0});
    // The copied box spans x 9 to 13. The point at 13 would miss, and the one at 8.9 would hit, if
    // the offset had been lost.
    auto* copied = copy->getComponent<BoxCollider2D>();
    ASSERT_NE(copied, nullptr);
    EXPECT_TRUE(copied->isTrigger);
    EXPECT_EQ(Physics2D::overlapPoint({13, 0.9f}), copied);
    EXPECT_EQ(Physics2D::overlapPoint({8.9f, 0}), nullptr);
}

}  // namespace
}  // namespace engine
