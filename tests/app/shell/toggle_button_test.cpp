#include "shell/toggle_button.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/backend/null/test_host.h"
#include "engine/ui/camera.h"
#include "engine/ui/ui_builder.h"
#include "shell/button_kit.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

struct Report {
    bool on;
    float knobX;  // where the knob was when the state was reported
};

class RecordingSwitch : public ToggleButton {
public:
    std::vector<Report>* reports = nullptr;
    void OnToggleStatusChanged(bool on) override {
        reports->push_back({on, btnToggleGraphics->transform()->localPosition().x});
    }
};

// The default headless screen (720 x 1280) shows the canvas at one unit per pixel; the switch sits at its
// centre, so screen x 360 is the middle of the track and the knob rests at 360 + travel.
class ToggleButtonTest : public ::testing::Test {
protected:
    static constexpr float kTravel = ButtonKit::kSwitchTravel;
    static constexpr float kMiddle = 360, kY = 640;

    ToggleButtonTest() {
        auto canvas = engine::ui::canvas(host.world(), "Canvas", engine::ui::mainCamera(host.world(), engine::Color::black()));
        auto node = ButtonKit::slidingSwitch<RecordingSwitch>(canvas, "Switch");
        node.get<RecordingSwitch>()->reports = &reports;
        host.step();
    }
    float knobX() { return host.find("Canvas/Switch/Knob")->transform()->localPosition().x; }
    void settle() { host.advance(ToggleButton::kSnapTime + 0.1f); }

    engine::TestHost host;
    std::vector<Report> reports;
};

TEST_F(ToggleButtonTest, ATapSendsTheKnobToTheOtherEndAndReportsAsTheMoveStarts) {
    EXPECT_FLOAT_EQ(host.find("Canvas/Switch")->getComponent<RecordingSwitch>()->btnToggleGraphicsPosition.x, kTravel);
    host.tap({kMiddle + kTravel, kY});
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_FALSE(reports[0].on);
    EXPECT_GT(reports[0].knobX, 0.f);  // still on the on side when reported
    settle();
    EXPECT_FLOAT_EQ(knobX(), -kTravel);

    host.tap({kMiddle - kTravel, kY});  // the knob itself, or the track: the whole switch takes it
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_TRUE(reports[1].on);
    settle();
    EXPECT_FLOAT_EQ(knobX(), kTravel);
}

TEST_F(ToggleButtonTest, TheKnobFollowsADragAndStopsAtTheEnds) {
    host.pointerDown({kMiddle + kTravel, kY});
    host.pointerMove({kMiddle + 10, kY});
    EXPECT_NEAR(knobX(), 10.f, 0.01f);
    host.pointerMove({kMiddle - 200, kY});
    EXPECT_FLOAT_EQ(knobX(), -kTravel);
    host.pointerMove({kMiddle + 90, kY + 40});  // off the track: only x counts
    EXPECT_FLOAT_EQ(knobX(), kTravel);
    EXPECT_FLOAT_EQ(host.find("Canvas/Switch/Knob")->transform()->localPosition().y, 0.f);
    EXPECT_THAT(reports, IsEmpty());  // nothing until the release
    host.pointerMove({kMiddle - 200, kY});
    host.pointerUp({kMiddle - 200, kY});
    ASSERT_EQ(reports.size(), 1u);  // a drag, not also a click
    EXPECT_FALSE(reports[0].on);
    settle();
    EXPECT_FLOAT_EQ(knobX(), -kTravel);
}

TEST_F(ToggleButtonTest, AReleaseSnapsToTheNearerEndAndTheCentreCountsAsOn) {
    struct Case {
        float releaseAt;  // from the middle of the track
        bool on;
    };
    const Case cases[] = {{0, true}, {-5, false}, {5, true}, {-kTravel + 2, false}, {kTravel - 2, true}};
    for (const Case& c : cases) {
        reports.clear();
        // Start from the far end of the result, so that every case moves the state or the knob.
        host.drag({kMiddle + knobX(), kY}, {kMiddle + c.releaseAt, kY});
        ASSERT_EQ(reports.size(), 1u) << c.releaseAt;
        EXPECT_EQ(reports[0].on, c.on) << c.releaseAt;
        EXPECT_NEAR(reports[0].knobX, c.releaseAt, 0.01f) << c.releaseAt;
        settle();
        EXPECT_FLOAT_EQ(knobX(), c.on ? kTravel : -kTravel) << c.releaseAt;
    }
}

TEST_F(ToggleButtonTest, ATapDuringTheSnapGoesByWhereTheKnobIsThen) {
    host.tap({kMiddle + kTravel, kY});  // on -> off, the knob on its way
    host.step();
    float x = knobX();
    ASSERT_GT(x, -kTravel);
    ASSERT_LT(x, kTravel);
    host.tap({kMiddle, kY});
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[1].on, reports[1].knobX < 0);
    settle();
    EXPECT_FLOAT_EQ(knobX(), reports[1].on ? kTravel : -kTravel);
}

TEST_F(ToggleButtonTest, AGrabDuringTheSnapHoldsTheKnob) {
    host.tap({kMiddle + kTravel, kY});
    host.step();
    host.pointerDown({kMiddle, kY});
    host.pointerMove({kMiddle + 20, kY});
    host.advance(0.3f);  // the snap would have carried it to the off end by now
    EXPECT_NEAR(knobX(), 20.f, 0.01f);
    host.pointerUp({kMiddle + 20, kY});
    EXPECT_TRUE(reports.back().on);
}

}  // namespace
