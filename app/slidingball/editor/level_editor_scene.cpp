/*
 * Builds the level editor's screen in code and registers the cell templates it uses. The widgets
 * come first, then their references go into the fields of LevelEditorController and BoardEditor,
 * and the last part connects the clicks and value changes to those two. The form's controller
 * reaches the board through BoardEditor::instance, and both hold the same move target field.
 * Templates are passed on by name only, so they have to be registered before the board creates a
 * cell from them.
 */
#include "slidingball/editor/level_editor_scene.h"

#include "engine/ui/canvas_scaler.h"
#include "engine/ui/regular_polygon.h"
#include "engine/ui/widget_builder.h"
#include "services/screenshot_creator.h"
#include "slidingball/ball_look.h"
#include "slidingball/editor/board_editor.h"
#include "slidingball/editor/level_editor_controller.h"
#include "slidingball/mono_utils.h"
#include "slidingball/tile_hint.h"

namespace RilvoBall {
namespace {

using engine::ui::Node;

constexpr const char* kBackTemplate = "RilvoBall/Editor/Back";
constexpr const char* kSelectedTemplate = "RilvoBall/Editor/Selected";
constexpr const char* kHintTemplate = "RilvoBall/Editor/TileHint";
constexpr const char* kHandHintTemplate = "RilvoBall/Editor/TileHint2";
constexpr const char* kField = "slidingball/editor_field";
constexpr float kBoardSide = 600, kBoardY = 20;

Node label(Node parent, std::string name, std::string_view s, float size, engine::Color c = look::ink) {
    return parent.child(std::move(name)).text(s, size, c).font(look::kBoldFont).raycastTarget(false);
}

// x is the middle of a caption and box pair. The caption covers x - 122 to x - 2 and the box x + 2
// to x + 102, which leaves 4 units between them; the caption is right-aligned so that it ends
// beside its box.
engine::InputField* field(Node row, const char* name, const char* caption, float x) {
    row.child(std::string(name) + "Caption").pos(x - 62, 0).size(120, 60)
        .text(caption, 28, look::muted, engine::TextAnchor::MiddleRight).font(look::kBoldFont).raycastTarget(false);
    Node f = engine::ui::inputField(row, name, "", 34, kField).pos(x + 52, 0).size(100, 64);
    f.image()->setType(engine::Image::Type::Sliced);
    auto* input = f.get<engine::InputField>();
    input->setContentType(engine::InputField::ContentType::IntegerNumber);
    // Three characters cap what can be typed at 999.
    input->setCharacterLimit(3);
    input->setCaretColor(look::gold);
    if (engine::Text* t = input->textComponent()) {
        t->setColor(look::ink);
        t->setFont(look::kBoldFont);
    }
    return input;
}

// labelOut is for captions that change while the scene runs: it receives the text component, which
// the returned button doesn't give directly. The caption stays on one line and shrinks from 28
// down to 18 to fit the width.
engine::Button* button(Node parent, const char* name, const char* text, const char* sprite, float x, float y,
                       float width, engine::Text** labelOut = nullptr) {
    Node b = engine::ui::node(parent, name).pos(x, y).size(width, 76).sliced(sprite);
    engine::Text* t = label(b, "Text", text, 28).stretch(6, 8, 6, 0).noWrap().bestFit(18, 28).text();
    if (labelOut) *labelOut = t;
    return b.add<engine::Button>();
}

template <class F>
void onClick(engine::Component* owner, engine::Button* b, F&& f) {
    // The subscription is made through the component the callback works on, not through the
    // button.
    owner->listen(b->onClick, std::forward<F>(f));
}

// The cell has no parent yet, as the code that creates it from the template decides where it goes.
// TileHint gets the cell's own image, and the cell ignores raycasts so that it doesn't block
// presses on the board under it.
engine::GameObject* hintCell(engine::World& w, const char* sprite) {
    (void)w;
    Node cell = engine::ui::node(nullptr, "TileHint").size(100, 100).image(sprite).raycastTarget(false);
    cell.add<TileHint>()->image = cell.image();
    return cell.go();
}

}  // namespace

void RegisterLevelEditorTemplates(engine::World& world) {
    auto& t = world.templates();
    // The tile template stands for the whole set that MonoUtils registers; if it is there already,
    // the set isn't registered again.
    if (!t.has("RilvoBall/Tile")) MonoUtils::RegisterTemplates(world);
    // Neither this back nor the selection marker below is a raycast target, so a press on a cell
    // goes through to the area that carries BoardEditor.
    t.add(kBackTemplate, [](engine::World&) {
        return engine::ui::node(nullptr, "Back").size(100, 100).image("slidingball/cell").raycastTarget(false).go();
    });
    t.add(kSelectedTemplate, [](engine::World&) {
        return engine::ui::node(nullptr, "Selected").size(100, 100).image("slidingball/editor_select").raycastTarget(false).go();
    });
    // The two hint names build the same cell, so hints made from either look alike in the editor.
    t.add(kHintTemplate, [](engine::World& w) { return hintCell(w, "slidingball/hint_cell"); });
    t.add(kHandHintTemplate, [](engine::World& w) { return hintCell(w, "slidingball/hint_cell"); });
}

void BuildLevelEditorScene(engine::World& world) {
    engine::Camera* camera = engine::ui::mainCamera(world, look::base);
    Node canvas = engine::ui::canvas(world, "Canvas", camera);
    // Expand enlarges the canvas along one axis when the screen's shape differs and doesn't crop
    // it, so the form near the top edge and the messages near the bottom one stay visible.
    canvas.get<engine::CanvasScaler>()->setScreenMatchMode(engine::CanvasScaler::ScreenMatchMode::Expand);
    look::backdrop(canvas);

    // Both hint template names are set before Awake is called. That call can't move below the
    // palette: the number of palette entries is taken from tileSprites, and an empty list would
    // leave just the delete entry.
    MonoUtils* utils = canvas.add<MonoUtils>();
    utils->tileHintPrefab = kHintTemplate;
    utils->tileHintPrefab2 = kHandHintTemplate;
    // The palette's records and sprites now, so the palette screen below can show them.
    utils->Awake();

    // The form.
    Node form = canvas.child("Form").pos(0, 520).size(690, 220).sliced("slidingball/panel").raycastTarget(false);
    Node row1 = form.child("Row1").pos(0, 44).size(690, 70);
    Node row2 = form.child("Row2").pos(0, -40).size(690, 70);
    engine::GameObject* formGo = world.createObject("LevelEditorController");
    auto* controller = formGo->addComponent<LevelEditorController>();
    controller->worldInput = field(row1, "World", "World", -250);
    controller->levelInput = field(row1, "Level", "Level", -20);
    // The caption "add" is a placeholder. The controller receives the text component and rewrites
    // it after each level lookup.
    engine::Text* loadText = nullptr;
    engine::Button* load = button(row1, "Load", "add", "slidingball/button_green", 240, 0, 160, &loadText);
    controller->loadLevelText = loadText;
    controller->boardsizeInput = field(row2, "Size", "Size", -250);
    controller->targetMoveInput = field(row2, "Target", "Target", -20);
    // The order of the options matters: the controller reads index 1 as Star and any other index
    // as Classic.
    Node mode = engine::ui::dropdown(row2, "Mode", {"Classic", "Star"}, 30, kField).pos(240, 0).size(170, 64);
    mode.image()->setType(engine::Image::Type::Sliced);
    auto* dropdown = mode.get<engine::Dropdown>();
    if (engine::Text* caption = dropdown->captionText()) {
        caption->setColor(look::ink);
        caption->setFont(look::kBoldFont);
    }
    if (engine::GameObject* arrow = mode.go()->find("Arrow"))
        if (auto* g = arrow->getComponent<engine::RegularPolygon>()) g->setColor(look::gold);
    // List and items share one colour, so only the selected row stands out.
    engine::Dropdown::ListStyle style;
    style.itemHeight = 64;
    style.fontSize = 30;
    style.listColor = engine::Color::hex("#2f3d66");
    style.itemColor = engine::Color::hex("#2f3d66");
    style.selectedColor = engine::Color::hex("#3d8bd9");
    style.textColor = look::ink;
    style.font = look::kBoldFont;
    dropdown->setListStyle(style);
    controller->modeDropdown = dropdown;

    // The editing area: its local origin is its bottom-left corner, cell (0, 0).
    canvas.child("BoardFrame").pos(0, kBoardY).size(kBoardSide + 44, kBoardSide + 44).sliced("slidingball/board_frame")
        .raycastTarget(false);
    // With its pivot in the corner, the area is placed by its bottom-left point, (-300, 20 - 300)
    // = (-300, -280). It then reaches to (300, 320) and is centred on (0, 20) like the frame,
    // which is 44 units larger and shows 22 on each side. The clear fill is invisible but gives
    // the area a graphic that presses can hit.
    Node area = canvas.child("BoardEditor").pivot({0, 0}).pos(-kBoardSide / 2, kBoardY - kBoardSide / 2)
                    .size(kBoardSide, kBoardSide).fill(engine::Color::clear());
    // Each region fills the area and keeps its corner pivot, so one cell position means the same
    // place in all three. They are drawn in the order they are created: backs, then tiles, then
    // hints on top.
    auto region = [&](const char* name) { return area.child(name).stretch().pivot({0, 0}).go(); };
    engine::GameObject* backs = region("Backs");
    engine::GameObject* tilesRegion = region("Tiles");
    engine::GameObject* hintRegion = region("Hints");
    auto* editor = area.add<BoardEditor>();
    editor->backsRegion = backs;
    editor->tilesRegion = tilesRegion;
    editor->hintRegion = hintRegion;
    editor->backTilePrefab = kBackTemplate;
    editor->selectedTilePrefab = kSelectedTemplate;
    editor->tilePrefab = utils->tilePrefab;
    // Controller and editor share this one field, so a target set by either shows in the form, and
    // there is no second copy to keep in step.
    editor->targetMoveInput = controller->targetMoveInput;

    // The editor's buttons.
    Node bar = canvas.child("EditorBar").pos(0, -340).size(700, 80);
    // The editor gets these two captions so that it can reword them; the captions of the other
    // three buttons stay fixed.
    engine::Text* addTile = nullptr;
    engine::Text* addStar = nullptr;
    engine::Button* tilesButton = button(bar, "Tiles", "add tile", "slidingball/button_blue", -272, 0, 150, &addTile);
    engine::Button* starButton = button(bar, "Star", "add star", "slidingball/button_orange", -122, 0, 140, &addStar);
    engine::Button* hintsButton = button(bar, "Hints", "hints", "slidingball/button_grey", 18, 0, 130);
    engine::Button* generate = button(bar, "Generate", "generate", "slidingball/button_blue", 158, 0, 140);
    engine::Button* save = button(bar, "Save", "save", "slidingball/button_green", 294, 0, 120);
    editor->addTileText = addTile;
    editor->addStarText = addStar;
    editor->buttonAddStar = starButton->gameObject();

    Node notes = canvas.child("Messages").pos(0, -508).size(690, 230).sliced("slidingball/panel").raycastTarget(false);
    editor->messageText = label(notes, "Text", "Pick a level and press add or load.", 24, look::muted)
                              .stretch(30, 24, 30, 24).align(engine::TextAnchor::UpperLeft).text();

    // The palette screen: the delete entry, then every palette tile.
    Node palette = canvas.child("TilePalette").stretch().fill(look::dim);
    Node sheet = palette.child("Sheet").pos(0, 20).size(660, 520).sliced("slidingball/panel");
    label(sheet, "Title", "Choose a tile", 34, look::gold).pos(0, 206).size(600, 60);
    Node grid = sheet.child("Grid").pos(0, -20).size(600, 380);
    constexpr int kColumns = 7;
    // One more than the sprites, for the delete entry at index 0.
    const int entries = int(utils->tileSprites.size()) + 1;
    for (int i = 0; i < entries; ++i) {
        // Entries run left to right and then down, 84 units apart, with the middle column at x =
        // 0. Entry 0 sits at (-252, 126); entry 9 is in column 2 of row 1, at (-84, 42). Four rows
        // fit the grid's height of 380, which is room for the delete entry and 27 tiles; a fifth
        // row would be centred at y = -210, below the grid.
        const float x = (float(i % kColumns) - (kColumns - 1) / 2.f) * 84, y = 126 - float(i / kColumns) * 84;
        Node entry = grid.child("Entry" + std::to_string(i)).pos(x, y).size(76, 76);
        if (i == kPaletteDeleteEntry) {
            entry.fill(engine::Color::hex("#4a5577"));
            label(entry, "X", "del", 26).stretch();
        } else {
            // The delete entry shifts the sprites by one: entry 1 shows tileSprites[0].
            entry.image(utils->tileSprites[std::size_t(i - 1)]);
        }
        // The callback gets the entry number, not the sprite index, because OnTileSelected counts
        // the delete entry too. It holds a Ref and tests it on each tap instead of keeping the raw
        // editor pointer.
        engine::Ref<BoardEditor> self(editor);
        onClick(editor, entry.add<engine::Button>(), [self, i] {
            if (BoardEditor* e = self.get()) e->OnTileSelected(i);
        });
    }
    engine::Button* closeTiles = button(sheet, "Close", "close", "slidingball/button_grey", 0, -214, 180);
    // Both list screens start inactive. They are the last children of the canvas, so an open one
    // is drawn over the form, the board and the button bar.
    palette.active(false);
    editor->listTilesScreen = palette.go();
    editor->listTilesRoot = sheet.go();
    editor->gridTiles = grid.go();

    // The hint list screen.
    Node hintScreen = canvas.child("HintList").stretch().fill(look::dim);
    Node hintSheet = hintScreen.child("Sheet").pos(0, 20).size(460, 470).sliced("slidingball/panel");
    label(hintSheet, "Title", "Hint cells", 34, look::gold).pos(0, 180).size(400, 60);
    Node hintGrid = hintSheet.child("Buttons").size(400, 360).pos(0, -20);
    // Rows are 84 units apart. Show and Hide, 144 wide at -78 and 78, run from -150 to 150 with a
    // gap of 12 and so line up with the 300 wide buttons above.
    engine::Button* addHint = button(hintGrid, "Add", "add hint (H)", "slidingball/button_blue", 0, 120, 300);
    engine::Button* removeHint = button(hintGrid, "Remove", "remove hint (R)", "slidingball/button_orange", 0, 36, 300);
    engine::Button* showHint = button(hintGrid, "Show", "show", "slidingball/button_green", -78, -48, 144);
    engine::Button* hideHint = button(hintGrid, "Hide", "hide", "slidingball/button_grey", 78, -48, 144);
    engine::Button* closeHints = button(hintGrid, "Close", "close", "slidingball/button_grey", 0, -132, 180);
    hintScreen.active(false);
    editor->listHintsScreen = hintScreen.go();
    editor->gridHints = hintGrid.go();

    // Wiring: the form's fields and drop-down, the load button, the editor's buttons.
    engine::Ref<LevelEditorController> form2(controller);
    // One handler serves all four fields. It ignores the text it is passed and reads every field
    // again, so it need not know which one changed.
    for (engine::InputField* f : {controller->worldInput.get(), controller->levelInput.get(),
                                  controller->boardsizeInput.get(), controller->targetMoveInput.get()})
        controller->listen(f->onValueChanged, [form2](const std::string&) {
            if (LevelEditorController* c = form2.get()) c->OnInputValueChanged();
        });
    // The index is dropped here as well, since OnModeValueChanged asks the drop-down for its
    // value.
    controller->listen(dropdown->onValueChanged, [form2](int) {
        if (LevelEditorController* c = form2.get()) c->OnModeValueChanged();
    });
    onClick(controller, load, [form2] {
        if (LevelEditorController* c = form2.get()) c->OnLoadClick();
    });
    engine::Ref<BoardEditor> self(editor);
    // Fits any BoardEditor method without arguments or result. The click callback copies the Ref
    // and the method pointer, because it outlives this function and its locals.
    auto bind = [&](engine::Button* b, void (BoardEditor::*fn)()) {
        onClick(editor, b, [self, fn] {
            if (BoardEditor* e = self.get()) (e->*fn)();
        });
    };
    bind(tilesButton, &BoardEditor::OpenListTileScreen);
    bind(starButton, &BoardEditor::AddStar);
    bind(hintsButton, &BoardEditor::OpenListHintScreen);
    bind(generate, &BoardEditor::GenerateHintPath);
    bind(save, &BoardEditor::SaveLevel);
    bind(closeTiles, &BoardEditor::CloseListTileScreen);
    bind(addHint, &BoardEditor::AddHint);
    bind(removeHint, &BoardEditor::RemoveHint);
    bind(showHint, &BoardEditor::ShowHint);
    bind(hideHint, &BoardEditor::HideHint);
    bind(closeHints, &BoardEditor::CloseListHintScreen);

    // A developer scene: the screenshot tool rides along (no hotkey unless one is set).
    world.createObject("ScreenshotCreator")->addComponent<ScreenshotCreator>();
}

}  // namespace RilvoBall
