/*
 * Makes scene objects out of the shape tables. RegisterTemplates stores one builder per shape
 * under its path, and a builder calls BuildShape when its template is created. BuildShape measures
 * the cells through CellPosition, places the images around the centre of their common box, and
 * records the cells and the anchor in the Block on the root.
 */
#include "blockpuzzle/shape_templates.h"

#include <algorithm>
#include <cfloat>

#include "blockpuzzle/block.h"
#include "engine/core/world.h"
#include "engine/ui/ui_builder.h"

namespace BlockShapes {

// Rows count downwards while y points up, hence the minus. Six-sided offsets (1, 0) and (1, -1)
// land at x 32 and -32, both at y -55.5.
engine::Vector2 CellPosition(BlockShapeDetails d, bool sixSided) {
    if (!sixSided) return {d.columnId * kCell, -d.rowID * kCell};
    return {(d.columnId + 0.5f * d.rowID) * kCell, -d.rowID * kHexRow};
}

std::string PathOf(const ShapeTemplate& shape, bool sixSided) {
    return std::string(sixSided ? "BlockShapes/Hivo/" : "BlockShapes/Square/") + shape.name;
}

// The box comes from the cells alone, so the shape needs at least one.
engine::GameObject* BuildShape(engine::World& world, const ShapeTemplate& shape, int index, bool sixSided) {
    float cellH = sixSided ? kHexHeight : kCell;
    float minX = FLT_MAX, maxX = -FLT_MAX, minY = FLT_MAX, maxY = -FLT_MAX;
    // Starting values far outside the range of offsets, so the first cell replaces them all.
    int minR = 1 << 20, maxR = -(1 << 20), minC = 1 << 20, maxC = -(1 << 20);
    for (BlockShapeDetails d : shape.cells) {
        engine::Vector2 p = CellPosition(d, sixSided);
        minX = std::min(minX, p.x - kCell / 2), maxX = std::max(maxX, p.x + kCell / 2);
        minY = std::min(minY, p.y - cellH / 2), maxY = std::max(maxY, p.y + cellH / 2);
        minR = std::min(minR, d.rowID), maxR = std::max(maxR, d.rowID);
        minC = std::min(minC, d.columnId), maxC = std::max(maxC, d.columnId);
    }
    // The shape's box is centred in its slot, so every cell sits at its offset from the box centre.
    engine::Vector2 centre{(minX + maxX) / 2, (minY + maxY) / 2};

    engine::GameObject* root = world.createObject(shape.name);
    engine::ui::Node node = engine::ui::wrap(root);
    node.size(maxX - minX, maxY - minY);
    engine::ui::Node box = node.child("blocksContainer");
    box.size(maxX - minX, maxY - minY);
    std::string sprite = std::string(sixSided ? "blockpuzzle/hex_block_" : "blockpuzzle/block_") + shape.colour;
    int n = 0;
    for (BlockShapeDetails d : shape.cells) {
        engine::Vector2 p = CellPosition(d, sixSided) - centre;
        box.child("Cell_" + std::to_string(n++)).pos(p.x, p.y).size(kCell, cellH).image(sprite).raycastTarget(false);
    }
    // The anchor's offset is (0, 0), so centring moves it to -centre. "Line4H" spans x from -96 to
    // 160, its centre is 32 and its anchor sits at -32.
    engine::Vector2 a = -centre;
    engine::ui::Node anchor = node.child("ColliderObject").pos(a.x, a.y).size(kCell / 2, kCell / 2);

    Block* block = root->addComponent<Block>();
    block->blockProbability = shape.blockProbability;
    // The spans count both end rows and columns, hence the + 1.
    block->ObjectDetails = BlockShape(index, static_cast<int>(shape.cells.size()), maxR - minR + 1, maxC - minC + 1,
                                      shape.cells, engine::Color::white(), anchor.rect());
    return root;
}

void RegisterTemplates(engine::TemplateRegistry& registry) {
    for (bool sixSided : {false, true}) {
        // The builders run after this loop has ended and refer to the list itself, which works
        // because both tables are static.
        const auto& list = sixSided ? HivoShapeTemplates() : SquareShapeTemplates();
        for (size_t i = 0; i < list.size(); ++i)
            registry.add(PathOf(list[i], sixSided), [&list, i, sixSided](engine::World& w) {
                return BuildShape(w, list[i], static_cast<int>(i), sixSided);
            });
    }
}

}  // namespace BlockShapes
