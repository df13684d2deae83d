// Callback order: each case builds objects, steps frames (" |" marks a frame boundary) and
// compares the whole journal.
#include <gtest/gtest.h>

#include "engine/backend/null/test_host.h"
#include "recorder.h"

using engine::GameObject;
using engine::TestHost;
using testing_core::journal;
using testing_core::Recorder;

namespace {

// Passes false for recordFixed, so fixed steps leave no entries and the expected strings need not
// count them. On an active object Awake and OnEnable may run inside addComponent, so the journal
// can already hold them when this returns.
Recorder* rec(GameObject* go, const std::string& label, Recorder::Hooks hooks = {}) {
    return go->addComponent<Recorder>(label, std::move(hooks), false);
}

// The mark is written before the step, so entries after it belong to that frame. Whatever a case
// does between two calls lands at the tail of the earlier segment.
void frames(TestHost& host, int n) {
    for (int i = 0; i < n; ++i) {
        journal().add("|");
        host.step(1, 0.02f);
    }
}

struct LifecycleCase {
    // Becomes the test's name suffix, so gtest needs it to be unique and made of letters, digits
    // or underscores.
    const char* name;
    std::function<void(TestHost&)> run;
    // The exact journal text, with single spaces between entries. A missing, extra or swapped
    // callback fails the case.
    const char* expected;
};

const LifecycleCase kCases[] = {
    {"AwakeAndEnableInsideCreationThenStartBeforeFirstUpdate",
     [](TestHost& h) {
         auto* go = h.world().createObject("A");
         rec(go, "A");
         journal().add("created");
         frames(h, 2);
     },
     "A.Awake A.OnEnable created | A.Start A.Update A.LateUpdate | A.Update A.LateUpdate"},

    {"StartsRunInCreationOrder",
     [](TestHost& h) {
         rec(h.world().createObject("B"), "B");
         rec(h.world().createObject("A"), "A");
         frames(h, 1);
     },
     "B.Awake B.OnEnable A.Awake A.OnEnable | B.Start A.Start B.Update A.Update B.LateUpdate A.LateUpdate"},

    {"CreatedDuringUpdateStartsNextFrame",
     [](TestHost& h) {
         // The counter is copied into the mutable lambda and advances inside the stored hook: the
         // first Update sees 0 and creates B, the second sees 1 and does not.
         int n = 0;
         rec(h.world().createObject("A"), "A", {.update = [&h, n](Recorder&) mutable {
                                                    // B wakes inside A's Update, but its Start waits for
                                                    // the next frame, so it also misses this frame's
                                                    // LateUpdate.
                                                    if (n++ == 0) rec(h.world().createObject("B"), "B");
                                                }});
         frames(h, 2);
     },
     "A.Awake A.OnEnable | A.Start A.Update B.Awake B.OnEnable A.LateUpdate | B.Start A.Update B.Update "
     "A.LateUpdate B.LateUpdate"},

    {"CreatedDuringStartStartsNextFrame",
     [](TestHost& h) {
         // The pass that runs Starts must not pick up B, which is added while that pass is under
         // way. Otherwise B.Start would show up in the first frame.
         rec(h.world().createObject("A"), "A", {.start = [&h](Recorder&) { rec(h.world().createObject("B"), "B"); }});
         frames(h, 2);
     },
     "A.Awake A.OnEnable | A.Start B.Awake B.OnEnable A.Update A.LateUpdate | B.Start A.Update B.Update "
     "A.LateUpdate B.LateUpdate"},

    {"InactiveObjectWaitsForActivation",
     [](TestHost& h) {
         auto* go = h.world().createObject("A");
         // Must come before the component is added. On an active object Awake would already have
         // run inside addComponent.
         go->setActive(false);
         rec(go, "A");
         frames(h, 1);
         journal().add("show");
         go->setActive(true);
         frames(h, 1);
         // Off and on again between frames gives one more OnDisable and OnEnable, but neither a
         // second Awake nor a second Start.
         go->setActive(false);
         go->setActive(true);
         frames(h, 1);
     },
     "| show A.Awake A.OnEnable | A.Start A.Update A.LateUpdate A.OnDisable A.OnEnable | A.Update A.LateUpdate"},

    {"ActivatingAParentAwakensTheSubtreeTopDown",
     [](TestHost& h) {
         auto* p = h.world().createObject("P");
         p->setActive(false);
         auto* c = h.world().createObject("C", p);
         auto* g = h.world().createObject("G", c);
         // Components are added deepest first, the reverse of the expected order, so the result
         // has to come from walking the hierarchy. C1 and C2 share an object and keep their order
         // of adding.
         rec(g, "G");
         rec(c, "C1");
         rec(c, "C2");
         rec(p, "P");
         p->setActive(true);
     },
     "P.Awake P.OnEnable C1.Awake C1.OnEnable C2.Awake C2.OnEnable G.Awake G.OnEnable"},

    {"DisabledComponentAwakesButIsNotEnabled",
     [](TestHost& h) {
         auto* go = h.world().createObject("A");
         go->setActive(false);
         auto* r = rec(go, "A");
         // Switching the component off before activation holds back OnEnable and Start, but not
         // Awake, which depends on the object alone.
         r->setEnabled(false);
         go->setActive(true);
         frames(h, 1);
         journal().add("enable");
         // OnEnable comes at once, before the next frame mark, while the Start still owed comes in
         // that frame.
         r->setEnabled(true);
         frames(h, 1);
     },
     "A.Awake | enable A.OnEnable | A.Start A.Update A.LateUpdate"},

    {"DisablingStopsUpdatesAndReenablingDoesNotStartAgain",
     [](TestHost& h) {
         auto* r = rec(h.world().createObject("A"), "A");
         frames(h, 1);
         // OnDisable is recorded immediately and so closes the first frame's segment. The second
         // frame then adds nothing but its mark.
         r->setEnabled(false);
         frames(h, 1);
         r->setEnabled(true);
         frames(h, 1);
     },
     "A.Awake A.OnEnable | A.Start A.Update A.LateUpdate A.OnDisable | A.OnEnable | A.Update A.LateUpdate"},

    {"DestroyDuringStartOfAnother",
     [](TestHost& h) {
         // B exists first so that the hook can capture it, yet its Recorder is added after A's,
         // which puts A.Start ahead of B.Start. The raw pointer will do because Start runs once
         // and does not use b again after it is freed.
         auto* b = h.world().createObject("B");
         // B's OnDisable and OnDestroy run inside this call, and the Start it was still waiting
         // for is dropped.
         rec(h.world().createObject("A"), "A", {.start = [b](Recorder&) { engine::destroy(b); }});
         rec(b, "B");
         frames(h, 2);
     },
     "A.Awake A.OnEnable B.Awake B.OnEnable | A.Start B.OnDisable B.OnDestroy A.Update A.LateUpdate | A.Update "
     "A.LateUpdate"},

    {"DestroySelfDuringStart",
     [](TestHost& h) {
         // A loses its Update in the same frame, and the loop over pending Starts must still go on
         // to B.
         rec(h.world().createObject("A"), "A", {.start = [](Recorder& r) { engine::destroy(r.gameObject()); }});
         rec(h.world().createObject("B"), "B");
         frames(h, 2);
     },
     "A.Awake A.OnEnable B.Awake B.OnEnable | A.Start A.OnDisable A.OnDestroy B.Start B.Update B.LateUpdate | "
     "B.Update B.LateUpdate"},

    {"DestroySelfDuringAwake",
     [](TestHost& h) {
         // OnEnable has not run yet when Awake destroys the object, so there is no OnDisable to
         // balance it. OnDestroy still comes, because Awake did run.
         rec(h.world().createObject("A"), "A", {.awake = [](Recorder& r) { engine::destroy(r.gameObject()); }});
         frames(h, 1);
     },
     "A.Awake A.OnDestroy |"},

    {"DestroyDuringUpdateOfALaterOne",
     [](TestHost& h) {
         engine::Ref<GameObject> b = h.world().createObject("B");  // a Ref: b is freed after frame 1
         // The hook runs in both frames. The first call destroys B before its turn in the same
         // Update pass, and the second passes a Ref that reads null, which destroy has to accept.
         rec(h.world().createObject("A"), "A", {.update = [b](Recorder&) { engine::destroy(b); }});
         rec(b, "B");
         frames(h, 2);
     },
     "A.Awake A.OnEnable B.Awake B.OnEnable | A.Start B.Start A.Update B.OnDisable B.OnDestroy A.LateUpdate | "
     "A.Update A.LateUpdate"},

    {"DestroyParentDisablesAllThenDestroysAll",
     [](TestHost& h) {
         auto* p = h.world().createObject("P");
         auto* c = h.world().createObject("C", p);
         rec(p, "P");
         rec(c, "C");
         auto* off = rec(h.world().createObject("D", c), "D");
         // D is already disabled when the tree goes, so it gets no second OnDisable. It was awake,
         // so it still gets OnDestroy.
         off->setEnabled(false);
         journal().add("destroy");
         // Works in two passes from the top down: OnDisable for the tree, then OnDestroy for the
         // tree. No object in it is told of its destruction while another is still enabled.
         engine::destroy(p);
         frames(h, 1);
     },
     "P.Awake P.OnEnable C.Awake C.OnEnable D.Awake D.OnEnable D.OnDisable destroy P.OnDisable C.OnDisable "
     "P.OnDestroy C.OnDestroy D.OnDestroy |"},

    {"DestroyComponentOnly",
     [](TestHost& h) {
         auto* go = h.world().createObject("A");
         auto* a = rec(go, "A");
         rec(go, "B");
         frames(h, 1);
         // Destroys one component. The object and its other Recorder carry on in the next frame.
         engine::destroy(a);
         frames(h, 1);
     },
     "A.Awake A.OnEnable B.Awake B.OnEnable | A.Start B.Start A.Update B.Update A.LateUpdate B.LateUpdate "
     "A.OnDisable A.OnDestroy | B.Update B.LateUpdate"},

    {"NeverAwakenedGetsNoDestroy",
     [](TestHost& h) {
         auto* go = h.world().createObject("A");
         go->setActive(false);
         rec(go, "A");
         // OnDestroy is paired with Awake. This Recorder never woke, so the journal holds just the
         // frame mark.
         engine::destroy(go);
         frames(h, 1);
     },
     "|"},

    {"DeactivatingAParentDisablesChildren",
     [](TestHost& h) {
         auto* p = h.world().createObject("P");
         rec(p, "P");
         rec(h.world().createObject("C", p), "C");
         frames(h, 1);
         // Changes P's own flag only. C is disabled because an object counts as active only while
         // its parents are.
         p->setActive(false);
         frames(h, 1);
     },
     "P.Awake P.OnEnable C.Awake C.OnEnable | P.Start C.Start P.Update C.Update P.LateUpdate C.LateUpdate "
     "P.OnDisable C.OnDisable |"},

    {"ReparentingUnderAnInactiveParentDisables",
     [](TestHost& h) {
         auto* hidden = h.world().createObject("Hidden");
         hidden->setActive(false);
         auto* go = h.world().createObject("A");
         rec(go, "A");
         // Moving under an inactive parent works like deactivation, and moving back to the root
         // like activation. Both act at once, and with no frame stepped no Start appears.
         go->setParent(hidden);
         journal().add("back");
         go->setParent(nullptr);
     },
     "A.Awake A.OnEnable A.OnDisable back A.OnEnable"},

    {"AwakeThatDeactivatesItsObjectGetsNoEnable",
     [](TestHost& h) {
         auto* go = h.world().createObject("A");
         // The engine has to look at the active state again after Awake. Here it has changed, so
         // OnEnable is held back until the object is activated below.
         rec(go, "A", {.awake = [](Recorder& r) { r.gameObject()->setActive(false); }});
         rec(go, "B");  // added to an inactive object: waits
         frames(h, 1);
         // A gets the OnEnable it is owed without a second Awake, while B gets both for the first
         // time.
         go->setActive(true);
     },
     "A.Awake | A.OnEnable B.Awake B.OnEnable"},

    {"ComponentAddedDuringAnotherAwakeOnTheSameObject",
     [](TestHost& h) {
         auto* go = h.world().createObject("A");
         go->setActive(false);
         // The object is already active at this point, so Late goes through Awake and OnEnable
         // inside addComponent, ahead of A's own OnEnable. The component list grows while
         // activation walks it, and the walk must neither skip B nor wake Late twice.
         rec(go, "A", {.awake = [](Recorder& r) { rec(r.gameObject(), "Late"); }});
         rec(go, "B");
         go->setActive(true);
     },
     "A.Awake Late.Awake Late.OnEnable A.OnEnable B.Awake B.OnEnable"},

    {"DestroyAnotherDuringSceneUnload",
     [](TestHost& h) {
         h.registerScene(1, "One", [](engine::World& w) {
             auto* a = w.createObject("A");
             auto* b = w.createObject("B");
             // b is dying but not yet freed here: the second destroy must change nothing.
             rec(a, "A", {.onDisable = [b](Recorder&) { engine::destroy(b); }});
             rec(b, "B");
         });
         h.registerScene(2, "Two", [](engine::World&) { journal().add("two"); });
         h.loadScene(1);
         journal().clear();
         // Only queues the load. The switch happens inside the next frame, before A or B gets an
         // Update, and scene 2 is built after the old objects have had OnDestroy.
         h.world().loadScene(2);
         frames(h, 1);
     },
     "| A.OnDisable B.OnDisable A.OnDestroy B.OnDestroy two"},

    {"DestroyedWhileActivationIsSuspended",
     [](TestHost& h) {
         auto& w = h.world();
         {
             // Holds back Awake and OnEnable until the scope ends, which is why the inner block
             // matters: B wakes at its closing brace, after "resume". A is destroyed before that
             // and leaves no entry.
             engine::World::ActivationScope scope(w);
             auto* a = w.createObject("A");
             rec(a, "A");
             rec(w.createObject("B"), "B");
             engine::destroy(a);
             journal().add("resume");
         }
         frames(h, 1);
     },
     "resume B.Awake B.OnEnable | B.Start B.Update B.LateUpdate"},
};

class Lifecycle : public ::testing::TestWithParam<LifecycleCase> {};

TEST_P(Lifecycle, Order) {
    TestHost host;
    // The journal is shared by the whole process, so entries from earlier tests must go before the
    // case runs.
    journal().clear();
    GetParam().run(host);
    EXPECT_EQ(journal().str(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, Lifecycle, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LifecycleFixed, StepsFollowAccumulatedScaledTime) {
    TestHost host;
    int fixed = 0, updates = 0;
    float seenDt = 0;
    auto* go = host.world().createObject("A");
    // Adds the Recorder directly instead of through rec, which turns recordFixed off. With it off,
    // the fixedUpdate hook would not be called either.
    go->addComponent<Recorder>("A", Recorder::Hooks{.update = [&](Recorder&) { ++updates; },
                                                     .fixedUpdate =
                                                         [&](Recorder&) {
                                                             ++fixed;
                                                             // Inside a fixed step deltaTime must read the fixed
                                                             // 0.02, not the frame's 1/60.
                                                             seenDt = engine::Time::deltaTime();
                                                         }});
    host.step(6, 1.f / 60.f);  // 0.1 s: five steps of 0.02
    EXPECT_EQ(updates, 6);
    EXPECT_EQ(fixed, 5);
    EXPECT_FLOAT_EQ(seenDt, 0.02f);

    // At scale 0 no time is accumulated, so ten more frames add no fixed steps.
    engine::Time::setTimeScale(0);
    host.step(10);
    EXPECT_EQ(fixed, 5);
    engine::Time::setTimeScale(2);
    host.step(1, 0.1f);  // 0.2 s scaled: ten steps
    EXPECT_EQ(fixed, 15);
    // Without a cap, 2/3 s would give about 33 steps of 0.02. The two checks below allow 17 to 20
    // new ones.
    host.step(1, 5.f);  // clamped to 1/3 s, times 2: capped
    EXPECT_LE(fixed, 15 + 20);
    EXPECT_GT(fixed, 15 + 16);
}

TEST(LifecycleScene, WholeSceneExistsBeforeAnyAwakeAndLoadedComesBeforeStart) {
    TestHost host;
    journal().clear();
    GameObject* seenPartner = nullptr;
    host.registerScene(1, "One", [&](engine::World& w) {
        auto* a = w.createObject("A");
        // A is built before B/Inner exists, so the lookup succeeds only if Awake waits until the
        // build function has returned.
        rec(a, "A", {.awake = [&](Recorder&) { seenPartner = w.find("B/Inner"); }});
        auto* b = w.createObject("B");
        rec(w.createObject("Inner", b), "Inner");
        journal().add("built");
    });
    host.world().sceneLoaded.add([](int i) { journal().add("loaded" + std::to_string(i)); });
    // Queued until the next frame, so "built" follows the frame mark. The listener's "loaded1"
    // comes after the Awakes and before the first Start.
    host.world().loadScene(1);
    frames(host, 1);
    EXPECT_EQ(journal().str(),
              "| built A.Awake A.OnEnable Inner.Awake Inner.OnEnable loaded1 A.Start Inner.Start A.Update Inner.Update "
              "A.LateUpdate Inner.LateUpdate");
    ASSERT_NE(seenPartner, nullptr);
    EXPECT_EQ(seenPartner->name(), "Inner");
    EXPECT_EQ(host.world().activeSceneIndex(), 1);
}

TEST(LifecycleScene, LoadKeepsMarkedObjectsAndReplacesTheRest) {
    TestHost host;
    host.registerScene(1, "One", [](engine::World& w) { rec(w.createObject("S1"), "S1"); });
    host.registerScene(2, "Two", [](engine::World& w) { rec(w.createObject("S2"), "S2"); });
    host.loadScene(1);
    // Created after scene 1 was loaded, so it would be unloaded along with S1 if it were not
    // marked.
    auto* kept = host.world().createObject("Kept");
    rec(kept, "K");
    rec(host.world().createObject("Child", kept), "KC");
    engine::dontDestroyOnLoad(kept->child(0));  // marks the root
    // Lets the pending Starts of S1, K and KC run before the journal is cleared. S2.Start is then
    // the one Start expected below.
    host.step();
    journal().clear();
    engine::Ref<GameObject> s1 = host.find("S1");
    ASSERT_TRUE(s1);
    host.world().loadScene(2);
    // S2 is built, started and updated in the frame that makes the switch. The kept objects are
    // older, so they update ahead of it.
    frames(host, 1);
    EXPECT_EQ(journal().str(),
              "| S1.OnDisable S1.OnDestroy S2.Awake S2.OnEnable S2.Start K.Update KC.Update S2.Update K.LateUpdate "
              "KC.LateUpdate S2.LateUpdate");
    EXPECT_FALSE(s1);
    EXPECT_EQ(host.find("Kept/Child")->name(), "Child");
    EXPECT_NE(host.find("S2"), nullptr);
}

TEST(LifecycleScene, TheLaterOfTwoPendingLoadsWins) {
    TestHost host;
    int built1 = 0, built2 = 0;
    host.registerScene(1, "One", [&](engine::World&) { ++built1; });
    host.registerScene(2, "Two", [&](engine::World&) { ++built2; });
    host.world().loadScene(1);
    // Replaces the pending request, so scene 1 is never built.
    host.world().loadScene(2);
    host.step();
    EXPECT_EQ(built1, 0);
    EXPECT_EQ(built2, 1);
    host.world().reloadScene();
    host.step();
    EXPECT_EQ(built2, 2);
    // An index with no registered scene is logged when the load is carried out, and scene 2 stays
    // the active one.
    host.world().loadScene(7);
    host.step();
    EXPECT_TRUE(host.logs().contains("no scene at index 7"));
    EXPECT_EQ(host.world().activeSceneIndex(), 2);
}

TEST(LifecycleApp, PauseFocusAndQuitReachEveryAwakeComponent) {
    TestHost host;
    auto* a = host.world().createObject("A");
    rec(a, "A");
    auto* hidden = host.world().createObject("H");
    hidden->setActive(false);
    rec(hidden, "H");  // never awake: gets nothing
    auto* off = host.world().createObject("Off");
    rec(off, "O");
    off->setActive(false);  // awake, now inactive: still told
    journal().clear();
    // These calls deliver their callbacks at once, with no frame stepped. One event reaches A and
    // then O before the next event is sent.
    host.world().setPaused(true);
    host.world().setPaused(false);
    host.world().setFocused(false);
    host.world().quit();
    EXPECT_EQ(journal().str(), "A.Pause O.Pause A.Resume O.Resume A.Blur O.Blur A.Quit O.Quit");
    EXPECT_TRUE(host.world().quitRequested());
}

TEST(LifecycleTeardown, HostDestructionDisablesAndDestroysEverything) {
    journal().clear();
    {
        TestHost host;
        auto* k = host.world().createObject("K");
        rec(k, "K");
        engine::dontDestroyOnLoad(k);
        rec(host.world().createObject("S"), "S");
        // Drops the entries from setup, so what is compared comes from the host's destructor.
        // Marking K for keeping does not spare it there, and both objects are disabled before
        // either is destroyed.
        journal().clear();
    }
    EXPECT_EQ(journal().str(), "K.OnDisable S.OnDisable K.OnDestroy S.OnDestroy");
}

}  // namespace

namespace {

// Destroys its own object from inside a callback, either in Awake or on the message "Vanish",
// while the engine's calling code is still on the stack.
class SelfRemover : public engine::Component {
public:
    static void Methods(engine::MethodTable<SelfRemover>& m) { m.add("Vanish", &SelfRemover::Vanish); }
    void Awake() override {
        if (vanishInAwake) engine::destroyImmediate(gameObject());
    }
    void Vanish() { engine::destroyImmediate(gameObject()); }
    // Static because Awake runs inside addComponent, before a test could set a flag on the
    // instance. It keeps its value across tests, so it has to be set back to false.
    static inline bool vanishInAwake = false;
};

TEST(LifecycleImmediate, FreesBetweenFramesButNeverUnderARunningCallback) {
    TestHost host;
    auto& w = host.world();
    // Plain call between frames: gone at once.
    auto* a = w.createObject("A");
    w.createObject("Kid", a);
    int roots = w.rootCount();
    engine::destroyImmediate(a);
    // Kid is not a root, so removing A with its child lowers the count by one.
    EXPECT_EQ(w.rootCount(), roots - 1);

    // From inside Awake, inside addComponent, and from a message: the engine's loops around the
    // callback keep working (the sanitizer build checks there is no use after free).
    SelfRemover::vanishInAwake = true;
    engine::Ref<GameObject> b = w.createObject("B");
    // The result is ignored on purpose: by the time addComponent returns, the component and its
    // object are already destroyed.
    b->addComponent<SelfRemover>();
    EXPECT_FALSE(b);
    SelfRemover::vanishInAwake = false;
    engine::Ref<GameObject> c = w.createObject("C");
    c->addComponent<SelfRemover>();
    c->addComponent<SelfRemover>();
    // The first receiver destroys the object while the message loop still has the second to visit.
    c->sendMessage("Vanish");
    EXPECT_FALSE(c);
    EXPECT_EQ(w.find("C"), nullptr);
    // Runs a whole frame to show that the world's lists hold nothing left over from the removed
    // objects.
    host.step();
}

}  // namespace
