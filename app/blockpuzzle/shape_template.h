#pragma once
// A shape the tray can deal: its template name (a dealt copy is named name + "(Clone)"), its cells as offsets
// from the anchor cell (one of them is (0, 0)), its weight in the deal, and the colour of its blocks.
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "blockpuzzle/block_shape_details.h"

struct ShapeTemplate {
    std::string name;
    std::vector<BlockShapeDetails> cells;
    int blockProbability = 0;
    std::string colour;  // a palette name: the sprite "blockpuzzle/block_" + colour
};

// The square modes' templates: the 19 classic ones first, then the ones only the plus mode deals.
const std::vector<ShapeTemplate>& SquareShapeTemplates();
// The six-sided mode's templates, in axial offsets (see BlockBoard).
const std::vector<ShapeTemplate>& HivoShapeTemplates();
// The cells of a square pattern ('#' is a cell, rows top to bottom), anchored at the cell nearest the
// pattern's centre (the first such cell in reading order).
std::vector<BlockShapeDetails> CellsFromPattern(std::initializer_list<std::string_view> rows);
