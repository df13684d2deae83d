#pragma once
// The shape templates as objects: a root named after the template carrying a Block, its "blocksContainer" with
// one block image per cell, and the anchor "ColliderObject" on the anchor cell. Square cells are 64 canvas
// units; six-sided cells 64 wide and 74 tall, rows 55.5 apart, each row shifted half a cell from the last.
#include <string>
#include <string_view>
#include <vector>

#include "blockpuzzle/shape_template.h"
#include "engine/core/templates.h"
#include "engine/math/vector.h"

namespace BlockShapes {

constexpr float kCell = 64.f;
constexpr float kHexRow = 55.5f;
constexpr float kHexHeight = 74.f;

// The centre of an offset's cell relative to the anchor's, in canvas units (y up).
engine::Vector2 CellPosition(BlockShapeDetails offset, bool sixSided);
// The template path of a shape: "BlockShapes/Square/" or "BlockShapes/Hivo/" + name.
std::string PathOf(const ShapeTemplate& shape, bool sixSided);
// Builds one shape object; index is its blockID.
engine::GameObject* BuildShape(engine::World& world, const ShapeTemplate& shape, int index, bool sixSided);
// Registers every square and six-sided shape under its path.
void RegisterTemplates(engine::TemplateRegistry& registry);

}  // namespace BlockShapes
