#pragma once
// The classic tutorial's content as plain data: the board it starts from and the five shapes of its tray. Step
// one lights row 2 and hands out shapes 0, 1, 2: shape 0 from the left slot, dropped with its anchor on cell
// (2, 1), fills the row. Step two lights column 2 and hands out shapes 2, 3, 4: shape 4 from the right slot,
// dropped on cell (1, 2), fills the column (row 2 has been cleared by then). No other line fills on the way.
#include <string>
#include <vector>

#include "blockpuzzle/block_shape_details.h"
#include "blockpuzzle/shape_template.h"
#include "engine/core/templates.h"

namespace TutorialBoard {

constexpr int kLitRow = 2;
constexpr int kLitColumn = 2;
// Where the hand points and the demonstrated shape's anchor goes, in each step.
constexpr BlockShapeDetails kRowTarget{2, 1};
constexpr BlockShapeDetails kColumnTarget{1, 2};
// The slot whose shape is demonstrated in each step.
constexpr int kRowSlot = 0;
constexpr int kColumnSlot = 2;

// The cells filled when the tutorial starts (row, column).
const std::vector<BlockShapeDetails>& StartCells();
// The tray's shapes, in template order.
const std::vector<ShapeTemplate>& Shapes();
// "BlockShapes/Help/": the prefix of the shapes' template paths.
const std::string& TemplatePrefix();
// Registers every tutorial shape under its path.
void RegisterTemplates(engine::TemplateRegistry& registry);

}  // namespace TutorialBoard
