#pragma once
// The six-sided game's cell and piece templates, and the board region's objects that a game scene (or a test
// scene) builds once.
#include <string>

#include "engine/ui/ui_builder.h"

namespace engine {
class World;
}

namespace HivoPuzzle {

class MonoUtils;
class TileRegion;

namespace HexTemplates {
inline constexpr const char* kBoardCell = "HivoPuzzle/tile_background";
inline constexpr const char* kBoardUnder = "HivoPuzzle/tile_background2";
inline constexpr const char* kTrayCell = "HivoPuzzle/tile_background_bottom";
inline constexpr const char* kShadow = "HivoPuzzle/tile_shadow";
inline constexpr const char* kStone = "HivoPuzzle/tile_stone";
inline constexpr const char* kPieceTile = "HivoPuzzle/tile_normal";
inline constexpr const char* kPiece = "HivoPuzzle/piece";
// Tile pictures, one colour per piece id: "sixsided/tile_1" to "sixsided/tile_12".
inline constexpr int kTileColourCount = 12;
std::string TileSprite(int index);

void Register(engine::World& world);
}  // namespace HexTemplates

// The board region's objects under parent, MonoUtils filled with the templates above and these containers:
//   HexBoard (MonoUtils)
//     Board              place it where the board's centre goes
//       TileRegion       (TileRegion) centred on Board at Load; its children hold the cells, highlights, the
//                        placed pieces and the hint pieces (which take no touches)
//     Tray               place it where the tray's centre goes (the tray rect sits 13.7 units above it)
//       TrayCells, TrayPieces
//     DragRegion         the piece being dragged or flying, above everything
struct BoardRegionObjects {
    engine::ui::Node root, board, tray, dragRegion;
    MonoUtils* utils = nullptr;
    TileRegion* region = nullptr;
};
BoardRegionObjects BuildBoardRegion(engine::GameObject* parent);

}  // namespace HivoPuzzle
