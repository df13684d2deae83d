/*
 * Opens, drives and closes a dropdown with simulated taps and key presses, and checks its value,
 * caption and change events. The fixture builds one with three options and gathers each raised
 * value in a vector, so a test can tell a silent change from a notified one. Rows are looked up
 * after a tap has opened the list.
 */
#include "engine/ui/dropdown.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "widget_fixture.h"

namespace engine {
namespace {

class DropdownTest : public testing::WidgetTest {
protected:
    void SetUp() override {
        node = ui::dropdown(canvas, "Mode", {"Classic", "Timed", "Zen"});
        at(node, {360, 800});
        dropdown = node.get<Dropdown>();
        // Subscribed once the options are in place, so filling them in leaves nothing in values.
        dropdown->onValueChanged.add([this](int v) { values.push_back(v); });
        host.step();
    }
    std::string caption() const { return dropdown->captionText()->text(); }

    ui::Node node;
    Dropdown* dropdown = nullptr;
    std::vector<int> values;
};

TEST_F(DropdownTest, TapOpensTheListAndChoosingAnOptionSetsTheValueAndCloses) {
    EXPECT_EQ(dropdown->value(), 0);
    EXPECT_EQ(caption(), "Classic");
    host.tap(node);
    ASSERT_TRUE(dropdown->isExpanded());
    GameObject* zen = dropdown->listItem(2);
    ASSERT_NE(zen, nullptr);
    // Below the dropdown, on a canvas above the others.
    EXPECT_LT(host.screenPointOf(zen).y, 800 - 45);
    // Root canvases are compared, as the row's nearest canvas might be a nested one.
    EXPECT_GT(zen->getComponentInParent<Canvas>()->rootCanvas()->sortingOrder(), canvas.get<Canvas>()->sortingOrder());

    // As wide as the dropdown, rows one under the other.
    auto box = node.rect()->getWorldCorners();
    auto row = zen->getComponent<RectTransform>()->getWorldCorners();
    // Corners 0 and 2 are opposite ones, so their x values are the left and right edges.
    EXPECT_NEAR(row[0].x, box[0].x, 1e-3f);
    EXPECT_NEAR(row[2].x, box[2].x, 1e-3f);
    // Screen y grows upwards, so row 0 has the larger y, and row 2 lies two item heights below it.
    EXPECT_NEAR(host.screenPointOf(dropdown->listItem(0)).y - host.screenPointOf(zen).y,
                2 * dropdown->listStyle().itemHeight, 1e-2f);

    host.tap(zen);
    EXPECT_FALSE(dropdown->isExpanded());
    EXPECT_EQ(dropdown->value(), 2);
    EXPECT_EQ(caption(), "Zen");
    EXPECT_EQ(values, std::vector<int>{2});
    // isExpanded() is false right after the tap, but the list object is looked for only after one
    // more frame.
    host.step();  // the list is gone
    EXPECT_EQ(host.find("Mode List"), nullptr);
}

TEST_F(DropdownTest, TappingOutsideClosesWithoutAChangeAndTheListBlocksWhatIsBelow) {
    int behind = 0;
    ui::Node other = ui::button(canvas, "Other", "Other");
    at(other, {360, 200});
    other.get<Button>()->onClick.add([&] { ++behind; });
    host.step();
    host.tap(node);
    host.tap(other);  // the blocker takes it
    EXPECT_EQ(behind, 0);
    EXPECT_FALSE(dropdown->isExpanded());
    EXPECT_TRUE(values.empty());
    // The first outside tap was spent on closing the list; this second one finds no blocker and
    // reaches the button.
    host.tap(other);
    EXPECT_EQ(behind, 1);
}

TEST_F(DropdownTest, ChoosingTheSameOptionRaisesNothing) {
    host.tap(node);
    // Option 0 is already the value, so choosing it is no change.
    host.tap(dropdown->listItem(0));
    EXPECT_EQ(dropdown->value(), 0);
    EXPECT_TRUE(values.empty());
}

TEST_F(DropdownTest, ValueFromCodeIsClampedAndNotifies) {
    // With three options 7 is clamped to 2, and listeners get the clamped value, not the 7.
    dropdown->setValue(7);
    EXPECT_EQ(dropdown->value(), 2);
    dropdown->setValueWithoutNotify(1);
    EXPECT_EQ(caption(), "Timed");
    EXPECT_EQ(values, std::vector<int>{2});
    dropdown->clearOptions();
    // With no options left there is no valid index, which -1 stands for.
    EXPECT_EQ(dropdown->value(), -1);
    EXPECT_EQ(caption(), "");
    host.tap(node);  // nothing to choose from
    EXPECT_FALSE(dropdown->isExpanded());
}

TEST_F(DropdownTest, NearTheBottomTheListOpensUpwardsAndLongListsScroll) {
    std::vector<std::string> many;
    for (int i = 0; i < 20; ++i) many.push_back("Level " + std::to_string(i + 1));
    dropdown->clearOptions();
    dropdown->addOptions(many);
    node.rect()->setAnchoredPosition({360, 120});
    host.step();
    host.tap(node);
    ASSERT_TRUE(dropdown->isExpanded());
    // Even the first row, the top one, is above the dropdown's own position at y 120, where there
    // is little room below.
    EXPECT_GT(host.screenPointOf(dropdown->listItem(0)).y, 120);
    EXPECT_NE(dropdown->listItem(0)->getComponentInParent<ScrollRect>(), nullptr);
    dropdown->gameObject()->setActive(false);  // closes with it
    EXPECT_FALSE(dropdown->isExpanded());
}

TEST_F(DropdownTest, NotInteractableDoesNotOpen) {
    dropdown->setInteractable(false);
    host.tap(node);
    EXPECT_FALSE(dropdown->isExpanded());
}

TEST_F(DropdownTest, WhileOpenTheArrowKeysChooseAndEnterCloses) {
    host.tap(node);
    ASSERT_TRUE(dropdown->isExpanded());
    host.pressKey(Key::Down);
    host.pressKey(Key::Down);
    host.pressKey(Key::Down);  // stays on the last
    EXPECT_EQ(dropdown->value(), 2);
    EXPECT_TRUE(dropdown->isExpanded());
    host.pressKey(Key::Up);
    EXPECT_EQ(caption(), "Timed");
    // Down goes from 0 to 1 and 2, the third Down raises nothing at the end of the list, and Up
    // returns to 1.
    EXPECT_EQ(values, (std::vector<int>{1, 2, 1}));
    host.pressKey(Key::Enter);
    EXPECT_FALSE(dropdown->isExpanded());
    host.pressKey(Key::Down);  // closed: keys do nothing
    EXPECT_EQ(dropdown->value(), 1);
}

}  // namespace
}  // namespace engine
