/*
 * Supplies the fixed board and tray shapes of the tutorial and registers the shapes with the
 * square-cell builder. The start cells, the shape order and the two drop targets depend on each
 * other, so a change to one has to be checked against the rest.
 */
#include "blockpuzzle/tutorial_board.h"

#include "blockpuzzle/shape_templates.h"
#include "engine/core/world.h"

namespace TutorialBoard {

const std::vector<BlockShapeDetails>& StartCells() {
    // Row 2 waits for three cells on the left and column 2 for three at the top; the rest is a game in progress
    // at the bottom of the board that completes no line.
    static const std::vector<BlockShapeDetails> cells = [] {
        std::vector<BlockShapeDetails> v;
        // Together the two loops leave (2, 2) empty, the cell that row and column share.
        for (int c = 3; c < 10; ++c) v.push_back({kLitRow, c});
        for (int r = 3; r < 10; ++r) v.push_back({r, kLitColumn});
        // No cell here lies in column 2, so none repeats one from above. Row 9 still lacks column
        // 7 once column 2 is counted.
        const std::vector<BlockShapeDetails> game = {
            {5, 6}, {5, 7},
            {6, 5}, {6, 6}, {6, 8},
            {7, 0}, {7, 4}, {7, 5}, {7, 8}, {7, 9},
            {8, 0}, {8, 1}, {8, 3}, {8, 4}, {8, 7}, {8, 8},
            {9, 0}, {9, 1}, {9, 3}, {9, 4}, {9, 5}, {9, 6}, {9, 8}, {9, 9},
        };
        v.insert(v.end(), game.begin(), game.end());
        return v;
    }();
    return cells;
}

// Shapes 0 and 4 anchor at their middle cell, so a drop on (2, 1) covers columns 0 to 2 and a drop
// on (1, 2) covers rows 0 to 2.
const std::vector<ShapeTemplate>& Shapes() {
    static const std::vector<ShapeTemplate> list = {
        {"HelpRow3", CellsFromPattern({"###"}), 1, "yellow"},
        {"HelpSquare2", CellsFromPattern({"##", "##"}), 1, "green"},
        {"HelpCorner2", CellsFromPattern({"##", "#."}), 1, "purple"},
        {"HelpLine2", CellsFromPattern({"##"}), 1, "orange"},
        {"HelpColumn3", CellsFromPattern({"#", "#", "#"}), 1, "pink"},
    };
    return list;
}

const std::string& TemplatePrefix() {
    static const std::string prefix = "BlockShapes/Help/";
    return prefix;
}

void RegisterTemplates(engine::TemplateRegistry& registry) {
    const auto& list = Shapes();
    for (size_t i = 0; i < list.size(); ++i)
        registry.add(TemplatePrefix() + list[i].name, [i](engine::World& w) {
            // Fetches the shape again at build time, so the builder keeps only an index.
            return BlockShapes::BuildShape(w, Shapes()[i], static_cast<int>(i), false);
        });
}

}  // namespace TutorialBoard
