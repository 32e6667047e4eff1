// The board's move tests: whether a swap makes a run, whether any move is left, the hint, and
// the count of cleared backgrounds that decides the win. They walk the grid and allocate nothing.
#include "Random.h"
#include "vekApplication.h"
#include "vekMatchThreeGame.h"
#include "vekMatchThreeGameBoard.h"
#include "vekMatchThreeGameItem.h"
#include "vekMatchThreeGameTile.h"

namespace vek {

namespace {

// The neighbours in the order they are tried: left, right, up, down.
constexpr int kNeighbours[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};

int keyOf(const vekMatchThreeGameTile* cell) { return cell && cell->getItem() ? cell->getItem()->getKey() : 0; }

}  // namespace

bool vekMatchThreeGameBoard::canMoveMakeRun(int row, int col) {
    return findSwapPartner(col, row) != nullptr;
}

// The cell is taken out while its neighbours are tried with its key.
vekMatchThreeGameTile* vekMatchThreeGameBoard::findSwapPartner(int col, int row) {
    vekMatchThreeGameTile* cell = cellOrNull(col, row);
    if (!cell) return nullptr;
    int key = keyOf(cell);
    vekMatchThreeGameTile* partner = nullptr;
    cell->setExcluded(true);
    for (const auto& step : kNeighbours) {
        int c = col + step[0], r = row + step[1];
        if (wouldMakeRun(r, c, key)) {
            partner = cellOrNull(c, r);
            break;
        }
    }
    cell->setExcluded(false);
    return partner;
}

bool vekMatchThreeGameBoard::noMovesLeft() {
    for (int row = 0; row < rows; ++row)
        for (int col = 0; col < cols; ++col)
            if (canMoveMakeRun(row, col)) return false;
    return true;
}

bool vekMatchThreeGameBoard::swapMakesRun(vekMatchThreeGameTile* a, vekMatchThreeGameTile* b) const {
    if (a && wouldMakeRun(a->getRow(), a->getCol(), keyOf(a))) return true;
    return b && wouldMakeRun(b->getRow(), b->getCol(), keyOf(b));
}

bool vekMatchThreeGameBoard::tryHint(int col, int row) {
    vekMatchThreeGameTile* cell = cellOrNull(col, row);
    if (!cell || !cell->getItem()) return false;
    vekMatchThreeGameTile* partner = findSwapPartner(col, row);
    if (!partner || !partner->getItem()) return false;
    cell->getItem()->startHint();
    partner->getItem()->startHint();
    return true;
}

void vekMatchThreeGameBoard::openNoMoreMoves() {
    if (vekApplication* app = game ? game->getApplication() : nullptr) app->showNoMoreMovesDialog();
}

void vekMatchThreeGameBoard::showHintMove() {
    if (state != kIdle) return;
    if (noMovesLeft()) {
        openNoMoreMoves();
        return;
    }
    int tries = rows * cols;
    for (int i = 0; i < tries; ++i) {
        int row = static_cast<int>(randomFloat() * static_cast<float>(rows)) % rows;
        int col = static_cast<int>(randomFloat() * static_cast<float>(cols)) % cols;
        if (tryHint(col, row)) return;
    }
    for (int row = 0; row < rows; ++row)
        for (int col = 0; col < cols; ++col)
            if (tryHint(col, row)) return;
    openNoMoreMoves();
}

bool vekMatchThreeGameBoard::allBackgroundsCleared(int total) const {
    int cleared = 0;
    forEachCell([&cleared](vekMatchThreeGameTile* cell) { cleared += cell->isClearingOrCleared() ? 1 : 0; });
    return cleared == total;
}

}  // namespace vek
