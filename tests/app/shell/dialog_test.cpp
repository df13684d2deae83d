/*
 * Checks the dialog controller, its dialogs and the overlay in a headless scene. The fixture
 * registers templates, fills the controller's slots by dialog type and records the opened and
 * closed notices in one list. Tests then show dialogs with different options, advance time past
 * the animations and compare the stack, the current dialog, the overlay and the notices. Refs show
 * when a dialog has really been destroyed. The last tests do without the fixture: one has no
 * controller at all, the other drives a tab dialog.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/audio/audio_service.h"
#include "engine/audio/recording_audio_device.h"
#include "engine/backend/null/test_host.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/render/key.h"
#include "engine/storage/assets.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_builder.h"
#include "services/scene_audio.h"
#include "services/sound_bank.h"
#include "shell/back_key.h"
#include "shell/dialog.h"
#include "shell/dialog_animation.h"
#include "shell/dialog_controller.h"
#include "shell/dialog_overlay.h"
#include "shell/dialog_templates.h"
#include "shell/ok_dialog.h"
#include "shell/prefs_cipher.h"
#include "shell/quit_game_dialog.h"
#include "shell/tab_dialog.h"
#include "shell/yes_no_dialog.h"

using ::testing::ElementsAre;

namespace {

constexpr float kClip = DialogAnimation::kHideSeconds;
constexpr DialogType kWithClip = DialogType::HivoLevelPause;  // closes over its hiding clip
constexpr DialogType kNoClip = DialogType::RilvoPause;        // closes at once
// The next two types stand for bad slots: one names a template that builds an object without a
// Dialog, the other is left without a template name.
constexpr DialogType kNotADialog = DialogType::Complete;
constexpr DialogType kEmptySlot = DialogType::Win;

// Reads the back key after the dialogs in the frame, as a scene-change shortcut would.
class LateBackReader : public engine::Component {
public:
    int acted = 0;
    void LateUpdate() override {
        // Acts only when the press is still unread and no dialog shows, so a dialog that closes in
        // the same frame must also use up the press.
        if (BackKey::Pressed() && !DialogController::IsDialogShowing()) ++acted;
    }
};

engine::GameObject* plainDialog(engine::World& w, const char* name, float clip) {
    // Builds the least a dialog needs here: a canvas root, a panel with a canvas group, the shared
    // animator controller and the Dialog itself. A clip of 0 makes Close complete within the call;
    // a positive one keeps the dialog alive while it hides.
    engine::ui::Node panel;
    auto root = engine::ui::canvas(w, name);
    engine::ui::node(root, "Panel").canvasGroup(1);
    root.add<engine::Animator>(DialogAnimation::controller());
    root.add<Dialog>()->hidingAnimation = clip;
    return root;
}

class DialogTest : public ::testing::Test {
protected:
    DialogTest() {
        PrefsCipher::ForgetCachedKey();
        // The asset root is set through a free function and outlives the fixture, so the old one
        // is kept for the destructor to put back.
        oldRoot_ = engine::assets::root();
        engine::assets::setRoot(QUARTET_SOURCE_ASSETS);
        DialogTemplates::Register(host.world());
        host.world().templates().add("Test/WithClip", [](engine::World& w) { return plainDialog(w, "WithClip", kClip); });
        host.world().templates().add("Test/NoClip", [](engine::World& w) { return plainDialog(w, "NoClip", 0); });
        host.world().templates().add("Test/NotADialog", [](engine::World& w) { return w.createObject("Stray"); });
        host.registerScene(0, "Dialogs", [this](engine::World& w) {
            buildSceneAudio(w, SoundBank::kHomeMusic);
            auto* c = w.createObject("Dialogs")->addComponent<DialogController>();
            // A dialog type's number is the index of its slot, so the types used here must be
            // below 16. Slots not filled below keep an empty name.
            c->baseDialogs.assign(16, "");
            c->baseDialogs[size_t(kWithClip)] = "Test/WithClip";
            c->baseDialogs[size_t(kNoClip)] = "Test/NoClip";
            c->baseDialogs[size_t(kNotADialog)] = "Test/NotADialog";
            c->baseDialogs[size_t(DialogType::YesNo)] = "YesNo";
            c->baseDialogs[size_t(DialogType::Ok)] = "Ok";
            c->baseDialogs[size_t(DialogType::Settings)] = "QuitGame";
            auto overlayCanvas = engine::ui::canvas(w, "OverlayCanvas", nullptr, kDialogOverlaySortingOrder);
            auto overlay = engine::ui::node(overlayCanvas, "Overlay").stretch().fill(DialogTemplates::palette::dim);
            // Starts disabled, so an enabled image later means that the overlay reacted to an
            // opened dialog.
            overlay.image()->setEnabled(false);
            overlay.add<DialogOverlay>();
            late = w.createObject("Late")->addComponent<LateBackReader>();
        });
        host.loadScene(0);
        // The controller exists only after the scene has loaded, so the handlers are added here.
        // Tests clear the list before the part they examine.
        controller()->onDialogsOpened.add([this] { events.push_back("opened"); });
        controller()->onDialogsClosed.add([this] { events.push_back("closed"); });
    }
    ~DialogTest() override {
        engine::assets::setRoot(oldRoot_);
        PrefsCipher::ForgetCachedKey();
    }

    DialogController* controller() { return DialogController::instance.get(); }
    bool overlayOn() { return host.find("OverlayCanvas/Overlay")->getComponent<engine::Image>()->enabled(); }
    // Shows a dialog and lets its show animation finish, so it rests in "Idle".
    Dialog* open(DialogType id, DialogShow option) {
        // The pointer returned is raw; a test that outlives the dialog stores it in a Ref, which
        // turns false on destruction.
        Dialog* d = controller()->ShowDialog(id, option);
        host.advance(DialogAnimation::kShowSeconds + 0.1f);
        return d;
    }
    int stackSize() { return int(controller()->dialogs.size()); }
    // Counts every sound started since the scene was built, not just button clicks, so tests
    // compare it with a count taken shortly before.
    int clicks() {
        int n = 0;
        for (const auto& e : engine::recordedAudio(host.world())->events())
            if (e.kind == engine::AudioEvent::Kind::Play) ++n;
        return n;
    }

    engine::TestHost host;
    engine::Ref<LateBackReader> late;
    std::vector<std::string> events;

private:
    std::filesystem::path oldRoot_;
};

// ---- Each show option over each stack state ----

struct ShowCase {
    const char* name;
    DialogShow option;
    // When false there is no earlier dialog, and the two "old" columns are not checked.
    bool withCurrent;
    bool newShown;        // the new dialog is current, active and showing
    bool oldActive;       // the earlier dialog's object is active afterwards
    bool oldShowing;      // ... and still showing
    // Entries on the controller's stack after one frame. SHOW_PREVIOUS adds none: it leaves 0 on
    // an empty stack and 1 over an open dialog.
    int stackAfter;
};

class DialogShowTable : public DialogTest, public ::testing::WithParamInterface<ShowCase> {};

TEST_P(DialogShowTable, AppliesTheOptionToTheCurrentDialog) {
    const ShowCase& c = GetParam();
    engine::Ref<Dialog> old;
    // The earlier dialog has no hiding clip, so a replace finishes it at once and the row can
    // expect it gone after a single frame.
    if (c.withCurrent) old = open(kNoClip, DialogShow::DONT_SHOW_IF_OTHERS_SHOWING);
    events.clear();
    // GetDialog creates the dialog without showing it. ShowDialog then either shows it or, when
    // the option forbids that, destroys it.
    engine::Ref<Dialog> d = controller()->GetDialog(kWithClip);
    ASSERT_TRUE(d);
    controller()->ShowDialog(d.get(), c.option);
    host.step();
    if (c.newShown) {
        EXPECT_EQ(controller()->current.get(), d.get());
        EXPECT_TRUE(d->IsShowing());
        EXPECT_TRUE(d->gameObject()->activeSelf());
        EXPECT_TRUE(overlayOn());
        EXPECT_EQ(events.back(), "opened");
    } else {
        EXPECT_FALSE(d) << "the discarded dialog leaves nothing behind";
        EXPECT_TRUE(events.empty());
    }
    if (c.withCurrent) {
        // A destroyed dialog counts as neither active nor showing; testing the Ref first keeps the
        // expression from reaching through an empty one.
        EXPECT_EQ(bool(old) && old->gameObject()->activeSelf(), c.oldActive);
        EXPECT_EQ(bool(old) && old->IsShowing(), c.oldShowing);
    }
    EXPECT_EQ(stackSize(), c.stackAfter);
}

// Each row gives the option, whether a dialog is open, and the outcome. With one open, STACK hides
// it and leaves 2 entries, OVER_CURRENT leaves it visible and also gives 2, and REPLACE_CURRENT
// removes it before adding the new one, so 1 remains. DONT_SHOW_IF_OTHERS_SHOWING discards the new
// dialog and keeps the old one.
INSTANTIATE_TEST_SUITE_P(
    Options, DialogShowTable,
    ::testing::Values(
        ShowCase{"DontShow_Empty", DialogShow::DONT_SHOW_IF_OTHERS_SHOWING, false, true, false, false, 1},
        ShowCase{"Replace_Empty", DialogShow::REPLACE_CURRENT, false, true, false, false, 1},
        ShowCase{"Stack_Empty", DialogShow::STACK, false, true, false, false, 1},
        ShowCase{"ShowPrevious_Empty", DialogShow::SHOW_PREVIOUS, false, true, false, false, 0},
        ShowCase{"Over_Empty", DialogShow::OVER_CURRENT, false, true, false, false, 1},
        ShowCase{"DontShow_Current", DialogShow::DONT_SHOW_IF_OTHERS_SHOWING, true, false, true, true, 1},
        ShowCase{"Replace_Current", DialogShow::REPLACE_CURRENT, true, true, false, false, 1},
        ShowCase{"Stack_Current", DialogShow::STACK, true, true, false, false, 2},
        ShowCase{"ShowPrevious_Current", DialogShow::SHOW_PREVIOUS, true, true, true, true, 1},
        ShowCase{"Over_Current", DialogShow::OVER_CURRENT, true, true, true, true, 2}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Stacking, replacing and closing ----

TEST_F(DialogTest, StackHidesTheFirstAndClosingTheSecondShowsItAgain) {
    engine::Ref<Dialog> a = open(kWithClip, DialogShow::STACK);
    engine::Ref<Dialog> b = open(kWithClip, DialogShow::STACK);
    EXPECT_FALSE(a->gameObject()->activeSelf());
    EXPECT_NE(a->anim->currentStateName(), "hide") << "hidden without its closing animation";
    events.clear();
    b->Close();
    EXPECT_EQ(b->anim->currentStateName(), "Idle");  // the trigger is taken on the next animator step
    host.step();
    EXPECT_EQ(b->anim->currentStateName(), "hide");
    EXPECT_TRUE(DialogController::IsDialogShowing()) << "showing until the close completes";
    // Stops 0.05 s short of the clip's length, where the dialog must still exist; the 0.1 s that
    // follows carries it past the end.
    host.advance(kClip - 0.05f);
    EXPECT_TRUE(b);
    host.advance(0.1f);
    EXPECT_FALSE(b);
    EXPECT_TRUE(a->gameObject()->activeSelf());
    EXPECT_TRUE(a->IsShowing());
    EXPECT_EQ(controller()->current.get(), a.get());
    // No "closed" here: that notice is for an empty stack, and the first dialog has come back,
    // which counts as an opening.
    EXPECT_THAT(events, ElementsAre("opened"));
    EXPECT_TRUE(overlayOn());
    // Lets the returning dialog finish its show animation, since a close during that animation
    // would skip the hiding clip.
    host.advance(0.5f);
    a->Close();
    host.advance(0.5f);
    EXPECT_THAT(events, ElementsAre("opened", "closed"));
    EXPECT_FALSE(overlayOn());
    EXPECT_FALSE(DialogController::IsDialogShowing());
}

TEST_F(DialogTest, ReplacingADialogWithoutAClipCompletesItWithinTheCall) {
    engine::Ref<Dialog> a = open(kNoClip, DialogShow::STACK);
    events.clear();
    engine::Ref<Dialog> b = controller()->ShowDialog(kNoClip, DialogShow::REPLACE_CURRENT);
    // The old dialog completes before the new one is added, so the stack is empty for a moment and
    // "closed" comes ahead of "opened".
    EXPECT_THAT(events, ElementsAre("closed", "opened"));
    EXPECT_FALSE(a);
    EXPECT_EQ(stackSize(), 1);
    EXPECT_EQ(controller()->current.get(), b.get());
    EXPECT_TRUE(overlayOn());
}

TEST_F(DialogTest, AReplacedDialogStillClosingIsNeverShownAgain) {
    engine::Ref<Dialog> a = open(kWithClip, DialogShow::STACK);
    // The old dialog has a clip, so it is still on its way out when the new one becomes current.
    engine::Ref<Dialog> b = controller()->ShowDialog(kNoClip, DialogShow::REPLACE_CURRENT);
    EXPECT_TRUE(a) << "still playing its hiding clip";
    events.clear();
    b->Close();  // before a has finished closing
    // With no clip, b completes inside Close. The closing dialog is not brought back as the
    // previous one, so the notice comes now and not when its clip ends.
    EXPECT_THAT(events, ElementsAre("closed"));
    EXPECT_FALSE(DialogController::IsDialogShowing());
    host.advance(0.5f);
    EXPECT_FALSE(a);
    EXPECT_EQ(stackSize(), 0);
    EXPECT_THAT(events, ElementsAre("closed")) << "the closed-all notice comes once";
    EXPECT_FALSE(overlayOn());
}

TEST_F(DialogTest, TheReplacedEntryLeavesTheStackWhenItCompletes) {
    engine::Ref<Dialog> a = open(kWithClip, DialogShow::STACK);
    // Same start as the test above, but here the replaced dialog finishes first, while b is still
    // current.
    engine::Ref<Dialog> b = controller()->ShowDialog(kNoClip, DialogShow::REPLACE_CURRENT);
    host.advance(0.5f);
    EXPECT_FALSE(a);
    EXPECT_EQ(stackSize(), 1);
    EXPECT_EQ(controller()->current.get(), b.get()) << "a non-current close leaves the current alone";
    events.clear();
    b->Close();
    EXPECT_THAT(events, ElementsAre("closed"));
    EXPECT_FALSE(overlayOn());
}

TEST_F(DialogTest, StackingOverAClosingDialogLetsItFinish) {
    engine::Ref<Dialog> a = open(kWithClip, DialogShow::STACK);
    // The close has begun but its clip has not run out when the next dialog is stacked on top.
    a->Close();
    engine::Ref<Dialog> b = open(kNoClip, DialogShow::STACK);
    EXPECT_FALSE(a) << "its close completed instead of being cancelled by a hide";
    // The closing dialog took its own entry off the stack, so closing b finds nothing to return
    // to.
    EXPECT_EQ(stackSize(), 1);
    events.clear();
    b->Close();
    host.step();
    EXPECT_THAT(events, ElementsAre("closed"));
    EXPECT_EQ(controller()->current.get(), nullptr);
}

TEST_F(DialogTest, CloseRunsOnceAndRaisesInOrder) {
    engine::Ref<Dialog> a = open(kWithClip, DialogShow::STACK);
    std::vector<std::string> seen;
    // Each handler reads the Ref to record whether the dialog still exists: the first notice must
    // come before destruction and the second after it.
    a->onDialogClosed.add([&](Dialog*) { seen.push_back(a ? "closed" : "closed-after-destroy"); });
    a->onDialogCompleteClosed.add([&] { seen.push_back(a ? "complete-before-destroy" : "complete"); });
    a->Close();
    // The second call must change nothing; otherwise a notice would appear twice in the list.
    a->Close();
    host.advance(0.5f);
    EXPECT_THAT(seen, ElementsAre("closed", "complete"));
}

TEST_F(DialogTest, ACloseDuringTheShowAnimationSkipsTheHidingClip) {
    engine::Ref<Dialog> a = controller()->ShowDialog(kWithClip, DialogShow::STACK);
    // Two frames are enough for the animator to enter "show" but not to finish it.
    host.step(2);
    ASSERT_EQ(a->anim->currentStateName(), "show");
    a->Close();
    // No time is advanced after Close: although this dialog has a hiding clip, it is destroyed
    // within the call.
    EXPECT_FALSE(a);
    EXPECT_FALSE(DialogController::IsDialogShowing());
}

// ---- The back key ----

TEST_F(DialogTest, BackClosesBothVisibleDialogsButNotAHiddenOne) {
    engine::Ref<Dialog> hidden = open(kWithClip, DialogShow::STACK);
    engine::Ref<Dialog> under = open(kWithClip, DialogShow::STACK);
    engine::Ref<Dialog> over = open(kWithClip, DialogShow::OVER_CURRENT);
    // OVER_CURRENT left the dialog below it showing, so one press closes both. The first dialog
    // was hidden by STACK, is not showing, and so ignores the key.
    host.pressKey(engine::Key::Back);
    EXPECT_FALSE(under->IsShowing());
    EXPECT_FALSE(over->IsShowing());
    host.advance(0.5f);
    EXPECT_FALSE(under);
    EXPECT_FALSE(over);
    ASSERT_TRUE(hidden);
    EXPECT_TRUE(hidden->IsShowing()) << "the stacked one comes back";
    // Of three entries two have closed, and the one left is the hidden dialog, now shown again.
    EXPECT_EQ(stackSize(), 1);
    engine::Ref<Dialog> next = open(kNoClip, DialogShow::OVER_CURRENT);
    EXPECT_GT(next->getComponent<engine::Canvas>()->sortingOrder(), hidden->getComponent<engine::Canvas>()->sortingOrder())
        << "a later dialog draws on top";
    // Dialogs must sort above the overlay, or the dimming would cover them.
    EXPECT_GT(hidden->getComponent<engine::Canvas>()->sortingOrder(), kDialogOverlaySortingOrder);
}

TEST_F(DialogTest, ABackPressThatClosedADialogReachesNoLaterHandler) {
    // The two types test different guards. Without a clip the dialog is already gone when the late
    // reader runs, so only the used-up press keeps it quiet; with a clip the dialog is still
    // showing as well.
    for (DialogType id : {kNoClip, kWithClip}) {
        SCOPED_TRACE(int(id));
        late->acted = 0;
        engine::Ref<Dialog> a = open(id, DialogShow::STACK);
        host.pressKey(engine::Key::Back);
        // Covers both outcomes: the Ref is empty when the close completed in the frame, or the
        // dialog still exists but no longer shows.
        EXPECT_FALSE(a && a->IsShowing());
        EXPECT_EQ(late->acted, 0);
        host.advance(0.5f);
        EXPECT_FALSE(a);
        host.pressKey(engine::Key::Back);
        EXPECT_EQ(late->acted, 1) << "with no dialog the next press goes through";
    }
}

// ---- Wrong templates ----

TEST_F(DialogTest, UnusableTemplatesShowNothingAndLeaveNothing) {
    host.logs().clear();
    // Taken before the failed calls, so that any object built from a wrong template and left
    // behind would raise the count.
    const int roots = host.world().rootCount();
    EXPECT_EQ(controller()->ShowDialog(kNotADialog, DialogShow::STACK), nullptr);
    EXPECT_EQ(controller()->ShowDialog(kEmptySlot, DialogShow::STACK), nullptr);
    // 40 lies past the 16 slots, so the controller must check the range before it indexes.
    EXPECT_EQ(controller()->ShowDialog(DialogType(40), DialogShow::STACK), nullptr);
    // The names are swapped, so each request builds a real dialog of the wrong class, which must
    // be thrown away and answered with null.
    controller()->baseDialogs[size_t(DialogType::YesNo)] = "Ok";
    controller()->baseDialogs[size_t(DialogType::Ok)] = "YesNo";
    EXPECT_EQ(controller()->ShowYesNoDialog("t", "m", nullptr, nullptr, DialogShow::STACK), nullptr);
    EXPECT_EQ(controller()->ShowOkDialog("t", "m", nullptr, DialogShow::STACK), nullptr);
    // Gives the discarded objects a frame to go away before the roots are counted.
    host.step();
    EXPECT_EQ(host.world().rootCount(), roots);
    EXPECT_FALSE(DialogController::IsDialogShowing());
    EXPECT_FALSE(overlayOn());
    // Two lines: one for the slot without a name and one for the type out of range. The stray
    // object and the swapped dialogs have messages of their own.
    EXPECT_EQ(host.logs().count("no dialog template"), 2);
    EXPECT_TRUE(host.logs().contains("is not a dialog"));
    EXPECT_TRUE(host.logs().contains("not a yes/no dialog"));
    EXPECT_TRUE(host.logs().contains("not an ok dialog"));
}

// ---- The shared dialogs ----

TEST_F(DialogTest, YesNoRunsItsActionBeforeTheClickAndTheClose) {
    std::vector<std::string> seen;
    Dialog* d = controller()->ShowYesNoDialog("", "Do you want to replay the game ?", [&] {
        // Writes down the click count and the showing state at the moment the action runs, which
        // fixes its place ahead of both the sound and the close.
        seen.push_back("yes clicks=" + std::to_string(clicks()) + " showing=" + std::to_string(controller()->current->IsShowing()));
    }, nullptr, DialogShow::STACK);
    ASSERT_NE(d, nullptr);
    engine::Ref<Dialog> ref = d;
    EXPECT_EQ(d->message->getComponent<engine::Text>()->text(), "Do you want to replay the game ?");
    EXPECT_EQ(d->title->getComponent<engine::Text>()->text(), "");
    host.advance(0.5f);
    const int before = clicks();
    ASSERT_TRUE(host.tap(ref->gameObject()->find("Panel/Yes")));
    // If 3 sounds had played before the tap, the entry must read "yes clicks=3 showing=1"; the
    // count becomes 4 only after the action.
    EXPECT_THAT(seen, ElementsAre("yes clicks=" + std::to_string(before) + " showing=1"));
    EXPECT_EQ(clicks(), before + 1);
    EXPECT_FALSE(ref && ref->IsShowing());
}

TEST_F(DialogTest, OkClicksBeforeAndAfterItsAction) {
    // Starts at -1, a value no count can give, so an action that never ran cannot pass for one
    // that did.
    int clicksSeen = -1;
    engine::Ref<Dialog> d = controller()->ShowOkDialog("Note", "Saved", [&] { clicksSeen = clicks(); }, DialogShow::STACK);
    host.advance(0.5f);
    const int before = clicks();
    ASSERT_TRUE(host.tap(d->gameObject()->find("Panel/Ok")));
    // The action sees one new click, and a second follows it: from 3 before the tap, the action
    // reads 4 and the final count is 5.
    EXPECT_EQ(clicksSeen, before + 1);
    EXPECT_EQ(clicks(), before + 2);
    host.advance(0.5f);
    EXPECT_FALSE(d);
}

TEST_F(DialogTest, QuitGameQuitsWhateverYesActionItWasGiven) {
    bool otherYes = false;
    engine::Ref<Dialog> d = controller()->GetDialog(DialogType::Settings);
    auto* quit = dynamic_cast<QuitGameDialog*>(d.get());
    ASSERT_NE(quit, nullptr);
    // Set before showing to prove that this dialog does not run it: its Yes button asks the world
    // to quit instead.
    quit->onYesClick = [&] { otherYes = true; };
    controller()->ShowDialog(quit, DialogShow::STACK);
    host.advance(0.5f);
    host.tap(d->gameObject()->find("Panel/Yes"));
    EXPECT_FALSE(otherYes);
    EXPECT_TRUE(host.world().quitRequested());
}

TEST_F(DialogTest, OverlayGoesOffAfterASceneLoad) {
    open(kWithClip, DialogShow::STACK);
    ASSERT_TRUE(overlayOn());
    auto* overlay = host.find("OverlayCanvas/Overlay")->getComponent<DialogOverlay>();
    // Called directly on an overlay that is lit. The reload below builds a new overlay whose image
    // starts disabled, so it could not prove this handler alone.
    overlay->OnSceneLoaded(0);
    EXPECT_FALSE(overlayOn());
    host.loadScene(0);
    EXPECT_FALSE(overlayOn());
    EXPECT_FALSE(DialogController::IsDialogShowing());
}

TEST(DialogControllerAbsent, QueriesAnswerNoDialog) {
    engine::TestHost host;
    // The pointer is static and may hold a value from an earlier test, so it is cleared. Both
    // queries must test it before use.
    DialogController::instance = nullptr;
    EXPECT_FALSE(DialogController::IsDialogShowing());
    EXPECT_FALSE(DialogController::IsDialogShowing(DialogType::YesNo));
}

// A tab dialog that records its per-tab steps.
class RecordingTabs : public TabDialog {
public:
    std::vector<std::string> steps;
    // Records and then calls the base, so the tab contents really switch; DeselectTab does the
    // same.
    void SelectTab(int t) override { steps.push_back("S" + std::to_string(t)); TabDialog::SelectTab(t); }
    // Records only and leaves the base out, as the test looks at nothing but the order of the
    // refreshes.
    void RefreshTab(int t) override { steps.push_back("R" + std::to_string(t)); }
    void DeselectTab(int t) override { steps.push_back("D" + std::to_string(t)); TabDialog::DeselectTab(t); }
};

TEST(TabDialog, SelectingATabRefreshesAllAndShowsOnlyItsContent) {
    engine::TestHost host;
    engine::Ref<RecordingTabs> tabs;
    host.registerScene(0, "Tabs", [&](engine::World& w) {
        engine::GameObject* root = w.createObject("Tabs");
        auto* t = root->addComponent<RecordingTabs>();
        // Buttons and contents are matched by index, so both lists get the same length.
        for (int i = 0; i < 3; ++i) {
            t->tabButtons.push_back(w.createObject("Button" + std::to_string(i), root));
            t->tabContents.push_back(w.createObject("Content" + std::to_string(i), root));
        }
        tabs = t;
    });
    host.loadScene(0);
    tabs->SetCurrentTab(0);
    // Choosing the tab that is already current does no work at all, not even a refresh.
    EXPECT_TRUE(tabs->steps.empty()) << "tab 0 is current from the start";
    tabs->TabChanged(2);
    // Tabs are visited in index order, each refreshed first and then selected or deselected. For
    // tab 2 of three that gives two deselected tabs followed by the selected one.
    EXPECT_THAT(tabs->steps, ElementsAre("R0", "D0", "R1", "D1", "R2", "S2"));
    EXPECT_EQ(tabs->currentTab, 2);
    EXPECT_FALSE(tabs->tabContents[0]->activeSelf());
    EXPECT_TRUE(tabs->tabContents[2]->activeSelf());
}

}  // namespace
