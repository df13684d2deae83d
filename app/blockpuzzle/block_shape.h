#pragma once
// What a shape copy knows of itself: its cells as offsets from the anchor, and the anchor rectangle whose world
// position is the point tested against the board. The counts describe the shape; nothing reads them.
#include <vector>

#include "blockpuzzle/block_shape_details.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/ui/rect_transform.h"

struct BlockShape {
    int blockID = 0;
    int totalBlocks = 0;
    int totalRows = 0;
    int totalColumns = 0;
    std::vector<BlockShapeDetails> objectBlocksids;
    engine::Ref<engine::RectTransform> ColliderObject;

    BlockShape() = default;
    // Stores everything but the colour, which no rule reads.
    BlockShape(int id, int blocks, int rows, int columns, std::vector<BlockShapeDetails> cells, engine::Color /*colour*/,
               engine::RectTransform* anchor)
        : blockID(id), totalBlocks(blocks), totalRows(rows), totalColumns(columns),
          objectBlocksids(std::move(cells)), ColliderObject(anchor) {}
};
