/*
 * Runs a table of names through GamePlay::ReadCellName and compares the returned bool for each,
 * and the row and column only for names that count as a cell.
 */
#include <gtest/gtest.h>

#include <string>

#include "blockpuzzle/game_play.h"

namespace {

TEST(GamePlayCellName, ReadsRowAndColumnOnlyFromAWholeCellName) {
    struct Case { std::string name; bool cell; int row; int column; };
    const Case cases[] = {
        {"Block_3_7", true, 3, 7},
        {"Block_0_0", true, 0, 0},
        {"Block_12_4", true, 12, 4},
        {"Block_3_7_extra", true, 3, 7},  // the row and column are the second and third parts
        {"Block_3", false, 0, 0},
        {"Block", false, 0, 0},
        {"", false, 0, 0},
        {"Block_x_7", false, 0, 0},
        {"Block_3_", false, 0, 0},
        {"Block_-1_2", false, 0, 0},  // -1 is the reader's "no number"
        {"Block_2_-1", false, 0, 0},
        {"objcontainer_1", false, 0, 0},
    };
    for (const Case& k : cases) {
        // Both start at -5, which no case expects, so a row or column left unwritten by a
        // successful read fails the checks below.
        int r = -5, c = -5;
        EXPECT_EQ(GamePlay::ReadCellName(k.name, r, c), k.cell) << k.name;
        if (k.cell) {
            EXPECT_EQ(r, k.row) << k.name;
            EXPECT_EQ(c, k.column) << k.name;
        }
    }
}

}  // namespace
