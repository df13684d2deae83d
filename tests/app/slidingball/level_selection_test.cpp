// The level list as the player meets it: locks and stars from the stored progress, a tap that opens the play
// scene, the scroll to a late current level, and the way back home.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "ball_game_fixture.h"
#include "engine/render/key.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "slidingball/level_button.h"
#include "slidingball/level_flow.h"
#include "slidingball/select_level_controler.h"

namespace {

using ball_test::BallGameTest;
using RilvoBall::LevelButtonFor;
using RilvoBall::LevelLook;

// Parent of the level buttons. Their names count from 1 while the tests count levels from 0, so
// level 0 is "Level1".
constexpr const char* kContent = "Canvas/Levels/Viewport/Content";

// What one button shows at a given moment. The stars are counted by each star's own active flag,
// so the count can be above zero while the group holding them is hidden.
struct Seen {
    std::string sprite;
    bool interactable, number, starsBack, starGroup;
    int stars;
};

// Reads the list through the scene's objects by their paths, so renaming a button's children
// breaks these tests at run time and not when compiling.
class LevelSelectionTest : public BallGameTest {
protected:
    engine::GameObject* button(int level) {
        return host.find(std::string(kContent) + "/Level" + std::to_string(level + 1));
    }
    Seen seen(int level) {
        engine::GameObject* b = button(level);
        EXPECT_NE(b, nullptr);
        auto active = [&](const char* path) { return b->find(path)->activeSelf(); };
        // The values are matched to the fields by position. Four of them are bools in a row, so
        // reordering the fields without this list would compile and mix them up.
        Seen s{b->getComponent<engine::Image>()->sprite()->key,
               b->getComponent<engine::Button>()->interactable(),
               active("Number"),
               active("StarsBack"),
               active("Stars"),
               int(active("Stars/Star1")) + int(active("Stars/Star2")) + int(active("Stars/Star3"))};
        return s;
    }
};

// An index below the unlocked level is passed, an equal one is current and a higher one is locked.
// Passed levels show the star group even with no stars, as {0, 2, 0} has it, and a stored count of
// 7 is cut to 3.
TEST(LevelButtonRule, LooksAndMarksByTheUnlockedLevel) {
    struct Case {
        int index, unlocked, stars;
        LevelLook look;
        bool interactable, stars3;
        int shown;
    } cases[] = {
        {0, 0, 0, LevelLook::Current, true, false, 0},   {1, 0, 0, LevelLook::Locked, false, false, 0},
        {1, 2, 2, LevelLook::Passed, true, true, 2},     {0, 2, 0, LevelLook::Passed, true, true, 0},
        {239, 240, 3, LevelLook::Passed, true, true, 3}, {5, 5, 3, LevelLook::Current, true, false, 3},
        {2, 1, 7, LevelLook::Locked, false, false, 3},
    };
    for (const Case& c : cases) {
        auto s = LevelButtonFor(c.index, c.unlocked, c.stars);
        SCOPED_TRACE(c.index);
        EXPECT_EQ(s.look, c.look);
        EXPECT_EQ(s.interactable, c.interactable);
        // The number appears exactly on the buttons that can be pressed, so the table needs no
        // column of its own for it.
        EXPECT_EQ(s.showNumber, c.interactable);
        EXPECT_EQ(s.showStarGroup, c.stars3);
        EXPECT_EQ(s.starsShown, c.shown);
    }
}

TEST(LevelScrollRule, CentresTheButtonWithinTheList) {
    // A list 10000 high in a viewport of 1000: a button 5000 down is centred, the first rows stay at the top,
    // the last rows do not scroll past the end.
    EXPECT_FLOAT_EQ(RilvoBall::ScrollYForLevel(-5000, 1000, 10000), 4500);
    // Centring would give 100 - 500 = -400, which is held at 0.
    EXPECT_FLOAT_EQ(RilvoBall::ScrollYForLevel(-100, 1000, 10000), 0);
    // Centring would give 9900 - 500 = 9400, but the list can scroll no further than 10000 - 1000
    // = 9000.
    EXPECT_FLOAT_EQ(RilvoBall::ScrollYForLevel(-9900, 1000, 10000), 9000);
    // The list is shorter than the viewport, so there is nothing to scroll.
    EXPECT_FLOAT_EQ(RilvoBall::ScrollYForLevel(-300, 1000, 600), 0);
    // With all 240 levels unlocked there is no button 240, so the last one, 239, is used.
    EXPECT_EQ(RilvoBall::ScrollIndexForLevel(240, 240), 239);
    EXPECT_EQ(RilvoBall::ScrollIndexForLevel(-3, 240), 0);
}

// Nothing is stored, so level 0 must come out as the current one by default.
TEST_F(LevelSelectionTest, AFreshInstallOffersOnlyTheFirstLevel) {
    open(4);
    ASSERT_EQ(host.find(kContent)->childCount(), 240);
    Seen first = seen(0);
    EXPECT_EQ(first.sprite, "slidingball/level_current");
    EXPECT_TRUE(first.interactable);
    EXPECT_TRUE(first.number);
    EXPECT_TRUE(first.starsBack);
    EXPECT_FALSE(first.starGroup);
    EXPECT_EQ(button(0)->find("Number")->getComponent<engine::Text>()->text(), "1");
    // The nearest locked levels, one from the middle and the last stand in for the rest of the
    // list.
    for (int level : {1, 2, 120, 239}) {
        Seen s = seen(level);
        SCOPED_TRACE(level);
        EXPECT_EQ(s.sprite, "slidingball/level_locked");
        EXPECT_FALSE(s.interactable);
        EXPECT_FALSE(s.number);
        EXPECT_FALSE(s.starsBack);
        EXPECT_FALSE(s.starGroup);
    }
    EXPECT_EQ(analytics.count("screen_view"), 1);
    EXPECT_EQ(*analytics.events().back().parameter("screen_name"), "GamePlayLevelRilvoSelect");
}

// With 3 unlocked, levels 0 to 2 are passed, 3 is current and 4 is the first locked one.
TEST_F(LevelSelectionTest, PassedLevelsShowTheirStoredStars) {
    host.settings().setInt("unlocked_level_Classic_0", 3);
    host.settings().setInt("num_star_Classic_0_0", 3);
    host.settings().setInt("num_star_Classic_0_1", 0);  // a star level finished without stars
    host.settings().setInt("num_star_Classic_0_2", 2);
    open(4);
    Seen a = seen(0), b = seen(1), c = seen(2), d = seen(3);
    EXPECT_EQ(a.sprite, "slidingball/level_passed");
    EXPECT_EQ(a.stars, 3);
    EXPECT_TRUE(b.starGroup);
    EXPECT_TRUE(b.starsBack);
    EXPECT_EQ(b.stars, 0);
    EXPECT_EQ(c.stars, 2);
    EXPECT_EQ(d.sprite, "slidingball/level_current");
    EXPECT_FALSE(d.starGroup);
    EXPECT_EQ(seen(4).sprite, "slidingball/level_locked");
}

TEST_F(LevelSelectionTest, EveryLevelPassedWhenAllAreUnlocked) {
    // 240 is one past the last index, so no button is left to be the current one.
    host.settings().setInt("unlocked_level_Classic_0", 240);
    open(4);
    for (int level : {0, 100, 239}) EXPECT_EQ(seen(level).sprite, "slidingball/level_passed");
}

TEST_F(LevelSelectionTest, ATapOnAnOpenLevelPlaysItAndALockedOneDoesNothing) {
    host.settings().setInt("unlocked_level_Classic_0", 5);
    open(4);
    // Level 7 is above the unlocked 5. The tap still reports a hit, so the proof is that the scene
    // is unchanged after a scene change would have had time to finish.
    ASSERT_TRUE(host.tap(button(7)));
    settle();
    EXPECT_EQ(scene(), 4);
    ASSERT_TRUE(host.tap(button(2)));
    // The chosen level is stored at the tap, while the fade is still running, so the play scene
    // can read it when it opens.
    EXPECT_EQ(host.settings().getInt("currentLevel", -1), 2);
    EXPECT_TRUE(ScreenFader::instance->isChangingScene());
    // The fader covers the screen: a second tap during the fade reaches no button.
    host.tap(button(3));
    settle();
    EXPECT_EQ(scene(), 5);
    EXPECT_EQ(host.settings().getInt("currentLevel", -1), 2);
}

// Level 201 lies far down the list of 240, where neither end of the list limits the scroll and the
// button can be centred.
TEST_F(LevelSelectionTest, ALateCurrentLevelIsScrolledIntoView) {
    host.settings().setInt("unlocked_level_Classic_0", 201);
    open(4);
    host.step(2);
    auto* view = host.find("Canvas/Levels/Viewport")->getComponent<engine::RectTransform>();
    // Corner 0 is at the bottom of the viewport and corner 1 at the top, so their y values bound
    // what is visible.
    auto corners = view->getWorldCorners();
    engine::Vector3 centre = button(201)->transform()->position();
    EXPECT_GT(centre.y, corners[0].y);
    EXPECT_LT(centre.y, corners[1].y);
    // Roughly in the middle.
    EXPECT_NEAR(centre.y, (corners[0].y + corners[1].y) / 2, (corners[1].y - corners[0].y) * 0.2f);
}

// Level 1 is too near the top to be centred, so the offset has to stay at exactly 0.
TEST_F(LevelSelectionTest, TheFirstLevelsStayAtTheTop) {
    host.settings().setInt("unlocked_level_Classic_0", 1);
    open(4);
    host.step(2);
    EXPECT_FLOAT_EQ(host.find(kContent)->getComponent<engine::RectTransform>()->anchoredPosition().y, 0);
}

TEST_F(LevelSelectionTest, BackAndTheBackButtonGoHome) {
    open(4);
    host.pressKey(engine::Key::Back);
    settle();
    EXPECT_EQ(scene(), 0);
    // The key has already led home, so the list is opened again to try the button on its own.
    open(4);
    ASSERT_TRUE(host.tap("Canvas/Header/Back"));
    settle();
    EXPECT_EQ(scene(), 0);
}

}  // namespace
