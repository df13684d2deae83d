#pragma once
// One straight line of the six-sided board along one of its two slanted directions: the walk starts at
// (RowStartIndex, columnStartIndex), steps by (AddtoRow, AddtoColumn), and ends once the row passes
// rowLastElement or the column passes columnLastElement. Positions without a cell are skipped.
#include <utility>
#include <vector>

struct RowColumnData {
    int RowStartIndex = 0;
    int columnStartIndex = 0;
    int AddtoRow = 0;
    int AddtoColumn = 0;
    int rowLastElement = 0;
    int columnLastElement = 0;

    // The walk ends only when it moves towards a last element.
    bool ends() const { return AddtoRow > 0 || AddtoColumn > 0; }
    // The grid positions of the walk in order; none for a record that would never end.
    std::vector<std::pair<int, int>> positions() const;
};

// The six-sided board's lines of constant column, walked downwards (the first slanted direction).
std::vector<RowColumnData> HivoColumn1List();
// Its lines of constant row + column, walked down and to the left (the second slanted direction).
std::vector<RowColumnData> HivoColumn2List();
