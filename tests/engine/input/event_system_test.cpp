/*
 * Sends pointer input through a headless host and checks which objects hear which events, and in
 * what order. A test builds squares on the fixture's canvas, steps a frame, then taps, drags or
 * moves the pointer. The recorders on those squares all write to the fixture's one log, which is
 * what makes the order between objects visible. Reading the log with take also empties it, so an
 * expectation covers just the input since the previous one.
 */
#include "engine/input/event_system.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/backend/null/test_host.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/ui/camera.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_builder.h"
#include "pointer_recorder.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testing::ClickOnly;
using testing::PointerLog;
using testing::PointerRecorder;

// Runs of the same entry collapse to one, so a drag's many moves read as one "drag".
std::vector<std::string> collapsed(std::vector<std::string> v) {
    // Only neighbouring repeats go: down, drag, drag, up becomes down, drag, up, and an entry that
    // returns later is kept.
    v.erase(std::unique(v.begin(), v.end()), v.end());
    return v;
}

// The default headless screen (720 x 1280 at 96 dpi) with a main camera showing 100 pixels per world unit
// and a camera canvas on it: one canvas unit per pixel, screen point = canvas point from the bottom-left.
class EventSystemTest : public ::testing::Test {
protected:
    // The host has to be declared first, because members are initialised in order of declaration
    // and the camera and canvas below are built in its world.
    TestHost host;
    Camera* cam = ui::mainCamera(host.world(), Color::black());
    ui::Node canvas = ui::canvas(host.world(), "Canvas", cam);
    PointerLog log;

    // A square at a point from the canvas's bottom-left corner.
    ui::Node square(GameObject* parent, const char* name, Vector2 at, float size = 100) {
        // With anchor and pivot both at the corner, pos is the square's bottom-left: size 100 at
        // {100, 100} covers 100 to 200 on both axes. Inside another square the point counts from
        // that parent's corner.
        return ui::node(parent, name).anchor({0, 0}).pivot({0, 0}).pos(at.x, at.y).size(size, size).fill(Color::white());
    }
    // Hover logging is off unless asked for, which keeps enter and exit entries out of the tests
    // about presses.
    PointerRecorder* recorder(GameObject* go, bool hover = false) {
        return go->addComponent<PointerRecorder>(&log, hover);
    }
    EventSystem& events() { return EventSystem::of(host.world()); }
};

TEST_F(EventSystemTest, TapGoesToTheTopmostHitAndBubblesToTheNearestHandler) {
    auto back = square(canvas, "Back", {100, 100}, 300);
    recorder(back);
    // Back covers 100 to 400 and Panel 200 to 500, so {220, 220} is inside both and also inside
    // the icon at 200 to 250. Panel was created later and wins.
    auto panel = square(canvas, "Panel", {200, 200}, 300);
    recorder(panel);
    square(panel, "Icon", {0, 0}, 50);  // no handler: its parent takes the events
    host.step();

    host.tap({220, 220});  // the icon, above the panel, above the back
    EXPECT_THAT(log.take(), ElementsAre("Panel:down", "Panel:up", "Panel:click"));
    host.tap({150, 150});  // only the back
    EXPECT_THAT(log.take(), ElementsAre("Back:down", "Back:up", "Back:click"));
    host.tap({50, 50});  // nothing
    EXPECT_THAT(log.take(), IsEmpty());
}

TEST_F(EventSystemTest, AClickHandlerAloneTakesThePressAndSeveralComponentsOnOneObjectAllHearIt) {
    auto button = square(canvas, "Button", {100, 100});
    button.add<ClickOnly>(&log);
    button.add<ClickOnly>(&log);
    square(button, "Label", {10, 10}, 20);
    host.step();
    // The point lies on the label, which covers 110 to 130 and has no handler, so the click climbs
    // to the button and both of its components log it.
    host.tap({115, 115});
    EXPECT_THAT(log.take(), ElementsAre("Button:click", "Button:click"));
}

TEST_F(EventSystemTest, InvisibleImagesBlockAndNonBlockingGroupsLetThrough) {
    recorder(square(canvas, "Target", {100, 100}, 200));
    // The shield covers 100 to 200 of the target's 100 to 300, which leaves {250, 250} uncovered.
    auto shield = square(canvas, "Shield", {100, 100}, 100).color(Color::clear());  // alpha 0 still hits
    host.step();
    host.tap({150, 150});
    EXPECT_THAT(log.take(), IsEmpty());
    host.tap({250, 250});  // beside the shield
    EXPECT_THAT(log.take(), ElementsAre("Target:down", "Target:up", "Target:click"));

    shield.canvasGroup().get<CanvasGroup>()->setBlocksRaycasts(false);
    host.tap({150, 150});
    EXPECT_THAT(log.take(), ElementsAre("Target:down", "Target:up", "Target:click"));

    // The group is set to block again so that the next tap depends on the image's own flag alone.
    shield.raycastTarget(true).get<CanvasGroup>()->setBlocksRaycasts(true);
    shield.image()->setRaycastTarget(false);  // a graphic that is no raycast target does not block
    host.tap({150, 150});
    EXPECT_THAT(log.take(), ElementsAre("Target:down", "Target:up", "Target:click"));
}

TEST_F(EventSystemTest, ShortMovesStillClickAndADragPastTheThresholdDoesNot) {
    recorder(square(canvas, "Item", {100, 100}, 300));
    host.step();
    float threshold = events().dragThreshold();
    EXPECT_NEAR(threshold, 96 * 0.05f, 1e-4f);

    // The threshold is 96 * 0.05 = 4.8 pixels; this move of 3.84 stays under it and remains a
    // click.
    host.drag({200, 200}, {200 + threshold * 0.8f, 200}, 4);
    EXPECT_THAT(log.take(), ElementsAre("Item:down", "Item:up", "Item:click"));

    // 7.2 pixels is past the threshold, so the click is lost. The pointer is still over the item
    // at release, which makes it the target of its own drop.
    host.drag({200, 200}, {200 + threshold * 1.5f, 200}, 4);
    EXPECT_THAT(collapsed(log.take()),
                ElementsAre("Item:down", "Item:beginDrag", "Item:drag", "Item:up", "Item:drop", "Item:endDrag"));

    // A phone's dpi makes the threshold longer: the same move is a tap there.
    events().setDragThreshold(threshold * 4);
    // The threshold is now 19.2 pixels, and the 7.2 that dragged before count as a tap.
    host.drag({200, 200}, {200 + threshold * 1.5f, 200}, 4);
    EXPECT_THAT(log.take(), ElementsAre("Item:down", "Item:up", "Item:click"));
}

TEST_F(EventSystemTest, DragAndUpGoToThePressedObjectWhereverThePointerIs) {
    auto* a = recorder(square(canvas, "A", {100, 100}));
    recorder(square(canvas, "B", {400, 400}));
    host.step();
    host.pointerDown({150, 150});
    host.pointerMove({300, 300});  // over nothing
    host.pointerMove({450, 450});  // over B
    EXPECT_EQ(a->last.position, (Vector2{450, 450}));
    EXPECT_EQ(a->last.pressPosition, (Vector2{150, 150}));
    // The delta is measured from the previous move, 450 - 300 = 150, and not from the press, which
    // would give 300.
    EXPECT_EQ(a->last.delta, (Vector2{150, 150}));
    EXPECT_EQ(a->last.pointerDrag.get(), a->gameObject());
    host.pointerUp({450, 450});
    // B hears the drop and nothing else, and the drop comes between A's up and A's endDrag.
    EXPECT_THAT(collapsed(log.take()),
                ElementsAre("A:down", "A:beginDrag", "A:drag", "A:up", "B:drop", "A:endDrag"));
}

TEST_F(EventSystemTest, ReleaseOverAnotherObjectIsNoClick) {
    auto a = square(canvas, "A", {100, 100});
    a.add<ClickOnly>(&log);
    square(canvas, "B", {400, 400}).add<ClickOnly>(&log);
    host.step();
    host.pointerDown({150, 150});
    host.pointerUp({450, 450});  // no drag handler on A, so no drag either
    EXPECT_THAT(log.take(), IsEmpty());
    // The pointer goes 300 pixels out and back, far past the drag threshold. The click survives
    // because nothing here takes drags, and only the object under the release counts.
    host.pointerDown({150, 150});
    host.pointerMove({450, 450});
    host.pointerUp({150, 150});  // back over A: still its click
    EXPECT_THAT(log.take(), ElementsAre("A:click"));
}

TEST_F(EventSystemTest, EnterAndExitFollowThePointerThroughTheHierarchy) {
    auto outer = square(canvas, "Outer", {100, 100}, 300);
    recorder(outer, true);
    // The position is relative to Outer, so on the canvas Inner covers 200 to 300.
    auto inner = square(outer, "Inner", {100, 100}, 100);
    recorder(inner, true);
    recorder(square(canvas, "Other", {500, 500}), true);
    host.step();
    host.pointerMove({150, 150});
    EXPECT_THAT(log.take(), ElementsAre("Outer:enter"));
    host.pointerMove({250, 250});
    // Going into a child does not leave its parent: Outer logs no exit here and no second enter on
    // the way back.
    EXPECT_THAT(log.take(), ElementsAre("Inner:enter"));
    host.pointerMove({150, 150});
    EXPECT_THAT(log.take(), ElementsAre("Inner:exit"));
    host.pointerMove({550, 550});
    EXPECT_THAT(log.take(), ElementsAre("Outer:exit", "Other:enter"));
    EXPECT_TRUE(events().isPointerOverGameObject());
    host.pointerMove({10, 10});
    EXPECT_THAT(log.take(), ElementsAre("Other:exit"));
    EXPECT_FALSE(events().isPointerOverGameObject());
}

TEST_F(EventSystemTest, SwitchingOffCancelsThePressAndDeliversNothingUntilANewPress) {
    auto* item = recorder(square(canvas, "Item", {100, 100}, 300));
    host.step();
    host.pointerDown({150, 150});
    host.pointerMove({200, 200});
    EXPECT_THAT(collapsed(log.take()), ElementsAre("Item:down", "Item:beginDrag", "Item:drag"));

    events().setEnabled(false);
    // The cancelled events are delivered inside setEnabled itself, with no step in between.
    EXPECT_THAT(log.take(), ElementsAre("Item:up(cancelled)", "Item:endDrag(cancelled)"));
    EXPECT_FALSE(item->last.eligibleForClick);
    host.pointerMove({250, 250});
    host.pointerUp({150, 150});
    host.tap({150, 150});
    EXPECT_THAT(log.take(), IsEmpty());

    // Back on while the finger is still down from before: that press stays forgotten.
    host.pointerDown({150, 150});
    events().setEnabled(true);
    // The press made while events were off is not taken up again, so neither this move nor the
    // release reaches the item.
    host.pointerMove({250, 250});
    host.pointerUp({250, 250});
    EXPECT_THAT(log.take(), IsEmpty());
    host.tap({150, 150});
    EXPECT_THAT(log.take(), ElementsAre("Item:down", "Item:up", "Item:click"));
}

TEST_F(EventSystemTest, SwitchingOffFromInsideAHandlerEndsThatPressAfterIt) {
    auto* item = recorder(square(canvas, "Item", {100, 100}, 300));
    // The recorder logs an event before it calls this hook, so "down" is already in the log when
    // the switch cancels the press. No drag had begun, hence no endDrag.
    item->onEvent = [&](const char* event, PointerEventData&) {
        if (std::string(event) == "down") events().setEnabled(false);  // a touch gate closing on the press
    };
    host.step();
    host.tap({150, 150});
    EXPECT_THAT(log.take(), ElementsAre("Item:down", "Item:up(cancelled)"));
}

TEST_F(EventSystemTest, WorldPositionsComeThroughTheCameraOfWhatWasPressed) {
    // Moving the camera off the origin makes the check meaningful, as a world position worked out
    // without the camera's place would be wrong.
    cam->transform()->setPosition({3, 2, -10});
    auto dragged = square(canvas, "Piece", {100, 100}).pivot({0.5f, 0.5f});  // moved by its centre
    auto* r = recorder(dragged);
    // Drag the piece by its centre, as a game moves a block under the finger.
    r->onEvent = [&](const char* event, PointerEventData& e) {
        if (std::string(event) == "drag") {
            Vector3 p = dragged->transform()->position();
            dragged->transform()->setPosition({e.worldPosition.x, e.worldPosition.y, p.z});
        }
    };
    host.step();
    Vector2 start = host.screenPointOf(dragged);
    host.pointerDown(start);
    Vector3 expected = cam->screenToWorldPoint({start.x, start.y, 0});
    EXPECT_NEAR(r->last.pressWorldPosition.x, expected.x, 1e-3f);
    EXPECT_NEAR(r->last.pressWorldPosition.y, expected.y, 1e-3f);
    host.pointerMove({400, 700});
    // Each drag event puts the piece's centre on the pointer, so after the last move the piece
    // must project back to {420, 720}.
    host.pointerMove({420, 720});
    Vector2 now = host.screenPointOf(dragged);
    EXPECT_NEAR(now.x, 420, 0.05f);
    EXPECT_NEAR(now.y, 720, 0.05f);
    host.pointerUp({420, 720});
}

TEST_F(EventSystemTest, CollidersInTheWorldTakeTapsThatNoUiTakes) {
    GameObject* tile = host.world().createObject("Tile");
    tile->transform()->setPosition({1, 1, 0});
    tile->addComponent<BoxCollider2D>();
    recorder(tile);
    host.step();
    Vector2 at = host.screenPointOf(tile);
    // The camera looks at the origin from the middle of the 720 x 1280 screen, and one world unit
    // is 100 pixels: 360 + 100 and 640 + 100.
    EXPECT_NEAR(at.x, 360 + 100, 1e-3f);
    EXPECT_NEAR(at.y, 640 + 100, 1e-3f);
    host.tap(tile);
    EXPECT_THAT(log.take(), ElementsAre("Tile:down", "Tile:up", "Tile:click"));
    // The panel covers 400 to 600 by 680 to 880 and so the tile's point {460, 740}. It has no
    // handler, yet the tap does not fall through to the collider.
    square(canvas, "Panel", {400, 680}, 200);  // UI over the tile wins
    host.tap(tile);
    EXPECT_THAT(log.take(), IsEmpty());
}

// Has no pointer handler at all, which shows that a press can select an object that takes neither
// down nor click.
class Focusable : public Component, public ISelectHandler, public IDeselectHandler {
public:
    explicit Focusable(PointerLog* log) : log_(log) {}
    void OnSelect() override { log_->add(name() + ":select"); }
    void OnDeselect() override { log_->add(name() + ":deselect"); }

private:
    PointerLog* log_;
};

TEST_F(EventSystemTest, APressSelectsWhatCanBeSelectedAndAPressElsewhereDeselects) {
    auto field = square(canvas, "Field", {100, 100});
    field.add<Focusable>(&log);
    square(field, "Text", {0, 0}, 50);
    host.step();
    // This hits Text, which cannot be selected, so the selection goes to its parent Field.
    host.tap({110, 110});
    EXPECT_THAT(log.take(), ElementsAre("Field:select"));
    EXPECT_EQ(events().currentSelectedGameObject(), field.go());
    host.tap({120, 120});  // again: stays selected, no second select
    EXPECT_THAT(log.take(), IsEmpty());
    host.tap({600, 600});
    EXPECT_THAT(log.take(), ElementsAre("Field:deselect"));
    EXPECT_EQ(events().currentSelectedGameObject(), nullptr);
}

TEST_F(EventSystemTest, QuickSecondTapCountsAsADoubleTap) {
    auto* r = recorder(square(canvas, "Item", {100, 100}));
    host.step();
    host.tap({150, 150});
    EXPECT_EQ(r->last.clickCount, 1);
    host.tap({150, 150});
    EXPECT_EQ(r->last.clickCount, 2);
    // The wait ends the run of quick taps, and the count starts again at 1.
    host.advance(1);
    host.tap({150, 150});
    EXPECT_EQ(r->last.clickCount, 1);
}

TEST_F(EventSystemTest, DestroyingThePressedObjectMidPressIsHarmless) {
    auto* r = recorder(square(canvas, "Item", {100, 100}));
    host.step();
    host.pointerDown({150, 150});
    host.world().destroy(r->gameObject());
    host.pointerMove({300, 300});
    host.pointerUp({300, 300});
    // The recorder must not be read after the destroy, so the test looks only at the log and the
    // event system. No up or cancelled event goes to the destroyed object, and the press is
    // dropped.
    EXPECT_THAT(log.take(), ElementsAre("Item:down"));
    EXPECT_FALSE(events().isPressed());
}

}  // namespace
}  // namespace engine
