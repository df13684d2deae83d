#include "sixsided/editor/level_maker_scene.h"

#include "engine/ui/widget_builder.h"
#include "services/screenshot_creator.h"
#include "sixsided/editor/make_level_controller.h"
#include "sixsided/editor/piece2.h"
#include "sixsided/editor/tile_region2.h"
#include "sixsided/hex_board_templates.h"
#include "sixsided/hex_look.h"
#include "sixsided/hex_scene_base.h"
#include "sixsided/mono_utils.h"
#include "sixsided/tile_region.h"

namespace HivoPuzzle {
namespace {

using engine::ui::Node;

// Where the form's and the tray's centres go on the 720 x 1280 column, and their sizes.
constexpr float kFormY = 512, kFormW = 680, kFormH = 236, kTrayY = -300, kTrayPad = 20;
// The board keeps this far clear of the form above it and of the tray below it.
constexpr float kBoardMargin = 18;
constexpr const char* kField = "sixsided/ui/editor_field";
constexpr const char* kButton = "sixsided/ui/editor_button";

engine::InputField* field(Node row, const char* name, const char* caption, float x) {
    look::label(row, std::string(name) + "Caption", caption, 30, look::muted).pos(x - 62, 0).size(110, 60)
        .align(engine::TextAnchor::MiddleRight);
    Node f = engine::ui::inputField(row, name, "", 34, kField).pos(x + 52, 0).size(100, 64);
    f.go()->getComponent<engine::Image>()->setType(engine::Image::Type::Sliced);
    auto* input = f.get<engine::InputField>();
    input->setContentType(engine::InputField::ContentType::IntegerNumber);
    input->setCharacterLimit(3);
    if (engine::Text* t = input->textComponent()) {
        t->setColor(look::band);
        t->setFont(look::kFont);
    }
    return input;
}

engine::Button* button(Node row, const char* name, const char* label, float x, float width) {
    Node b = engine::ui::button(row, name, label, kButton, 32, look::honeyDark).pos(x, 0).size(width, 70);
    b.go()->getComponent<engine::Image>()->setType(engine::Image::Type::Sliced);
    if (auto* t = b.go()->child(0)->getComponent<engine::Text>()) t->setFont(look::kFont);
    return b.get<engine::Button>();
}

engine::GameObject* buildPiece2(engine::World& world) {
    Node n = engine::ui::node(nullptr, "Piece2").size(0, 0);
    n.add<Piece2>();
    (void)world;
    return n.go();
}

}  // namespace

void RegisterLevelMakerTemplates(engine::World& world) { world.templates().add(kPiece2Template, buildPiece2); }

void BuildLevelMakerScene(engine::World& world) {
    Node canvas = BuildHexSceneCanvas(world);

    // The form: world, level and load on the first row; the new grid's size on the second; the steps on the third.
    Node form = canvas.child("Form").pos(0, kFormY).size(kFormW, kFormH).sliced("sixsided/ui/editor_panel").raycastTarget(false);
    Node row1 = form.child("Row1").pos(0, 62).size(680, 70);
    Node row2 = form.child("Row2").pos(0, -6).size(680, 70);
    Node row3 = form.child("Row3").pos(0, -78).size(680, 76);

    engine::GameObject* go = world.createObject("MakeLevelController");
    auto* maker = go->addComponent<MakeLevelController>();
    maker->sceneName = "LevelMaker";
    maker->worldInput = field(row1, "World", "World", -250);
    maker->levelInput = field(row1, "Level", "Level", -20);
    engine::Button* load = button(row1, "Load", "Load", 240, 150);
    maker->loadLevelText = load->gameObject()->child(0)->getComponent<engine::Text>();
    maker->numColInput = field(row2, "Columns", "Cols", -250);
    maker->numRowInput = field(row2, "Rows", "Rows", -20);
    look::label(row2, "Hint", "Tap cells to switch", 22, look::muted).pos(240, 0).size(200, 60);
    maker->mapButton = button(row3, "Map", "Map", -215, 200);
    maker->piecesButton = button(row3, "Pieces", "Pieces", 0, 200);
    maker->applyButton = button(row3, "Apply", "Apply", 215, 200);

    BoardRegionObjects board = BuildBoardRegion(canvas);
    // The maker's own region replaces the game's on the same containers.
    engine::GameObject* regionGo = board.region->gameObject();
    regionGo->world().destroyImmediate(board.region);
    auto* region = regionGo->addComponent<TileRegion2>();
    board.region = nullptr;
    maker->tileRegion = region;

    // The tray grid, its pieces and the piece being dragged share one frame, centred on kTrayY.
    constexpr float trayW = (63.f * (TileRegion2::kTrayCols - 1) + 2 * 42.f) * kTrayScale;
    constexpr float trayH = (TileRegion2::kTrayRows + 0.5f) * HEIGHT * kTrayScale;
    constexpr float trayPlateTop = kTrayY + trayH / 2 + kTrayPad;
    // The board is fitted, whatever the grid's size, into the room left between the form and the tray plate
    // (the board's parent is laid out on the canvas's centre, as these are).
    const float formBottom = kFormY - kFormH / 2;
    region->boardArea = {-kFormW / 2, trayPlateTop, kFormW, formBottom - trayPlateTop};
    region->boardMargin = kBoardMargin;
    canvas.child("TrayPlate").pos(0, kTrayY).size(trayW + 2 * kTrayPad, trayH + 2 * kTrayPad).sliced("sixsided/ui/tray_plate")
        .raycastTarget(false);
    Node trayFrame = canvas.child("MakerTray").pos(-trayW / 2, kTrayY - trayH / 2).size(0, 0).pivot({0, 0});
    Node trayCells = trayFrame.child("TrayCells").anchor({0, 0}).pivot({0, 0}).pos(0, 0).size(0, 0);
    Node trayPieces = trayFrame.child("TrayPieces").anchor({0, 0}).pivot({0, 0}).pos(0, 0).size(0, 0);
    Node drag = trayFrame.child("DragRegion").anchor({0, 0}).pivot({0, 0}).pos(0, 0).size(0, 0);
    MonoUtils* u = board.utils;
    u->piece2Prefab = kPiece2Template;
    u->bottomRegion = trayCells.go();
    u->pieceRegion = trayPieces.go();
    u->dragRegion = drag.go();

    Node notes = canvas.child("Findings").pos(0, -548).size(680, 170).sliced("sixsided/ui/editor_panel")
                     .raycastTarget(false);
    maker->findingsText = look::label(notes, "Text", "", 22, look::muted).stretch(28, 18, 28, 18)
                              .align(engine::TextAnchor::UpperLeft).text();

    for (engine::InputField* f : {maker->worldInput.get(), maker->levelInput.get(), maker->numColInput.get(),
                                  maker->numRowInput.get()}) {
        engine::Ref<MakeLevelController> self(maker);
        maker->listen(f->onValueChanged, [self](const std::string&) {
            if (MakeLevelController* m = self.get()) m->OnInputValueChanged();
        });
    }
    auto bind = [maker](engine::Button* b, void (MakeLevelController::*fn)()) {
        engine::Ref<MakeLevelController> self(maker);
        maker->listen(b->onClick, [self, fn] {
            if (MakeLevelController* m = self.get()) (m->*fn)();
        });
    };
    bind(load, &MakeLevelController::OnLoadClick);
    bind(maker->mapButton.get(), &MakeLevelController::GeneratePositions);
    bind(maker->piecesButton.get(), &MakeLevelController::GeneratePieces);
    bind(maker->applyButton.get(), &MakeLevelController::ApplyLevel);

    // A developer scene: the screenshot tool rides along (no hotkey unless one is set).
    world.createObject("ScreenshotCreator")->addComponent<ScreenshotCreator>();
}

}  // namespace HivoPuzzle
