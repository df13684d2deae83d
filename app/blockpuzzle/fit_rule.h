#pragma once
// The fit rule and the drop: plain functions over the board's cells and a shape's offsets.
#include <span>
#include <utility>
#include <vector>

#include "blockpuzzle/block_board.h"
#include "blockpuzzle/block_shape_details.h"

using ShapeCells = std::span<const BlockShapeDetails>;

// A shape fits at (row, column) when that cell exists and is empty and so is the cell at every offset.
bool ShapeFitsAt(const BlockBoard& board, ShapeCells shape, int row, int column);
// The first empty cell, in board order, where the shape fits; null when none.
const CellSlotData* FirstFitFor(const BlockBoard& board, ShapeCells shape);
// The game-over question: does any of the shapes fit anywhere? False for no shapes.
bool AnyShapeFits(const BlockBoard& board, std::span<const ShapeCells> shapes);
// 10 points per cell of the shape.
int DropPoints(ShapeCells shape);
// Fills every existing empty cell the shape covers from (row, column) and returns them in offset order.
std::vector<std::pair<int, int>> PlaceShape(BlockBoard& board, ShapeCells shape, int row, int column);
