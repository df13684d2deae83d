#include "sixsided/piece.h"

namespace HivoPuzzle {

void Piece::UpdateTileBoardPosition() {
    for (size_t i = 0; i < tiles.size() && i < boardPositions.size(); ++i)
        if (Tile* t = tiles[i].get()) t->boardPosition = boardPositions[i];
}

}  // namespace HivoPuzzle
