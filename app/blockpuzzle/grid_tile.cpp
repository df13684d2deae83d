/*
 * Fills the area around a parent object with copies of one tile, once, at start. The spacing comes
 * from the tile's sprite, so without a sprite, a tile or a parent nothing is built.
 */
#include "blockpuzzle/grid_tile.h"

#include "engine/core/world.h"
#include "engine/ui/image.h"

void GridTile::Start() {
    engine::GameObject* original = tile.get();
    engine::GameObject* parent = parentTransform.get();
    if (!original || !parent) return;
    const engine::Image* image = original->getComponent<engine::Image>();
    if (!image || !image->sprite()) return;
    const engine::Vector2 size = image->sprite()->size;
    for (int i = 0; i < numRight; ++i) {
        for (int j = 0; j < numTop; ++j) {
            // Offsets are tile centres, mirrored into four quadrants. With a 128 pixel sprite the
            // first centres lie at 64 and -64, so the tiles meet at the parent's origin; the next
            // lie at 192 and -192.
            const float x = size.x / 2 + size.x * i;
            const float y = size.y / 2 + size.y * j;
            for (engine::Vector3 at : {engine::Vector3{x, y, 0}, engine::Vector3{-x, y, 0}, engine::Vector3{x, -y, 0},
                                       engine::Vector3{-x, -y, 0}}) {
                engine::GameObject* copy = world().instantiate(original, parent);
                copy->transform()->setLocalScale({1, 1, 1});
                copy->transform()->setLocalPosition(at);
            }
        }
    }
}

void GridTile::CopyFrom(const engine::Component& original) {
    // The cast is unchecked: original must be a GridTile.
    const auto& o = static_cast<const GridTile&>(original);
    tile = o.tile;
    numTop = o.numTop;
    numRight = o.numRight;
    numBottom = o.numBottom;
    numLeft = o.numLeft;
    centerPosition = o.centerPosition;
    parentTransform = o.parentTransform;
}
