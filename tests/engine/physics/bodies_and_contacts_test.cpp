// The small 2D body and the contact pass: bodies move in the fixed step, overlapping pairs are reported when
// they begin and end.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/backend/null/test_host.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/physics/physics_world_2d.h"
#include "engine/physics/polygon_collider_2d.h"
#include "engine/physics/rigidbody_2d.h"

namespace engine {
namespace {

// Writes down every contact its object hears of, as "enter Other" or "exit Other" (collisions with a "!").
class ContactLog : public Component, public IContactHandler2D {
public:
    // Lines are kept in arrival order, so comparing the whole vector also catches repeated or
    // extra reports.
    std::vector<std::string> lines;
    // Only collision enters fill this; an exit leaves the previous value in place.
    Collision2D last;
    void OnTriggerEnter2D(Collider2D* other) override { lines.push_back("enter " + other->name()); }
    void OnTriggerExit2D(Collider2D* other) override { lines.push_back("exit " + other->name()); }
    void OnCollisionEnter2D(const Collision2D& c) override {
        last = c;
        lines.push_back("enter! " + c.otherCollider->name());
    }
    void OnCollisionExit2D(const Collision2D& c) override { lines.push_back("exit! " + c.otherCollider->name()); }
};

class BodiesTest : public ::testing::Test {
protected:
    GameObject* at(const std::string& name, Vector2 p) {
        GameObject* go = host.world().createObject(name);
        go->transform()->setPosition({p.x, p.y, 0});
        return go;
    }
    // A unit box at p with a log, and a body when moving.
    ContactLog* box(const std::string& name, Vector2 p, bool body, bool trigger = false) {
        // Without a body the box stays still, and an enter or exit reaches it only through a
        // partner that has one.
        GameObject* go = at(name, p);
        go->addComponent<BoxCollider2D>()->isTrigger = trigger;
        if (body) go->addComponent<Rigidbody2D>();
        return go->addComponent<ContactLog>();
    }
    TestHost host;
    using Lines = std::vector<std::string>;
};

TEST_F(BodiesTest, VelocityMovesTheBodyInEachFixedStepOnly) {
    auto* body = at("Ball", {0, 0})->addComponent<Rigidbody2D>();
    body->velocity = {2, -1};
    // This first step lets the new components start before time is measured.
    host.step();  // starts
    host.advance(1.0f);
    // The tolerance leaves room for one fixed step more or less: 2 * 0.02 = 0.04 along x and 0.02
    // along y.
    EXPECT_NEAR(body->position().x, 2, 0.05f);
    EXPECT_NEAR(body->position().y, -1, 0.03f);
    body->setEnabled(false);
    host.advance(0.5f);
    EXPECT_NEAR(body->position().x, 2, 0.05f) << "a disabled body stays";
}

TEST_F(BodiesTest, MovePositionArrivesInTheNextFixedStepAndKeepsZ) {
    GameObject* go = at("Ball", {0, 0});
    go->transform()->setPosition({0, 0, 5});
    auto* body = go->addComponent<Rigidbody2D>();
    // The high speed makes it plain whether velocity is added in the same step as the requested
    // move: each step of it is worth 2 units.
    body->velocity = {100, 0};
    host.step();
    body->movePosition({3, 4});
    // The first step puts the body at (3, 4) without adding velocity; the second adds 100 * 0.02 =
    // 2, giving x = 5. The z of 5 comes through untouched, as the body works in x and y only.
    host.step(2);
    EXPECT_EQ(go->transform()->position(), Vector3(3 + 100 * 0.02f, 4, 5)) << "one step moved, one followed";
}

TEST_F(BodiesTest, TriggersAndCollisionsAreReportedWhenTheyBeginAndEnd) {
    ContactLog* mover = box("Mover", {-3, 0}, true);
    ContactLog* wall = box("Wall", {0, 0}, false);
    ContactLog* zone = box("Zone", {0, 3}, false, true);
    // Unit boxes touch while their centres are at most 1 apart, so the mover meets the wall at x =
    // -1, after 0.4 seconds, and leaves it at x = 1, after 0.8 seconds.
    mover->getComponent<Rigidbody2D>()->velocity = {5, 0};
    host.step();
    host.advance(0.5f);  // x -0.5: over the wall
    EXPECT_EQ(mover->lines, Lines{"enter! Wall"});
    EXPECT_EQ(wall->lines, Lines{"enter! Mover"});
    // The collision describes the other side: the wall is told of the mover's body.
    EXPECT_EQ(wall->last.rigidbody, mover->getComponent<Rigidbody2D>());
    // Relative velocity is the other's minus one's own: 5 - 0 for the wall and 0 - 5 for the
    // mover, hence the opposite signs.
    EXPECT_EQ(wall->last.relativeVelocity, Vector2(5, 0));
    EXPECT_EQ(mover->last.relativeVelocity, Vector2(-5, 0));
    host.advance(0.2f);  // still in it: nothing new
    EXPECT_EQ(mover->lines.size(), 1u);
    // One second in all brings the mover to x = 2, clear of the wall.
    host.advance(0.3f);  // past it
    EXPECT_EQ(mover->lines, (Lines{"enter! Wall", "exit! Wall"}));

    // The jump lands on the zone, and the remaining velocity shifts the mover by only 0.1 a step,
    // so the two still overlap when the log is read.
    mover->getComponent<Rigidbody2D>()->movePosition({0, 3});
    host.step(2);
    EXPECT_EQ(zone->lines, Lines{"enter Mover"});
    EXPECT_EQ(mover->lines.back(), "enter Zone") << "a trigger on either side makes a trigger pair";
    // The boxes still overlap here, so the exit can come only from the collider being switched
    // off.
    mover->getComponent<BoxCollider2D>()->setEnabled(false);
    host.step(2);
    EXPECT_EQ(zone->lines, (Lines{"enter Mover", "exit Mover"})) << "a disabled collider ends its pairs";
}

TEST_F(BodiesTest, ShapesOverlapAsDrawn) {
    struct Row {
        const char* what;
        Vector2 other;
        bool circle;
        bool touching;
    };
    // Boxes keep their default unit size, so they meet up to a distance of 1, the shared edge
    // included. The circle at (0.9, 0.9) is about 0.57 from the box corner at (0.5, 0.5), beyond
    // its radius of 0.25; at x = 0.7 it reaches back to 0.45, inside the edge.
    const Row rows[] = {{"boxes apart", {1.2f, 0}, false, false},
                        {"boxes sharing an edge", {1.0f, 0}, false, true},
                        {"boxes crossing", {0.7f, 0.7f}, false, true},
                        {"box inside box", {0.1f, 0}, false, true},
                        {"circle at a corner, apart", {0.9f, 0.9f}, true, false},
                        {"circle over an edge", {0.7f, 0}, true, true}};
    for (const Row& r : rows) {
        // A host for each row keeps the shapes of earlier rows out of the world.
        TestHost local;
        GameObject* a = local.world().createObject("A");
        auto* boxA = a->addComponent<BoxCollider2D>();
        GameObject* b = local.world().createObject("B");
        b->transform()->setPosition({r.other.x, r.other.y, 0});
        Collider2D* shapeB = nullptr;
        if (r.circle) {
            auto* c = b->addComponent<CircleCollider2D>();
            c->radius = 0.25f;
            shapeB = c;
        } else {
            shapeB = b->addComponent<BoxCollider2D>();
        }
        // Asked directly, without a step or a body; the answer must be the same from either side.
        EXPECT_EQ(boxA->overlaps(*shapeB), r.touching) << r.what;
        EXPECT_EQ(shapeB->overlaps(*boxA), r.touching) << r.what;
    }
}

TEST_F(BodiesTest, TwoStillCollidersWithoutABodyAreNotWatchedNorAreTheColliderOfOneBody) {
    ContactLog* a = box("A", {0, 0}, false);
    // A and B overlap by half a unit, yet neither has a body to make the pair worth watching.
    box("B", {0.5f, 0}, false);
    GameObject* parent = at("Ship", {5, 0});
    parent->addComponent<Rigidbody2D>();
    auto* hullLog = parent->addComponent<ContactLog>();
    parent->addComponent<BoxCollider2D>();
    // The wing has no body and is given no position, so its box shares the parent's body.
    GameObject* wing = host.world().createObject("Wing", parent);
    wing->addComponent<BoxCollider2D>();
    host.advance(0.2f);
    EXPECT_TRUE(a->lines.empty());
    EXPECT_TRUE(hullLog->lines.empty()) << "a body's own colliders never touch each other";
}

TEST_F(BodiesTest, AChildColliderReportsToItsObjectAndToItsBody) {
    GameObject* ship = at("Ship", {-3, 0});
    auto* body = ship->addComponent<Rigidbody2D>();
    auto* shipLog = ship->addComponent<ContactLog>();
    GameObject* wing = host.world().createObject("Wing", ship);
    wing->addComponent<BoxCollider2D>();
    auto* wingLog = wing->addComponent<ContactLog>();
    box("Rock", {0, 0}, false);
    // Three tenths of a second at speed 10 carries the ship from -3 onto the rock at 0.
    body->velocity = {10, 0};
    host.step();
    host.advance(0.3f);
    EXPECT_EQ(wingLog->lines, Lines{"enter! Rock"});
    // The ship has no collider of its own; it hears the contact because its body owns the wing.
    EXPECT_EQ(shipLog->lines, Lines{"enter! Rock"});
}

TEST_F(BodiesTest, AHandlerMayDestroyWhatItTouches) {
    ContactLog* mover = box("Mover", {-2, 0}, true);
    box("Coin", {0, 0}, false, true);
    class Eater : public Component, public IContactHandler2D {
    public:
        // Destroys the other object while the contact pass is still delivering this very contact.
        void OnTriggerEnter2D(Collider2D* other) override { world().destroy(other->gameObject()); }
    };
    mover->gameObject()->addComponent<Eater>();
    mover->getComponent<Rigidbody2D>()->velocity = {10, 0};
    host.step();
    // The mover ends near x = 3, well past where the coin was, so a pair kept alive would have
    // logged an exit by now.
    host.advance(0.5f);
    EXPECT_EQ(host.find("Coin"), nullptr);
    EXPECT_EQ(mover->lines, Lines{"enter Coin"}) << "a destroyed collider's pair ends silently";
}

}  // namespace
}  // namespace engine
