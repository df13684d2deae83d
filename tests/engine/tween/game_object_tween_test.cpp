// Tweens on real game objects: transforms, methods by name, lifetimes, and the frame order.
#include "engine/tween/tween.h"

#include <gtest/gtest.h>

#include "engine/backend/null/test_host.h"
#include "engine/tween/game_object_target.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::TweenArgs;
using engine::Vector3;

// An eighth of a second is exact in binary: a 0.25 s tween is exactly halfway after one step and
// done after two, which the exact float comparisons below rely on.
constexpr float kDt = 0.125f;

// Records what tween callbacks deliver, one list for each argument type, so tests can check both
// the values and how often a call came.
class Listener : public engine::Component {
public:
    // Callbacks name their method as text, and this table is what links the text to the function.
    // A method left out here would not be found by name.
    static void Methods(engine::MethodTable<Listener>& m) {
        m.add("OnDone", &Listener::OnDone);
        m.add("OnValue", &Listener::OnValue);
        m.add("OnTarget", &Listener::OnTarget);
        m.add("OnPing", &Listener::OnPing);
    }
    void OnPing() { ++pings; }
    int pings = 0;
    void OnDone(int code) { done.push_back(code); }
    void OnValue(float v) { values.push_back(v); }
    void OnTarget(GameObject* g) { targets.push_back(g); }
    std::vector<int> done;
    std::vector<float> values;
    std::vector<GameObject*> targets;
};

// Something with a colour, as images and sprites will be.
class Tint : public engine::Component, public engine::ColorTarget {
public:
    Color color() const override { return c; }
    void setColor(Color v) override { c = v; }
    Color c = Color::white();
};

// A canvas group's way: one alpha for the whole subtree.
class Group : public Tint {
public:
    // Makes a colour tween stop here: the group's own colour changes, and the objects below it are
    // left alone.
    bool coversChildren() const override { return true; }
};

// Writes its position every Update: the tween, later in the frame, must win.
class Pusher : public engine::Component {
public:
    void Update() override { transform()->setLocalPosition({-100, 0, 0}); }
};

// Gives each test its own host and world. Tweens advance only through step(), in frames of kDt, so
// timing never depends on the clock.
class GameObjectTweens : public ::testing::Test {
protected:
    engine::TestHost host;
    GameObject* make(const char* name, GameObject* parent = nullptr) { return host.world().createObject(name, parent); }
    void step(int n = 1) { host.step(n, kDt); }
};

TEST_F(GameObjectTweens, MovesInWorldSpaceByDefaultAndLocallyOnRequest) {
    GameObject* parent = make("Parent");
    parent->transform()->setLocalPosition({100, 0, 0});
    GameObject* a = make("A", parent);
    GameObject* b = make("B", parent);
    engine::moveTo(a, {{"x", 10.f}, {"time", 0.25f}});
    engine::moveTo(b, {{"x", 10.f}, {"time", 0.25f}, {"islocal", true}});
    // Both tweens need two frames and the third is spare. With the parent at 100, a ends at world
    // x 10, which is local -90, while b ends at local x 10, which is world 110.
    step(3);
    EXPECT_TRUE(engine::nearlyEqual(a->transform()->position(), {10, 0, 0}));
    EXPECT_TRUE(engine::nearlyEqual(b->transform()->localPosition(), {10, 0, 0}));
}

TEST_F(GameObjectTweens, CallbacksReachRegisteredMethodsOnTheTargetOrTheNamedObject) {
    GameObject* mover = make("Mover");
    auto* own = mover->addComponent<Listener>();
    GameObject* other = make("Other");
    auto* theirs = other->addComponent<Listener>();
    engine::moveTo(mover, TweenArgs{{"y", 1.f}, {"time", 0.25f}, {"oncomplete", "OnDone"}, {"oncompleteparams", 7}});
    // The update target is a game object and the completion target is a component on it, and both
    // must lead to the same listener.
    engine::valueTo(mover, TweenArgs{{"from", 0.f}, {"to", 1.f}, {"time", 0.25f}, {"easetype", "linear"}}
                               .set("onupdate", "OnValue").set("onupdatetarget", other)
                               .set("oncomplete", "OnTarget").set("oncompleteparams", mover)
                               .set("oncompletetarget", theirs));
    // No component has this method. The tween must still finish without disturbing the other
    // callbacks.
    engine::scaleTo(mover, TweenArgs{{"scale", 2.f}, {"time", 0.f}, {"oncomplete", "NobodyHasThis"}});
    step(3);
    EXPECT_EQ(own->done, (std::vector<int>{7}));
    // One call for each of the two frames the tween lasts, the last with the exact end value; the
    // third step must add nothing.
    EXPECT_EQ(theirs->values, (std::vector<float>{0.5f, 1.f}));
    EXPECT_EQ(theirs->targets, (std::vector<GameObject*>{mover}));
    EXPECT_TRUE(own->values.empty());
}

TEST_F(GameObjectTweens, ACallbackTargetMayBeARefOrAComponent) {
    GameObject* a = make("A");
    GameObject* b = make("B");
    auto* la = a->addComponent<Listener>();
    auto* lb = b->addComponent<Listener>();
    engine::Ref<GameObject> refToA(a);
    engine::Ref<Listener> refToB(lb);
    GameObject* mover = make("Mover");
    engine::moveTo(mover, {{"x", 1.f}, {"time", 0.f}, {"oncomplete", "OnPing"}, {"oncompletetarget", refToA}});
    engine::scaleTo(mover, {{"scale", 2.f}, {"time", 0.f}, {"oncomplete", "OnPing"}, {"oncompletetarget", refToB}});
    // A raw component pointer is accepted too. Together with refToA this makes two pings for la,
    // while lb gets one.
    engine::rotateTo(mover, {{"z", 5.f}, {"time", 0.f}, {"oncomplete", "OnPing"}, {"oncompletetarget", la}});
    step(1);
    EXPECT_EQ(la->pings, 2);
    EXPECT_EQ(lb->pings, 1);
}

TEST_F(GameObjectTweens, TweensDieWithTheirObjectAndSkipDeadReceivers) {
    GameObject* doomed = make("Doomed");
    GameObject* mover = make("Mover");
    GameObject* listener = make("Listener");
    listener->addComponent<Listener>();
    // Both tweens last four frames. The objects are destroyed after the first, and the six further
    // steps run well past the end.
    engine::moveTo(doomed, {{"x", 5.f}, {"time", 0.5f}});
    engine::moveTo(mover, {{"x", 5.f}, {"time", 0.5f}, {"oncomplete", "OnDone"}, {"oncompletetarget", listener}});
    step(1);
    EXPECT_EQ(engine::tweenCount(doomed), 1);
    engine::destroy(doomed);
    engine::destroy(listener);
    step(6);
    EXPECT_EQ(engine::tweensOf(host.world()).count(), 0);
    // Losing its listener must not stop the mover: it still reaches 5 and just skips the callback.
    EXPECT_TRUE(engine::nearlyEqual(mover->transform()->position(), {5, 0, 0}));
}

TEST_F(GameObjectTweens, TheTweenUpdateRunsAfterComponentsUpdate) {
    GameObject* go = make("Pushed");
    go->addComponent<Pusher>();
    engine::moveTo(go, {{"x", 8.f}, {"time", 10.f}, {"easetype", "linear"}, {"islocal", true}});
    step(2);
    // Two frames in, after Update has put it back at -100: the tween has the last word.
    EXPECT_NEAR(go->transform()->localPosition().x, -100 + 108 * (2 * kDt / 10), 1e-3f);
}

TEST_F(GameObjectTweens, ColourTweensDriveTheObjectsColourComponent) {
    GameObject* go = make("Tinted");
    auto* tint = go->addComponent<Tint>();
    engine::alphaTo(go, {{"alpha", 0.f}, {"time", 0.25f}});
    step(3);
    EXPECT_EQ(tint->c, Color(1, 1, 1, 0));
}

TEST_F(GameObjectTweens, ColourTweensTakeTheChildrenAlongEachFromItsOwnColour) {
    GameObject* parent = make("Parent");
    GameObject* child = make("Child", parent);
    GameObject* grandchild = make("Grandchild", child);
    GameObject* alone = make("Alone");
    GameObject* aloneChild = make("AloneChild", alone);
    // Entries 0 to 2 are the parent chain from the top down, 3 and 4 the separate pair.
    Tint* tints[] = {parent->addComponent<Tint>(), child->addComponent<Tint>(), grandchild->addComponent<Tint>(),
                     alone->addComponent<Tint>(), aloneChild->addComponent<Tint>()};
    tints[1]->c = Color(1, 0, 0, 1);
    tints[2]->c = Color(0, 0, 1, 0.5f);
    // An inactive child, and the grandchild below it, must still be coloured.
    child->setActive(false);
    engine::alphaTo(parent, {{"alpha", 0.f}, {"time", 0.25f}, {"easetype", "linear"}});
    engine::colorTo(alone, {{"color", Color(0, 1, 0, 1)}, {"time", 0.25f}, {"includechildren", false}});
    step(1);
    // Halfway from its own 0.5 to 0. Had it followed the parent, which starts at 1, it would be at
    // 0.5 here.
    EXPECT_EQ(tints[2]->c, Color(0, 0, 1, 0.25f));
    step(2);
    EXPECT_EQ(tints[0]->c, Color(1, 1, 1, 0));
    EXPECT_EQ(tints[1]->c, Color(1, 0, 0, 0));
    EXPECT_EQ(tints[2]->c, Color(0, 0, 1, 0));
    EXPECT_EQ(tints[3]->c, Color(0, 1, 0, 1));
    // The child keeps its white because its parent's tween was told to leave children out.
    EXPECT_EQ(tints[4]->c, Color::white());
}

TEST_F(GameObjectTweens, ColourTweensStopAtAGroupThatCoversItsChildren) {
    GameObject* panel = make("Panel");
    GameObject* grouped = make("Grouped", panel);
    GameObject* inside = make("Inside", grouped);
    auto* panelTint = panel->addComponent<Tint>();
    auto* group = grouped->addComponent<Group>();
    auto* insideTint = inside->addComponent<Tint>();
    // An alpha of its own, so that a write by the tween would show.
    insideTint->c = Color(1, 1, 1, 0.6f);
    engine::alphaTo(panel, {{"alpha", 0.f}, {"time", 0.f}});
    step(1);
    EXPECT_EQ(panelTint->c.a, 0);
    // The group itself still takes part; only what lies below it is skipped.
    EXPECT_EQ(group->c.a, 0);
    EXPECT_EQ(insideTint->c.a, 0.6f);
}

TEST_F(GameObjectTweens, StopTweensAndInitTweens) {
    GameObject* go = make("Go");
    engine::initTweens(go);
    engine::moveTo(go, {{"x", 5.f}, {"time", 1.f}});
    engine::scaleTo(go, {{"scale", 3.f}, {"time", 1.f}});
    step(1);
    // Naming a kind ends just the move, so the scale tween remains until the call without a kind
    // ends it too.
    engine::stopTweens(go, engine::TweenKind::Move);
    EXPECT_EQ(engine::tweenCount(go), 1);
    engine::stopTweens(go);
    EXPECT_EQ(engine::tweenCount(go), 0);
}

TEST(GameObjectTweensOnANewWorld, NeedNoSetUp) {
    for (int round = 0; round < 2; ++round) {  // a second world at perhaps the same address starts clean
        engine::TestHost host;
        GameObject* go = host.world().createObject("Go");
        EXPECT_EQ(engine::tweensOf(host.world()).count(), 0);
        // A duration of zero is finished by the first step, and the position is then exactly 5.
        engine::moveTo(go, {{"x", 5.f}, {"time", 0.f}});
        host.step(1);
        EXPECT_EQ(go->transform()->position().x, 5);
    }
}

}  // namespace
