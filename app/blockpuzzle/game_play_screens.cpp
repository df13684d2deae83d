#include "blockpuzzle/game_play_screens.h"

#include <string>

#include "blockpuzzle/block_manager.h"
#include "blockpuzzle/block_tray_manager.h"
#include "blockpuzzle/destroy_block.h"
#include "blockpuzzle/game_play.h"
#include "blockpuzzle/grid_tile.h"
#include "blockpuzzle/line_rules.h"
#include "blockpuzzle/play_area_fit.h"
#include "blockpuzzle/row_column_data.h"
#include "blockpuzzle/shape_template.h"
#include "blockpuzzle/shape_templates.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_builder.h"
#include "sdk/i18n/localization.h"
#include "services/sound_bank.h"
#include "shell/panel_screens.h"

using engine::Color;
using engine::ui::Node;

namespace {

// Text and layers in the block puzzle's palette (assets/blockpuzzle_palette.json).
namespace palette {
const Color base = Color::hex("#1b2033");
const Color ink = Color::hex("#ffffff");
const Color muted = Color::hex("#f7d046");
const Color popup = Color::hex("#ffffff");
const Color dim = Color(0.106f, 0.125f, 0.2f, 0.72f);
}  // namespace palette

constexpr const char* kFont = "OpenSans-Bold";
constexpr float kTrayY = -450, kTrayHeight = 230;

struct ScreenLook {
    GamePlayModeType boardMode;  // the cells to build
    const char* tile;
    engine::Vector2 tileSize;
    const char* board;
    bool slicedBoard;
    engine::Vector2 boardSize;
    const char* traySlot;
};

Node label(Node parent, std::string name, const std::string& s, float size, Color c = palette::ink) {
    return parent.child(std::move(name)).text(s, size, c).font(kFont).noWrap().raycastTarget(false);
}

void tiledBackground(Node root, const ScreenLook& look) {
    Node bg = root.child("Background").stretch().fill(palette::base);  // takes the taps nothing else wants
    Node tiles = bg.child("Tiles").size(0, 0);
    Node holder = bg.child("TileTemplate").size(0, 0).active(false);
    Node tile = holder.child("Tile").size(look.tileSize.x, look.tileSize.y).image(look.tile).raycastTarget(false);
    auto* grid = bg.add<GridTile>();
    grid->tile = tile.go();
    grid->parentTransform = tiles.go();
    // Enough tiles for a landscape desktop window too.
    grid->numRight = grid->numLeft = 9;
    grid->numTop = grid->numBottom = 7;
}

void topBar(Node content, GamePlay* play) {
    Node bar = content.child("TopBar").anchors({0, 1}, {1, 1}).pivot({0.5f, 1}).pos(0, -36).size(-48, 150);
    Node best = bar.child("BestScore").anchor({0, 0.5f}).pivot({0, 0.5f}).pos(0, 0).size(210, 84)
                    .sliced("blockpuzzle/score_panel");
    best.child("Crown").anchor({0, 0.5f}).pos(44, 2).size(50, 40).image("blockpuzzle/crown").preserveAspect()
        .raycastTarget(false);
    play->txtBestScore = label(best, "txtBestScore", "0", 34, palette::muted)
                             .anchors({0, 0}, {1, 1}).offsets({72, 0}, {-16, 0}).align(engine::TextAnchor::MiddleLeft)
                             .text();
    play->txtScore = label(bar, "txtScore", "0", 76).pos(0, -6).size(260, 110).text();

    // The in-game menu wires this button when it is built over the screen.
    bar.child("btn-menu").anchor({1, 0.5f}).pivot({1, 0.5f}).pos(0, 0).size(92, 92).image("shell/settings")
        .add<engine::Button>();
}

// A banner and its label, which the caller gets through the returned node's last child.
Node banner(Node parent, std::string name, const char* sprite, std::string labelName, const std::string& s,
            float width) {
    Node b = parent.child(std::move(name)).size(width, 116).sliced(sprite).raycastTarget(false);
    label(b, std::move(labelName), s, 40).stretch(24, 6, 24, 14).lineSpacing(0.9f);
    return b;
}

engine::GameObject* buildScreen(engine::World&, const ScreenLook& look, bool sixSided) {
    Node root = engine::ui::node(nullptr, sixSided ? "GamePlay_hivo" : "GamePlay").stretch();
    tiledBackground(root, look);

    Node content = root.child(GamePlayScreens::kContent).size(720, 1280);
    // The tray's bottom edge, which the bottom banner must not cover.
    content.add<PlayAreaFit>()->keepClearBelow = -kTrayY + kTrayHeight / 2;
    // Its references are filled in as the parts are made; it starts before them and looks at the tray a frame
    // later.
    GamePlay* play = root.add<GamePlay>();
    topBar(content, play);

    Node board = content.child("Board").pos(0, 70).size(look.boardSize.x, look.boardSize.y);
    if (look.slicedBoard) board.sliced(look.board); else board.image(look.board);
    board.raycastTarget(false);
    BlockManager::BuildCells(board, look.boardMode);
    auto* cells = board.add<BlockManager>();
    cells->gamePlay = play;

    // Debris of cleared cells flies from here and falls below the board.
    Node blast = content.child("BlastLayer").pos(0, 70).size(look.boardSize.x, look.boardSize.y);
    Node sample = blast.child("SampleBlock").size(BlockShapes::kCell, sixSided ? BlockShapes::kHexHeight : BlockShapes::kCell)
                      .image(BlockManager::DefaultBlockSprite(look.boardMode)).raycastTarget(false).active(false);
    sample.add<DestroyBlock>();

    Node trayBox = content.child("NextBlocks-Container").pos(0, kTrayY).size(690, kTrayHeight);
    for (int s = 0; s < 3; ++s)
        trayBox.child("objcontainer_" + std::to_string(s)).pos(-230.f + 230.f * s, 0).size(216, 216)
            .sliced(look.traySlot);
    auto* tray = content.add<BlockTrayManager>();
    tray->blockContainer = trayBox.go();
    tray->blockList = sixSided ? HivoShapeTemplates() : SquareShapeTemplates();
    tray->templatePrefix = sixSided ? "BlockShapes/Hivo/" : "BlockShapes/Square/";
    tray->gamePlay = play;

    // Popups and banners draw over the board and the tray.
    Node effects = content.child("Effects").stretch();
    // Rising points go under the banners, so a banner's words are never crossed by them.
    Node popups = effects.child("Popups").stretch();
    Node popup = label(popups, "PopupScore", "+0", 52, palette::popup).size(240, 80).active(false);
    // The dimming layer covers any window shape around the play area; the banners stay bright above it.
    Node dim = effects.child("GameOver-Background").size(6000, 6000).fill(palette::dim).active(false);
    // Each banner has a place of its own: one drop can clear two lines, break the record and end the game, and
    // all three messages are then up at once.
    Node stage = banner(effects, "Popup-StageScore", "blockpuzzle/banner", "Text", "", 520).pos(0, -110).active(false);
    Node record = banner(effects, "Popup-BreakRecord", "blockpuzzle/record_banner", "Text",
                         sdk::Localization::get("new_record"), 520).pos(0, 250).active(false);
    record.child("Crown").anchor({0.5f, 1}).pos(0, 6).size(80, 64).image("blockpuzzle/crown").preserveAspect()
        .raycastTarget(false);
    // The "no space" banner waits at scale 0 for the game over to grow it.
    Node noSpace = banner(effects, "NoSpace-Banner", "blockpuzzle/alert_banner", "txtGameOverReason",
                          sdk::Localization::get("no_space"), 600).pos(0, 70).scale(0).active(false);
    Node reason(noSpace->find("txtGameOverReason"));

    play->blockManager = cells;
    play->blockTrayManager = tray;
    play->blockTouchOffset = {0, GamePlayScreens::kTouchOffsetY, 0};
    play->blockImage = BlockManager::DefaultBlockSprite(look.boardMode);
    play->slotImage = BlockManager::SlotSprite(look.boardMode);
    play->dynamiteImage = play->blockImage;
    play->content = popups.go();
    play->popupScoreTxt = popup.text();
    play->popupStageScore = stage.go();
    play->popupBreakRecord = record.go();
    play->sampleBlock = sample.go();
    play->txtGameOverReason = reason.text();
    play->gameOverBackground = dim.go();
    if (sixSided) {
        play->column1List = LineRules::CheckedLineList(HivoColumn1List(), "column1List");
        play->column2List = LineRules::CheckedLineList(HivoColumn2List(), "column2List");
    }
    play->SFX_BlockPlace = SoundBank::clip("block_place");
    play->SFX_GameOver = SoundBank::clip("game_over");
    play->SFX_RecordBreaking = SoundBank::clip("record_breaking");
    for (const char* n : {"line_single_1", "line_single_2", "line_single_3"}) play->SFX_SingleLine.push_back(SoundBank::clip(n));
    for (const char* n : {"line_double_1", "line_double_2"}) play->SFX_DoubleLine.push_back(SoundBank::clip(n));
    for (const char* n : {"line_multi_1", "line_multi_2"}) play->SFX_MultiLine.push_back(SoundBank::clip(n));

    buildGameSettingsPanel(root);
    return root.go();
}

}  // namespace

namespace GamePlayScreens {

engine::GameObject* BuildSquareScreen(engine::World& world) {
    const ScreenLook look{GamePlayModeType::classic, "blockpuzzle/background_tile", {128, 128}, "blockpuzzle/board",
                          true, {684, 684}, "blockpuzzle/tray_slot"};
    return buildScreen(world, look, false);
}

engine::GameObject* BuildHivoScreen(engine::World& world) {
    const ScreenLook look{GamePlayModeType::hivo, "blockpuzzle/hex_background_tile", {128, 111}, "blockpuzzle/hex_board",
                          false, {654, 574}, "blockpuzzle/hex_tray_slot"};
    return buildScreen(world, look, true);
}

}  // namespace GamePlayScreens

void registerBlockPuzzleScreens(engine::World& world) {
    world.templates().add("UIScreens/GamePlay", GamePlayScreens::BuildSquareScreen);
    world.templates().add("UIScreens/GamePlay_hivo", GamePlayScreens::BuildHivoScreen);
    BlockShapes::RegisterTemplates(world.templates());
}
