/*
 * Keeps a row-major table of which block covers which cell. rebuild makes the table from the block
 * children and reports what does not fit; later moves go through clearBlock and then enterBlock. A
 * change of the grid size needs a new rebuild, because lookups use the current column count on the
 * stored table.
 */
#include "vekBlockPuzzleGameBoard.h"

#include "ArgumentException.h"
#include "vekBlockPuzzleGameBlock.h"
#include "vekLevelProblems.h"

namespace vek {

namespace {

constexpr int kOffGrid = 1;
constexpr int kTaken = 2;

}  // namespace

vekBlockPuzzleGameBoard::vekBlockPuzzleGameBoard() : xuiContainer(vekKindBlockPuzzleGameBoard) {}

vekBlockPuzzleGameBlock* vekBlockPuzzleGameBoard::blockAt(int col, int row) const {
    // With 6 columns, column 3 of row 2 is entry 2 * 6 + 3 = 15.
    return inside(col, row) ? grid[static_cast<size_t>(row) * cols + col] : nullptr;
}

// The reference points into the vector and is good until rebuild replaces its contents.
vekBlockPuzzleGameBlock*& vekBlockPuzzleGameBoard::slot(int col, int row) {
    if (!hasGrid()) throw ArgumentException(L"vekBlockPuzzleGameBoard.h", 38, L"board has not been initialized");
    if (!inside(col, row)) throw ArgumentException(L"vekBlockPuzzleGameBoard.h", 36, L"subscript out of bounds");
    return grid[static_cast<size_t>(row) * cols + col];
}

bool vekBlockPuzzleGameBoard::hasUsableSize() const {
    return rows >= 1 && rows <= kMaxCells && cols >= 1 && cols <= kMaxCells && cellWidth >= 1 && cellHeight >= 1;
}

std::vector<vekBlockPuzzleGameBlock*> vekBlockPuzzleGameBoard::blocks() const {
    std::vector<vekBlockPuzzleGameBlock*> found;
    for (xuiNode* child : getChildren())
        if (child->isA(vekKindBlockPuzzleGameBlock)) found.push_back(static_cast<vekBlockPuzzleGameBlock*>(child));
    return found;
}

void vekBlockPuzzleGameBoard::rebuild(vekLevelProblems& problems) {
    // Cleared before the size test, so a board that fails it has no grid left over from an earlier
    // size.
    grid.clear();
    if (!hasUsableSize()) {
        problems.add(L"the board of " + std::to_wstring(rows) + L" x " + std::to_wstring(cols) + L" cells of " +
                     std::to_wstring(cellWidth) + L" x " + std::to_wstring(cellHeight) +
                     L" pixels is not 1 to 64 cells of at least one pixel");
        return;
    }
    grid.assign(static_cast<size_t>(rows) * cols, nullptr);
    int index = 0;
    for (vekBlockPuzzleGameBlock* block : blocks()) {
        int kept = enterCells(block);
        std::wstring name = L"block " + std::to_wstring(index++) + L" (row " + std::to_wstring(block->getRow()) +
                            L", col " + std::to_wstring(block->getCol()) + L")";
        if (kept & kOffGrid) problems.add(name + L" lies off the grid");
        if (kept & kTaken) problems.add(name + L" overlaps another block");
    }
}

int vekBlockPuzzleGameBoard::enterCells(vekBlockPuzzleGameBlock* block) {
    int kept = 0;
    // A cell that cannot be entered is skipped and the rest are still tried, so one call can
    // answer both flags, 1 | 2 = 3. Where blocks overlap, the one entered first keeps the cell.
    for (int k = 0; k < block->getLength(); ++k) {
        int col = block->cellCol(k), row = block->cellRow(k);
        if (!inside(col, row)) {
            kept |= kOffGrid;
            continue;
        }
        vekBlockPuzzleGameBlock*& entry = slot(col, row);
        if (entry && entry != block) {
            kept |= kTaken;
            continue;
        }
        entry = block;
    }
    return kept;
}

void vekBlockPuzzleGameBoard::enterBlock(vekBlockPuzzleGameBlock* block) {
    if (hasGrid()) enterCells(block);
}

void vekBlockPuzzleGameBoard::clearBlock(vekBlockPuzzleGameBlock* block) {
    // Searches the whole grid by pointer, so it works whatever cell the block now claims.
    for (vekBlockPuzzleGameBlock*& entry : grid)
        if (entry == block) entry = nullptr;
}

}  // namespace vek
