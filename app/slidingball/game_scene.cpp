/*
 * Builds the play scene: the layout first, then the Board and MainController fields that point
 * into it. The board receives the counters, star slots, undo and redo buttons and the regions it
 * draws in, while the hint button calls the HintChain on its own region. The pause button and the
 * back key both open the pause dialog through the DialogController. registerGameTemplates supplies
 * the templates that the scene refers to by name, so it has to run before any of them is created.
 */
#include "slidingball/game_scene.h"

#include <string>

#include "engine/ui/button.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/ui_builder.h"
#include "services/scene_audio.h"
#include "services/sound_bank.h"
#include "shell/back_key.h"
#include "shell/dialog_controller.h"
#include "shell/scene_buttons.h"
#include "shell/screen_fader.h"
#include "slidingball/ball_look.h"
#include "slidingball/board.h"
#include "slidingball/game_dialogs.h"
#include "slidingball/hint_chain.h"
#include "slidingball/main_controller.h"
#include "slidingball/mono_utils.h"

namespace RilvoBall {

namespace {

using engine::ui::Node;

constexpr float kBoardSide = 620, kBoardInset = 18;

// The back key opens the pause dialog while no dialog is up (a dialog takes the key first and closes).
class PauseOnBack : public engine::Component {
public:
    // LateUpdate comes after every component's Update, which leaves others the first chance at the
    // key. When a dialog is up or the scene is changing, the press is left unconsumed.
    void LateUpdate() override {
        if (!BackKey::Pressed() || DialogController::IsDialogShowing()) return;
        if (ScreenFader::instance && ScreenFader::instance->isChangingScene()) return;
        // Consumed before the dialog opens; otherwise the new dialog could see the same press and
        // close again.
        BackKey::Consume();
        if (DialogController* d = DialogController::instance.get())
            d->ShowDialog(DialogType::RilvoPause, DialogShow::DONT_SHOW_IF_OTHERS_SHOWING);
    }
};

// A caption over a number in the stats plate.
engine::Text* stat(Node plate, std::string name, std::string_view caption, float x) {
    // Returns the number's text only, as the caption doesn't change. Columns are 190 wide and
    // placed 205 apart, which leaves 15 units between them, and a long number shrinks from 46 down
    // to 24 instead of running into its neighbour.
    auto column = engine::ui::node(plate, std::move(name)).anchor({0.5f, 0.5f}).pos(x, 0).size(190, 110);
    engine::ui::node(column, "Caption").anchor({0.5f, 1}).pos(0, -26).size(190, 36)
        .text(caption, 24, look::muted).font(look::kBoldFont).noWrap().raycastTarget(false);
    return engine::ui::node(column, "Value").anchor({0.5f, 0}).pos(0, 36).size(190, 56)
        .text("0", 46, look::ink).font(look::kBoldFont).bestFit(24, 46).noWrap().raycastTarget(false).text();
}

}  // namespace

void buildGameScene(engine::World& world) {
    ScreenFader::Ensure(world);
    buildSceneAudio(world, SoundBank::kSlidingTileMusic);
    engine::Camera* camera = engine::ui::mainCamera(world, look::base);
    auto canvas = engine::ui::canvas(world, "Canvas", camera);
    canvas.get<engine::CanvasScaler>()->setScreenMatchMode(engine::CanvasScaler::ScreenMatchMode::Expand);
    look::backdrop(canvas);

    auto* controller = world.createObject("MainController")->addComponent<MainController>();
    controller->sceneName = "RilvoPlay";
    controller->music = MusicType::MainMusic;
    world.createObject("MonoUtils")->addComponent<MonoUtils>();

    // The 720 x 1280 column: top bar, stats, star slots, board, undo and redo.
    auto column = engine::ui::node(canvas, "Play").size(720, 1280);

    auto top = engine::ui::node(column, "Top").anchor({0.5f, 1}).pivot({0.5f, 1}).pos(0, -20).size(680, 130);
    auto pause = look::iconButton(top, "Pause", "slidingball/button_grey", "slidingball/icon_pause", 104);
    pause.anchor({0, 0.5f}).pos(60, 0);
    // Same dialog type and show mode as PauseOnBack uses, so neither way opens the pause dialog
    // over another dialog.
    auto* openPause = pause.add<ButtonOpenDialog>();
    openPause->dialogType = DialogType::RilvoPause;
    openPause->dialogShow = DialogShow::DONT_SHOW_IF_OTHERS_SHOWING;
    auto world1 = engine::ui::node(top, "World").anchor({0.5f, 1}).pos(0, -30).size(400, 40)
                      .text("World 1", 28, look::muted).font(look::kBoldFont).noWrap().raycastTarget(false);
    auto levelLine = engine::ui::node(top, "Level").anchor({0.5f, 0}).pos(0, 38).size(400, 70);
    // The caption is pinned by its right edge at -6 and the number by its left edge at 6. The gap
    // of 12 therefore stays where it is, and more digits only extend the line to the right.
    engine::ui::node(levelLine, "Caption").anchor({0.5f, 0.5f}).pivot({1, 0.5f}).pos(-6, 0).size(200, 70)
        .text("Level", 52, look::ink, engine::TextAnchor::MiddleRight).font(look::kBoldFont).noWrap()
        .raycastTarget(false);
    auto levelNumber = engine::ui::node(levelLine, "Number").anchor({0.5f, 0.5f}).pivot({0, 0.5f}).pos(6, 0)
                           .size(200, 70).text("1", 52, look::gold, engine::TextAnchor::MiddleLeft)
                           .font(look::kBoldFont).noWrap().raycastTarget(false);
    auto hint = look::iconButton(top, "Hint", "slidingball/button_blue", "slidingball/icon_hint", 104);
    hint.anchor({1, 0.5f}).pos(-60, 0);

    auto plate = engine::ui::node(column, "Stats").anchor({0.5f, 1}).pivot({0.5f, 1}).pos(0, -168).size(640, 130)
                     .sliced("slidingball/header").raycastTarget(false);
    engine::Text* moves = stat(plate, "Moves", "MOVES", -205);
    engine::Text* target = stat(plate, "Target", "TARGET", 0);
    engine::Text* best = stat(plate, "Best", "BEST", 205);

    // The empty slots stay visible, and the full stars lie exactly over them, with the same size,
    // gap and position.
    auto slotsBack = look::starRow(column, "StarSlotsBack", "slidingball/star_empty", 64, 18);
    slotsBack.anchor({0.5f, 1}).pos(0, -342);
    auto slots = look::starRow(column, "StarSlots", "slidingball/star", 64, 18);
    slots.anchor({0.5f, 1}).pos(0, -342);

    auto area = engine::ui::node(column, "BoardArea").anchor({0.5f, 0.5f}).pos(0, -50).size(kBoardSide, kBoardSide)
                    .sliced("slidingball/board_frame");
    // The board, its hint cells and its ball share one frame, origin at the bottom-left cell's corner; drawn
    // in that order, so the hint lies over the tiles and the ball over both.
    auto frame = [&](std::string name) {
        // The frame's corner is placed relative to the centre of the area: -310 + 18 = -292 on
        // both axes, with a side of 620 - 36 = 584. This leaves a border of 18 on each side. All
        // three nodes need the same numbers, or the hint and the ball would be out of line with
        // the cells.
        return engine::ui::node(area, std::move(name)).anchor({0.5f, 0.5f}).pivot({0, 0})
            .pos(-kBoardSide / 2 + kBoardInset, -kBoardSide / 2 + kBoardInset)
            .size(kBoardSide - 2 * kBoardInset, kBoardSide - 2 * kBoardInset);
    };
    auto boardNode = frame("Board");
    auto hintRegion = frame("HintRegion");
    auto ballRegion = frame("BallRegion");
    auto* hints = hintRegion.add<HintChain>();
    hints->cellTemplate = HintChain::kCellTemplate;
    // A child of the canvas, not of the column, and created after it, so what is put here is drawn
    // over the board and the star slots and can cross from one to the other.
    auto flying = engine::ui::node(canvas, "StarFlyingRegion").stretch();

    auto bottom = engine::ui::node(column, "Bottom").anchor({0.5f, 0}).pivot({0.5f, 0}).pos(0, 140).size(680, 120);
    auto undo = look::iconButton(bottom, "Undo", "slidingball/button_blue", "slidingball/icon_undo", 112);
    undo.anchor({0.5f, 0.5f}).pos(-90, 0);
    auto redo = look::iconButton(bottom, "Redo", "slidingball/button_blue", "slidingball/icon_redo", 112);
    redo.anchor({0.5f, 0.5f}).pos(90, 0);

    auto* board = boardNode.add<Board>();
    // The board works on the rect of its own node, whose origin is the corner of the bottom-left
    // cell.
    board->rt = boardNode.rect();
    board->hintRegion = hintRegion.go();
    board->ballRegion = ballRegion.go();
    board->starFlyingRegion = flying.go();
    board->currentMoveText = moves;
    board->targetMoveText = target;
    board->bestMoveText = best;
    board->worldNameText = world1.text();
    board->levelNameText = levelNumber.text();
    // The full stars start hidden, with the empty slots showing through. They are pushed in order,
    // so index 0 is the leftmost, "Star1".
    for (int i = 0; i < 3; ++i) {
        engine::GameObject* s = slots->find("Star" + std::to_string(i + 1));
        s->setActive(false);
        board->headerStarTransforms.push_back(s);
    }
    board->undoButton = undo.get<engine::Button>();
    board->redoButton = redo.get<engine::Button>();
    // The listener is made through the controller although it calls the hint chain, so it keeps a
    // Ref to the chain and tests it on every click.
    engine::Ref<HintChain> hintsRef(hints);
    controller->listen(hint.get<engine::Button>()->onClick, [hintsRef] {
        if (HintChain* h = hintsRef.get()) h->ShowHint();
    });

    // The controller gets the button, its icon and a sprite for each state, so it can show whether
    // a hint is available. The icon is found by name and used without a null test, so the child
    // made by look::iconButton has to be called "Icon".
    controller->hintTr = hint.go();
    controller->hintButton = hint.get<engine::Button>();
    controller->hintButtonImage = hint->find("Icon")->getComponent<engine::Image>();
    controller->hintButtonImageOn = "slidingball/icon_hint";
    controller->hintButtonImageOff = "slidingball/icon_hint_off";

    // PauseOnBack looks the dialog controller up on each press and does not store it, so the order
    // of these two lines is free.
    GameDialogs::BuildController(world);
    world.createObject("PauseOnBack")->addComponent<PauseOnBack>();
}

// Kept apart from buildGameScene, which stores names and creates nothing from these templates
// itself.
void registerGameTemplates(engine::World& world) {
    GameDialogs::Register(world);
    MonoUtils::RegisterTemplates(world);
    HintChain::RegisterTemplate(world);
}

}  // namespace RilvoBall
