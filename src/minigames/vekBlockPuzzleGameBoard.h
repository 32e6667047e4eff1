// The grid of the sliding-block puzzle: which block covers each cell, with the board's size
// in cells and the size of one cell in pixels.
#pragma once

#include <vector>

#include "vekNodeKind.h"
#include "xuiContainer.h"

namespace vek {

class vekBlockPuzzleGameBlock;
class vekLevelProblems;

class vekBlockPuzzleGameBoard : public xuiContainer {
public:
    // A board larger than this, or with cells under a pixel, is not played.
    static constexpr int kMaxCells = 64;

    vekBlockPuzzleGameBoard();

    bool isA(int kind) const override {
        return answersKind(kind, vekKindBlockPuzzleGameBoard, {xuiKindControl, xuiKindContainer});
    }

    // The block on the cell; null for a free cell, outside the grid or before it is built.
    vekBlockPuzzleGameBlock* blockAt(int col, int row) const;
    // The grid entry of the cell, to write; raises ArgumentException outside the grid and
    // before the grid exists.
    vekBlockPuzzleGameBlock*& slot(int col, int row);

    // A fresh grid with every block entered at its cells. Cells off the grid or already taken
    // are left out and each such block is named in problems; a board of an unusable size gets
    // no grid at all (an empty board).
    void rebuild(vekLevelProblems& problems);
    bool hasGrid() const { return !grid.empty(); }
    bool hasUsableSize() const;
    // Every block child in board order.
    std::vector<vekBlockPuzzleGameBlock*> blocks() const;
    // Enters the block's cells that lie inside the grid and are free; clears its old ones.
    void enterBlock(vekBlockPuzzleGameBlock* block);
    void clearBlock(vekBlockPuzzleGameBlock* block);

    int getRows() const { return rows; }
    int getCols() const { return cols; }
    int getCellWidth() const { return cellWidth; }
    int getCellHeight() const { return cellHeight; }
    void setGridSize(int newRows, int newCols) {
        rows = newRows;
        cols = newCols;
    }
    void setCellSize(int width, int height) {
        cellWidth = width;
        cellHeight = height;
    }

private:
    bool inside(int col, int row) const { return hasGrid() && col >= 0 && col < cols && row >= 0 && row < rows; }
    // Answers what kept cells of the block out: 1 off the grid, 2 taken, 3 both, 0 none.
    int enterCells(vekBlockPuzzleGameBlock* block);

    std::vector<vekBlockPuzzleGameBlock*> grid;  // rows x cols, row-major
    int rows = 0, cols = 0;
    int cellWidth = 0, cellHeight = 0;
};

}  // namespace vek
