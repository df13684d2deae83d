// The rewarded-video question and the pause dialog that the level games share, played through a scene with a
// dialog controller, the ads helper on a scripted network, and a listener standing in for the game.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/anim/animator.h"
#include "engine/audio/audio_service.h"
#include "engine/audio/recording_audio_device.h"
#include "engine/backend/null/null_render_binding.h"
#include "engine/backend/null/test_host.h"
#include "engine/core/world.h"
#include "engine/storage/assets.h"
#include "engine/ui/button.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_builder.h"
#include "sdk/ads/ad_network.h"
#include "services/ad_helper.h"
#include "services/music.h"
#include "services/scene_audio.h"
#include "services/sound.h"
#include "services/sound_bank.h"
#include "shell/dialog_animation.h"
#include "shell/dialog_controller.h"
#include "shell/prefs_cipher.h"
#include "slidingball/pause_dialog.h"
#include "slidingball/rewarded_dialog.h"

namespace {

using RilvoBall::PauseDialog;
using RilvoBall::RewardedDialog;

// What a level game does with the question: show the video on confirm, pay on the earned-reward event only.
class HintBuyer : public engine::Component {
public:
    // Plain tallies of the events heard. They belong to this one component, and a scene load
    // creates a new one that starts from zero.
    int confirms = 0, paid = 0, closedUnpaid = 0, continues = 0, menus = 0;
    // Reads the ads helper without a null check to reach its events, so the helper must exist
    // before this component is added.
    void OnEnable() override {
        // Asks again whether a video is ready, because the one that was there when the question
        // opened may be gone by the time of the tap.
        listen(RewardedDialog::OnConfirmClick, [this] {
            ++confirms;
            if (Tavik::AdHelper::instance && Tavik::AdHelper::instance->IsRewardedAdReady())
                Tavik::AdHelper::instance->ShowRewardedAd();
        });
        listen(Tavik::AdHelper::instance->OnRewardAdUserEarned, [this] { ++paid; });
        // Adds 1 only while nothing has been paid, which relies on the earned event arriving
        // before the closed one. A video watched to the end gives paid 1 and adds 0 here; one
        // closed early adds 1.
        listen(Tavik::AdHelper::instance->OnRewardAdClosed, [this] { closedUnpaid += paid == 0; });
        listen(PauseDialog::OnContinueClick, [this] { ++continues; });
        listen(PauseDialog::OnMenuClick, [this] { ++menus; });
    }
};

// A second pause slot, filled with a template that was built for another menu scene. It shows that
// the scene to return to comes from the dialog and not from a constant.
constexpr int kOtherPauseSlot = int(DialogType::DrobixPause);
constexpr int kOtherBackScene = 6;

class SharedDialogsTest : public ::testing::Test {
protected:
    // Swaps the asset root for the shipped assets and remembers the old one for the destructor.
    // Templates and scenes are only registered here; nothing is built until a test loads scene 0.
    SharedDialogsTest() {
        PrefsCipher::ForgetCachedKey();
        oldRoot_ = engine::assets::root();
        engine::assets::setRoot(QUARTET_SOURCE_ASSETS);
        RewardedDialog::Register(host.world());
        PauseDialog::Register(host.world());
        host.world().templates().add("Test/OtherPause",
                                     [](engine::World& w) { return PauseDialog::Build(w, kOtherBackScene); });
        // The same builder serves the starting scene and both scenes the menu can lead to, so a
        // load started from the pause dialog has somewhere to land.
        for (int scene : {0, 4, kOtherBackScene})
            host.registerScene(scene, "Scene" + std::to_string(scene), [this](engine::World& w) { build(w); });
    }
    ~SharedDialogsTest() override {
        engine::assets::setRoot(oldRoot_);
        PrefsCipher::ForgetCachedKey();
    }

    // Runs on every scene load. The game component goes in last because it subscribes to the ads
    // helper as soon as it is enabled, and the helper is created only when none is alive, so a
    // later scene doesn't add a second one.
    void build(engine::World& w) {
        engine::ui::mainCamera(w, engine::Color::hex("#1d2340"));
        buildSceneAudio(w, SoundBank::kSlidingTileMusic);
        if (!Tavik::AdHelper::instance) w.createObject("Services")->addComponent<Tavik::AdHelper>();
        auto* c = w.createObject("Dialogs")->addComponent<DialogController>();
        c->baseDialogs.assign(16, "");
        c->baseDialogs[size_t(DialogType::RewardedConfirm)] = RewardedDialog::kTemplate;
        c->baseDialogs[size_t(DialogType::RilvoPause)] = PauseDialog::kTemplate;
        c->baseDialogs[size_t(kOtherPauseSlot)] = "Test/OtherPause";
        // Replaces the pointer to the previous scene's listener. Counts that matter have to be
        // read before the next scene is loaded.
        game = w.createObject("Game")->addComponent<HintBuyer>();
    }

    // Scene 0 with one rewarded video loaded (unless the load is scripted to fail).
    void start() {
        // Anything scripted on the network for the first load must be set before start() is
        // called, since the load is requested here. The two steps let it finish.
        host.loadScene(0);
        Tavik::AdHelper::instance->LoadRewardedAd();
        host.step(2);
    }
    // Shows the dialog and runs past its opening animation, so that its buttons can be tapped. The
    // result is null if the slot's template carries another dialog type. Tests that look at the
    // dialog after it has closed keep it in an engine::Ref, which turns false once the object is
    // destroyed; a raw pointer would dangle.
    template <class D>
    D* open(DialogType id) {
        auto* d = dynamic_cast<D*>(DialogController::instance->ShowDialog(id, DialogShow::REPLACE_CURRENT));
        host.advance(DialogAnimation::kShowSeconds + 0.1f);
        return d;
    }
    engine::GameObject* part(Dialog* d, const char* path) { return d->gameObject()->find(std::string("Panel/") + path); }
    // Counts every sound started in the world so far, not just button clicks, so tests take the
    // number before an action and compare the difference.
    int clicks() {
        int n = 0;
        for (const auto& e : engine::recordedAudio(host.world())->events())
            n += e.kind == engine::AudioEvent::Kind::Play;
        return n;
    }
    void waitForTheClose() { host.advance(DialogAnimation::kHideSeconds + 0.2f); }

    // Members are built from top to bottom: the render binding needs the host's world and the
    // scope needs the network. All of them are in place before the constructor's body runs.
    engine::TestHost host;
    engine::NullRenderBinding render{host.world(), {720, 1280, 320, {}}};
    sdk::AdNetwork network;
    sdk::AdNetwork::Scope scope{network};
    engine::Ref<HintBuyer> game;

private:
    std::filesystem::path oldRoot_;
};

// ---- The rewarded question ----

struct RewardCase {
    const char* name;
    bool loadFails;      // no video could be loaded before the question opened
    bool reward;         // the viewer watched to the end
    bool failToPresent;  // the video was accepted, then could not be shown
    // Expected number of payments, 0 or 1. The test also derives the unpaid closes from it, as 1 -
    // paid.
    int paid;
};

class RewardedOutcomes : public SharedDialogsTest, public ::testing::WithParamInterface<RewardCase> {};

TEST_P(RewardedOutcomes, PaysOnlyAfterTheEarnedRewardEvent) {
    const RewardCase& c = GetParam();
    // The outcome and the show script must be queued before start(), which requests the video.
    if (c.loadFails) network.queueLoadOutcome(sdk::AdFormat::Rewarded, sdk::LoadOutcome::failure("No fill"));
    network.showScript.reward = c.reward;
    network.showScript.failToPresent = c.failToPresent;
    start();
    engine::Ref<RewardedDialog> d = open<RewardedDialog>(DialogType::RewardedConfirm);
    ASSERT_TRUE(d);

    const bool ready = !c.loadFails;
    EXPECT_EQ(part(d.get(), "Status")->activeSelf(), !ready) << "the status text says when no video is there";
    EXPECT_EQ(d->confirmButton->interactable(), ready);
    // Compares addresses: asking for the same sprite name twice gives the same shared object.
    EXPECT_EQ(d->confirmButtonImage->sprite(), &engine::Sprites::get(ready ? d->avaiableSprite : d->unavailableSprite));

    // A true result means that the tap reached the object, not that the button acted on it: it is
    // expected for the greyed button as well.
    ASSERT_TRUE(host.tap(part(d.get(), "Watch")));
    waitForTheClose();
    host.step(5);
    EXPECT_EQ(game->paid, c.paid);
    if (ready) {
        EXPECT_FALSE(d) << "confirming closes the question";
        EXPECT_EQ(game->confirms, 1);
        EXPECT_EQ(network.counts(sdk::AdFormat::Rewarded).shows, 1);
        // A video that could not be presented still ends in a closed event, so FailedToShow counts
        // 1 here, like ClosedEarly, while Earned counts 0.
        EXPECT_EQ(game->closedUnpaid, 1 - c.paid);
    } else {
        ASSERT_TRUE(d) << "a greyed button takes no tap";
        EXPECT_EQ(game->confirms, 0);
        EXPECT_EQ(network.counts(sdk::AdFormat::Rewarded).shows, 0);
        // Cancel has to keep working without a video, or the player could not leave the question.
        ASSERT_TRUE(host.tap(part(d.get(), "Cancel")));
        waitForTheClose();
        EXPECT_FALSE(d);
        EXPECT_EQ(game->confirms, 0);
    }
}

// FailedToLoad and FailedToShow keep the reward switched on in the script, so their zero payment
// comes from the missing video and not from a viewer who left early.
INSTANTIATE_TEST_SUITE_P(
    Videos, RewardedOutcomes,
    ::testing::Values(RewardCase{"Earned", false, true, false, 1}, RewardCase{"ClosedEarly", false, false, false, 0},
                      RewardCase{"FailedToLoad", true, true, false, 0},
                      RewardCase{"FailedToShow", false, true, true, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SharedDialogsTest, AVideoThatStoppedBeingReadyAfterTheQuestionOpenedShowsAndPaysNothing) {
    start();
    RewardedDialog* d = open<RewardedDialog>(DialogType::RewardedConfirm);
    // Set only after the question has opened, so the Watch button was enabled with a real video
    // behind it. With manual latency the new load doesn't finish by itself.
    network.loadLatencyFrames = sdk::AdNetwork::kManual;
    Tavik::AdHelper::instance->LoadRewardedAd();  // the loaded video is replaced by one still loading
    ASSERT_TRUE(host.tap(part(d, "Watch")));
    waitForTheClose();
    // The question still reports the confirm, since its button was set up at opening. The
    // listener's own readiness check is what prevents the show.
    EXPECT_EQ(game->confirms, 1);
    EXPECT_EQ(network.counts(sdk::AdFormat::Rewarded).shows, 0);
    EXPECT_EQ(game->paid, 0);
}

TEST_F(SharedDialogsTest, ASecondTapWhileTheQuestionClosesAsksForNoSecondVideo) {
    start();
    RewardedDialog* d = open<RewardedDialog>(DialogType::RewardedConfirm);
    const int before = clicks();
    // Calls the handlers directly, three times within one frame, to stand for taps that arrive
    // before the closing animation ends. Only the first may act: one confirm, one payment and one
    // click sound.
    d->ConfirmClick();
    d->ConfirmClick();
    d->CancelClick();
    waitForTheClose();
    host.step(5);
    EXPECT_EQ(game->confirms, 1);
    EXPECT_EQ(game->paid, 1);
    EXPECT_EQ(clicks() - before, 1);
}

TEST_F(SharedDialogsTest, CancelClicksAndClosesWithoutAVideo) {
    start();
    engine::Ref<RewardedDialog> d = open<RewardedDialog>(DialogType::RewardedConfirm);
    const int before = clicks();
    ASSERT_TRUE(host.tap(part(d.get(), "Cancel")));
    waitForTheClose();
    EXPECT_FALSE(d);
    EXPECT_EQ(clicks() - before, 1);
    EXPECT_EQ(game->confirms, 0);
    EXPECT_EQ(network.counts(sdk::AdFormat::Rewarded).shows, 0);
    EXPECT_FALSE(DialogController::IsDialogShowing());
}

TEST_F(SharedDialogsTest, WithoutTheAdsHelperTheQuestionSaysNoVideoIsThere) {
    host.loadScene(0);
    // start() can't be used here, as it needs the helper to load a video. The step after this lets
    // the removal take effect before the question looks for the helper.
    host.world().destroy(Tavik::AdHelper::instance->gameObject());
    host.step();
    RewardedDialog* d = open<RewardedDialog>(DialogType::RewardedConfirm);
    EXPECT_TRUE(part(d, "Status")->activeSelf());
    EXPECT_FALSE(d->confirmButton->interactable());
}

TEST_F(SharedDialogsTest, AQuestionBuiltWithoutItsPartsLogsAndStillCloses) {
    // A template with just the animator and the dialog component: no panel, no buttons and no
    // status text.
    host.world().templates().add("Test/BareQuestion", [](engine::World& w) {
        engine::GameObject* go = w.createObject("BareQuestion");
        go->addComponent<engine::Animator>(DialogAnimation::controller());
        go->addComponent<RewardedDialog>();
        return go;
    });
    start();
    // Has to follow start(), because building the scene creates the controller and fills its
    // slots.
    DialogController::instance->baseDialogs[size_t(DialogType::RewardedConfirm)] = "Test/BareQuestion";
    engine::Ref<RewardedDialog> d = open<RewardedDialog>(DialogType::RewardedConfirm);
    ASSERT_TRUE(d);
    EXPECT_TRUE(host.logs().contains("RewardedDialog: its template lacks"));
    // Called directly, since this template has no Cancel button to tap.
    d->CancelClick();
    host.advance(1);
    EXPECT_FALSE(d);
}

// ---- The pause dialog ----

TEST_F(SharedDialogsTest, ContinueTellsTheListenerAndStaysInTheScene) {
    start();
    engine::Ref<PauseDialog> d = open<PauseDialog>(DialogType::RilvoPause);
    ASSERT_TRUE(d);
    const int before = clicks();
    // The count on the next line is read with no step in between, so the event has to be raised
    // within the tap itself.
    ASSERT_TRUE(host.tap(part(d.get(), "Continue")));
    EXPECT_EQ(game->continues, 1) << "told at the tap, before the closing animation";
    waitForTheClose();
    host.step(3);
    EXPECT_FALSE(d);
    EXPECT_EQ(game->menus, 0);
    EXPECT_EQ(host.world().activeSceneIndex(), 0);
    EXPECT_EQ(clicks() - before, 1);
}

struct MenuCase {
    const char* name;
    DialogType slot;
    // The scene expected after Menu: 4 from the shared template, and 6 from the one registered by
    // the fixture.
    int backScene;
};

class PauseMenu : public SharedDialogsTest, public ::testing::WithParamInterface<MenuCase> {};

TEST_P(PauseMenu, LoadsTheSceneItsFieldNamesOnceTheDialogHasClosed) {
    const MenuCase& c = GetParam();
    start();
    engine::Ref<PauseDialog> d = open<PauseDialog>(c.slot);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->backSceneIndex, c.backScene);
    int loads = 0;
    // Subscribed after start(), so the load of scene 0 is not counted and exactly one load should
    // remain.
    auto counting = host.world().sceneLoaded.addScoped([&](int) { ++loads; });
    ASSERT_TRUE(host.tap(part(d.get(), "Menu")));
    d->MenuClick();  // a second tap during the close
    d->ContinueClick();
    // These must be read before the close finishes, because the new scene replaces the listener
    // with one whose counts are zero.
    EXPECT_EQ(game->menus, 1);
    EXPECT_EQ(game->continues, 0);
    // A single frame is shorter than the closing animation, so the old scene must still be active.
    host.step();
    EXPECT_EQ(host.world().activeSceneIndex(), 0) << "the scene waits for the closing animation";
    waitForTheClose();
    host.step(2);
    EXPECT_EQ(host.world().activeSceneIndex(), c.backScene);
    EXPECT_EQ(loads, 1);
}

INSTANTIATE_TEST_SUITE_P(Scenes, PauseMenu,
                         ::testing::Values(MenuCase{"LevelSelection", DialogType::RilvoPause, 4},
                                           MenuCase{"SceneOwnTemplate", DialogType(kOtherPauseSlot), kOtherBackScene}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SharedDialogsTest, ThePauseSwitchesFlipMusicAndSoundAndShowTheirState) {
    start();
    PauseDialog* d = open<PauseDialog>(DialogType::RilvoPause);
    // Both switches must start on, or the taps below would turn them on instead of off.
    ASSERT_TRUE(Music::IsEnabled());
    ASSERT_TRUE(Sound::IsEnabled());
    engine::GameObject* music = part(d, "Music");
    engine::GameObject* sound = part(d, "Sound");
    ASSERT_TRUE(host.tap(music));
    EXPECT_FALSE(Music::IsEnabled());
    EXPECT_EQ(music->getComponent<engine::Image>()->sprite(), &engine::Sprites::get("shell/music_off"));
    ASSERT_TRUE(host.tap(sound));
    EXPECT_FALSE(Sound::IsEnabled());
    EXPECT_EQ(sound->getComponent<engine::Image>()->sprite(), &engine::Sprites::get("shell/sound_off"));
    // The second tap on Music, after Sound has been turned off, shows that the switch works both
    // ways and that the two are independent.
    ASSERT_TRUE(host.tap(music));
    EXPECT_TRUE(Music::IsEnabled());
    EXPECT_TRUE(d->IsShowing()) << "the switches leave the dialog open";
}

}  // namespace
