#pragma once
// One cell of a shape: its offset from the anchor cell in board rows (1 is the next row) and columns.
struct BlockShapeDetails {
    int rowID = 0;
    int columnId = 0;
    friend bool operator==(const BlockShapeDetails&, const BlockShapeDetails&) = default;
};
