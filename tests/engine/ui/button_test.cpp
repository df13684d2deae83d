/*
 * Sends simulated pointer events to a button and checks its clicks, its visual state and what it
 * does to the image on the same node. The fixture builds one button and counts clicks through its
 * onClick; each test then presses, moves and releases through the host, or calls press directly.
 * Colour and sprite changes are read back from the image, which must get its own look back
 * afterwards.
 */
#include "engine/ui/button.h"

#include <gtest/gtest.h>

#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "widget_fixture.h"

namespace engine {
namespace {

class ButtonTest : public testing::WidgetTest {
protected:
    void SetUp() override {
        node = ui::button(canvas, "Play", "Play").anchor({0, 0}).pos(300, 300).size(200, 100);
        button = node.get<Button>();
        button->onClick.add([this] { ++clicks; });
        // Runs a frame before the test body, so the new button is laid out before pointers are
        // aimed at it.
        host.step();
    }
    ui::Node node;
    Button* button = nullptr;
    int clicks = 0;
};

TEST_F(ButtonTest, ATapClicksOnceAndATapOnTheLabelCountsToo) {
    EXPECT_TRUE(host.tap(node));
    EXPECT_EQ(clicks, 1);
    host.tap({370, 300});  // over the label, which takes no raycasts
    EXPECT_EQ(clicks, 2);
    host.tap({500, 300});  // beside it
    EXPECT_EQ(clicks, 2);
}

TEST_F(ButtonTest, NotInteractableOrInANonInteractableGroupGivesNoClick) {
    button->setInteractable(false);
    host.tap(node);
    EXPECT_EQ(clicks, 0);
    // A direct press skips the pointer path, so it has to check the interactable flag for itself.
    button->press();
    EXPECT_EQ(clicks, 0);

    button->setInteractable(true);
    // The group is on the canvas, above the button. The button's own flag is true again, so the
    // missing click is due to the group.
    canvas.canvasGroup().get<CanvasGroup>()->setInteractable(false);
    host.tap(node);
    EXPECT_EQ(clicks, 0);
    canvas.get<CanvasGroup>()->setInteractable(true);
    host.tap(node);
    EXPECT_EQ(clicks, 1);

    node->setActive(false);
    EXPECT_FALSE(host.tap(node));
    button->press();
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, ColourTintShowsPressedAndDisabledOnTheGraphicsOwnColour) {
    Image* image = node.image();
    Selectable::ColorBlock colors;
    // With no fade the tint applies at once, so colours can be compared right after an event.
    colors.fadeDuration = 0;
    colors.pressedColor = {0.5f, 0.5f, 0.5f, 1};
    colors.disabledColor = {1, 1, 1, 0.25f};
    colors.highlightedColor = {1, 1, 0.5f, 1};
    button->setColors(colors);
    image->setColor({1, 0, 0, 1});  // the app paints the button red
    host.step();
    EXPECT_EQ(image->color(), (Color{1, 0, 0, 1}));

    host.pointerDown(host.screenPointOf(node));
    EXPECT_EQ(button->currentState(), Selectable::State::Pressed);
    // The tint is multiplied with the graphic's colour: red 1 * 0.5 is 0.5, and green and blue
    // stay 0. The disabled tint works the same way on alpha, 1 * 0.25.
    EXPECT_EQ(image->color(), (Color{0.5f, 0, 0, 1}));
    host.pointerUp(host.screenPointOf(node));
    EXPECT_EQ(image->color(), (Color{1, 0, 0, 1}));  // highlighted: the pointer still hovers
    // The highlight tint lowers only blue, which is 0 in this red, so the colour can't tell
    // highlighted from normal and the state is checked as well.
    EXPECT_EQ(button->currentState(), Selectable::State::Highlighted);
    host.pointerMove({700, 1200});
    EXPECT_EQ(button->currentState(), Selectable::State::Normal);

    button->setInteractable(false);
    EXPECT_EQ(image->color(), (Color{1, 0, 0, 0.25f}));
    button->setInteractable(true);
    node->setActive(false);  // closing the screen puts the graphic's own colour back
    EXPECT_EQ(image->color(), (Color{1, 0, 0, 1}));
}

TEST_F(ButtonTest, ColourFadesOverItsDuration) {
    Image* image = node.image();
    Selectable::ColorBlock colors;
    colors.pressedColor = {0, 0, 0, 1};
    colors.fadeDuration = 0.1f;
    button->setColors(colors);
    host.pointerDown(host.screenPointOf(node));  // the fade starts within this frame
    float mid = image->color().r;
    EXPECT_GT(mid, 0.f);
    EXPECT_LT(mid, 1.f);
    // Goes past the 0.1 s fade, after which the colour must be exactly the pressed one.
    host.advance(0.2f);
    EXPECT_EQ(image->color(), (Color{0, 0, 0, 1}));
}

TEST_F(ButtonTest, SpriteSwapShowsThePressedSprite) {
    Image* image = node.image();
    image->setSprite("demo/button");
    // Kept to prove that release restores this same sprite, not just some sprite.
    const Sprite* normal = image->sprite();
    ASSERT_NE(normal, nullptr);
    button->setTransition(Selectable::Transition::SpriteSwap);
    button->setSpriteState({"", "demo/panel", ""});
    host.pointerDown(host.screenPointOf(node));
    ASSERT_NE(image->sprite(), nullptr);
    EXPECT_NE(image->sprite(), normal);
    host.pointerUp(host.screenPointOf(node));
    EXPECT_EQ(image->sprite(), normal);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, ADragOffTheButtonAndBackStillClicksButReleasingElsewhereDoesNot) {
    Vector2 c = host.screenPointOf(node);
    host.pointerDown(c);
    host.pointerMove({600, 900});
    EXPECT_EQ(button->currentState(), Selectable::State::Normal);  // pressed shows only while over it
    host.pointerUp({600, 900});
    EXPECT_EQ(clicks, 0);
    // Moves 30 pixels in three steps and lets go while still over the button; moving during a
    // press doesn't cancel the click.
    host.drag(c, c + Vector2{30, 0}, 3);
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace engine
