/*
 * Holds the lookup from tiles and hint shapes to sprite keys and registers the templates that
 * tiles, the ball and stars are made from. Awake fills the parallel lists from the game's own
 * tables, and the two sprite lookups find an index in one list and read the other at that index,
 * so the pairs must stay in step.
 */
#include "slidingball/mono_utils.h"

#include "engine/core/world.h"
#include "engine/ui/image.h"
#include "shell/playback_image_sequence.h"
#include "engine/ui/ui_builder.h"
#include "slidingball/ball_palette.h"
#include "slidingball/slide_rules.h"
#include "slidingball/tile.h"

namespace RilvoBall {

void MonoUtils::Awake() {
    instance = this;
    // Only the key list is tested. A scene that sets its own tiles must set their sprites too, in
    // the same order; a tile without a matching sprite entry yields "".
    if (tilePs.empty())
        for (const auto& e : TilePalette()) {
            tilePs.push_back(e.tile);
            tileSprites.push_back(e.sprite);
        }
    if (hintPaths.empty())
        for (const auto& e : HintShapes()) {
            hintPaths.push_back(e.offsets);
            hintSprites.push_back(e.sprite);
        }
}

void MonoUtils::OnDestroy() {
    // Clears the reference only if it still points here, so a registry that took over in the
    // meantime is not unset by the old one's end.
    if (instance.get() == this) instance = nullptr;
}

std::string MonoUtils::TileSprite(const TileP& tile) const {
    int i = FindPaletteIndex(tilePs, tile);
    return i >= 0 && i < int(tileSprites.size()) ? tileSprites[std::size_t(i)] : std::string();
}

std::string MonoUtils::HintSprite(const std::vector<Cell>& offsets) const {
    int i = FindHintShape(hintPaths, offsets);
    return i < int(hintSprites.size()) ? hintSprites[std::size_t(i)] : std::string();
}

// The first frame of the player's sequence, when it has one, takes precedence over the image's
// current sprite. A frame 84 units wide and a side of 42 give 42 / 84 = 0.5, applied to x and y
// alike so the star keeps its proportions.
engine::Vector3 MonoUtils::StarScale(engine::GameObject* star, float side) {
    const engine::Image* image = star ? star->getComponent<engine::Image>() : nullptr;
    const engine::Sprite* sprite = image ? image->sprite() : nullptr;
    if (const auto* player = star ? star->getComponent<PlaybackImageSequence>() : nullptr; player && !player->frames.empty())
        sprite = player->frames.front();
    // Written as !(x > 0) so that a NaN is turned away along with zero and negative sizes, before
    // the division.
    if (!sprite || sprite->missing() || !(sprite->size.x > 0) || !(side > 0)) return {1, 1, 1};
    const float s = side / sprite->size.x;
    return {s, s, 1};
}

void MonoUtils::RegisterTemplates(engine::World& world) {
    using engine::ui::wrap;
    world.templates().add("RilvoBall/Tile", [](engine::World& w) -> engine::GameObject* {
        auto root = wrap(w.createObject("Tile"));
        root.anchor({0, 0}).size(100, 100);
        // The tile takes pointer input, while the ball and star below switch it off so they cannot
        // block a drag on a tile they cover.
        root.image()->setRaycastTarget(true);
        root.add<Tile>();
        return root;
    });
    world.templates().add("RilvoBall/Ball", [](engine::World& w) -> engine::GameObject* {
        auto root = wrap(w.createObject("Ball"));
        root.anchor({0, 0}).size(40, 40).image("slidingball/ball").raycastTarget(false);
        return root;
    });
    world.templates().add("RilvoBall/Star", [](engine::World& w) -> engine::GameObject* {
        auto root = wrap(w.createObject("Star"));
        // Shows the first frame until the player starts, so the star is sized by its frames from the outset.
        root.size(48, 48).image(std::string(kStarFrames) + "/star_0").raycastTarget(false);
        auto* frames = root.add<PlaybackImageSequence>();
        frames->folderName = kStarFrames;
        frames->fps = kStarFps;
        return root;
    });
}

}  // namespace RilvoBall
