#pragma once
// The tiles and hint shapes the game draws, each with its sprite key under assets/sprites/. Every (kind,
// openings) a level uses must be here; a level check refuses one that is not.
#include <string>
#include <vector>

#include "slidingball/level.h"

namespace RilvoBall {

struct TilePaletteEntry {
    TileP tile;
    std::string sprite;
};
struct HintShapeEntry {
    Vector3Array offsets;
    std::string sprite;
};

// Start and Goal for each of the four ways, then Fixed and Normal pipes for the six pairs of openings.
const std::vector<TilePaletteEntry>& TilePalette();
// End caps for the four ways, the two straights, the four bends.
const std::vector<HintShapeEntry>& HintShapes();
// The palette's records and shapes alone, as the lookups take them.
const std::vector<TileP>& TilePaletteRecords();
const std::vector<Vector3Array>& HintShapeRecords();

}  // namespace RilvoBall
