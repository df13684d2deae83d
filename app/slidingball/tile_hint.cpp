/*
 * Splits a solved path into the steps from each cell to its neighbours, and draws a cell by
 * matching its steps to a hint shape. Start picks the sprite, so width and paths must be set
 * before it runs.
 */
#include "slidingball/tile_hint.h"

#include "engine/ui/rect_transform.h"
#include "slidingball/ball_palette.h"
#include "slidingball/slide_rules.h"

namespace RilvoBall {

std::vector<std::vector<Cell>> HintChainOffsets(const std::vector<Cell>& path) {
    std::vector<std::vector<Cell>> out;
    const size_t n = path.size();
    if (n < 2) return out;
    out.reserve(n);
    out.push_back({path[1] - path[0]});
    // The path (0,0), (1,0), (1,1) gives [(1,0)], [(-1,0), (0,1)] and [(0,-1)].
    for (size_t j = 1; j + 1 < n; ++j) out.push_back({path[j - 1] - path[j], path[j + 1] - path[j]});
    out.push_back({path[n - 2] - path[n - 1]});
    return out;
}

engine::Vector3 TileHint::GetLocalPosition(Cell cell) const {
    return {(float(cell.x) + 0.5f) * width, (float(cell.y) + 0.5f) * width, 0};
}

void TileHint::Awake() {
    if (!image) image = getComponent<engine::Image>();
}

void TileHint::Start() {
    if (image)
        if (auto* rt = image->getComponent<engine::RectTransform>()) rt->setSizeDelta({width + 1, width + 1});
    UpdateUI();
}

void TileHint::UpdateUI() {
    const int i = FindHintShape(HintShapeRecords(), paths);
    // No match comes back as the number of records, which the upper bound is there to reject.
    if (image && i >= 0 && i < int(HintShapes().size())) image->setSprite(HintShapes()[size_t(i)].sprite);
}

}  // namespace RilvoBall
