#pragma once
// The hint: a chain of translucent cells over the board showing the solved run, start to goal. TileHint is one
// cell; HintChainOffsets gives each cell of a hint path the steps to its neighbours on the path.
#include <vector>

#include "engine/core/ref.h"
#include "engine/math/vector.h"
#include "engine/ui/image.h"
#include "slidingball/level.h"

namespace RilvoBall {

// For the cells p0..p(n-1): the first gets [p1 - p0], the last [p(n-2) - p(n-1)], every other one its steps
// back and forward. A path of fewer than two cells has no chain (empty).
std::vector<std::vector<Cell>> HintChainOffsets(const std::vector<Cell>& path);

class TileHint : public engine::Component {
public:
    float width = 0;  // cell width in board units
    Cell position;
    engine::Ref<engine::Image> image;
    std::vector<Cell> paths;  // steps to the neighbours on the path

    // The board-local point of a cell: ((x + 0.5) w, (y + 0.5) w).
    engine::Vector3 GetLocalPosition(Cell cell) const;
    engine::Vector3 localPosition() const { return GetLocalPosition(position); }

    void Awake() override;
    // The image is a little larger than the cell, so the chain reads as one band.
    void Start() override;
    // The hint shape holding these steps, in any order; without a match the template's picture stays.
    void UpdateUI();
};

}  // namespace RilvoBall
