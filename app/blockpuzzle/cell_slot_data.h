#pragma once
// One existing board cell. The board component keeps the cell's image beside it.
struct CellSlotData {
    int index = 0;  // row * columns + column
    int rowId = 0;
    int columnId = 0;
    bool isFilled = false;
};
