/*
 * Builds the level selection scene as a tree of widgets and wires it up by plain field assignment.
 * The fader, audio and camera come first, then the canvas with its header, then a vertical scroll
 * list filled with one button per level, and last the controller, which is handed the list's
 * content and viewport. A button is built without number or state, holding references to its parts
 * and the sprite keys for its three looks.
 */
#include "slidingball/level_selection_scene.h"

#include <string>

#include "engine/ui/button.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/widget_builder.h"
#include "services/scene_audio.h"
#include "services/sound_bank.h"
#include "shell/scene_buttons.h"
#include "shell/screen_fader.h"
#include "slidingball/ball_look.h"
#include "slidingball/level.h"
#include "slidingball/level_button.h"
#include "slidingball/select_level_controler.h"

namespace RilvoBall {

namespace {

// A row of four cells is 4 * 140 + 3 * 26 = 638 units wide. The header and banner heights are kept
// clear of the list, above and below it.
constexpr float kCellW = 140, kCellH = 150, kGapX = 26, kGapY = 30, kPadTop = 30, kPadBottom = 60;
constexpr float kHeaderHeight = 170, kBannerRoom = 120;

void levelButton(engine::GameObject* content, int level) {
    // Object names count from 1, so index 0 becomes "Level1". The index is not stored on the
    // LevelButton here; only the name and the order under content carry it.
    auto b = engine::ui::node(content, "Level" + std::to_string(level + 1)).size(kCellW, kCellH)
                 .image("slidingball/level_locked");
    auto number = engine::ui::node(b, "Number").stretch(0, 8, 0, 50).text("", 54, look::ink)
                      .font(look::kBoldFont).noWrap().raycastTarget(false);
    // The empty marks and the earned stars get the same size, gap and position, so each earned
    // star lies exactly on its empty mark. Changing one row means changing the other.
    auto back = look::starRow(b, "StarsBack", "slidingball/star_empty", 34, 2);
    back.anchor({0.5f, 0}).pos(0, 34);
    auto stars = look::starRow(b, "Stars", "slidingball/star", 34, 2);
    stars.anchor({0.5f, 0}).pos(0, 34);
    auto* button = b.add<engine::Button>();
    auto* lb = b.add<LevelButton>();
    lb->levelName = number.text();
    lb->background = b.image();
    lb->passed = "slidingball/level_passed";
    lb->current = "slidingball/level_current";
    lb->locked = "slidingball/level_locked";
    lb->button = button;
    // Looked up by name in the earned row, not in the row of empty marks, so hiding one of these
    // leaves its empty mark in view.
    lb->star1 = stars->find("Star1");
    lb->star2 = stars->find("Star2");
    lb->star3 = stars->find("Star3");
    lb->starsBack = back.go();
    lb->stars = stars.go();
}

}  // namespace

void buildLevelSelectionScene(engine::World& world) {
    ScreenFader::Ensure(world);
    buildSceneAudio(world, SoundBank::kSlidingTileMusic);
    engine::Camera* camera = engine::ui::mainCamera(world, look::base);
    auto canvas = engine::ui::canvas(world, "Canvas", camera);
    canvas.get<engine::CanvasScaler>()->setScreenMatchMode(engine::CanvasScaler::ScreenMatchMode::Expand);
    look::backdrop(canvas);

    auto header = engine::ui::node(canvas, "Header").stretchX(1, kHeaderHeight).pivot({0.5f, 1});
    auto back = look::iconButton(header, "Back", "slidingball/button_grey", "slidingball/icon_back", 100);
    back.anchor({0, 0.5f}).pos(80, -6);
    auto* goHome = back.add<ButtonGotoScene>();
    goHome->sceneIndex = 0;
    goHome->useKeyCode = true;
    engine::ui::node(header, "Title").stretch(150, 20, 150, 30).text("Ball Path", 52, look::ink)
        .font(look::kBoldFont).bestFit(30, 52).noWrap().raycastTarget(false);

    // Integer division rounded up, so a part-filled last row still counts: 10 levels give (10 + 3)
    // / 4 = 3 rows, and a content height of 30 + 60 + 3 * 150 + 2 * 30 = 600.
    const int rows = (BallConfig::levelCount + kLevelColumns - 1) / kLevelColumns;
    const float contentHeight = kPadTop + kPadBottom + rows * kCellH + (rows - 1) * kGapY;
    auto list = engine::ui::scrollView(canvas, "Levels", engine::ui::ScrollAxis::Vertical);
    list.stretch(0, kHeaderHeight, 0, kBannerRoom);
    auto* scroll = list.get<engine::ScrollRect>();
    scroll->setMovementType(engine::ScrollRect::MovementType::Elastic);
    scroll->setInertia(true);
    auto content = engine::ui::scrollContent(list);
    // The height is computed by hand, so the grid must use the same cell size, gaps, column count
    // and padding as the formula above, or the list would scroll short of its last row or past it.
    content.size(0, contentHeight)
        .grid({kCellW, kCellH}, {kGapX, kGapY}, kLevelColumns, engine::TextAnchor::UpperCenter);
    content.get<engine::GridLayoutGroup>()->setPadding({0, 0, kPadTop, kPadBottom});
    for (int level = 0; level < BallConfig::levelCount; ++level) levelButton(content, level);

    auto* controller = world.createObject("SelectLevelControler")->addComponent<SelectLevelControler>();
    controller->sceneName = "RilvoSelectLevel";
    controller->music = MusicType::MainMusic;
    controller->scrollContent = content.rect();
    // Takes the viewport's rectangle, not the ScrollRect component that the field's name suggests.
    controller->scrollRect = list->find("Viewport")->getComponent<engine::RectTransform>();
}

}  // namespace RilvoBall
