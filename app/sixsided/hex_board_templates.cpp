/*
 * Registers one template per kind of cell and one for a piece, and builds the object tree that
 * holds them on screen. BuildBoardRegion hands the template names, containers and tile pictures to
 * MonoUtils, so spawning code finds them there. The names are looked up in the world's templates,
 * so Register has to run before anything is spawned from them.
 */
#include "sixsided/hex_board_templates.h"

#include "engine/core/world.h"
#include "engine/ui/canvas_group.h"
#include "sixsided/mono_utils.h"
#include "sixsided/piece.h"
#include "sixsided/tile.h"
#include "sixsided/tile_region.h"

namespace HivoPuzzle {
namespace HexTemplates {
namespace {

// A cell object: its picture at full cell size, the tile, and the label on its first child (the maker's "c,r").
engine::GameObject* BuildCell(engine::World& world, const char* name, const std::string& sprite, TileType type,
                              bool takesTouches) {
    engine::GameObject* root = world.createObject(name);
    engine::ui::Node node = engine::ui::wrap(root);
    node.size(WIDTH, HEIGHT).image(sprite).raycastTarget(takesTouches);
    // The label must stay the first child. It takes no touches, so it cannot catch one meant for
    // the cell's picture.
    node.child("Text").stretch().text("", 20, engine::Color::hex("#2d2852")).raycastTarget(false);
    if (!takesTouches) {
        // The level maker opens the group up when it starts (Tile::Start); in the game touches pass through.
        auto* group = node.add<engine::CanvasGroup>();
        group->setInteractable(false);
        group->setBlocksRaycasts(false);
        // Turned back on after the line above switched it off for this case: the group alone now
        // blocks touches, so opening the group is enough to make the picture touchable.
        node.image()->setRaycastTarget(true);
    }
    root->addComponent<Tile>()->type = type;
    return root;
}

engine::GameObject* BuildPiece(engine::World& world) {
    engine::GameObject* root = world.createObject("Piece");
    engine::ui::Node node = engine::ui::wrap(root);
    // The root has no size of its own; tiles are laid out around its origin.
    node.size(0, 0);
    // First child, so the shadows draw under every tile.
    engine::ui::Node shadows = node.child("Shadows");
    shadows.size(0, 0);
    root->addComponent<Piece>()->shadows = shadows.go();
    return root;
}

}  // namespace

// Counts from 0 while the pictures count from 1: index 0 gives "sixsided/tile_1" and index 11
// "sixsided/tile_12". The range is not checked, so callers keep below kTileColourCount.
std::string TileSprite(int index) { return "sixsided/tile_" + std::to_string(index + 1); }

void Register(engine::World& world) {
    auto& t = world.templates();
    t.add(kBoardCell, [](engine::World& w) { return BuildCell(w, "tile_background", "sixsided/cell_board", TileType::Background, false); });
    t.add(kBoardUnder, [](engine::World& w) { return BuildCell(w, "tile_background2", "sixsided/cell_rim", TileType::Background, false); });
    t.add(kTrayCell, [](engine::World& w) { return BuildCell(w, "tile_background_bottom", "sixsided/cell_tray", TileType::Background, false); });
    t.add(kStone, [](engine::World& w) { return BuildCell(w, "tile_stone", "sixsided/cell_stone", TileType::Stone, false); });
    // Unlike the background cells, a shadow has the Normal type, yet touches pass through it.
    t.add(kShadow, [](engine::World& w) {
        engine::GameObject* go = BuildCell(w, "tile_shadow", "sixsided/cell_shadow", TileType::Normal, false);
        return go;
    });
    // The one cell built to take touches, since pieces are dragged by their tiles. It starts with
    // the first colour's picture.
    t.add(kPieceTile, [](engine::World& w) { return BuildCell(w, "tile_normal", TileSprite(0), TileType::Normal, true); });
    t.add(kPiece, BuildPiece);
}

}  // namespace HexTemplates

BoardRegionObjects BuildBoardRegion(engine::GameObject* parent) {
    using engine::ui::Node;
    BoardRegionObjects out;
    out.root = engine::ui::node(parent, "HexBoard").stretch();
    // A container in a region's frame: its origin on the region's bottom-left corner.
    auto container = [](Node& p, const char* name) { return p.child(name).anchor({0, 0}).pivot({0, 0}).pos(0, 0).size(0, 0); };

    out.board = out.root.child("Board").size(0, 0);
    Node region = out.board.child("TileRegion").pivot({0, 0}).size(0, 0);
    // Creation order is drawing order: cells lie lowest, then highlights, placed pieces and hint
    // pieces.
    Node cells = container(region, "BackgroundTiles");
    Node highlights = container(region, "Highlights");
    Node placed = container(region, "Pieces");
    Node hints = container(region, "HintPieces");
    auto* noTouch = hints.add<engine::CanvasGroup>();  // hint pieces are shown, never played
    noTouch->setBlocksRaycasts(false);
    noTouch->setInteractable(false);
    out.region = region.add<TileRegion>();

    out.tray = out.root.child("Tray").size(0, 0);
    Node trayCells = out.tray.child("TrayCells").pivot({0, 0}).size(0, 0);
    Node trayPieces = out.tray.child("TrayPieces").pivot({0, 0}).size(0, 0);
    // Created after the board and the tray, so a dragged piece stays visible over both.
    out.dragRegion = out.root.child("DragRegion").size(0, 0);

    MonoUtils* u = out.root.add<MonoUtils>();
    u->tile_background = HexTemplates::kBoardCell;
    u->tile_background2 = HexTemplates::kBoardUnder;
    u->tile_background_bottom = HexTemplates::kTrayCell;
    u->tile_shadow = HexTemplates::kShadow;
    u->tile_stone = HexTemplates::kStone;
    u->tile_normal = HexTemplates::kPieceTile;
    u->piecePrefab = HexTemplates::kPiece;
    u->dragRegion = out.dragRegion.go();
    // The placed-pieces container fills both pieceRegion and piecesTransform, and the tray cells
    // likewise fill two fields below. Change such a pair together, or code reading one field will
    // use a different container from code reading the other.
    u->pieceRegion = placed.go();
    u->bottomRegion = trayCells.go();
    // Entry i holds the picture for colour i, so the list's order matters.
    for (int i = 0; i < HexTemplates::kTileColourCount; ++i) u->tileSprites.push_back(HexTemplates::TileSprite(i));
    u->hintPiecesTransform = hints.go();
    u->backgroundTilesTransform = cells.go();
    u->piecesTransform = placed.go();
    u->piecesBottomTransform = trayPieces.go();
    u->bottomRegionBGTransform = trayCells.go();
    u->highlightsTransform = highlights.go();
    out.utils = u;
    return out;
}

}  // namespace HivoPuzzle
