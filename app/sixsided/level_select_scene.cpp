/*
 * Builds the level selection screen: a scrolling grid under a fixed header, with a controller that
 * receives the references it needs to fill them. The level buttons are not made here; the
 * controller gets the name of their template, which RegisterLevelSelectTemplates must have added
 * before the buttons are spawned.
 */
#include "sixsided/level_select_scene.h"

#include "engine/ui/button.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/widget_builder.h"
#include "shell/scene_buttons.h"
#include "sixsided/button_level.h"
#include "sixsided/button_world.h"
#include "sixsided/hex_look.h"
#include "sixsided/hex_scene_base.h"
#include "sixsided/select_level_controller.h"
#include "sixsided/world_catalog.h"

namespace HivoPuzzle {

namespace {

using engine::ui::Node;

// Five columns take 5 * 120 + 4 * 16 = 664 units, which fits the 720-unit column; a larger cell or
// gap soon would not.
constexpr float kCell = 120, kGap = 16;
constexpr int kColumns = 5;
constexpr float kHeaderHeight = 190;

// Makes a button in its locked look with an empty label. ButtonLevel gets the three pictures and
// two text colours, so the look can change without building the button again.
engine::GameObject* buildLevelButton(engine::World&) {
    Node b = engine::ui::node(nullptr, "LevelButton").size(kCell, kCell).image("sixsided/ui/level_locked");
    Node text = look::label(b, "Text", "", 46).stretch(0, 6, 0, 14);
    auto* button = b.add<engine::Button>();
    button->setTargetGraphic(b.image());
    // The locked picture is the locked look: no extra greying.
    engine::Selectable::ColorBlock colors = button->colors();
    // A disabled button is normally tinted; white leaves the picture's own colours unchanged.
    colors.disabledColor = engine::Color::white();
    button->setColors(colors);
    auto* level = b.add<ButtonLevel>();
    level->levelText = text.text();
    level->pass = "sixsided/ui/level_pass";
    level->current = "sixsided/ui/level_current";
    level->locked = "sixsided/ui/level_locked";
    level->unlockTextColor = look::ink;
    level->currentTextColor = look::honeyDark;
    return b.go();
}

// The back button, the world's name and its progress chip.
void header(Node canvas, SelectLevelController* controller) {
    Node bar = canvas.child("Header").anchors({0, 1}, {1, 1}).pivot({0.5f, 1}).pos(0, 0).size(0, kHeaderHeight);
    bar.child("Band").stretch(0, 0, 0, 20).sliced("sixsided/ui/header_band").raycastTarget(false);
    Node back = bar.child("Back").anchor({0, 0.5f}).pivot({0, 0.5f}).pos(28, 10).size(104, 104)
                    .image("sixsided/ui/round_button");
    back.child("Icon").stretch(24, 22, 24, 26).image("shell/icon_home").preserveAspect().raycastTarget(false);
    back.add<engine::Button>();
    auto* goHome = back.add<ButtonGotoScene>();
    goHome->sceneIndex = 0;
    goHome->useKeyCode = true;

    // The first world's name stands here until the controller sets another. The catalogue must
    // hold at least one world, because front() on an empty list is undefined.
    controller->worldText = look::label(bar, "WorldName", WorldCatalog::worldNames().front(), 58)
                                .pos(0, 10).size(380, 110).bestFit(32, 58).text();

    Node worlds = bar.child("Worlds").anchor({1, 0.5f}).pivot({1, 0.5f}).pos(-28, 10).size(170, 84);
    Node chip = worlds.child("World").stretch().sliced("sixsided/ui/progress_chip");
    auto* world = chip.add<ButtonWorld>();
    // "0/0" is a placeholder; ButtonWorld holds the label through progressText.
    world->progressText = look::label(chip, "Progress", "0/0", 34, look::honeyDark).stretch(10, 4, 10, 10)
                              .bestFit(20, 34).text();
    chip.add<engine::Button>();
}

}  // namespace

void RegisterLevelSelectTemplates(engine::World& world) { world.templates().add(kLevelButtonTemplate, buildLevelButton); }

void BuildLevelSelectScene(engine::World& world) {
    Node canvas = BuildHexSceneCanvas(world);

    auto* controller = world.createObject("SelectLevelController")->addComponent<SelectLevelController>();
    controller->sceneName = "HivoLevelSelect";
    controller->music = MusicType::MainMusic;
    controller->levelPrefab = kLevelButtonTemplate;

    // The list's top edge is at -190 + 10 = -180, so it reaches 10 units under the header and no
    // gap shows between them.
    Node list = engine::ui::scrollView(canvas, "Levels", engine::ui::ScrollAxis::Vertical)
                    .anchors({0, 0}, {1, 1}).offsets({0, 0}, {0, -kHeaderHeight + 10});
    Node content = engine::ui::scrollContent(list);
    content.grid({kCell, kCell}, {kGap, kGap}, kColumns, engine::TextAnchor::UpperCenter);
    content.get<engine::GridLayoutGroup>()->setPadding({0, 0, 36, 60});
    // Makes the content as tall as its rows, which gives the scroll view something to scroll: 20
    // buttons make 4 rows, 4 * 120 + 3 * 16 = 528 units before padding.
    content.get<engine::ContentSizeFitter>()->verticalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
    controller->scroll = list.get<engine::ScrollRect>();
    controller->content = content.go();
    // Built after the list, so the header draws over buttons that scroll beneath it.
    header(canvas, controller);
}

}  // namespace HivoPuzzle
