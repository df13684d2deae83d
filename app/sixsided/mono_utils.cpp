/*
 * Supplies the other classes with a picture for a piece id, and copies the scene references and
 * template paths from one holder to another. The shared instance is static, so a copy leaves it
 * alone.
 */
#include "sixsided/mono_utils.h"

namespace HivoPuzzle {

// The second % handles negative ids: with 5 pictures, id 7 gives 2, and id -1 gives -1 + 5 = 4.
const std::string& MonoUtils::TileSpriteFor(int id) const {
    // Static, so the returned reference outlives the call.
    static const std::string none;
    if (tileSprites.empty()) return none;
    const int n = int(tileSprites.size());
    return tileSprites[((id % n) + n) % n];
}

void MonoUtils::CopyFrom(const engine::Component& original) {
    // Unchecked cast: original must be a MonoUtils.
    const auto& o = static_cast<const MonoUtils&>(original);
    tile_background = o.tile_background;
    tile_background2 = o.tile_background2;
    tile_background_bottom = o.tile_background_bottom;
    tile_shadow = o.tile_shadow;
    tile_stone = o.tile_stone;
    tile_normal = o.tile_normal;
    piecePrefab = o.piecePrefab;
    piece2Prefab = o.piece2Prefab;
    dragRegion = o.dragRegion;
    bottomRegion = o.bottomRegion;
    pieceRegion = o.pieceRegion;
    tileSprites = o.tileSprites;
    hintPiecesTransform = o.hintPiecesTransform;
    backgroundTilesTransform = o.backgroundTilesTransform;
    piecesTransform = o.piecesTransform;
    piecesBottomTransform = o.piecesBottomTransform;
    bottomRegionBGTransform = o.bottomRegionBGTransform;
    highlightsTransform = o.highlightsTransform;
}

}  // namespace HivoPuzzle
