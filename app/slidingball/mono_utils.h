#pragma once
// The sliding-tile game's scene registry: the templates of tiles, hint cells, the ball and stars, the tile palette
// with its sprites and the hint shapes with theirs. One per scene of the game; the board, the hints and the
// editor reach it through instance.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "slidingball/level.h"

namespace engine {
class World;
}

namespace RilvoBall {

class MonoUtils : public engine::Component {
public:
    static inline engine::Ref<MonoUtils> instance;
    // A star twinkles through the frames of this sprite folder; it spins faster in flight.
    static constexpr const char* kStarFrames = "slidingball/star";
    static constexpr float kStarFps = 12.f;
    static constexpr float kStarFlightFps = 50.f;
    // A star on a tile is this share of the cell wide, so it grows and shrinks with the board as the ball does.
    static constexpr float kStarShareOfCell = 0.42f;

    // Template paths: the tile, hint cells (loaded and hand-made), the ball and a star.
    std::string tilePrefab = "RilvoBall/Tile";
    std::string tileHintPrefab = "RilvoBall/TileHint";
    std::string tileHintPrefab2 = "RilvoBall/TileHint2";
    std::string ballPrefab = "RilvoBall/Ball";
    std::string starPrefab = "RilvoBall/Star";

    // Index-aligned: the sprite key of each palette entry and of each hint shape.
    std::vector<TileP> tilePs;
    std::vector<std::string> tileSprites;
    std::vector<Vector3Array> hintPaths;
    std::vector<std::string> hintSprites;

    // Takes instance; fills the palette and hint shapes from the game's own when the scene set none.
    void Awake() override;
    void OnDestroy() override;

    // The sprite of the first palette entry of the tile's kind and openings; "" when none.
    std::string TileSprite(const TileP& tile) const;
    // The sprite of the hint shape with these offsets; "" when none.
    std::string HintSprite(const std::vector<Cell>& offsets) const;

    // The local scale at which a star draws side units wide in its parent's units. Its image-sequence player
    // keeps the frames at their native size, so the star is sized by its scale; (1, 1, 1) without a picture.
    static engine::Vector3 StarScale(engine::GameObject* star, float side);

    // Registers the tile, ball and star templates (the hint cells belong to the hint code).
    static void RegisterTemplates(engine::World& world);
};

}  // namespace RilvoBall
