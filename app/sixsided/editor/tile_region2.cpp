/*
 * Builds the maker's board and tray out of instantiated cells and tests where a dragged piece
 * fits. Level text is parsed into cells, each cell becomes a Tile placed by BoardToLocal, and the
 * tiles are kept in maps by cell so that later lookups need no search of the scene. The tray must
 * be filled by LoadBottomBackground before CheckMatch can find anything. Pieces share the tray's
 * cell coordinates and scale, which is what lets a shape be compared with tray cells directly.
 */
#include "sixsided/editor/tile_region2.h"

#include <algorithm>
#include <limits>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "shell/common_extensions.h"
#include "sixsided/editor/piece2.h"
#include "sixsided/hex_look.h"
#include "sixsided/mono_utils.h"
#include "sixsided/model/level_text.h"
#include "sixsided/tile.h"

namespace HivoPuzzle {
namespace {

// The offset is scaled together with the object, so cells drawn smaller also move closer: at scale
// 0.5 a cell meant for (100, 40) goes to (50, 20).
void PlaceAt(engine::GameObject* go, engine::Vector3 local, float scale) {
    if (auto* rect = go->getComponent<engine::RectTransform>()) rect->setAnchors({0, 0}, {0, 0});
    go->transform()->setLocalScale({scale, scale, scale});
    go->transform()->setLocalPosition(local * scale);
}

// Gives null when the template cannot be instantiated, so callers test the result. The cell is
// stored in the tile because CheckMatch reads it back from there.
Tile* MakeCell(engine::World& w, const std::string& path, engine::GameObject* parent, Cell c, float scale) {
    engine::GameObject* go = w.instantiate(path, parent);
    if (!go) return nullptr;
    PlaceAt(go, TileRegion2::BoardToLocal(c), scale);
    Tile* t = go->getComponent<Tile>();
    if (!t) t = go->addComponent<Tile>();
    t->position = c;
    return t;
}

// Expects the text on the tile's first child; a null tile, or one without such a child or text, is
// left as it is.
void Label(Tile* t, const std::string& s) {
    if (engine::GameObject* label = t ? t->gameObject()->child(0) : nullptr)
        if (auto* text = label->getComponent<engine::Text>()) {
            text->setText(s);
            text->setColor(look::ink);
        }
}

// Reads the tray cell and the extra flag of each entry; every entry that reads is kept.
struct PieceEntry {
    std::vector<Cell> cells;
    Cell tray;
    bool isExtra = false;
};
// Splits at the bars and parses entry by entry, so that one bad entry costs only itself and not
// the whole list.
std::vector<PieceEntry> ReadPieces(const std::string& text) {
    std::vector<PieceEntry> out;
    size_t start = 0;
    while (start <= text.size()) {
        const size_t bar = text.find('|', start);
        const std::string entry = text.substr(start, bar == std::string::npos ? std::string::npos : bar - start);
        // After the last entry start is put past the end to stop the loop. For "A||B", start goes
        // 0, 2, 3, 5: A is read, the empty entry is skipped, B is read.
        start = bar == std::string::npos ? text.size() + 1 : bar + 1;
        if (entry.empty()) continue;
        auto one = ParsePieces(entry + "|");
        if (!one || one.value->empty()) {
            engine::logError("level maker: piece entry \"" + entry + "\" does not read: " + one.error);
            continue;
        }
        const PieceDef& d = one.value->front();
        out.push_back({d.tiles, d.tray, d.isExtra});
    }
    return out;
}

}  // namespace

engine::Vector3 TileRegion2::BoardToLocal(Cell c) {
    const LocalPoint p = HivoPuzzle::BoardToLocal(c);
    return {p.x, p.y, 0};
}

// Scale starts at 1 and only shrinks. With content 800 x 600, an area 720 x 700 and margin 10, the
// room is 700 x 680 and the scale 0.875. If the content's centre is at y 163 and the area's at y
// 100, the board goes to y 100 - 163 * 0.875 = -42.625. A side without content or room does not
// affect the scale.
TileRegion2::BoardPlacement TileRegion2::FitBoard(engine::Rect content, engine::Rect area, float margin) {
    BoardPlacement out;
    const float roomW = area.width - 2 * margin, roomH = area.height - 2 * margin;
    if (content.width > 0 && roomW > 0) out.scale = std::min(out.scale, roomW / content.width);
    if (content.height > 0 && roomH > 0) out.scale = std::min(out.scale, roomH / content.height);
    out.position = area.center() - content.center() * out.scale;
    return out;
}

std::vector<Cell> TileRegion2::GetBoardPositions(const Piece2& piece, Cell target) {
    return HivoPuzzle::GetBoardPositions(piece.defaultPositions, target);
}

void TileRegion2::LoadBottomBackground() {
    MonoUtils* u = MonoUtils::instance.get();
    if (!u || !u->bottomRegion) return;
    for (int i = 0; i < kTrayCols; ++i)
        for (int j = 0; j < kTrayRows; ++j) {
            Tile* t = MakeCell(world(), u->tile_background, u->bottomRegion.get(), {i, j}, kTrayScale);
            if (!t) continue;
            CommonExtensions::SetAlpha(t->getComponent<engine::Image>(), kTrayAlpha);
            t->type = TileType::Background;
            bottomTiles[{i, j}] = t;
        }
}

// Replaces whatever board was there. Only the cells of a level that has them enter boardTiles;
// those of the plain grid are just drawn.
void TileRegion2::LoadBoardBackground(const GameLevel& level, int numCol, int numRow) {
    MonoUtils* u = MonoUtils::instance.get();
    if (!u || !u->backgroundTilesTransform) return;
    // The loop ends only because destroyImmediate lowers childCount at once; a deferred destroy
    // would keep it running forever.
    engine::GameObject* cells = u->backgroundTilesTransform.get();
    while (cells->childCount() > 0) world().destroyImmediate(cells->child(cells->childCount() - 1));
    boardTiles.clear();
    gameLevel = level;

    std::vector<Tile*> made;
    if (level.positions.empty()) {
        // Here numCol 2 and numRow 3 give six cells, labelled "0,0" to "1,2".
        for (int x = 0; x < numCol; ++x)
            for (int y = 0; y < numRow; ++y)
                if (Tile* t = MakeCell(world(), u->tile_background, cells, {x, y}, 1)) {
                    t->type = TileType::Background;
                    Label(t, std::to_string(x) + "," + std::to_string(y));
                    made.push_back(t);
                }
    } else {
        auto entries = ParsePositions(level.positions);
        if (!entries) engine::logError("level maker: the level's cells do not read: " + entries.error);
        // Text that does not parse is treated as an empty list, so the board stays empty and the
        // method leaves before sizing.
        for (const BoardEntry& e : entries.value.value_or(std::vector<BoardEntry>{})) {
            Tile* t = MakeCell(world(), e.stone ? u->tile_stone : u->tile_background, cells, e.cell, 1);
            if (!t) continue;
            // Stones stay out of boardTiles and carry no label, but they are in made and so count
            // towards the bounds.
            if (!e.stone) {
                boardTiles[e.cell] = t;
                Label(t, CellToText(e.cell));
            }
            made.push_back(t);
        }
    }
    // Without any cell the bounds below would keep their extreme starting values and give a
    // meaningless size.
    if (made.empty()) return;
    float minX = std::numeric_limits<float>::max(), minY = minX, maxX = -minX, maxY = -minX;
    for (Tile* t : made) {
        const engine::Vector3 p = t->transform()->localPosition();
        minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
    }
    // The bounds run between cell centres, so one WIDTH is added for the two outer halves. The
    // last term adds the first cell's offset from the origin on both sides and vanishes when minX
    // equals EDGE_SIZE; the height works the same way.
    const float w = maxX - minX + WIDTH + 2 * (minX - EDGE_SIZE);
    const float h = maxY - minY + HEIGHT + 2 * (minY - HALF_HEIGHT);
    if (auto* rect = getComponent<engine::RectTransform>()) {
        rect->setSizeDelta({w, h});
        // Half the size is taken off to centre the rectangle: h = 400 gives y = 163 - 200 = -37.
        rect->setAnchoredPosition({-w / 2, kBoardCentreY - h / 2});
    }
    // The rectangle is centred on the cells; the cells themselves are what must fit.
    const float cellsW = maxX - minX + WIDTH, cellsH = maxY - minY + HEIGHT;
    FitBoardIntoArea({-cellsW / 2, kBoardCentreY - cellsH / 2, cellsW, cellsH});
}

// Scales the region's parent, not the region itself. The scale is set outright from unscaled
// bounds, so repeated loads do not shrink the board further.
void TileRegion2::FitBoardIntoArea(engine::Rect content) {
    engine::GameObject* board = gameObject()->parent();
    if (!board || boardArea.width <= 0 || boardArea.height <= 0) return;
    const BoardPlacement at = FitBoard(content, boardArea, boardMargin);
    board->transform()->setLocalScale({at.scale, at.scale, 1});
    if (auto* rect = engine::RectTransform::of(board)) rect->setAnchoredPosition(at.position);
}

void TileRegion2::ClearPieces() {
    pieces.clear();
    MonoUtils* u = MonoUtils::instance.get();
    if (!u || !u->pieceRegion) return;
    engine::GameObject* region = u->pieceRegion.get();
    while (region->childCount() > 0) world().destroyImmediate(region->child(region->childCount() - 1));
}

// Ids count only the pieces that were created, so on loading they equal the index in pieces: if
// the second of three entries does not read, the others get 0 and 1.
void TileRegion2::LoadPieces(const GameLevel& level) {
    ClearPieces();
    MonoUtils* u = MonoUtils::instance.get();
    if (!u || !u->pieceRegion) return;
    int k = 0;
    for (const PieceEntry& e : ReadPieces(level.pieces)) {
        Piece2* piece = CreatePiece(e.cells, u->pieceRegion.get());
        if (!piece) continue;
        piece->boardPositions = GetBoardPositions(*piece, e.tray);
        piece->isExtra = e.isExtra;
        piece->id = k++;
        piece->bottomPosition = e.tray;
        pieces.push_back(piece);
        PlaceAt(piece->gameObject(), BoardToLocal(e.tray), kTrayScale);
    }
}

// The first cell is the centre and the origin of the piece, so moving the piece to a cell's
// position puts its centre there. The caller sets id, boardPositions and bottomPosition, places
// the piece and adds it to pieces.
Piece2* TileRegion2::CreatePiece(const std::vector<Cell>& cells, engine::GameObject* parent) {
    MonoUtils* u = MonoUtils::instance.get();
    if (!u || cells.empty()) return nullptr;
    engine::GameObject* go = world().instantiate(u->piece2Prefab, parent);
    if (!go) return nullptr;
    Piece2* piece = go->getComponent<Piece2>();
    if (!piece) piece = go->addComponent<Piece2>();
    piece->center = cells.front();
    piece->defaultPositions = cells;
    const engine::Vector3 centre = BoardToLocal(piece->center);
    for (Cell c : cells) {
        engine::GameObject* tileGo = world().instantiate(u->tile_normal, go);
        if (!tileGo) continue;
        // Scale 1 here, because tray scale is applied once, on the piece as a whole.
        PlaceAt(tileGo, BoardToLocal(c) - centre, 1);
        Tile* tile = tileGo->getComponent<Tile>();
        if (!tile) tile = tileGo->addComponent<Tile>();
        tile->piece2 = piece;
        tile->position = c;
        tile->type = TileType::Normal;
        piece->tiles.push_back(tile);
        piece->tilePositions.push_back({c.col - piece->center.col, c.row - piece->center.row});
    }
    return piece;
}

// Finds the nearest uncovered tray cell to the centre tile, then requires the whole shape to fit
// from there. OnEndDrag relies on matches being either complete or empty.
bool TileRegion2::CheckMatch(Piece2& piece) {
    piece.matches.clear();
    MonoUtils* u = MonoUtils::instance.get();
    Tile* centre = piece.tileCenter();
    if (!centre || !u || !u->bottomRegion) return false;
    // Brought into the tray's frame, the point can be compared with the cells' local positions,
    // and kFitRadius means the same at any canvas scale.
    const engine::Vector3 at = u->bottomRegion->transform()->inverseTransformPoint(centre->transform()->position());
    Tile* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (auto& [cell, ref] : bottomTiles) {
        Tile* t = ref.get();
        if (!t || t->hasCover) continue;
        const engine::Vector3 p = t->transform()->localPosition();
        const float d = std::hypot(p.x - at.x, p.y - at.y);
        if (d < best) best = d, nearest = t;
    }
    // The limit is exclusive: a distance of 19.9 fits, 20 does not.
    if (!nearest || !(best < kFitRadius)) return false;
    for (Cell c : GetBoardPositions(piece, nearest->position)) {
        auto it = bottomTiles.find(c);
        if (it == bottomTiles.end() || !it->second || it->second->hasCover) {
            // Cells already collected must go, or a shape hanging over the tray's edge would leave
            // a partial list behind.
            piece.matches.clear();
            return false;
        }
        piece.matches.push_back(it->second);
    }
    return true;
}

void TileRegion2::ClearCovers(Piece2& piece) {
    for (Cell c : piece.boardPositions)
        if (auto it = boardTiles.find(c); it != boardTiles.end() && it->second) it->second->hasCover = false;
}

}  // namespace HivoPuzzle
