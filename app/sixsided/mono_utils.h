#pragma once
// MonoUtils: the holder, one per scene of the six-sided game, of the templates and containers that the board,
// the pieces and the level maker build into. The last one created is the instance.
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"

namespace HivoPuzzle {

class MonoUtils : public engine::Component {
public:
    static inline engine::Ref<MonoUtils> instance;

    // Cell templates, by template path.
    std::string tile_background;         // board cell
    std::string tile_background2;        // the under-layer of a board cell
    std::string tile_background_bottom;  // tray cell
    std::string tile_shadow;             // shadow of a piece tile
    std::string tile_stone;
    std::string tile_normal;             // piece tile
    std::string piecePrefab;             // a piece of the board region
    std::string piece2Prefab;            // a piece of the level maker
    engine::Ref<engine::GameObject> dragRegion;   // parent of a piece while it is dragged or flies
    engine::Ref<engine::GameObject> bottomRegion;  // the level maker's tray cells
    engine::Ref<engine::GameObject> pieceRegion;   // pieces at rest
    std::vector<std::string> tileSprites;          // tile pictures by piece id (sprite keys)
    engine::Ref<engine::GameObject> hintPiecesTransform;
    engine::Ref<engine::GameObject> backgroundTilesTransform;  // board cells and stones
    engine::Ref<engine::GameObject> piecesTransform;           // pieces on the board
    engine::Ref<engine::GameObject> piecesBottomTransform;     // pieces in the tray
    engine::Ref<engine::GameObject> bottomRegionBGTransform;   // tray cells
    engine::Ref<engine::GameObject> highlightsTransform;       // fit highlights, in the board's frame

    // The picture of piece id: tileSprites[id % count], so a level with more pieces than pictures still draws.
    // "" without pictures.
    const std::string& TileSpriteFor(int id) const;

    void Awake() override { instance = this; }
    void CopyFrom(const engine::Component& original) override;
};

}  // namespace HivoPuzzle
