// The notice bubble, the clock label, the number label and the badge, played through scenes on the null backend.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/backend/null/null_render_binding.h"
#include "engine/backend/null/test_host.h"
#include "engine/core/world.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_builder.h"
#include "shell/c_text_number.h"
#include "shell/notification_alert.h"
#include "shell/timer_text.h"
#include "shell/toast.h"

namespace {

// The object must carry an engine::Text, as the result of the lookup is used directly.
std::string textOf(engine::GameObject* go) { return go->getComponent<engine::Text>()->text(); }

// ---- Toast ----

class ToastTest : public ::testing::Test {
protected:
    ToastTest() {
        // The template has to be registered before scene 0 instantiates it by name.
        Toast::Register(host.world());
        host.registerScene(0, "A", [](engine::World& w) { w.instantiate(Toast::kTemplate); });
        host.registerScene(1, "B", [](engine::World& w) { w.createObject("Other"); });
        host.loadScene(0);
    }
    // Looked up on each call because a scene load can destroy the toast.
    Toast* toast() { return Toast::instance.get(); }
    bool shown() { return toast()->getComponent<engine::Animator>()->getBool("show"); }
    // The child is also looked up while it is switched off, so this answers for a hidden bubble as
    // well.
    bool bubbleActive() { return toast()->gameObject()->find("Background")->activeSelf(); }
    std::string message() { return textOf(toast()->gameObject()->find("Background/Message")); }
    // Steps to t seconds after the messages were queued.
    void until(float t) {
        // Advances by the difference, so t must not go backwards. Time spent in host.step or
        // host.loadScene is not counted in elapsed.
        host.advance(t - elapsed);
        elapsed = t;
    }

    engine::TestHost host;
    // Built from host.world(), so it must stay declared after host; it is also destroyed before
    // it.
    engine::NullRenderBinding render{host.world(), {720, 1280, 320, {}}};
    float elapsed = 0;
};

TEST_F(ToastTest, StartsHiddenAndShowsMessagesOneAfterAnotherInOrder) {
    ASSERT_TRUE(toast());
    EXPECT_FALSE(bubbleActive());
    toast()->ShowMessage("first", 2);
    toast()->ShowMessage("second", 2);
    toast()->ShowMessage("third", 2);
    struct Moment {
        float t;
        bool active, show;
        const char* text;
    };
    // Each stays 2 s, then hides for 1 s before the next comes.
    const Moment timeline[] = {{0.1f, true, true, "first"},  {1.9f, true, true, "first"},
                               {2.1f, true, false, "first"}, {2.9f, true, false, "first"},
                               {3.1f, true, true, "second"}, {5.5f, true, false, "second"},
                               {6.1f, true, true, "third"},  {9.1f, false, false, "third"}};
    // With 2 s shown and 1 s hiding, the messages start at 0, 3 and 6 s. While one hides, the
    // bubble stays active with show off; after the last one ends at 9 s the bubble itself goes
    // off, and its label keeps the old text.
    for (const Moment& m : timeline) {
        until(m.t);
        EXPECT_EQ(bubbleActive(), m.active) << "at " << m.t;
        EXPECT_EQ(shown(), m.show) << "at " << m.t;
        EXPECT_EQ(message(), m.text) << "at " << m.t;
    }
    EXPECT_FALSE(toast()->isShowing);
    EXPECT_TRUE(toast()->pendingMessages.empty());
}

TEST_F(ToastTest, AMessageQueuedWhileAnotherHidesWaitsForTheHidingSecond) {
    toast()->ShowMessage("first", 1);
    // The first message shows until 1 s and hides until 2 s. One queued at 1.5 s neither cuts the
    // hiding short nor starts a new wait: it appears at 2 s.
    until(1.5f);
    toast()->ShowMessage("late", 1);
    EXPECT_EQ(message(), "first");
    until(1.95f);
    EXPECT_EQ(message(), "first");
    EXPECT_FALSE(shown());
    until(2.1f);
    EXPECT_EQ(message(), "late");
    EXPECT_TRUE(shown());
}

TEST_F(ToastTest, TheBubbleFitsItsTextOnTheNextFrame) {
    auto* bubble = toast()->backgroundTransform.get();
    const float height = bubble->rect().height;
    toast()->ShowMessage("A rather longer notice", 2);
    // The width follows the text a frame after the message is set, so frames must pass before it
    // is measured.
    host.step(2);
    auto* label = toast()->messageTransform->gameObject()->getComponent<engine::Text>();
    EXPECT_NEAR(bubble->rect().width, label->preferredWidth() + Toast::kPadding, 0.01f);
    EXPECT_EQ(bubble->rect().height, height);
    const float longWidth = bubble->rect().width;
    // Past the 2 s of showing and 1 s of hiding, so the short message is shown at once and does
    // not wait behind the long one.
    until(3.1f);
    toast()->ShowMessage("Short", 1);
    host.step(2);
    EXPECT_LT(bubble->rect().width, longWidth);
}

TEST_F(ToastTest, AKeptToastGoesOnShowingAcrossASceneLoad) {
    // Must come before the load, which would otherwise destroy the toast with its scene.
    host.world().dontDestroyOnLoad(toast()->gameObject());
    toast()->ShowMessage("saved", 2);
    toast()->ShowMessage("next", 1);
    until(0.5f);
    host.loadScene(1);
    // The load itself takes one step, added by hand to keep until() in line with the toast's own
    // timing.
    elapsed += engine::TestHost::kStep;
    ASSERT_TRUE(toast());
    EXPECT_TRUE(bubbleActive());
    EXPECT_EQ(message(), "saved");
    // The second message is due at 2 + 1 = 3 s, just as if no load had happened.
    until(3.2f);
    EXPECT_EQ(message(), "next");
    EXPECT_TRUE(shown());
}

TEST_F(ToastTest, AToastLeftBehindByASceneLoadIsGone) {
    toast()->ShowMessage("bye", 2);
    host.loadScene(1);
    EXPECT_FALSE(Toast::instance);
    // Longer than the 3 s the message would have taken, so a call left over from it would run in
    // this time.
    host.advance(4);  // its timed calls died with it
}

TEST(ToastParts, ABareToastLogsItsMissingLabelOnceAndKeepsGoing) {
    engine::TestHost host;
    engine::Ref<Toast> bare;
    host.registerScene(0, "Bare", [&](engine::World& w) { bare = w.createObject("Bare")->addComponent<Toast>(); });
    host.loadScene(0);
    bare->ShowMessage("one", 0.5f);
    bare->ShowMessage("two", 0.5f);
    // Two messages of 0.5 s, each with a second of hiding, need 3 s; the queue must drain although
    // there is no label to write to.
    host.advance(4);
    EXPECT_EQ(host.logs().count("Toast: no message label"), 1);
    EXPECT_FALSE(bare->isShowing);
    EXPECT_TRUE(bare->pendingMessages.empty());
}

// ---- TimerText ----

TEST(TimerTextFormat, ClockStylesByTheirSwitches) {
    struct Row {
        int seconds;
        bool h, m, s;
        const char* text;
    };
    // 3725 s is 1 h 2 min 5 s. Without hours or without minutes the result is the same "2:05": the
    // hour is dropped, not turned into 62 minutes. Hours wrap after a day, so 90000 s (25 h) reads
    // "01:00:00", and negative values read as zero. Minutes get a leading zero only where the hour
    // is shown.
    const Row rows[] = {{3725, true, true, true, "01:02:05"},  {3725, true, true, false, "01:02"},
                        {3725, false, true, true, "2:05"},     {3725, true, false, true, "2:05"},
                        {90000, true, true, true, "01:00:00"}, {59, false, true, true, "0:59"},
                        {0, false, true, true, "0:00"},        {-7, false, true, true, "0:00"},
                        {86399, true, true, true, "23:59:59"}, {600, false, false, true, "10:00"}};
    for (const Row& r : rows)
        EXPECT_EQ(TimerText::Format(r.seconds, r.h, r.m, r.s), r.text) << r.seconds << " " << r.h << r.m << r.s;
}

class TimerTextTest : public ::testing::Test {
protected:
    TimerTextTest() {
        // The fields are set while the scene is built, so they are in place when loadScene starts
        // the timer.
        host.registerScene(0, "Timer", [this](engine::World& w) {
            auto canvas = engine::ui::canvas(w, "Canvas");
            label = engine::ui::node(canvas, "Clock").text("", 40).go();
            timer = label->addComponent<TimerText>();
            timer->countUp = false;
            timer->timeValue = 3;
            timer->runOnStart = true;
            // Keeps the world time of each completion, so a test can check both how often and when
            // it came.
            timer->onCountDownComplete = [this] { completions.push_back(host.world().time().time); };
        });
        host.loadScene(0);
    }
    std::string shown() { return textOf(label); }

    engine::TestHost host;
    engine::GameObject* label = nullptr;
    TimerText* timer = nullptr;
    std::vector<double> completions;
};

TEST_F(TimerTextTest, ACountdownShowsEachSecondThenZeroForASecondThenCompletesOnce) {
    EXPECT_EQ(shown(), "0:03");
    const char* expected[] = {"0:02", "0:01", "0:00"};
    for (const char* text : expected) {
        host.advance(1);
        EXPECT_EQ(shown(), text);
    }
    // Zero is reached at 3 s but stays on display for a full second, so completion comes at 4 s.
    EXPECT_TRUE(completions.empty());
    host.advance(1);
    ASSERT_EQ(completions.size(), 1u);
    EXPECT_NEAR(completions[0], 4, 0.05);
    EXPECT_FALSE(timer->isRunning);
    host.advance(3);
    EXPECT_EQ(completions.size(), 1u);
    EXPECT_EQ(shown(), "0:00");
}

TEST_F(TimerTextTest, StopThenRunInTheSameSecondKeepsOneTickASecond) {
    host.advance(0.5f);
    timer->Stop();
    timer->Run();
    timer->AddTime(10);  // 13 s left
    // The ticks restart with Run: two fit into 2.6 s, and 13 - 2 = 11. A tick left over from
    // before Stop would take further seconds off.
    host.advance(2.6f);
    EXPECT_EQ(timer->timeValue, 11) << "two ticks in 2.6 s, not four";
}

TEST_F(TimerTextTest, AStoppedTimerAppliesNoFurtherTick) {
    host.advance(0.5f);
    timer->Stop();
    // The tick that was half a second away when Stop came must not arrive later.
    host.advance(3);
    EXPECT_EQ(timer->timeValue, 3);
    EXPECT_EQ(shown(), "0:03");
}

TEST_F(TimerTextTest, SetTimeClampsAtZeroAndANegativeCountdownStillEnds) {
    timer->Stop();
    timer->SetTime(-5);
    EXPECT_EQ(shown(), "0:00");
    EXPECT_EQ(timer->timeValue, 0);
    // SetTime clamps but AddTime does not, so a negative value can be in place when the timer
    // runs. It then ends on the first tick and is put back to zero.
    timer->AddTime(-4);
    EXPECT_EQ(timer->timeValue, -4);
    timer->Run();
    host.advance(1.05f);
    EXPECT_EQ(completions.size(), 1u);
    EXPECT_EQ(timer->timeValue, 0);
}

TEST_F(TimerTextTest, CountingUpNeverCompletes) {
    // The fixture has already started a countdown, so it is stopped before the direction changes.
    timer->Stop();
    timer->countUp = true;
    timer->showHour = true;
    // Two ticks from 3598 reach 3600, which also checks the carry into the hour.
    timer->SetTime(3598);
    timer->Run();
    host.advance(2.05f);
    EXPECT_EQ(shown(), "01:00:00");
    EXPECT_TRUE(completions.empty());
    EXPECT_TRUE(timer->isRunning);
}

// ---- CTextNumber and NotificationAlert ----

class VisibleAlert : public NotificationAlert {
public:
    // The one difference from the base class, whose badge stays hidden in the test below.
    bool IsNotificationAlertVisible() override { return true; }
};

TEST(NumberAndBadge, ANumberLabelShowsItsDefaultFromCreationAndNegativesWithAMinus) {
    engine::TestHost host;
    engine::Ref<CTextNumber> number;
    host.registerScene(0, "Labels", [&](engine::World& w) {
        auto canvas = engine::ui::canvas(w, "Canvas");
        auto node = engine::ui::node(canvas, "Number").text("", 40);
        number = node.add<CTextNumber>();
        // Set after the component is added but before the scene runs, and still the value that is
        // shown first.
        number->defaultValue = 42;
    });
    host.world().loadScene(0);
    host.step();
    EXPECT_EQ(textOf(number->gameObject()), "42");
    number->Number(-17);
    EXPECT_EQ(number->Number(), -17);
    EXPECT_EQ(textOf(number->gameObject()), "-17");
}

TEST(NumberAndBadge, TheBadgeShowsOnlyWhenItsSubclassSaysSoAndHidesOnItsAnimationEnds) {
    engine::TestHost host;
    engine::Ref<NotificationAlert> base, visible, lonely;
    host.registerScene(0, "Badges", [&](engine::World& w) {
        // The tag is a null pointer whose type alone is used: it selects the alert class to add.
        auto make = [&w](const char* name, auto* tag) {
            using T = std::remove_pointer_t<decltype(tag)>;
            engine::GameObject* go = w.createObject(name);
            // The flag starts as true, so its change to false below comes from OnAlertComplete.
            go->addComponent<engine::Animator>(std::make_shared<engine::AnimatorController>(
                engine::AnimatorController("Badge").state("Idle").boolean("show", true)));
            auto* alert = go->addComponent<T>();
            alert->notificationObj = w.createObject("Dot", go);
            return alert;
        };
        base = make("Base", static_cast<NotificationAlert*>(nullptr));
        visible = make("Visible", static_cast<VisibleAlert*>(nullptr));
        // Has neither an animator nor a badge object; the callbacks below must cope with both
        // being absent.
        lonely = w.createObject("Lonely")->addComponent<NotificationAlert>();
    });
    host.loadScene(0);
    EXPECT_FALSE(base->notificationObj->activeSelf());
    EXPECT_TRUE(visible->notificationObj->activeSelf());
    EXPECT_TRUE(host.logs().contains("NotificationAlert on Lonely: no badge object"));
    EXPECT_TRUE(visible->anim->getBool("show"));
    // Hiding takes two calls: this one clears the animator flag, and OnHideNotification then
    // switches the badge object off.
    visible->OnAlertComplete();
    EXPECT_FALSE(visible->anim->getBool("show"));
    visible->OnHideNotification();
    EXPECT_FALSE(visible->notificationObj->activeSelf());
    lonely->OnAlertComplete();  // nothing to act on
    lonely->OnHideNotification();
}

}  // namespace
