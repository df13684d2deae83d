/*
 * Checks what game code sees of keys, text and the pointer from one frame to the next. A probe
 * component samples the static Input calls in its Update, and the tests compare its latest sample.
 * Events count from the next frame on: feed only queues them and needs a step, while helpers such
 * as holdKey and pointerDown run the frame themselves.
 */
#include "engine/input/input.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/backend/null/test_host.h"
#include "engine/render/render_context.h"

namespace engine {
namespace {

using T = PlatformEvent::Type;

// Reads the static API in Update, as game code does, once per frame.
class KeyProbe : public Component {
public:
    struct Frame {
        bool down, held, up;
        // The defaulted comparison lets one EXPECT_EQ check all three flags together.
        bool operator==(const Frame&) const = default;
    };
    Key key = Key::A;
    std::vector<Frame> frames;
    std::string typed;
    int backPresses = 0;
    void Update() override {
        frames.push_back({Input::getKeyDown(key), Input::getKey(key), Input::getKeyUp(key)});
        typed += Input::getInputString();
        if (Input::getBackKeyDown()) ++backPresses;
    }
};

class InputTest : public ::testing::Test {
protected:
    void SetUp() override { probe = host.world().createObject("Probe")->addComponent<KeyProbe>(); }
    // Needs at least one frame to have run, since back() on an empty vector is undefined.
    KeyProbe::Frame last() const { return probe->frames.back(); }

    TestHost host;
    KeyProbe* probe = nullptr;
};

TEST_F(InputTest, KeyGoesDownIsHeldThenGoesUpAcrossFrames) {
    host.step();
    EXPECT_EQ(last(), (KeyProbe::Frame{false, false, false}));
    host.holdKey(Key::A);
    EXPECT_EQ(last(), (KeyProbe::Frame{true, true, false}));
    // Two more frames: down belongs to the first frame of a press alone, while held goes on.
    host.step(2);
    EXPECT_EQ(last(), (KeyProbe::Frame{false, true, false}));
    host.releaseKey(Key::A);
    EXPECT_EQ(last(), (KeyProbe::Frame{false, false, true}));
    host.step();
    EXPECT_EQ(last(), (KeyProbe::Frame{false, false, false}));
    EXPECT_FALSE(Input::getKey(Key::B));
}

TEST_F(InputTest, DownAndUpInOneFrameStillReadAsAPress) {
    host.feed(PlatformEvent::keyEvent(T::KeyDown, Key::A));
    host.feed(PlatformEvent::keyEvent(T::KeyUp, Key::A));
    host.step();
    // Both events arrive before Update, when the key is already up again. Held still reads true
    // for this frame, so a very quick press is not missed by code that polls it.
    EXPECT_EQ(last(), (KeyProbe::Frame{true, true, true}));
    host.step();
    EXPECT_EQ(last(), (KeyProbe::Frame{false, false, false}));
}

TEST_F(InputTest, AutoRepeatIsNotANewPressButReachesTextEditing) {
    host.holdKey(Key::A);
    // The last argument marks the event as a repeat, which leaves getKeyDown false but still lists
    // the event in keyPresses.
    host.feed(PlatformEvent::keyEvent(T::KeyDown, Key::A, 0, true));
    host.step();
    EXPECT_EQ(last(), (KeyProbe::Frame{false, true, false}));
    ASSERT_EQ(Input::of(host.world()).keyPresses().size(), 1u);
    EXPECT_TRUE(Input::of(host.world()).keyPresses()[0].repeat);
}

TEST_F(InputTest, EventsFedDuringAFrameWaitForTheNext) {
    struct Feeder : Component {
        void Update() override {
            // Feeds the key in the middle of the second frame; the probe may not see it before the
            // third.
            if (Time::frameCount() == 2) Input::of(world()).feed(PlatformEvent::keyEvent(T::KeyDown, Key::A));
        }
    };
    host.world().createObject("Feeder")->addComponent<Feeder>();
    host.step(2);
    EXPECT_FALSE(last().down);
    host.step();
    EXPECT_TRUE(last().down);
}

TEST_F(InputTest, BackKeyAndTypedText) {
    host.pressKey(Key::Back);
    EXPECT_EQ(probe->backPresses, 1);
    host.typeText("h\xC3\xA9");  // UTF-8 passes through whole
    host.typeText("y");
    // The probe appends each frame's text, so this is the sum of two frames.
    EXPECT_EQ(probe->typed, "h\xC3\xA9y");
    host.step();
    EXPECT_EQ(Input::getInputString(), "");  // text lasts one frame
}

TEST_F(InputTest, FocusLossReleasesHeldKeys) {
    host.holdKey(Key::A);
    host.feed(PlatformEvent::simple(T::FocusLost));
    host.step();
    // Losing focus makes an up of its own, with no key-up event from the platform.
    EXPECT_EQ(last(), (KeyProbe::Frame{false, false, true}));
    host.releaseKey(Key::A);  // the late key-up of a key already released is no second up
    EXPECT_EQ(last(), (KeyProbe::Frame{false, false, false}));
}

TEST_F(InputTest, PointerIsOneButtonWithScreenPointsYUp) {
    Input& in = Input::of(host.world());
    host.pointerDown({100, 200});
    EXPECT_TRUE(Input::getMouseButtonDown(0));
    EXPECT_TRUE(Input::getMouseButton(0));
    EXPECT_FALSE(Input::getMouseButton(1));
    // The one pointer shows up both as mouse button 0 and as a single touch.
    EXPECT_EQ(Input::getTouchCount(), 1);
    EXPECT_EQ(Input::getMousePosition(), (Vector2{100, 200}));
    host.pointerMove({110, 250});
    EXPECT_FALSE(Input::getMouseButtonDown(0));
    EXPECT_TRUE(Input::getMouseButton(0));
    EXPECT_EQ(Input::getMousePosition(), (Vector2{110, 250}));
    host.pointerUp({110, 250});
    EXPECT_TRUE(Input::getMouseButtonUp(0));
    EXPECT_EQ(Input::getTouchCount(), 0);
    // The samples hold this frame's events only; the earlier down and move are gone.
    ASSERT_EQ(in.pointerSamples().size(), 1u);
    EXPECT_EQ(in.pointerSamples()[0].kind, Input::PointerSample::Kind::Up);

    // The platform's window pixels (y down) flip over the screen height.
    RenderContext rc;
    rc.screen = {400, 600, 96, {}};
    host.world().setService<RenderContext>(&rc);
    host.feed(PlatformEvent::pointer(T::PointerMove, {10, 100}, false));
    host.step();
    // 600 - 100 = 500 in y, and x is unchanged.
    EXPECT_EQ(Input::getMousePosition(), (Vector2{10, 500}));
    // The world holds a pointer to the local rc, which dies before the host does, so it is taken
    // out here.
    host.world().setService<RenderContext>(nullptr);
}

TEST(InputWithoutWorld, StaticsAreQuiet) {
    World* previous = World::current();
    // The static calls look up the current world. With none they answer false, zero or empty text,
    // and the previous world is put back for the tests that follow.
    World::setCurrent(nullptr);
    EXPECT_FALSE(Input::getKeyDown(Key::A));
    EXPECT_EQ(Input::getTouchCount(), 0);
    EXPECT_EQ(Input::getInputString(), "");
    World::setCurrent(previous);
}

}  // namespace
}  // namespace engine
