/*
 * Expands a line record into grid positions and supplies the two slanted line lists for a nine by
 * nine grid.
 */
#include "blockpuzzle/row_column_data.h"

std::vector<std::pair<int, int>> RowColumnData::positions() const {
    std::vector<std::pair<int, int>> out;
    if (!ends()) return out;
    for (int r = RowStartIndex, c = columnStartIndex; r <= rowLastElement && c <= columnLastElement;
         r += AddtoRow, c += AddtoColumn)
        out.emplace_back(r, c);
    return out;
}

std::vector<RowColumnData> HivoColumn1List() {
    std::vector<RowColumnData> lines;
    for (int c = 0; c < 9; ++c) lines.push_back({0, c, 1, 0, 8, 8});
    return lines;
}

std::vector<RowColumnData> HivoColumn2List() {
    std::vector<RowColumnData> lines;
    // Sums 4 to 12 give nine lines. Sum 10 starts at (2, 8), since row 0 would need column 10; sum
    // 4 runs on into negative columns, which FullWalk skips when no cell is there.
    for (int sum = 4; sum <= 12; ++sum) {
        int row = sum > 8 ? sum - 8 : 0;
        lines.push_back({row, sum - row, 1, -1, 8, 8});
    }
    return lines;
}
