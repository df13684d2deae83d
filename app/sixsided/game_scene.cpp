/*
 * Registers the templates of the play scene and assembles the scene itself. BuildGameScene refers
 * to templates by name, in the dialog table and in the highlight pooler, so RegisterGameTemplates
 * has to supply them before they are instantiated. The board region is built before the
 * MainController, which receives references to it, and the top bar comes last because it stores
 * its label and hint button in that controller.
 */
#include "sixsided/game_scene.h"

#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_scaler.h"
#include "shell/dialog_controller.h"
#include "shell/dialog_overlay.h"
#include "shell/dialog_templates.h"
#include "shell/scene_buttons.h"
#include "sixsided/complete_dialog.h"
#include "sixsided/gift_dialog.h"
#include "sixsided/hex_board_templates.h"
#include "sixsided/hex_look.h"
#include "sixsided/hex_scene_base.h"
#include "sixsided/hint_text.h"
#include "sixsided/main_controller.h"
#include "sixsided/mono_utils.h"
#include "sixsided/pooler.h"
#include "sixsided/tile_region.h"
#include "slidingball/pause_dialog.h"
#include "slidingball/rewarded_dialog.h"

namespace HivoPuzzle {

namespace {

using engine::ui::Node;

// Where the board's and the tray's centres go on the 720 x 1280 column.
constexpr float kBoardY = 150, kTrayY = -400;

// Built without a parent because it is a template. It takes no raycasts, so a highlight lying over
// the board does not catch touches.
engine::GameObject* buildHighlight(engine::World&) {
    Node n = engine::ui::node(nullptr, "Highlight").size(WIDTH, HEIGHT).image("sixsided/ui/highlight")
                 .raycastTarget(false);
    return n.go();
}

// The icon ignores raycasts, so a touch on it reaches the face, which carries the Button. The node
// is returned for the caller to anchor and position.
Node roundButton(Node parent, std::string name, const char* face, const char* icon) {
    Node b = parent.child(std::move(name)).size(104, 104).image(face);
    b.child("Icon").stretch(24, 22, 24, 26).image(icon).preserveAspect().raycastTarget(false);
    b.add<engine::Button>();
    return b;
}

void topBar(Node canvas, MainController* controller) {
    // Anchored to both upper corners, the bar spans any canvas width at a fixed height of 170.
    Node bar = canvas.child("TopBar").anchors({0, 1}, {1, 1}).pivot({0.5f, 1}).pos(0, 0).size(0, 170);
    bar.child("Band").stretch(0, 0, 0, 14).sliced("sixsided/ui/header_band").raycastTarget(false);

    Node pause = roundButton(bar, "Pause", "sixsided/ui/round_button", "sixsided/ui/icon_pause")
                     .anchor({0, 0.5f}).pivot({0, 0.5f}).pos(28, 6);
    auto* open = pause.add<ButtonOpenDialog>();
    // Must be a type that BuildGameScene gives a template in baseDialogs; this one leads to
    // kPauseTemplate.
    open->dialogType = DialogType::HivoLevelPause;

    controller->levelText = look::label(bar, "LevelText", "", 56).pos(0, 6).size(360, 100).bestFit(30, 56).text();

    Node hint = roundButton(bar, "Hint", "sixsided/ui/hint_on", "sixsided/ui/icon_hint")
                    .anchor({1, 0.5f}).pivot({1, 0.5f}).pos(-28, 6);
    auto* button = hint.get<engine::Button>();
    controller->hintButton = button;
    controller->hintButtonImage = hint.image();
    // The "on" name repeats the sprite the button was built with, so the two must be changed
    // together.
    controller->hintButtonImageOn = "sixsided/ui/hint_on";
    controller->hintButtonImageOff = "sixsided/ui/hint_off";
    // The click handler holds a Ref and tests it each time, which a captured raw pointer would not
    // allow.
    engine::Ref<MainController> self(controller);
    controller->listen(button->onClick, [self] {
        if (MainController* c = self.get()) c->ShowHint();
    });
    // Hangs on the hint button's lower right corner and ignores raycasts, so a touch on the count
    // still presses the button.
    Node badge = hint.child("Count").anchor({1, 0}).pos(-12, 14).size(50, 50).image("sixsided/ui/count_badge")
                     .raycastTarget(false);
    look::label(badge, "Text", "", 26, look::honeyDark).stretch(0, 2, 0, 6).add<HintText>();
    hint.add<BallanceHint>();
}

}  // namespace

void RegisterGameTemplates(engine::World& world) {
    world.templates().add(kHighlightTemplate, buildHighlight);
    // The lambda fits Build, which needs a second argument, to the one-argument form of a template
    // builder.
    world.templates().add(kPauseTemplate, [](engine::World& w) { return RilvoBall::PauseDialog::Build(w, 2); });
    CompleteDialog::Register(world);
    GiftDialog::Register(world);
}

void BuildGameScene(engine::World& world) {
    Node canvas = BuildHexSceneCanvas(world);

    auto* dialogs = world.createObject("DialogController")->addComponent<DialogController>();
    // The table is indexed by the number of the DialogType, so it must have its size before the
    // entries are set, and each type used below must be under 16.
    dialogs->baseDialogs.assign(16, "");
    dialogs->baseDialogs[int(DialogType::HivoLevelPause)] = kPauseTemplate;
    dialogs->baseDialogs[int(DialogType::Complete)] = CompleteDialog::kTemplate;
    dialogs->baseDialogs[int(DialogType::RewardedConfirm)] = RilvoBall::RewardedDialog::kTemplate;
    dialogs->baseDialogs[int(DialogType::YesNo)] = "YesNo";
    dialogs->baseDialogs[int(DialogType::Ok)] = "Ok";
    dialogs->baseDialogs[int(DialogType::LevelGift)] = GiftDialog::kTemplate;
    BuildDialogOverlay(world, look::dim);

    // The tray plate sits under the tray cells.
    canvas.child("TrayPlate").pos(0, kTrayY + 13.7f).size(660, 330).sliced("sixsided/ui/tray_plate").raycastTarget(false);
    // Created after the plate so that the tray cells lie over it. The two parts are then moved to
    // their own heights; the plate's centre, at -386.3, is 13.7 above the tray's.
    BoardRegionObjects board = BuildBoardRegion(canvas);
    board.board.pos(0, kBoardY);
    board.tray.pos(0, kTrayY);
    // A hint is a see-through copy, never mistaken for a placed piece.
    if (auto* hints = board.utils->hintPiecesTransform->getComponent<engine::CanvasGroup>()) hints->setAlpha(0.55f);

    engine::GameObject* go = world.createObject("MainController");
    // The pooler copies the highlight, so its name must be the one RegisterGameTemplates uses.
    go->addComponent<Pooler>()->objectPrefab = kHighlightTemplate;
    auto* controller = go->addComponent<MainController>();
    controller->sceneName = "HivoLevel";
    controller->music = MusicType::MainMusic;
    // Region and hint container come from the board built above; the controller is only wired to
    // them here and does not create them.
    controller->tileRegion = board.region;
    controller->hintPieces = board.utils->hintPiecesTransform;
    topBar(canvas, controller);
}

}  // namespace HivoPuzzle
