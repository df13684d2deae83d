/*
 * Checks toggles alone and in a group through simulated taps and direct calls, and records the
 * change events as strings such as "Easy:on" in one shared list. Because that list keeps the order
 * across toggles, the tests can verify which toggle reports first as well as the final states. A
 * group is stepped once after its toggles are made, since it settles its starting state in that
 * frame.
 */
#include "engine/ui/toggle.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/toggle_group.h"
#include "widget_fixture.h"

namespace engine {
namespace {

class ToggleTest : public testing::WidgetTest {
protected:
    Toggle* make(const char* name, bool on, Vector2 p, ToggleGroup* group = nullptr) {
        ui::Node n = ui::toggle(canvas, name, on, name, group);
        at(n, p);
        auto* t = n.get<Toggle>();
        // The listener is added after the toggle has its starting value, so only later changes are
        // recorded. It stores the name pointer, not a copy, so pass a string that outlives the
        // toggle, such as a literal.
        t->onValueChanged.add([this, name](bool v) { changes.push_back(std::string(name) + (v ? ":on" : ":off")); });
        return t;
    }
    // Hands over the events and leaves the list empty, so each check sees only what happened since
    // the previous one.
    std::vector<std::string> take() { return std::exchange(changes, {}); }
    std::vector<std::string> changes;
};

TEST_F(ToggleTest, ATapFlipsItAndTheCheckmarkFollows) {
    Toggle* t = make("Sound", true, {300, 300});
    host.step();
    Graphic* check = t->graphic();
    ASSERT_NE(check, nullptr);
    EXPECT_TRUE(check->enabled());
    host.tap(t->gameObject());
    EXPECT_FALSE(t->isOn());
    EXPECT_FALSE(check->enabled());
    host.tap(t->gameObject());
    EXPECT_TRUE(t->isOn());
    EXPECT_EQ(take(), (std::vector<std::string>{"Sound:off", "Sound:on"}));

    t->setIsOn(true);  // no change, no event
    // Changes the state and the checkmark but sends no event.
    t->setIsOnWithoutNotify(false);
    EXPECT_TRUE(take().empty());
    EXPECT_FALSE(check->enabled());
    t->setInteractable(false);
    // The toggle is off here, so a tap that got through would show as on.
    host.tap(t->gameObject());
    EXPECT_FALSE(t->isOn());
}

TEST_F(ToggleTest, AGroupKeepsExactlyOneOn) {
    auto* group = canvas.add<ToggleGroup>();
    Toggle* easy = make("Easy", false, {200, 300}, group);
    Toggle* normal = make("Normal", false, {200, 500}, group);
    Toggle* hard = make("Hard", false, {200, 700}, group);
    host.step();  // the group starts with none on: the first goes on
    EXPECT_TRUE(easy->isOn());
    EXPECT_EQ(take(), (std::vector<std::string>{"Easy:on"}));

    host.tap(hard->gameObject());
    EXPECT_FALSE(easy->isOn());
    EXPECT_FALSE(normal->isOn());
    EXPECT_TRUE(hard->isOn());
    // The toggle that loses its place reports before the one that takes it.
    EXPECT_EQ(take(), (std::vector<std::string>{"Easy:off", "Hard:on"}));

    host.tap(hard->gameObject());  // the last one on stays on
    EXPECT_TRUE(hard->isOn());
    // Calls from code are held to the same rule as taps: the last one on cannot be turned off, and
    // no event is sent.
    hard->setIsOn(false);
    EXPECT_TRUE(hard->isOn());
    EXPECT_TRUE(take().empty());

    normal->setIsOn(true);  // from code, the same rule
    EXPECT_EQ(group->activeToggles(), std::vector<Toggle*>{normal});
    EXPECT_EQ(take(), (std::vector<std::string>{"Hard:off", "Normal:on"}));

    // Clearing the whole group is exempt from that rule. The check follows directly, with no frame
    // in between.
    group->setAllTogglesOff();
    EXPECT_FALSE(group->anyTogglesOn());
}

TEST_F(ToggleTest, AllowSwitchOffLetsTheLastOneGoOff) {
    auto* group = canvas.add<ToggleGroup>();
    // Set before the first step, because otherwise the group would switch its first toggle on in
    // that frame.
    group->setAllowSwitchOff(true);
    Toggle* a = make("A", false, {200, 300}, group);
    Toggle* b = make("B", false, {200, 500}, group);
    host.step();
    EXPECT_FALSE(group->anyTogglesOn());  // none on is fine here
    host.tap(a->gameObject());
    // Switching this one on still turns the other off, so at most one is on even when none is
    // allowed.
    host.tap(b->gameObject());
    host.tap(b->gameObject());
    EXPECT_FALSE(a->isOn());
    EXPECT_FALSE(b->isOn());
    EXPECT_EQ(take(), (std::vector<std::string>{"A:on", "A:off", "B:on", "B:off"}));
}

TEST_F(ToggleTest, LeavingTheGroupOrGoingInactiveFreesTheOthers) {
    auto* group = canvas.add<ToggleGroup>();
    Toggle* a = make("A", true, {200, 300}, group);
    Toggle* b = make("B", false, {200, 500}, group);
    host.step();
    a->gameObject()->setActive(false);
    b->setIsOn(true);
    EXPECT_TRUE(a->isOn());  // not in the group while inactive
    // It leaves the group before becoming active again; otherwise two toggles that are on would
    // meet in one group.
    a->setGroup(nullptr);
    a->gameObject()->setActive(true);
    EXPECT_TRUE(a->isOn());
    EXPECT_TRUE(b->isOn());
    EXPECT_EQ(group->toggles(), std::vector<Toggle*>{b});
}

}  // namespace
}  // namespace engine
