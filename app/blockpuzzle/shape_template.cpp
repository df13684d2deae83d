/*
 * Holds the shape tables for the square and the six-sided boards. Square shapes are drawn as text
 * patterns and converted to offsets by CellsFromPattern, while the six-sided ones are written as
 * offsets directly. Each table is built on its first request and kept until the program ends, so
 * callers may hold references to it. A shape's position in its table is the index that the pool,
 * the tray and the built objects use.
 */
#include "blockpuzzle/shape_template.h"

#include <algorithm>
#include <climits>

// Collects the cells in reading order, picks the one nearest the centre as anchor, then rewrites
// all of them relative to it. For ".#.", "###" the distances are 1, 5, 1, 5, so cell (0, 1) wins
// and the result is (0, 0), (1, -1), (1, 0), (1, 1). A pattern without '#' gives an empty list.
std::vector<BlockShapeDetails> CellsFromPattern(std::initializer_list<std::string_view> rows) {
    std::vector<BlockShapeDetails> cells;
    int r = 0, width = 0;
    for (std::string_view row : rows) {
        for (int c = 0; c < static_cast<int>(row.size()); ++c)
            if (row[static_cast<size_t>(c)] == '#') cells.push_back({r, c});
        // The widest row sets the width, so a shorter row counts as padded with empty cells on its
        // right.
        width = std::max(width, static_cast<int>(row.size()));
        ++r;
    }
    // Twice the distance to the centre, so that half cells stay whole numbers.
    int best = INT_MAX;
    // A copy, because the last loop rewrites the anchor's own cell along with the others.
    BlockShapeDetails anchor{};
    for (const BlockShapeDetails& d : cells) {
        // After the first loop r is the row count, so (r - 1, width - 1) is twice the centre. In
        // "####" the values of dc are -3, -1, 1, 3.
        int dr = 2 * d.rowID - (r - 1), dc = 2 * d.columnId - (width - 1);
        int dist = dr * dr + dc * dc;
        // The strict comparison keeps the earlier cell on a tie: "####" anchors at column 1, not
        // 2, and its offsets run from -1 to 2. The centre itself may be empty: "###", "#..", "#.."
        // anchors at the middle of its top row.
        if (dist < best) best = dist, anchor = d;
    }
    for (BlockShapeDetails& d : cells) d = {d.rowID - anchor.rowID, d.columnId - anchor.columnId};
    return cells;
}

// The order matters: BuildShapePool takes the first kClassicTemplateCount entries for the classic
// mode, so a new plus shape belongs after them. The classic weights add up to 101, which gives
// "Single" 6 of 101 pool entries; with the plus shapes the pool has 141. Names matter too, since a
// saved slot whose name is no longer found gets a random shape instead.
const std::vector<ShapeTemplate>& SquareShapeTemplates() {
    // Weights: the small and straight shapes come often, so that a board can always be worked; the 3 x 3
    // square and the large corners are rarer, the extra plus shapes rarer still.
    static const std::vector<ShapeTemplate> list = {
        {"Single", CellsFromPattern({"#"}), 6, "yellow"},
        {"Line2H", CellsFromPattern({"##"}), 8, "orange"},
        {"Line2V", CellsFromPattern({"#", "#"}), 8, "orange"},
        {"Line3H", CellsFromPattern({"###"}), 8, "pink"},
        {"Line3V", CellsFromPattern({"#", "#", "#"}), 8, "pink"},
        {"Line4H", CellsFromPattern({"####"}), 6, "teal"},
        {"Line4V", CellsFromPattern({"#", "#", "#", "#"}), 6, "teal"},
        {"Line5H", CellsFromPattern({"#####"}), 4, "red"},
        {"Line5V", CellsFromPattern({"#", "#", "#", "#", "#"}), 4, "red"},
        {"Square2", CellsFromPattern({"##", "##"}), 8, "green"},
        {"Square3", CellsFromPattern({"###", "###", "###"}), 3, "blue"},
        {"Corner2TL", CellsFromPattern({"##", "#."}), 5, "purple"},
        {"Corner2TR", CellsFromPattern({"##", ".#"}), 5, "purple"},
        {"Corner2BL", CellsFromPattern({"#.", "##"}), 5, "purple"},
        {"Corner2BR", CellsFromPattern({".#", "##"}), 5, "purple"},
        {"Corner3TL", CellsFromPattern({"###", "#..", "#.."}), 3, "blue"},
        {"Corner3TR", CellsFromPattern({"###", "..#", "..#"}), 3, "blue"},
        {"Corner3BL", CellsFromPattern({"#..", "#..", "###"}), 3, "blue"},
        {"Corner3BR", CellsFromPattern({"..#", "..#", "###"}), 3, "blue"},
        // Plus mode only.
        {"TUp", CellsFromPattern({".#.", "###"}), 3, "red"},
        {"TDown", CellsFromPattern({"###", ".#."}), 3, "red"},
        {"TLeft", CellsFromPattern({".#", "##", ".#"}), 3, "red"},
        {"TRight", CellsFromPattern({"#.", "##", "#."}), 3, "red"},
        {"SH", CellsFromPattern({".##", "##."}), 2, "green"},
        {"SV", CellsFromPattern({"#.", "##", ".#"}), 2, "green"},
        {"ZH", CellsFromPattern({"##.", ".##"}), 2, "teal"},
        {"ZV", CellsFromPattern({".#", "##", "#."}), 2, "teal"},
        {"LUp", CellsFromPattern({"#.", "#.", "##"}), 2, "orange"},
        {"LRight", CellsFromPattern({"###", "#.."}), 2, "orange"},
        {"LDown", CellsFromPattern({"##", ".#", ".#"}), 2, "orange"},
        {"LLeft", CellsFromPattern({"..#", "###"}), 2, "orange"},
        {"JUp", CellsFromPattern({".#", ".#", "##"}), 2, "pink"},
        {"JRight", CellsFromPattern({"#..", "###"}), 2, "pink"},
        {"JDown", CellsFromPattern({"##", "#.", "#."}), 2, "pink"},
        {"JLeft", CellsFromPattern({"###", "..#"}), 2, "pink"},
        {"Rect2x3", CellsFromPattern({"###", "###"}), 2, "yellow"},
        {"Rect3x2", CellsFromPattern({"##", "##", "##"}), 2, "yellow"},
    };
    return list;
}

// The offsets bypass CellsFromPattern, so each entry has to contain (0, 0) itself, though not as
// its first cell. The weights add up to 80, so "HexFlower" fills one pool entry in 80.
const std::vector<ShapeTemplate>& HivoShapeTemplates() {
    // Axial offsets: (0, 1) is the next cell of the row, (1, 0) and (1, -1) the two cells below.
    using C = std::vector<BlockShapeDetails>;
    // A step down shifts half a cell to the right, so going straight down takes two rows and one
    // column back: (2, -1) in "HexRhombusSlant" lies right below (0, 0).
    static const std::vector<ShapeTemplate> list = {
        {"HexSingle", C{{0, 0}}, 6, "yellow"},
        {"HexLine2Row", C{{0, 0}, {0, 1}}, 6, "orange"},
        {"HexLine2Down", C{{0, 0}, {1, 0}}, 6, "orange"},
        {"HexLine2Slant", C{{0, 0}, {1, -1}}, 6, "orange"},
        {"HexLine3Row", C{{0, -1}, {0, 0}, {0, 1}}, 5, "pink"},
        {"HexLine3Down", C{{-1, 0}, {0, 0}, {1, 0}}, 5, "pink"},
        {"HexLine3Slant", C{{-1, 1}, {0, 0}, {1, -1}}, 5, "pink"},
        {"HexLine4Row", C{{0, -1}, {0, 0}, {0, 1}, {0, 2}}, 3, "teal"},
        {"HexLine4Down", C{{-1, 0}, {0, 0}, {1, 0}, {2, 0}}, 3, "teal"},
        {"HexLine4Slant", C{{-1, 1}, {0, 0}, {1, -1}, {2, -2}}, 3, "teal"},
        {"HexTriangleDown", C{{0, 0}, {0, 1}, {1, 0}}, 5, "green"},
        {"HexTriangleUp", C{{0, 0}, {0, 1}, {-1, 1}}, 5, "green"},
        {"HexRhombusRow", C{{0, 0}, {0, 1}, {1, 0}, {1, -1}}, 3, "blue"},
        {"HexRhombusDown", C{{0, 0}, {0, 1}, {1, 0}, {1, 1}}, 3, "blue"},
        {"HexRhombusSlant", C{{0, 0}, {1, 0}, {1, -1}, {2, -1}}, 3, "blue"},
        {"HexBendRow", C{{0, -1}, {0, 0}, {1, 0}}, 4, "purple"},
        {"HexBendDown", C{{-1, 0}, {0, 0}, {1, -1}}, 4, "purple"},
        {"HexBendSlant", C{{-1, 1}, {0, 0}, {1, 0}}, 4, "purple"},
        {"HexFlower", C{{0, 0}, {0, 1}, {0, -1}, {1, 0}, {-1, 0}, {1, -1}, {-1, 1}}, 1, "red"},
    };
    return list;
}
