// The motion and spawning components, each configured as a scene would and run on the null backend.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "engine/backend/null/test_host.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "shell/c_rotate.h"
#include "shell/collision_trigger.h"
#include "shell/destroy_after_time.h"
#include "shell/instantiate_object.h"
#include "shell/limit_position.h"
#include "shell/move_on_circle.h"
#include "shell/move_on_line.h"
#include "shell/move_on_path.h"
#include "shell/multi_pooler.h"
#include "shell/pathed_projectile.h"
#include "shell/pathed_projectile_spawner.h"
#include "shell/rb2d_follow_target.h"
#include "shell/spawn_and_move_objects.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// A spawned decoration that counts the end of its flight.
class Spark : public engine::Component {
public:
    // Static, because the copies that count are made inside the components under test and the test
    // holds no pointer to them. One total covers them all.
    static inline int arrivals = 0;
    // Enters the handler in the table under its name, so the end of a flight can reach it by the
    // string "OnMoveComplete". The string has to match the message sent; otherwise arrivals stays
    // at 0.
    static void Methods(engine::MethodTable<Spark>& m) { m.add("OnMoveComplete", &Spark::OnMoveComplete); }
    void OnMoveComplete() { ++arrivals; }
};

// Gives each test a host with an empty scene and two templates to spawn from. Tests place their
// own objects with at() and then let time pass with step() or advance(). A plain step is 1/60 s,
// so 60 of them make a second.
class MotionTest : public ::testing::Test {
protected:
    MotionTest() {
        // A static outlives the fixture, so without this reset a test would start with the
        // arrivals of the one before it.
        Spark::arrivals = 0;
        host.world().templates().add("Test/Spark", [](engine::World& w) {
            GameObject* go = w.createObject("Spark");
            go->addComponent<Spark>();
            return go;
        });
        host.world().templates().add("Test/Shot", [](engine::World& w) {
            GameObject* go = w.createObject("Shot");
            go->addComponent<PathedProjectile>();
            return go;
        });
        host.registerScene(0, "Empty", [](engine::World&) {});
        host.loadScene(0);
    }
    // The parent is attached before the position is set, and setPosition takes a world place, so p
    // means the same with or without a parent.
    GameObject* at(const std::string& name, Vector3 p, GameObject* parent = nullptr) {
        GameObject* go = host.world().createObject(name, parent);
        go->transform()->setPosition(p);
        return go;
    }
    // Looks at root objects only, so copies spawned as children are not counted. rfind with start
    // 0 matches the prefix at the front of the name alone, which lets "Spark" find "Spark(Clone)".
    int count(const std::string& prefix) {
        int n = 0;
        for (int i = 0; i < host.world().rootCount(); ++i)
            n += host.world().root(i)->name().rfind(prefix, 0) == 0;
        return n;
    }
    engine::TestHost host;
};

// ---- Moves ----

struct PathCase {
    const char* name;
    engine::LoopType loop;
    std::vector<int> visits;  // the waypoints headed for, in order
};

class PathLoops : public MotionTest, public ::testing::WithParamInterface<PathCase> {};

TEST_P(PathLoops, VisitTheWaypointsInTheirOrder) {
    const PathCase& c = GetParam();
    GameObject* go = at("Mover", {0, 0, 0});
    auto* m = go->addComponent<MoveOnPath>();
    m->loopType = c.loop;
    m->speed = 10;  // 0.1 s per unit
    // The waypoints are (0,0), (1,1) and (2,0), so a leg between neighbours is about 1.41 units,
    // or 0.14 s at this speed, and the leg from the last back to the first is 2 units.
    for (int i = 0; i < 3; ++i) m->paths.emplace_back(at("P" + std::to_string(i), {float(i), float(i % 2), 0}));
    std::vector<int> seen;
    // Waits for one index more than expected, so the last expected visit has been left before the
    // loop ends. The 60 frames are the way out for LoopType::None, whose index stops changing
    // after 1, 2.
    for (int f = 0; f < 60 && seen.size() < c.visits.size() + 1; ++f) {
        host.step();
        // Notes an index only when it changes, which turns the many frames of one leg into a
        // single visit.
        if (seen.empty() || seen.back() != m->currentIndex) seen.push_back(m->currentIndex);
    }
    // The min keeps the range inside seen when the mover made fewer visits than expected; the
    // comparison below then fails with a readable list.
    std::vector<int> first(seen.begin(), seen.begin() + std::min(seen.size(), c.visits.size()));
    EXPECT_EQ(first, c.visits);
    if (c.loop == engine::LoopType::None) {
        host.advance(1);
        EXPECT_EQ(m->currentIndex, 2);
        EXPECT_NEAR(go->transform()->position().x, 2, 1e-4f) << "stops on the last waypoint";
    }
}

INSTANTIATE_TEST_SUITE_P(Loops, PathLoops,
                         ::testing::Values(PathCase{"None", engine::LoopType::None, {1, 2}},
                                           PathCase{"Loop", engine::LoopType::Loop, {1, 2, 0, 1, 2}},
                                           PathCase{"PingPong", engine::LoopType::PingPong, {1, 2, 1, 0, 1, 2}}),
                         [](const auto& info) { return std::string(info.param.name); });

// A scene may start a ping-pong anywhere on the path, heading either way: it turns only at the end it heads
// for, and an index the path does not hold starts from the nearest end.
TEST_F(MotionTest, APingPongStartedAnywhereStaysOnItsPath) {
    struct Start {
        int index, direction;
        std::vector<int> visits;
    };
    // The index is where the mover counts as standing, so the first visit seen is already its
    // neighbour. {2, -1} heads down to 1 and 0, then turns. {0, -1} is at the end it heads for and
    // turns at once to 1. {7, 1} is taken as 2 heading up, turns there and goes to 1, just like
    // {2, 1}; {-4, -1} is taken as 0.
    const Start starts[] = {{2, -1, {1, 0, 1, 2, 1}}, {0, -1, {1, 2, 1, 0}}, {2, 1, {1, 0, 1}},
                            {7, 1, {1, 0, 1}},      {-4, -1, {1, 2, 1}}};
    for (const Start& s : starts) {
        auto* m = at("Mover", {0, 0, 0})->addComponent<MoveOnPath>();
        m->loopType = engine::LoopType::PingPong;
        m->speed = 10;
        m->currentIndex = s.index;
        m->pathDirection = s.direction;
        // Index and direction are set first, so this also checks that handing over waypoints does
        // not put them back to the start.
        m->SetWaypoints({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}});
        std::vector<int> seen;
        for (int f = 0; f < 90 && seen.size() < s.visits.size(); ++f) {
            host.step();
            if (seen.empty() || seen.back() != m->currentIndex) seen.push_back(m->currentIndex);
        }
        EXPECT_EQ(seen, s.visits) << "from " << s.index << " heading " << s.direction;
        // Each case makes a mover of its own. The step gives the world a frame to act on the
        // destroy before the next one is placed.
        host.world().destroy(m->gameObject());
        host.step();
    }
}

TEST_F(MotionTest, GivenWaypointsReplaceThePathAndTooFewAreRefused) {
    auto* m = at("Mover", {0, 0, 0})->addComponent<MoveOnPath>();
    m->paths.emplace_back(at("Far", {50, 0, 0}));
    m->paths.emplace_back(at("Farther", {60, 0, 0}));
    m->speed = 10;
    // At speed 10 the 0.3 s below is ample for this one-unit leg. Had the old waypoints stayed in
    // the path, x would have left 0 on the way to 50 or 60.
    m->SetWaypoints({{0, 0, 0}, {0, 1, 0}});
    host.advance(0.3f);
    EXPECT_NEAR(m->transform()->position().y, 1, 1e-4f);
    EXPECT_NEAR(m->transform()->position().x, 0, 1e-4f);

    auto* lone = at("Lone", {0, 0, 0})->addComponent<MoveOnPath>();
    // Ping-pong looks for a neighbour to turn to, and a single waypoint has none. The component
    // must log the refusal and leave its index at 0.
    lone->loopType = engine::LoopType::PingPong;
    lone->SetWaypoints({{3, 3, 0}});
    host.step(3);
    EXPECT_TRUE(host.logs().contains("MoveOnPath on Lone: needs at least two waypoints"));
    EXPECT_EQ(lone->currentIndex, 0);
}

TEST_F(MotionTest, MoveOnLineGoesToItsFirstPointThenBackAndForth) {
    GameObject* a = at("A", {0, 0, 0});
    GameObject* b = at("B", {1, 0, 0});
    // Away starts one unit short of A and has a leg to fly before its first run to B, while OnA
    // already stands on A and skips that leg. The two therefore run half a second apart.
    auto* away = at("Away", {-1, 0, 0})->addComponent<MoveOnLine>();
    auto* onA = at("OnA", {0, 0, 0})->addComponent<MoveOnLine>();
    for (MoveOnLine* m : {away, onA}) {
        m->pointA = a;
        m->pointB = b;
        m->speed = 2;  // 0.5 s a leg
    }
    host.advance(0.25f);
    EXPECT_NEAR(away->transform()->position().x, -0.5f, 0.05f) << "first to A";
    EXPECT_NEAR(onA->transform()->position().x, 0.5f, 0.05f) << "straight to B";
    host.advance(0.5f);
    // At 0.75 s Away reached A at 0.5 s and is 0.25 s, or half a unit, towards B. OnA reached B at
    // 0.5 s and has come back the same distance, so both stand at 0.5 while heading opposite ways.
    EXPECT_NEAR(away->transform()->position().x, 0.5f, 0.05f);
    EXPECT_NEAR(onA->transform()->position().x, 0.5f, 0.05f) << "on its way back to A";
    host.advance(0.25f);
    EXPECT_NEAR(onA->transform()->position().x, 0, 0.05f);
}

TEST_F(MotionTest, CircleSpinAndBoxPerFrame) {
    GameObject* centre = at("Centre", {1, 1, 0});
    auto* circle = at("Moon", {0, 0, 0})->addComponent<MoveOnCircle>();
    circle->center = centre;
    circle->radius = 2;
    // The speed is in radians a second. A quarter turn in one second takes the moon from angle 0
    // to straight above the centre: x = 1 + 2 * 0 = 1 and y = 1 + 2 * 1 = 3.
    circle->speed = std::numbers::pi_v<float> / 2;
    auto* boxed = at("Boxed", {0, 0, 0});
    auto* boxedCircle = boxed->addComponent<MoveOnCircle>();
    boxedCircle->center = centre;
    boxedCircle->radius = 2;
    boxedCircle->speed = std::numbers::pi_v<float> / 2;
    auto* limit = boxed->addComponent<LimitPosition>();
    limit->minXAndY = {-5, -5};
    // The same circle would end at y = 3, so a top edge of 2 must cut it. The tight tolerance
    // below only holds if the limit is applied after the circle has moved the object in that
    // frame.
    limit->maxXAndY = {5, 2};
    auto* spin = at("Spinner", {0, 0, 0})->addComponent<CRotate>();
    spin->speed = 90;
    host.advance(1);
    EXPECT_NEAR(circle->transform()->position().x, 1, 0.05f);
    EXPECT_NEAR(circle->transform()->position().y, 3, 0.05f);
    EXPECT_NEAR(boxed->transform()->position().y, 2, 1e-5f) << "clamped in the same frame";
    // At 90 degrees a second a frame turns 1.5 degrees, so the tolerance allows for one frame more
    // or less.
    EXPECT_NEAR(spin->transform()->localEulerAngles().z, 90, 1.6f);
}

// ---- Spawning ----

TEST_F(MotionTest, RepeatedSpawnsComeAtTheDelayThenAGapApart) {
    GameObject* spawner = at("Spawner", {2, 3, 0});
    auto* s = spawner->addComponent<InstantiateObject>();
    s->gameObj = "Test/Spark";
    s->delayTime = 0.5f;
    s->repeat = true;
    s->infinity = false;
    // Repeats come on top of the first spawn: 1 + 2 = 3 copies, at 0.5, 0.75 and 1.0 s. The checks
    // look at 0.45, 0.55, 0.8 and 1.05 s, a little to either side of those moments, and then 2 s
    // later to see that no fourth one comes.
    s->numRepeat = 2;
    s->gapTime = 0.25f;
    auto children = [&] { return spawner->childCount(); };
    host.advance(0.45f);
    EXPECT_EQ(children(), 0);
    host.advance(0.1f);
    EXPECT_EQ(children(), 1);
    host.advance(0.25f);
    EXPECT_EQ(children(), 2);
    host.advance(0.25f);
    EXPECT_EQ(children(), 3);
    host.advance(2);
    EXPECT_EQ(children(), 3);
    // The copy is a child standing exactly on its spawner. If the spawner's world position were
    // used as a local one, the offset would count twice and give (4, 6, 0).
    EXPECT_EQ(spawner->child(0)->transform()->position(), Vector3(2, 3, 0));
    EXPECT_EQ(spawner->child(0)->transform()->localScale(), Vector3(1, 1, 1));
}

TEST_F(MotionTest, ARepeatWithoutAGapSpawnsNothingAndARootSpawnKeepsItsPlace) {
    auto* bad = at("Bad", {0, 0, 0})->addComponent<InstantiateObject>();
    bad->gameObj = "Test/Spark";
    bad->repeat = true;
    GameObject* parent = at("Parent", {4, 0, 0});
    // Scale 3 and the offset of 4 make mistakes visible: Rooted has the local position (-1, 1/3),
    // unlike its world position (1, 1), and a copy that took over the parent's size would not have
    // scale 1.
    parent->transform()->setLocalScale({3, 3, 3});
    auto* rooted = at("Rooted", {1, 1, 0}, parent)->addComponent<InstantiateObject>();
    rooted->gameObj = "Test/Spark";
    rooted->isChild = false;
    host.advance(0.5f);
    EXPECT_TRUE(host.logs().contains("You must set gap time between each repeat."));
    EXPECT_EQ(bad->gameObject()->childCount(), 0);
    ASSERT_EQ(count("Spark"), 1);
    GameObject* copy = host.find("Spark(Clone)");
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->transform()->position(), rooted->transform()->position());
    EXPECT_EQ(copy->transform()->localScale(), Vector3(1, 1, 1));
}

TEST_F(MotionTest, SpawnAndMoveSendsCopiesAlongThePathAGapApart) {
    auto* s = at("Stream", {0, 0, 0})->addComponent<SpawnAndMoveObjects>();
    s->objectTemplate = "Test/Spark";
    s->quality = 3;
    s->gapTime = 0.2f;
    s->tweenArgs.speed = 10;
    s->SetWaypoints({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}});
    host.step();
    // The routine runs up to its first wait as soon as it is started, so the first copy exists
    // before another frame passes. The next two follow at about 0.2 and 0.4 s.
    s->startRoutine(s->DoTask());
    EXPECT_EQ(count("Spark"), 1);
    host.advance(0.21f);
    EXPECT_EQ(count("Spark"), 2);
    host.advance(0.2f);
    EXPECT_EQ(count("Spark"), 3);
    host.advance(1);
    // The path is 2 units long, 0.2 s at speed 10, so the last copy lands at about 0.6 s, well
    // inside this extra second. Copies stay in the scene after landing, which is why the counts
    // above only grow.
    EXPECT_EQ(Spark::arrivals, 3) << "each copy's own component hears the end of its flight";
    EXPECT_NEAR(host.find("Spark(Clone)")->transform()->position().y, 1, 1e-3f);
}

TEST_F(MotionTest, ProjectilesFireOncePerFrameAtMostAndLandWithoutOvershoot) {
    GameObject* target = at("Target", {1, 0, 0});
    auto* gun = at("Gun", {0, 0, 0})->addComponent<PathedProjectileSpawner>();
    gun->destination = target;
    gun->Projectile = "Test/Shot";
    gun->speed = 3;
    gun->fireRate = 0.05f;
    host.step();
    // This frame holds four firing intervals of 0.05 s. A gun that made up for lost time would
    // leave several shots here, or a countdown below zero.
    host.step(1, 0.2f);  // one long frame
    EXPECT_EQ(count("Shot"), 1);
    EXPECT_FLOAT_EQ(gun->countdown, 0.05f) << "restarts, no catching up";
    GameObject* shot = host.find("Shot(Clone)");
    ASSERT_NE(shot, nullptr);
    // A Ref turns false once its object is destroyed, so the loop can ask it each frame; the plain
    // pointer could not tell.
    engine::Ref<GameObject> first(shot);
    gun->setEnabled(false);
    float lastX = 0;
    for (int i = 0; i < 40 && first; ++i) {
        host.step();
        // Asked again after the step, because that step may be the one that destroys the shot. A
        // frame covers 0.05 units, so the last place seen must be beyond 0.9 if the shot flew all
        // the way.
        if (first) {
            EXPECT_LE(first->transform()->position().x, 1.f);
            lastX = first->transform()->position().x;
        }
    }
    EXPECT_FALSE(first) << "destroyed on arrival";
    EXPECT_GT(lastX, 0.9f);
}

TEST_F(MotionTest, AProjectileChasesADestinationThatOutrunsItAndDiesWithIt) {
    GameObject* target = at("Target", {1, 0, 0});
    GameObject* shot = at("Shot", {0, 0, 0});
    shot->addComponent<PathedProjectile>()->Initalize(target, 1);
    engine::Ref<GameObject> alive(shot);
    for (int i = 0; i < 60; ++i) {
        target->transform()->translate({0.05f, 0, 0});  // 3 units a second
        host.step();
    }
    ASSERT_TRUE(alive);
    // In one second the target goes from 1 to about 4 and the shot, at speed 1, from 0 to about 1.
    // The gap of about 3 shows that the shot keeps its own speed and is not carried along.
    EXPECT_GT(target->transform()->position().x - shot->transform()->position().x, 1.5f);
    host.world().destroy(target);
    host.step(2);
    EXPECT_FALSE(alive);
}

TEST_F(MotionTest, PoolsHandOutNewCopiesThenTheLastOnePushedBack) {
    auto* pool = at("Pool", {0, 0, 0})->addComponent<MultiPooler>();
    pool->objectTemplates = {"Test/Spark", "Test/Shot"};
    // Called by hand once the template list is filled, so the pool is set up with both names
    // before the first request.
    pool->Awake();
    GameObject* a = pool->GetPooledObject(0);
    GameObject* b = pool->GetPooledObject(0);
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    pool->Push(a, 0);
    pool->Push(b, 0);
    EXPECT_FALSE(a->activeSelf());
    // The stack was filled with a and then b, so b comes out first and a second. Objects are
    // inactive while they lie in the pool and active again when handed out.
    EXPECT_EQ(pool->GetPooledObject(0), b);
    EXPECT_TRUE(b->activeSelf());
    EXPECT_EQ(pool->GetPooledObject(0), a);
    EXPECT_NE(pool->GetPooledObject(0), a) << "empty again: a new copy";
    EXPECT_EQ(pool->GetObjectTemplate(1), "Test/Shot");
    EXPECT_EQ(pool->GetPooledObject(5), nullptr);
    EXPECT_TRUE(host.logs().contains("MultiPooler on Pool: no template 5"));
    EXPECT_EQ(pool->GetObjectTemplate(-1), "");
}

TEST_F(MotionTest, DestroyAfterTime) {
    auto* d = at("Puff", {0, 0, 0})->addComponent<DestroyAfterTime>();
    // Set after the component was added, so the wait has to be read from the field later than
    // that. The checks at 0.45 and 0.55 s stand on either side of it.
    d->time = 0.5f;
    engine::Ref<GameObject> puff(d->gameObject());
    host.advance(0.45f);
    EXPECT_TRUE(puff);
    host.advance(0.1f);
    EXPECT_FALSE(puff);
}

// ---- The physics pair ----

TEST_F(MotionTest, AFollowerBodyTracksItsTargetAndItsTriggerForwardsTheContacts) {
    GameObject* target = at("Finger", {0, 0, 0});
    GameObject* follower = at("Follower", {-5, 0, 0});
    follower->addComponent<engine::Rigidbody2D>();
    // A trigger reports overlaps without being pushed away, so the follower can stand right on the
    // Bell and still match its target's position.
    follower->addComponent<engine::BoxCollider2D>()->isTrigger = true;
    follower->addComponent<Rb2DFollowTarget>()->target = target;
    auto* trigger = follower->addComponent<CollisionTrigger>();
    std::vector<std::string> heard;
    trigger->onTriggerEnter = [&](engine::Collider2D* other) { heard.push_back("enter " + other->name()); };
    trigger->onTriggerExit = [&](engine::Collider2D* other) { heard.push_back("exit " + other->name()); };
    at("Bell", {3, 0, 0})->addComponent<engine::BoxCollider2D>();
    host.advance(0.1f);
    EXPECT_NEAR(follower->transform()->position().x, 0, 1e-5f);
    target->transform()->setPosition({3, 0.2f, 0});
    host.advance(0.1f);
    EXPECT_NEAR(follower->transform()->position().y, 0.2f, 1e-5f);
    // The jump takes the follower off the Bell in one go and must produce the exit. The exact list
    // below also rules out repeated enters during the frames spent in contact.
    target->transform()->setPosition({8, 0, 0});
    host.advance(0.1f);
    EXPECT_EQ(heard, (std::vector<std::string>{"enter Bell", "exit Bell"}));
    // Stands where the follower is, so a contact does take place. Calling an empty std::function
    // throws, so the trigger has to check its callbacks first; getting through the advance is the
    // whole test.
    auto* quiet = at("Quiet", {8, 0, 0})->addComponent<CollisionTrigger>();  // no callbacks set
    quiet->gameObject()->addComponent<engine::BoxCollider2D>();
    host.advance(0.1f);
}

}  // namespace
