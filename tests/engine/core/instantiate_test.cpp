// Templates and copies: naming, activation of inactive copies, placement, copying live objects.
#include <gtest/gtest.h>

#include "engine/backend/null/test_host.h"
#include "recorder.h"

using engine::GameObject;
using engine::TestHost;
using engine::Vector3;
using testing_core::journal;
using testing_core::Recorder;

namespace {

// Awake notes whether the child Body already exists, which shows if a copy was complete before it
// woke. CopyFrom carries over count but not seen, which each copy works out for itself.
class Counter : public engine::Component {
public:
    int count = 0;
    std::string seen;
    void Awake() override { seen = gameObject()->find("Body") ? "body" : "no body"; }
    // The cast is unchecked and holds only if the original passed in is itself a Counter.
    void CopyFrom(const Component& original) override { count = static_cast<const Counter&>(original).count; }
};

struct Instantiate : ::testing::Test {
    TestHost host;
    void SetUp() override {
        // The journal is shared between tests, so entries left from an earlier one would break the
        // exact string comparisons.
        journal().clear();
        // A template is a function that builds a fresh tree and returns its root; the path is the
        // key that instantiate looks up.
        engine::Templates::add("UI/Popup", [](engine::World& w) {
            auto* root = w.createObject("Popup");
            root->addComponent<Counter>();
            root->addComponent<Recorder>("Popup", Recorder::Hooks{}, false);
            auto* body = w.createObject("Body", root);
            body->addComponent<Recorder>("Body", Recorder::Hooks{}, false);
            return root;
        });
        engine::Templates::add("UI/Hidden", [](engine::World& w) {
            auto* root = w.createObject("Hidden");
            root->addComponent<Recorder>("Hidden", Recorder::Hooks{}, false);
            root->setActive(false);
            return root;
        });
    }
};

TEST_F(Instantiate, CopyIsNamedCloneAndAwakesAfterItIsWhole) {
    auto* parent = host.world().createObject("Canvas");
    GameObject* p = engine::instantiate("UI/Popup", parent);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->name(), "Popup(Clone)");
    EXPECT_EQ(p->parent(), parent);
    EXPECT_EQ(p->templatePath(), "UI/Popup");
    EXPECT_EQ(p->getComponent<Counter>()->seen, "body");  // Awake saw the child
    // The parent finishes Awake and OnEnable before the child begins. No frame has been stepped,
    // so Start and Update are absent.
    EXPECT_EQ(journal().str(), "Popup.Awake Popup.OnEnable Body.Awake Body.OnEnable");
    EXPECT_EQ(host.find("Canvas/Popup(Clone)/Body"), p->child(0));
}

TEST_F(Instantiate, CopyOfAnInactiveTemplateWaitsUntilShown) {
    GameObject* h = engine::instantiate("UI/Hidden");
    ASSERT_NE(h, nullptr);
    EXPECT_FALSE(h->activeSelf());
    host.step(2);
    // Two frames pass without even an Awake, because waking is put off until the object first
    // becomes active.
    EXPECT_EQ(journal().str(), "");
    h->setActive(true);
    host.step();
    EXPECT_EQ(journal().str(), "Hidden.Awake Hidden.OnEnable Hidden.Start Hidden.Update Hidden.LateUpdate");
}

TEST_F(Instantiate, PlacedCopyAwakesAtItsPosition) {
    auto* parent = host.world().createObject("P");
    parent->transform()->setLocalPosition({10, 0, 0});
    Vector3 seen;
    engine::Templates::add("Dot", [&](engine::World& w) {
        auto* d = w.createObject("Dot");
        // The hook stores what Awake sees, so a copy that was placed only after waking would
        // record the wrong position.
        d->addComponent<Recorder>("Dot", Recorder::Hooks{.awake = [&](Recorder& r) { seen = r.transform()->position(); }},
                                  false);
        return d;
    });
    GameObject* d = engine::instantiate("Dot", Vector3{3, 4, 0}, Vector3{0, 0, 90}, parent);
    EXPECT_TRUE(nearlyEqual(seen, Vector3{3, 4, 0}));
    // The position passed in is in world space: with the parent at 10, a world x of 3 becomes a
    // local x of 3 - 10 = -7.
    EXPECT_TRUE(nearlyEqual(d->transform()->localPosition(), Vector3{-7, 4, 0}));
    EXPECT_NEAR(d->transform()->eulerAngles().z, 90.f, 1e-4f);
}

TEST_F(Instantiate, UnknownPathIsLoggedAndNull) {
    EXPECT_EQ(engine::instantiate("UI/Nope"), nullptr);
    EXPECT_TRUE(host.logs().contains("UI/Nope"));
}

TEST_F(Instantiate, CopyOfALiveTemplateObjectTakesItsState) {
    GameObject* original = engine::instantiate("UI/Popup");
    original->getComponent<Counter>()->count = 42;
    // These edits are made on the live object and not in the template, so a copy rebuilt from the
    // template alone would miss them.
    original->child(0)->setName("Renamed");
    original->child(0)->transform()->setLocalPosition({5, 6, 0});
    original->getComponent<Recorder>()->setEnabled(false);
    // Drops the original's own callbacks so that the journal below holds only those of the copy.
    journal().clear();

    GameObject* copy = engine::instantiate(original);
    ASSERT_NE(copy, nullptr);
    // The suffix is added to the original's current name, which already ended in (Clone).
    EXPECT_EQ(copy->name(), "Popup(Clone)(Clone)");
    EXPECT_EQ(copy->getComponent<Counter>()->count, 42);
    EXPECT_EQ(copy->child(0)->name(), "Renamed");
    EXPECT_TRUE(nearlyEqual(copy->child(0)->transform()->localPosition(), Vector3{5, 6, 0}));
    EXPECT_FALSE(copy->getComponent<Recorder>()->enabled());
    // The copy's own Recorder awoke disabled; Body came up enabled.
    EXPECT_EQ(journal().str(), "Popup.Awake Body.Awake Body.OnEnable");
}

// Made has no registered template, so the copy has to come from the live objects and their
// CopyFrom.
TEST_F(Instantiate, CopyOfAnObjectBuiltInCode) {
    auto* original = host.world().createObject("Made");
    original->addComponent<Counter>()->count = 3;
    auto* child = host.world().createObject("Kid", original);
    child->setActive(false);
    child->addComponent<Counter>()->count = 4;
    auto* parent = host.world().createObject("Holder");
    GameObject* copy = engine::instantiate(original, parent);
    EXPECT_EQ(copy->name(), "Made(Clone)");
    EXPECT_EQ(copy->parent(), parent);
    EXPECT_EQ(copy->getComponent<Counter>()->count, 3);
    ASSERT_EQ(copy->childCount(), 1);
    EXPECT_EQ(copy->child(0)->name(), "Kid");
    // The child's own inactive flag is copied too, even though the copy's root is active.
    EXPECT_FALSE(copy->child(0)->activeSelf());
    EXPECT_EQ(copy->child(0)->getComponent<Counter>()->count, 4);
    // Copying an object under itself does not recurse forever.
    GameObject* inner = engine::instantiate(original, original);
    EXPECT_EQ(inner->parent(), original);
    // The one child is the copy of Kid; the new object does not appear among its own children.
    EXPECT_EQ(inner->childCount(), 1);
}

TEST_F(Instantiate, DestroyedOriginalIsRefused) {
    auto* go = host.world().createObject("Gone");
    engine::destroy(go);
    // The pointer can still be passed because no frame has ended since destroy; instantiate
    // refuses it and logs the reason.
    EXPECT_EQ(engine::instantiate(go), nullptr);
    EXPECT_TRUE(host.logs().contains("destroyed"));
}

}  // namespace
