/*
 * Builds the whole game screen in code: the field with its shadow, the side column, the controls
 * and the results. The MainController is made first; each part then stores its objects in the
 * controller's members and sends its presses and clicks to it through a checked Ref. Siblings are
 * added from back to front, so the order of the calls decides what covers what. Bricks, cells and
 * bursts are not built here but passed on as functions, for use as prefabs during play.
 */
#include "fallingbricks/game_scene.h"

#include <string>

#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/ui_builder.h"
#include "fallingbricks/brick.h"
#include "fallingbricks/bricks_look.h"
#include "fallingbricks/destroy_part.h"
#include "fallingbricks/drobix_scenes.h"
#include "fallingbricks/end_game_panel.h"
#include "fallingbricks/game_pause.h"
#include "fallingbricks/main_controller.h"
#include "fallingbricks/press_button.h"
#include "services/scene_audio.h"
#include "services/sound_bank.h"
#include "shell/screen_fader.h"

using engine::Color;
using engine::ui::Node;

namespace Drobix {

namespace {

namespace palette = Look;
// The well's size follows from the cell's, so the grid and the picture behind it stay in step when
// BRICK_SIZE, NUM_COL or kEndRow changes.
constexpr float kCell = Brick::BRICK_SIZE;
constexpr float kFieldW = kCell * Rules::NUM_COL;
constexpr float kFieldH = kCell * Rules::kEndRow;

// The position in this list is the index under which brickOn stores the picture in Brick::sprites,
// so a reordering changes the picture that each index stands for.
const std::array<const char*, 9> kCellSprites{
    "fallingbricks/cell_orange", "fallingbricks/cell_blue",   "fallingbricks/cell_red",
    "fallingbricks/cell_green",  "fallingbricks/cell_purple", "fallingbricks/cell_teal",
    "fallingbricks/cell_yellow", "fallingbricks/cell_light",  "fallingbricks/cell_level"};

Node label(Node parent, std::string name, const std::string& s, float size, Color c = palette::ink) {
    return Look::Label(parent, std::move(name), s, size, c);
}

// A cell: bottom-left on its grid square, the picture and the frame centred on it.
engine::GameObject* makeCell(engine::GameObject* parent) {
    // Neither picture takes touches. BrickPart is given both of them, so the cell can be changed
    // later without a search by name.
    Node cell = engine::ui::node(parent, "Part").anchor({0, 0}).pivot({0, 0}).size(kCell, kCell);
    Node image = cell.child("Image").stretch().image(kCellSprites[0]).raycastTarget(false);
    Node frame = cell.child("Frame").stretch().image("fallingbricks/cell_frame").raycastTarget(false);
    auto* part = cell.add<BrickPart>();
    part->image = image.image();
    part->frame = frame.go();
    return cell.go();
}

// The picture sits on the same object as DestroyPart, because its Update looks for the Image to
// fade on its own object.
engine::GameObject* makeBurst(engine::GameObject* parent) {
    Node fx = engine::ui::node(parent, "DestroyPart").size(kCell, kCell).image(kCellSprites[0]).raycastTarget(false);
    fx.add<DestroyPart>();
    return fx.go();
}

// Makes a node a Brick, with its cells kept under a child of their own. The falling brick passes
// true for movable; the shadow and the previews, which only display a shape, pass false.
Brick* brickOn(Node n, bool movable) {
    Node parts = n.child("Parts").stretch();
    auto* b = n.add<Brick>();
    // The brick keeps addresses and no copies, so these sprites have to outlive it.
    for (size_t i = 0; i < kCellSprites.size(); ++i) b->sprites[i] = &engine::Sprites::get(kCellSprites[i]);
    b->partPrefab = makeCell;
    b->destroyPartPrefab = makeBurst;
    b->partRegion = parts.go();
    b->movable = movable;
    return b;
}

// Anchor and pivot are both at the bottom-left, so a brick's position is measured from the field's
// corner, like that of the cells in it.
engine::GameObject* makeBrick(engine::GameObject* parent) {
    Node n = engine::ui::node(parent, "Brick").anchor({0, 0}).pivot({0, 0}).size(kCell, kCell);
    brickOn(n, true);
    return n.go();
}

// A preview (or hold) brick drawn at half size, centred in its box by the controller.
Brick* previewIn(Node box, std::string name) {
    // The anchor is the box's centre but the pivot is the brick's bottom-left corner, so at
    // position zero the shape would hang to the upper right of the centre; it needs an offset that
    // depends on its shape.
    Node n = box.child(std::move(name)).anchor({0.5f, 0.5f}).pivot({0, 0}).size(kCell, kCell).scale(0.5f);
    return brickOn(n, false);
}

// A titled box of the side column; returns the box.
Node sideBox(Node parent, std::string name, const std::string& title, float y, float h) {
    Node box = parent.child(std::move(name)).pos(215, y).size(210, h).sliced("fallingbricks/box");
    label(box, "Title", title, 24, palette::muted).anchor({0.5f, 1}).pivot({0.5f, 1}).pos(0, -8).size(190, 34);
    // The 44 units left free at the top hold the title, which begins 8 down and is 34 high, ending
    // at 42. The name matters: BuildGameScene finds this child by it to place the previews.
    box.child("Inset").stretch(14, 44, 14, 14).sliced("fallingbricks/box_inset").raycastTarget(false);
    return box;
}

template <class F>
Node pressControl(Node parent, std::string name, const char* sprite, float x, F&& wire) {
    // Makes only the button's look and place; wire adds the behaviour, which lets held and tapped
    // controls share this function.
    Node b = parent.child(std::move(name)).pos(x, 0).size(124, 124).image(sprite);
    wire(b);
    return b;
}

void buildControls(Node content, MainController* mc) {
    Node bar = content.child("PlayBotPanel").pos(0, -548).size(720, 140);
    engine::Ref<MainController> ref(mc);
    // Makes the wiring for a control with a start and an end, such as a move that lasts while the
    // finger is down. The inner functions copy the Ref and the method pointers, since they outlive
    // this call, and test the Ref at each press because the controller may be gone by then.
    auto hold = [&](void (MainController::*down)(), void (MainController::*up)()) {
        return [ref, down, up](Node b) {
            auto* p = b.add<PressButton>();
            p->listen(p->onPressDown, [ref, down] { if (ref) (ref.get()->*down)(); });
            p->listen(p->onPressUp, [ref, up] { if (ref) (ref.get()->*up)(); });
        };
    };
    auto tapNow = [&](void (MainController::*act)()) {
        // Acts on the press, not the release: a turn or drop must not wait for the finger to lift.
        return [ref, act](Node b) {
            auto* p = b.add<PressButton>();
            p->listen(p->onPressDown, [ref, act] { if (ref) (ref.get()->*act)(); });
        };
    };
    // The three movement buttons stand 135 apart and are 124 wide, which leaves 11 between them;
    // the wider step from -20 to 150 sets the turn and drop buttons apart.
    pressControl(bar, "Left", "fallingbricks/btn_left", -290,
                 hold(&MainController::OnLeftPressDown, &MainController::OnLeftPressUp));
    pressControl(bar, "Right", "fallingbricks/btn_right", -155,
                 hold(&MainController::OnRightPressDown, &MainController::OnRightPressUp));
    pressControl(bar, "Down", "fallingbricks/btn_down", -20,
                 hold(&MainController::OnDownPressDown, &MainController::OnDownPressUp));
    pressControl(bar, "Rotate", "fallingbricks/btn_rotate", 150, tapNow(&MainController::OnRotatePress));
    pressControl(bar, "Drop", "fallingbricks/btn_drop", 290, tapNow(&MainController::OnMoveFlashPress));
    mc->playBotPanel = bar.go();
}

// One row of the results: name on the left, value on the right.
engine::Text* resultRow(Node parent, std::string name, const std::string& title, float y, Color valueColor,
                        engine::Text** nameText = nullptr) {
    // Stretched across the parent's top edge, where a width of -80 means 80 less than the parent:
    // 520 in the 600 wide panel. The callers step y by 60 for rows 54 high, leaving 6 between
    // them.
    Node row = parent.child(std::move(name)).anchors({0, 1}, {1, 1}).pivot({0.5f, 1}).pos(0, y).size(-80, 54);
    engine::Text* n = label(row, "Name", title, 30, palette::muted).stretch().align(engine::TextAnchor::MiddleLeft).text();
    // Handed out only for the rows whose name depends on the mode: UpdateInfo rewrites LEVEL to
    // SPEED and TIME to TIME LEFT for a challenge.
    if (nameText) *nameText = n;
    return label(row, "Value", "0", 36, valueColor).stretch().align(engine::TextAnchor::MiddleRight).text();
}

// The text begins 84 units in, to stay clear of the icon on the left. The position set here has y
// = 0, which suits a button inside the button row; a caller with another parent has to place the
// button again.
Node endButton(Node parent, std::string name, const std::string& text, const char* sprite, const char* icon,
               float x, float w) {
    Node b = parent.child(std::move(name)).pos(x, 0).size(w, 100).sliced(sprite);
    b.child("Icon").anchor({0, 0.5f}).pos(52, 3).size(52, 52).image(icon).preserveAspect().raycastTarget(false);
    label(b, "Text", text, 34).stretch(84, 0, 16, 8);
    b.add<engine::Button>();
    return b;
}

// Builds the end of a game in three layers, the dimming, the banner and the results panel, all
// inactive at first. The banner, the panel and its button row go to the controller; the dimming is
// switched on by the onGameEnded listener below.
void buildEnd(Node root, MainController* mc) {
    // Far larger than the layout, so that it also covers what a wide or tall screen shows beyond
    // it.
    Node dim = root.child("EndDim").size(6000, 6000).fill(palette::dim).active(false);
    Node banner = root.child("GameOverPanel").pos(0, 120).size(560, 150).sliced("fallingbricks/banner")
                      .raycastTarget(false).active(false);
    engine::Text* bannerText = label(banner, "Text", "GAME OVER", 64).stretch(20, 0, 20, 12).bestFit(36, 64).text();

    Node panel = root.child("EndGamePanel").pos(0, 40).size(600, 780).active(false);
    Node frame = panel.child("Frame").stretch().sliced("shell/dialog_frame");
    Node header = frame.child("Header").anchor({0.5f, 1}).pos(0, -2).size(420, 96).sliced("shell/dialog_header")
                      .raycastTarget(false);
    // The panel is inactive here, so the component's OnEnable, which starts the stars, waits until
    // the panel is shown.
    auto* end = panel.add<EndGamePanel>();
    end->titleTxt = label(header, "Title", "GAME OVER", 44).stretch(10, 0, 10, 10).bestFit(28, 44).text();
    // The 110 at the top clear the header, and the 170 at the bottom clear the button row, which
    // ends 50 + 100 = 150 above the frame's lower edge.
    Node infor = frame.child("Infor").stretch(0, 110, 0, 170);
    end->bannerTxt = bannerText;
    end->bannerImage = banner.image();
    end->gameoverSprite = &engine::Sprites::get("fallingbricks/banner");
    end->completeSprite = &engine::Sprites::get("fallingbricks/banner_complete");
    engine::Text* diffName = nullptr;
    engine::Text* timeName = nullptr;
    end->diffTxt = resultRow(infor, "Level", "LEVEL", -10, palette::ink, &diffName);
    end->scoreTxt = resultRow(infor, "Score", "SCORE", -70, palette::ink);
    end->lineTxt = resultRow(infor, "Lines", "LINES", -130, palette::ink);
    end->timerTxt = resultRow(infor, "Time", "TIME", -190, palette::ink, &timeName);
    end->diffTypeTxt = diffName;
    end->timeTypeTxt = timeName;
    // This box and the star row below lie in the same place; UpdateInfo shows the box for a
    // classic game and the star row for a challenge, never both.
    Node best = infor.child("HighScore").anchors({0, 1}, {1, 1}).pivot({0.5f, 1}).pos(0, -270).size(-60, 170)
                    .sliced("fallingbricks/box_inset");
    best.child("Star").anchor({0, 1}).pos(44, -42).size(44, 44).image("fallingbricks/star_best").raycastTarget(false);
    end->highScoreTxt = resultRow(best, "BestScore", "      BEST SCORE", -14, palette::accent);
    end->highLineTxt = resultRow(best, "BestLines", "      BEST LINES", -80, palette::accent);
    end->highScoreObj = best.go();
    end->newBestObj = label(best, "NewBest", "NEW BEST!", 24, palette::accent)
                          .anchor({0.5f, 0}).pos(0, 20).size(300, 32).active(false).go();
    // Left null, this makes UpdateInfo skip its shift of the rows by 20 up or down.
    end->infor = nullptr;  // the rows keep their place: one layout for both results
    // A challenge's stars take the best results' place.
    Node starRow = infor.child("Stars").anchors({0, 1}, {1, 1}).pivot({0.5f, 1}).pos(0, -256).size(-60, 100)
                       .sliced("fallingbricks/box_inset").active(false);
    // The slots are at x = -150, 0 and 150 and stay visible, while each star lies hidden over its
    // slot until UpdateStars shows it; a star not earned is seen as an empty slot.
    for (int i = 0; i < 3; ++i) {
        starRow.child("StarSlot").pos(-150.f + 150.f * float(i), 0).size(84, 84).image("fallingbricks/star_slot")
            .raycastTarget(false);
        end->stars[size_t(i)] = starRow.child("Star").pos(-150.f + 150.f * float(i), 0).size(84, 84)
                                    .image("fallingbricks/star_best").raycastTarget(false).active(false).go();
    }
    end->starObjs = starRow.go();

    Node buttons = frame.child("EndGameBotPanel").anchors({0, 0}, {1, 0}).pivot({0.5f, 0}).pos(0, 50).size(0, 100);
    Node replay = endButton(buttons, "Replay", "REPLAY", "shell/dialog_button_yes", "shell/icon_restart", 120, 260);
    Node menu = endButton(buttons, "Menu", "MENU", "shell/dialog_button_no", "shell/icon_home", -145, 230);
    // A won challenge offers the next level above the two.
    Node next = endButton(frame, "Next", "NEXT", "shell/dialog_button_ok", "shell/icon_play", 0, 300);
    // Replaces the position from endButton, since the parent is the frame and not the button row.
    // Hidden until UpdateInfo finds a completed challenge.
    next.anchor({0.5f, 0}).pos(0, 215).active(false);
    end->nextBtn = next.go();
    engine::Ref<MainController> ref(mc);
    mc->listen(next.get<engine::Button>()->onClick, [ref] { if (ref) ref->OnNextClick(); });
    mc->listen(replay.get<engine::Button>()->onClick, [ref] { if (ref) ref->OnReplayClick(); });
    mc->listen(menu.get<engine::Button>()->onClick, [ref] { if (ref) ref->OnMenuClick(); });

    mc->endGamePanel = end;
    mc->gameOverPanel = banner.go();
    mc->endGameBotPanel = buttons.go();
    // The dimming comes with the banner and stays under the panel.
    mc->listen(mc->onGameEnded, [d = engine::Ref<engine::GameObject>(dim.go())] { if (d) d->setActive(true); });
}

}  // namespace

engine::GameObject* BuildGameScene(engine::World& world) {
    Node content = Look::Screen(world);

    auto* mc = content.add<MainController>();
    mc->brickPrefab = makeBrick;

    // The field: the well, the shadow under the bricks, the bricks, all sharing the field's bottom-left.
    Node frame = content.child("FieldFrame").pos(-130, 0).size(kFieldW + 28, kFieldH + 28)
                     .sliced("fallingbricks/field_frame").raycastTarget(false);
    // Cut at the well's edges: a brick spawned or resting above row 19 is not drawn over the frame.
    Node field = content.child("Field").pos(-130, 0).size(kFieldW, kFieldH).image("fallingbricks/field")
                     .raycastTarget(false).mask();
    (void)frame;
    // Added before the Bricks layer, so that landed and falling bricks are drawn over the shadow.
    Node shadowLayer = field.child("ShadowLayer").stretch();
    Node shadow = shadowLayer.child("ShadowBrick").anchor({0, 0}).pivot({0, 0}).size(kCell, kCell);
    mc->shadowBrick = brickOn(shadow, false);
    // Stretched over the whole field, so its bottom-left corner is also the field's, and the same
    // grid position means the same place for the shadow and for a brick.
    mc->brickRegion = field.child("Bricks").stretch().go();

    // Top: score and pause.
    Node top = content.child("TopBar").anchors({0, 1}, {1, 1}).pivot({0.5f, 1}).pos(0, -36).size(0, 110);
    Node scoreBox = top.child("ScoreBox").pos(-130, 0).size(320, 104).sliced("fallingbricks/box");
    label(scoreBox, "Title", "SCORE", 22, palette::muted).anchor({0.5f, 1}).pivot({0.5f, 1}).pos(0, -6).size(200, 30);
    mc->scoreText = label(scoreBox, "scoreText", "0", 50).stretch(10, 28, 10, 6).text();
    Node pause = top.child("PauseButton").pos(290, 0).size(100, 100).image("fallingbricks/btn_pause");
    mc->pauseBtn = pause.go();
    GamePause::Wire(pause, mc);

    // The side column.
    Node next = sideBox(content, "NextBox", "NEXT", 322, 170);
    // Put into the inset and not the box, so that the preview is centred in the area below the
    // title.
    mc->nextBrick = previewIn(Node(next->find("Inset")), "NextBrick");
    Node after = sideBox(content, "AfterBox", "THEN", 160, 130);
    mc->next2Brick = previewIn(Node(after->find("Inset")), "Next2Brick");
    Node holdBox = sideBox(content, "HoldBox", "HOLD", -20, 170);
    mc->holdBrick = previewIn(Node(holdBox->find("Inset")), "HoldBrick");
    mc->touchHereTxt = label(holdBox, "touchHereTxt", "tap to hold", 22, palette::muted).pos(0, -14).size(180, 40).go();
    // The whole box is the button. Its inset takes no touches, so a tap there reaches the box as
    // well.
    auto* holdButton = holdBox.add<engine::Button>();
    {
        engine::Ref<MainController> ref(mc);
        mc->listen(holdButton->onClick, [ref] { if (ref) ref->OnHoldClick(); });
    }
    Node levelBox = sideBox(content, "LevelBox", "LEVEL", -200, 130);
    mc->levelText = label(levelBox, "levelText", "1", 46).stretch(14, 44, 14, 12).text();
    // The goal and the timer below have the same place and size, so only one of them may be active
    // at a time; the goal is the one that starts visible.
    Node goal = content.child("GoalRegion").pos(215, -330).size(210, 104).sliced("fallingbricks/box");
    label(goal, "Title", "GOAL", 22, palette::muted).anchor({0.5f, 1}).pivot({0.5f, 1}).pos(0, -6).size(190, 30);
    // The enlargement is on the track, so the bar and the text in it grow along. The bar's width
    // can therefore be set in unscaled units: half of kProgressBarWidth is half full.
    Node track = goal.child("Track").pos(0, -16).size(MainController::kProgressBarWidth, MainController::kProgressBarHeight)
                     .scale(1.6f).sliced("fallingbricks/bar_track").raycastTarget(false);
    // Anchor and pivot are at the left edge and the width starts at 0, so setting a greater width
    // makes the bar grow to the right.
    mc->progressBar = track.child("progressBar").anchor({0, 0.5f}).pivot({0, 0.5f}).pos(0, 0)
                          .size(0, MainController::kProgressBarHeight).sliced("fallingbricks/bar_fill")
                          .raycastTarget(false).go();
    mc->goalText = label(track, "goalText", "0/10", 20).stretch().text();
    mc->goalRegion = goal.go();
    Node timer = content.child("TimerRegion").pos(215, -330).size(210, 104).sliced("fallingbricks/box").active(false);
    label(timer, "Title", "TIME", 22, palette::muted).anchor({0.5f, 1}).pivot({0.5f, 1}).pos(0, -6).size(190, 30);
    mc->timerTxt = label(timer, "timerTxt", "0:00", 46, palette::accent).stretch(14, 32, 14, 8).text();
    mc->timerRegion = timer.go();

    buildControls(content, mc);
    // Called after the other parts so that the dimming, the banner and the panel cover the field,
    // the side column and the controls.
    buildEnd(content, mc);
    // Fills the dialog slots with template names only; GamePause::RegisterTemplates has to have
    // run before one of them is opened.
    GamePause::AddDialogs(world);
    return content.go();
}

// Registers the builder under the index that GameRoutes gives for a replay, the next level and the
// play buttons leading into the game; the screen is built anew at each load.
void RegisterGameScene(engine::World& world) {
    world.scenes().add(Scenes::kGame, "FallingBricks", [](engine::World& w) { BuildGameScene(w); });
}

}  // namespace Drobix
