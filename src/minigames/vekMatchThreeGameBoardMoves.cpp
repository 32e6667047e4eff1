// The board's move tests: how far a run reaches through a place, whether a swap makes a run,
// whether any move is left, the hint, and the count of cleared backgrounds that decides the win.
// They walk the grid and allocate nothing; the searches over the whole board first copy the keys
// into a flat table, so that each cell's item is read once, not a dozen times.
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

// How many places in a line from (col, row), one step (dc, dr) at a time, hold the key;
// keyAt(col, row) answers the key a run may pass through there.
template <typename KeyAt>
int runLength(int col, int row, int dc, int dr, int key, int cols, int rows, const KeyAt& keyAt) {
    int n = 0;
    for (int c = col + dc, r = row + dr; c >= 0 && r >= 0 && c < cols && r < rows && keyAt(c, r) == key; c += dc, r += dr)
        ++n;
    return n;
}

// Whether the key, brought to the copy's place `at`, lines up three there: two of its kind next
// to it on one side, or one on each side, along a row or a column.
bool linesUp(const signed char* copy, int at, int step, int key) {
    bool before = copy[at - step] == key, after = copy[at + step] == key;
    return (before && (after || copy[at - 2 * step] == key)) || (after && copy[at + 2 * step] == key);
}

bool bringsRun(const signed char* copy, int at, int stride, int key) {
    return linesUp(copy, at, 1, key) || linesUp(copy, at, stride, key);
}

}  // namespace

// ---- Runs through a place ----

// The key a run may pass through at (col, row): none through a hole, a cell taken out for a
// move test, an empty cell or, unless any is allowed, a cell with a power-up.
int vekMatchThreeGameBoard::liveKeyAt(int col, int row, bool anyPowerUp) const {
    const vekMatchThreeGameTile* cell = cells[col + row * cols];
    if (!cell || cell->isExcluded() || !cell->getItem()) return kNoRun;
    if (!anyPowerUp && cell->getPowerUp() != vekMatchThreeGameTile::kPowerUpNone) return kNoRun;
    return cell->getItem()->getKey();
}

int vekMatchThreeGameBoard::rowExtent(int row, int key, int col, bool anyPowerUp) const {
    if (key == 0 || cells.empty()) return 0;
    auto at = [this, anyPowerUp](int c, int r) { return liveKeyAt(c, r, anyPowerUp); };
    return runLength(col, row, -1, 0, key, cols, rows, at) + runLength(col, row, 1, 0, key, cols, rows, at);
}

int vekMatchThreeGameBoard::columnExtent(int col, int key, int row, bool anyPowerUp) const {
    if (key == 0 || cells.empty()) return 0;
    auto at = [this, anyPowerUp](int c, int r) { return liveKeyAt(c, r, anyPowerUp); };
    return runLength(col, row, 0, -1, key, cols, rows, at) + runLength(col, row, 0, 1, key, cols, rows, at);
}

bool vekMatchThreeGameBoard::wouldMakeRun(int row, int col, int key) const {
    if (key == 0 || !cellOrNull(col, row)) return false;
    return rowExtent(row, key, col, true) > 1 || columnExtent(col, key, row, true) > 1;
}

// ---- Moves ----

// The copy has a border of two holes around the grid, so that the places two steps away from
// any cell can be read without bounds. A board never prepared, or cleared, has no copy to fill.
void vekMatchThreeGameBoard::copyKeys() {
    if (keys.empty()) return;
    int stride = cols + 2 * kBorder;
    for (int row = -kBorder; row < rows + kBorder; ++row)
        for (int col = -kBorder; col < cols + kBorder; ++col) {
            const vekMatchThreeGameTile* cell = cellOrNull(col, row);
            keys[(col + kBorder) + (row + kBorder) * stride] =
                static_cast<signed char>(!cell ? kHole : cell->getItem() ? cell->getItem()->getKey() : 0);
        }
}

// The first neighbour, left, right, up, down, where the cell's key would line up three, the
// cell itself being taken out of the line.
vekMatchThreeGameTile* vekMatchThreeGameBoard::copiedPartner(int col, int row) {
    if (!contains(col, row) || cells.empty() || keys.empty()) return nullptr;
    signed char* copy = keys.data();
    const int stride = cols + 2 * kBorder;
    const int from = (col + kBorder) + (row + kBorder) * stride;
    const int key = copy[from];
    if (key <= 0) return nullptr;
    copy[from] = kNoRun;
    int found = -1;
    for (int i = 0; i < 4 && found < 0; ++i) {
        int at = from + kNeighbours[i][0] + kNeighbours[i][1] * stride;
        if (copy[at] != kHole && bringsRun(copy, at, stride, key)) found = i;
    }
    copy[from] = static_cast<signed char>(key);
    return found < 0 ? nullptr : cellOrNull(col + kNeighbours[found][0], row + kNeighbours[found][1]);
}

vekMatchThreeGameTile* vekMatchThreeGameBoard::findSwapPartner(int col, int row) {
    copyKeys();
    return copiedPartner(col, row);
}

bool vekMatchThreeGameBoard::canMoveMakeRun(int row, int col) { return findSwapPartner(col, row) != nullptr; }

bool vekMatchThreeGameBoard::noMovesLeft() {
    copyKeys();
    for (int row = 0; row < rows; ++row)
        for (int col = 0; col < cols; ++col)
            if (copiedPartner(col, row)) return false;
    return true;
}

bool vekMatchThreeGameBoard::swapMakesRun(vekMatchThreeGameTile* a, vekMatchThreeGameTile* b) const {
    auto keyOf = [](const vekMatchThreeGameTile* t) { return t->getItem() ? t->getItem()->getKey() : 0; };
    if (a && wouldMakeRun(a->getRow(), a->getCol(), keyOf(a))) return true;
    return b && wouldMakeRun(b->getRow(), b->getCol(), keyOf(b));
}

bool vekMatchThreeGameBoard::tryHint(int col, int row) {
    vekMatchThreeGameTile* cell = cellOrNull(col, row);
    if (!cell || !cell->getItem()) return false;
    vekMatchThreeGameTile* partner = copiedPartner(col, row);
    if (!partner || !partner->getItem()) return false;
    cell->getItem()->startHint();
    partner->getItem()->startHint();
    return true;
}

void vekMatchThreeGameBoard::openNoMoreMoves() {
    if (vekApplication* app = game ? game->getApplication() : nullptr) app->showNoMoreMovesDialog();
}

// The keys copied by the search for any move serve the tries that follow it.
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
