/*
 * Tests the gate that decides whether a tap counts. A locking ask or DisableTouchForDelay shuts
 * input for a while, and the gate opens it again when the time is up. The shut state shows in a
 * static flag and in the event system, so the tests check both together, stepping the host's clock
 * frame by frame.
 */
#include <gtest/gtest.h>

#include "blockpuzzle/input_manager.h"
#include "engine/backend/null/test_host.h"
#include "engine/core/world.h"
#include "engine/input/event_system.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/widget_builder.h"

namespace {

// A scene with the gate and a button whose handler asks the gate as the game's buttons do.
struct GateFixture {
    engine::TestHost host;
    engine::Ref<InputManager> gate;
    // Counts the taps that both reached the button and passed the gate.
    int served = 0;

    GateFixture() {
        // The flag is static, so a gate left shut by an earlier test would still be shut here.
        InputManager::isTouchAvailable = true;
        host.registerScene(0, "Gate", [this](engine::World& w) {
            gate = w.createObject("InputManager")->addComponent<InputManager>();
            auto c = engine::ui::canvas(w, "Canvas");
            auto b = engine::ui::button(c, "Go", "Go").size(200, 90);
            b.get<engine::Button>()->onClick.add([this] {
                if (InputManager::instance->canInput(0.3f, true)) ++served;
            });
        });
        host.loadScene(0);
    }
    bool open() const { return InputManager::isTouchAvailable && engine::EventSystem::current()->enabled(); }
    // Steps to the time t (seconds since the fixture's origin), one frame at a time.
    void stepTo(float& now, float t) {
        // The small tolerance keeps rounding in the summed steps from losing the last frame.
        while (now + engine::TestHost::kStep <= t + 1e-4f) {
            host.step();
            now += engine::TestHost::kStep;
        }
    }
};

TEST(InputManager, LockedAskServesTheFirstTapAndShutsUntilTheDelayRunsOut) {
    GateFixture f;
    ASSERT_TRUE(f.gate->canInput(0.3f, true));
    EXPECT_FALSE(f.open());
    EXPECT_FALSE(f.gate->canInput(0.3f, true)) << "a shut gate answers no";
    float now = 0;
    f.stepTo(now, 0.2f);
    // At 0.2 s of a 0.3 s lock even an ask that does not lock is refused.
    EXPECT_FALSE(f.gate->canInput(0.3f, false));
    f.stepTo(now, 0.32f);
    EXPECT_TRUE(f.open());
    EXPECT_TRUE(f.gate->canInput(0.3f, false));
}

TEST(InputManager, UnlockedAskNeverShuts) {
    GateFixture f;
    for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(f.gate->canInput(1, false));
        f.host.step();
    }
    EXPECT_TRUE(f.open());
}

struct ShutCase {
    const char* name;
    float first, secondAt, second;  // a shut at 0, another at secondAt
    float shutUntil;                // still shut just before, open just after
};

TEST(InputManager, TheLastDelaySetWinsLongerOrShorter) {
    // The second delay counts from its own start and replaces the first: 0.1 + 0.5 = 0.6, and 0.05
    // + 0.1 = 0.15, well before the first would end at 0.5.
    const ShutCase cases[] = {
        {"a back during a tap lock extends it", 0.3f, 0.1f, 0.5f, 0.6f},
        {"a shorter delay set last cuts it short", 0.5f, 0.05f, 0.1f, 0.15f},
    };
    for (const ShutCase& c : cases) {
        SCOPED_TRACE(c.name);
        GateFixture f;
        float now = 0;
        f.gate->DisableTouchForDelay(c.first);
        f.stepTo(now, c.secondAt);
        f.gate->DisableTouchForDelay(c.second);
        f.stepTo(now, c.shutUntil - 0.03f);
        EXPECT_FALSE(f.open());
        f.stepTo(now, c.shutUntil + 0.03f);
        EXPECT_TRUE(f.open());
    }
}

TEST(InputManager, TwoTapsTwoTenthsApartServeOnlyTheFirst) {
    GateFixture f;
    ASSERT_TRUE(f.host.tap("Canvas/Go"));
    EXPECT_EQ(f.served, 1);
    f.host.advance(0.2f);
    f.host.tap("Canvas/Go");
    EXPECT_EQ(f.served, 1) << "the event system is off: the button never hears the tap";
    // About 0.4 s after the first tap, its lock of 0.3 s is over.
    f.host.advance(0.2f);
    f.host.tap("Canvas/Go");
    EXPECT_EQ(f.served, 2);
}

TEST(InputManager, ADuplicateDestroysItselfAndOpensInputAtOnce) {
    GateFixture f;
    // A long shut, so only the duplicate can have opened input one frame later.
    f.gate->DisableTouchForDelay(5);
    auto* extra = f.host.world().createObject("Extra");
    extra->addComponent<InputManager>();
    f.host.step();
    EXPECT_TRUE(f.open());
    EXPECT_EQ(InputManager::instance.get(), f.gate.get());
    EXPECT_EQ(f.host.find("Extra"), nullptr);
}

TEST(InputManager, LeavingTheSceneWhileShutOpensInputForTheNextOne) {
    GateFixture f;
    f.host.registerScene(1, "Other", [](engine::World& w) { w.createObject("Plain"); });
    ASSERT_TRUE(f.gate->canInput(0.3f, true));
    f.host.loadScene(1);
    // The shut flag is static and would otherwise outlast the gate that set it, leaving a scene
    // without a gate deaf.
    EXPECT_TRUE(f.open());
}

}  // namespace
