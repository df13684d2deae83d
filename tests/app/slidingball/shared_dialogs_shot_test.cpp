// The shared level-game dialogs over a dimmed scene, drawn by the SDL software renderer on the dummy video
// driver. Set QUARTET_SHOT_DIR to keep the pictures.
#include <gtest/gtest.h>

#include <string>

#include "engine/backend/sdl/sdl_runner.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/ui/ui_builder.h"
#include "sdk/ads/ad_network.h"
#include "services/ad_helper.h"
#include "services/scene_audio.h"
#include "services/sound_bank.h"
#include "shell/dialog_controller.h"
#include "shell/dialog_overlay.h"
#include "shell/dialog_templates.h"
#include "shell/prefs_cipher.h"
#include "slidingball/pause_dialog.h"
#include "slidingball/rewarded_dialog.h"
#include "png_shot.h"

namespace {

struct DialogShotCase {
    // Used both in the picture's file name and as the test's suffix, so it may hold only letters,
    // digits and underscores.
    const char* name;
    DialogType id;
    // When false, the ad network is switched off before the scene starts and the dialog opens with
    // no video to offer.
    bool videoReady;
};

// Opens the dialog once the ads helper has had its video loaded (or not).
class OpenOnStart : public engine::Component {
public:
    DialogType id = DialogType::RilvoPause;
    bool load = true;
    int frames = 0;
    // Needs the ads helper to exist already; the scene creates it before the object that carries
    // this component.
    void Start() override {
        if (load) Tavik::AdHelper::instance->LoadRewardedAd();
    }
    // Waits for the third frame, which leaves time for the load asked for in Start. The equality
    // test makes the dialog open once, not on every later frame.
    void Update() override {
        if (++frames == 3) DialogController::instance->ShowDialog(id, DialogShow::REPLACE_CURRENT);
    }
};

// Drops the cached preferences key before and after each picture, so a key left by one test is not
// used in the next. The base fixture is set up first and torn down last.
class SharedDialogShot : public shots::ShotTest, public ::testing::WithParamInterface<DialogShotCase> {
protected:
    void SetUp() override {
        ShotTest::SetUp();
        PrefsCipher::ForgetCachedKey();
    }
    void TearDown() override {
        PrefsCipher::ForgetCachedKey();
        ShotTest::TearDown();
    }
    sdk::AdNetwork network;
    // Declared after the network it refers to, so it is destroyed before it.
    sdk::AdNetwork::Scope scope{network};
};

TEST_P(SharedDialogShot, DrawsTheDialogOverTheDimmedScene) {
    const DialogShotCase& k = GetParam();
    // Has to come before the world runs, because the load is requested from a component's Start.
    if (!k.videoReady) network.mode = sdk::AdsMode::Off;
    // Created before the world, so that messages logged while the scene is built are captured too.
    engine::LogCapture logs;
    engine::World world;
    // The controller's slots hold template names only, so both templates must be registered before
    // a dialog is asked for.
    RilvoBall::RewardedDialog::Register(world);
    RilvoBall::PauseDialog::Register(world);
    world.scenes().add(0, "Dialogs", [&](engine::World& w) {
        engine::Camera* cam = engine::ui::mainCamera(w, engine::Color::hex("#1d2340"));
        buildSceneAudio(w, SoundBank::kSlidingTileMusic);
        w.createObject("Services")->addComponent<Tavik::AdHelper>();
        auto scene = engine::ui::canvas(w, "Canvas", cam);
        engine::ui::node(scene, "Backdrop").stretch().fill(engine::Color::hex("#2a3263"));
        engine::ui::node(scene, "Board").size(560, 560).sliced("shell/dialog_frame");
        auto* c = w.createObject("Dialogs")->addComponent<DialogController>();
        // The slots are indexed by the value of DialogType, so the list needs its full length
        // before single entries are set.
        c->baseDialogs.assign(16, "");
        c->baseDialogs[size_t(DialogType::RewardedConfirm)] = RilvoBall::RewardedDialog::kTemplate;
        c->baseDialogs[size_t(DialogType::RilvoPause)] = RilvoBall::PauseDialog::kTemplate;
        // The dimming layer has a canvas and sorting order of its own, apart from the scene's
        // canvas.
        auto overlayCanvas = engine::ui::canvas(w, "OverlayCanvas", cam, kDialogOverlaySortingOrder);
        auto overlay = engine::ui::node(overlayCanvas, "Overlay").stretch().fill(DialogTemplates::palette::dim);
        // Starts switched off, so the scene is not dimmed before a dialog opens.
        overlay.image()->setEnabled(false);
        overlay.add<DialogOverlay>();
        auto* open = w.createObject("Open")->addComponent<OpenOnStart>();
        // Setting this after the component was added is early enough, since it is read only in the
        // third Update.
        open->id = k.id;
    });
    ASSERT_EQ(engine::runWindowed(world, window(450, 800, 60), 0), 0);
    keep(std::string("dialog_") + k.name + ".png");
    shots::Shot s = shots::readShot(shot(), 2);
    EXPECT_EQ(s.width, 450);
    // More than 60 colours rules out a blank or flat picture, and the log check below catches
    // sprites that were replaced by a placeholder.
    EXPECT_GT(s.distinctColours, 60);
    EXPECT_EQ(s.magenta, 0);
    EXPECT_FALSE(logs.contains("using a placeholder"));
}

// The rewarded question is drawn twice because it looks different with and without a video.
INSTANTIATE_TEST_SUITE_P(Dialogs, SharedDialogShot,
                         ::testing::Values(DialogShotCase{"pause", DialogType::RilvoPause, true},
                                           DialogShotCase{"rewarded", DialogType::RewardedConfirm, true},
                                           DialogShotCase{"rewarded_no_video", DialogType::RewardedConfirm, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
