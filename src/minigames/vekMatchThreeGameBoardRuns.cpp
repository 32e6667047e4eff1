// The board's resolution: long runs become power-ups, runs are marked, armed power-ups fire
// their sweeps, runs are scored, cleared cells lose their items, the rest falls and the board
// refills; cascades repeat this until nothing more matches.
#include <algorithm>

#include "vekApplication.h"
#include "vekMatchThreeGame.h"
#include "vekMatchThreeGameBoard.h"
#include "vekMatchThreeGameItem.h"
#include "vekMatchThreeGameTile.h"
#include "vekMatchThreeTuning.h"
#include "vekScore.h"
#include "xuiImage.h"

namespace vek {

void vekMatchThreeGameBoard::createSwapPowerUps(vekMatchThreeGameTile*, vekMatchThreeGameTile*) {}

// A run of four gives a line power-up, a longer one both lines, to the run's first cell.
void vekMatchThreeGameBoard::promoteLongRuns() {
    for (int row = 0; row < rows; ++row)
        for (int col = 0; col < cols; ++col) {
            vekMatchThreeGameTile* cell = cellOrNull(col, row);
            if (!cell || cell->getPowerUp() != vekMatchThreeGameTile::kPowerUpNone || !cell->getItem()) continue;
            // A key of 0 needs no test here: rowExtent and columnExtent both answer 0 for it, so
            // no power-up comes of it.
            int key = cell->getItem()->getKey();
            int across = rowExtent(row, key, col, false);
            // The extent counts the neighbours on both sides but not the cell itself, so 3 means a
            // run of four and 4 or more a longer one. Cells that already hold a power-up break the
            // run here, unlike in markRuns.
            if (across >= 3) {
                play(kSoundPowerUpMade);
                bool four = across == 3;
                cell->setPowerUp(textures[four ? kTexPowerUpH : kTexPowerUpVH],
                                 four ? vekMatchThreeGameTile::kPowerUpHorizontal : vekMatchThreeGameTile::kPowerUpBoth);
            }
            int down = columnExtent(col, key, row, false);
            if (down >= 3) {
                play(kSoundPowerUpMade);
                bool four = down == 3;
                cell->setPowerUp(textures[four ? kTexPowerUpV : kTexPowerUpVH],
                                 four ? vekMatchThreeGameTile::kPowerUpVertical : vekMatchThreeGameTile::kPowerUpBoth);
            }
            // Skips the rest of the run. In a run of five from column 1, across is 4: col becomes
            // 5, the run's last cell, and the loop goes on at 6. Without the skip, column 2 would
            // still see three plain neighbours and get a power-up of its own.
            if (across >= 3) col += across;
        }
}

// Marks each cell with at least two like neighbours in its row or column, power-up cells included,
// and fires the power-ups whose items were armed by an earlier resolveMatches. Items stay in their
// cells throughout, so firing does not shorten a run still to be scanned.
void vekMatchThreeGameBoard::markRuns() {
    for (int row = 0; row < rows; ++row)
        for (int col = 0; col < cols; ++col) {
            vekMatchThreeGameTile* cell = cellOrNull(col, row);
            vekMatchThreeGameItem* item = cell ? cell->getItem() : nullptr;
            if (!item || item->getKey() == 0) continue;
            int key = item->getKey();
            if (rowExtent(row, key, col, true) <= 1 && columnExtent(col, key, row, true) <= 1) continue;
            const std::wstring& name = cell->getName();
            marked[name] = cell;
            // A plain assignment: it replaces the kFlagPowerUp that a sweep fired earlier in this
            // scan may have left, just as markForSweep replaces kFlagRun. The last write decides
            // which scoring pass counts the cell.
            matchFlags[name] = kFlagRun;
            if (item->isArmed()) {
                // Firing comes first because firePowerUp reads the kind that clearPowerUp then
                // takes away. With the power-up gone and the item disarmed, startClearing scales
                // the item out and armWaitingPowerUps passes it by.
                firePowerUp(cell, row, col);
                cell->clearPowerUp();
                item->disarm();
                play(kSoundPowerUpFired);
                // Added to kFlagRun, so the fired cell counts in both the run pass and the
                // power-up pass.
                matchFlags[name] |= kFlagPowerUp;
            } else {
                play(kSoundMatch);
            }
        }
}

// Starts the clear of a marked cell. A cell with a power-up is cleared too but keeps its item,
// which armWaitingPowerUps then arms.
void vekMatchThreeGameBoard::startClearing(vekMatchThreeGameTile* cell) {
    // A cell in the path of a sweep must not start early; it waits for the frame set by
    // markForSweep.
    if (cell->isWaitingForSweep()) return;
    if (!cell->isClearingOrCleared()) vekApplication::showNode(cell->getShadow(), false);
    cell->startClear(false);
    if (cell->getPowerUp() == vekMatchThreeGameTile::kPowerUpNone && cell->getItem())
        cell->getItem()->startScaleOut(false);
}

// A power-up caught by a sweep waits for it and then clears unfired; only the cells of the
// runs themselves arm their power-ups.
void vekMatchThreeGameBoard::armWaitingPowerUps() {
    // Arming also lets updateClearing move on: these items are not scaled out, and it would
    // otherwise wait for them to be cleared.
    for (auto& [name, cell] : marked)
        if (cell->getPowerUp() != vekMatchThreeGameTile::kPowerUpNone && cell->getItem() && !cell->isWaitingForSweep())
            cell->getItem()->arm();
}

// One round of resolution. Promotion comes before marking, so that a new power-up's item is spared
// by startClearing; arming comes last, so that a power-up made in this round cannot fire before a
// later one. When nothing is marked the state stays as the caller left it.
void vekMatchThreeGameBoard::resolveMatches() {
    promoteLongRuns();
    marked.clear();
    matchFlags.clear();
    markRuns();
    for (auto& [name, cell] : marked) {
        // Must be read before startClearing, which starts the clear and would hide that this is
        // the cell's first.
        if (!cell->isClearingOrCleared()) matchFlags[name] |= kFlagFirstClear;
        startClearing(cell);
    }
    if (game) {
        // One counter serves both passes: first clears counted in the run pass but not yet paid go
        // to the next award, even one in the power-up pass.
        int cleared = 0;
        scoreRuns(kFlagRun, cleared);
        scoreRuns(kFlagPowerUp, cleared);
    }
    armWaitingPowerUps();
    if (!marked.empty()) state = kClearing;
}

// ---- Sweeps ----

void vekMatchThreeGameBoard::firePowerUp(vekMatchThreeGameTile* cell, int row, int col) {
    switch (cell->getPowerUp()) {
    case vekMatchThreeGameTile::kPowerUpVertical: sweepColumn(cell, row, col); break;
    case vekMatchThreeGameTile::kPowerUpHorizontal: sweepRow(cell, row, col); break;
    case vekMatchThreeGameTile::kPowerUpBoth:
        sweepColumn(cell, row, col);
        sweepRow(cell, row, col);
        break;
    default: break;
    }
}

// Plays a copy, so that several sweeps of one direction can run at once. The copy takes the
// template's place and size as they are now, so callers set the template up first. The board owns
// the copy until removeFinishedSweeps deletes it. Without a template, or if its parent is no
// container, the answer is null and markLine works without a picture.
xuiImage* vekMatchThreeGameBoard::launchSweep(xuiImage* sweepTemplate) {
    auto* parent = sweepTemplate ? dynamic_cast<xuiContainer*>(sweepTemplate->getParent()) : nullptr;
    if (!parent) return nullptr;
    auto* copy = new xuiImage(*sweepTemplate);
    copy->setFrame(0);
    copy->setPlayCount(1);
    copy->setPlayType(xuiPlayRepeat);
    copy->setFlags(xuiFlagTraverse | xuiFlagUpdate | xuiFlagRender);
    parent->addChild(copy);
    sweeps.push_back(copy);
    return copy;
}

void vekMatchThreeGameBoard::sweepRow(vekMatchThreeGameTile* cell, int row, int col) {
    xuiRect c = cell->bounds();
    // Without a game the picture origin equals the grid origin, and the two cancel out in x0.
    xuiPoint picture = game ? game->pictureOrigin() : xuiPoint{gridX, gridY};
    int tw = tileWidth(), th = tileHeight();
    xuiImage* left = sweepTemplates[kSweepLeft];
    xuiImage* right = sweepTemplates[kSweepRight];
    if (left) {
        // The left sweep is placed to end at the cell, cols - 1 tiles long. With 8 columns of 40,
        // the cell at x 90 and both origins at 10, x0 is 10 + 90 - 280 - 10 = -190. That is left
        // of the picture, so the frame origin moves in by 10 + 190 = 200.
        int x0 = picture.x + c.x - tw * (cols - 1) - gridX;
        if (x0 < picture.x) left->setFrameOrigin(picture.x - x0, left->getFrameOriginY());
        // Centres the frame on the row: a frame 60 high on tiles of 40 starts 10 above the cell.
        left->setPosition(x0, c.y - (left->getFrameHeight() - th) / 2);
    }
    if (right) {
        int y0 = c.y - ((right->getFrameHeight()) - th) / 2;
        // From the cell to the right edge, the cell included: column 5 of 8 gives three tiles.
        right->setBounds(c.x, y0, tw * (cols - col), th, true);
    }
    // The whole row's length is passed, not the distance to the edge, so the k-th cell clears at
    // the same frame wherever the power-up stands.
    markLine(row, col, 0, -1, launchSweep(left), cols);
    markLine(row, col, 0, 1, launchSweep(right), cols);
}

// The same as sweepRow turned by a quarter: the upward sweep is cut off at the picture's top, the
// downward one reaches from the cell to the bottom, six tiles from row 2 of 8.
void vekMatchThreeGameBoard::sweepColumn(vekMatchThreeGameTile* cell, int row, int col) {
    xuiRect c = cell->bounds();
    xuiPoint picture = game ? game->pictureOrigin() : xuiPoint{gridX, gridY};
    int tw = tileWidth(), th = tileHeight();
    xuiImage* up = sweepTemplates[kSweepUp];
    xuiImage* down = sweepTemplates[kSweepDown];
    if (up) {
        int y0 = picture.y + c.y - th * (rows - 1) - gridY;
        if (y0 < picture.y) up->setFrameOrigin(up->getFrameOriginX(), picture.y - y0);
        up->setPosition(c.x - (up->getFrameWidth() - tw) / 2, y0);
    }
    if (down) down->setBounds(c.x, c.y, tw, th * (rows - row), true);
    markLine(row, col, -1, 0, launchSweep(up), rows);
    markLine(row, col, 1, 0, launchSweep(down), rows);
}

// The k-th cell away from the power-up, one step (dr, dc) at a time, clears when the sweep shows
// frame F - N + (k - 1): F the sweep's frames, N the cells of the line.
void vekMatchThreeGameBoard::markLine(int row, int col, int dr, int dc, xuiImage* sweep, int length) {
    int frames = sweep ? sweep->getFrameCount() : 0;
    // Starts at 1, so the firing cell is not made to wait for its own sweep. With 12 frames and 8
    // cells the first neighbour clears at frame 4, the seventh at 10. Holes are passed over, and
    // the line goes on behind them.
    for (int k = 1; contains(col + k * dc, row + k * dr); ++k)
        markForSweep(row + k * dr, col + k * dc, sweep, frames - length + (k - 1));
}

// Without a sweep picture the cell clears at its next update, as if the sweep had reached it.
void vekMatchThreeGameBoard::markForSweep(int row, int col, xuiImage* sweep, int threshold) {
    vekMatchThreeGameTile* cell = cellOrNull(col, row);
    vekMatchThreeGameItem* item = cell ? cell->getItem() : nullptr;
    // An empty cell has nothing to clear, and an item already scaling out must not be made to wait
    // again.
    if (!item || item->isScalingOut()) return;
    cell->waitForSweep(sweep, threshold);
    // An armed item caught before markRuns reaches it will not fire there, even if it is part of a
    // run.
    item->disarm();
    marked[cell->getName()] = cell;
    matchFlags[cell->getName()] = kFlagPowerUp;
}

// Deletes finished sweeps from the newest back and stops at the first still playing, so an older
// finished one can stay a while. True means that none is left. The loop relies on deleteSweep to
// take the sweep out of the list.
bool vekMatchThreeGameBoard::removeFinishedSweeps() {
    while (!sweeps.empty()) {
        xuiImage* newest = sweeps.back();
        if (newest->getPlayType() != xuiPlayStopped) return false;
        deleteSweep(newest);
    }
    return true;
}

// ---- Scoring ----

void vekMatchThreeGameBoard::award(int x, int y, int length, int& cleared) {
    if (scoreKeeper) scoreKeeper->awardMatchThree(x, y, length, cleared, cascade);
    // Reset even without a score keeper, so that no first clear is handed to two awards.
    cleared = 0;
}

// Flagged cells in a row (then a column) make a run; a run of three or more is paid where it
// ends. The cleared counter is shared by both scans of one pass.
void vekMatchThreeGameBoard::scoreRuns(int bit, int& cleared) {
    for (int pass = 0; pass < 2; ++pass) {
        bool rowsPass = pass == 0;
        int lines = rowsPass ? rows : cols, length = rowsPass ? cols : rows;
        int step = rowsPass ? tileWidth() : tileHeight();
        for (int line = 0; line < lines; ++line) {
            int run = 0;
            for (int i = 0; i < length; ++i) {
                vekMatchThreeGameTile* cell = rowsPass ? cellOrNull(i, line) : cellOrNull(line, i);
                if (!cell) continue;
                // Looked up with find, so that cells outside the marks do not get entries of their
                // own.
                auto found = matchFlags.find(cell->getName());
                int flags = found == matchFlags.end() ? 0 : found->second;
                if (flags & bit) {
                    ++run;
                    if (flags & kFlagFirstClear) {
                        ++cleared;
                        // The bit is dropped once counted; a cell where a row and a column cross
                        // adds to the counter once, not in both scans.
                        found->second &= ~kFlagFirstClear;
                    }
                    continue;
                }
                if (run < 3) continue;
                // This cell lies just past the run. For three tiles of 40 at x 0, 40 and 80 it
                // stands at 120, and 120 - 40 * 3 / 2 = 60 is the run's middle.
                xuiRect b = cell->bounds();
                if (rowsPass)
                    award(b.x - step * run / 2, b.y, run, cleared);
                else
                    award(b.x, b.y - step * run / 2, run, cleared);
                run = 0;
            }
            // A run that reaches the edge meets no unflagged cell in the loop, so it is paid here.
            vekMatchThreeGameTile* last = rowsPass ? cellOrNull(length - 1, line) : cellOrNull(line, length - 1);
            if (!last || run <= 2) continue;
            xuiRect b = last->bounds();
            if (rowsPass)
                award(b.x - step * run / 2, b.y, run, cleared);
            else
                award(b.x, b.y - step * run / 2, run, cleared);
        }
    }
}

// ---- Clearing, gravity and cascades ----

void vekMatchThreeGameBoard::updateClearing() {
    for (auto& [name, cell] : marked) {
        // Nothing is deleted until each marked cell is done, so a single cell still waiting for
        // its sweep holds back the whole board.
        if (cell->isWaitingForSweep()) return;
        vekMatchThreeGameItem* item = cell->getItem();
        // Armed items are let through: they stay on the board for a later round.
        if (item && !item->isCleared() && !item->isArmed()) return;
    }
    for (auto& [name, cell] : marked)
        if (cell->getPowerUp() == vekMatchThreeGameTile::kPowerUpNone && cell->getItem()) deleteItem(cell->getItem());
    // Gravity goes by cells without an item, so it has to follow the deletions.
    applyGravity();
    state = kFalling;
}

// Works from the bottom row up; each empty cell takes the nearest item above it that is not
// already falling, across holes too. With items in rows 0 and 1 over empty rows 2 and 3, row 3
// takes the item of row 1 and row 2 that of row 0. Row 0 has nothing above it and is left to the
// refill.
void vekMatchThreeGameBoard::applyGravity() {
    for (int row = rows - 1; row >= 1; --row)
        for (int col = 0; col < cols; ++col) {
            vekMatchThreeGameTile* cell = cellOrNull(col, row);
            if (!cell || cell->getItem()) continue;
            for (int above = row - 1; above >= 0; --above) {
                vekMatchThreeGameTile* from = cellOrNull(col, above);
                vekMatchThreeGameItem* item = from ? from->getItem() : nullptr;
                if (!item || item->getState() == vekMatchThreeGameItem::kFalling) continue;
                from->setItem(nullptr);
                item->startFall(cell);
                break;
            }
        }
    // New items come only after all falls are handed out, so that the remaining ones drop first;
    // in the example rows 0 and 1 are refilled.
    for (int row = rows - 1; row >= 0; --row)
        for (int col = 0; col < cols; ++col) {
            vekMatchThreeGameTile* cell = cellOrNull(col, row);
            if (cell && !cell->getItem()) createItem(cell, drawType(row, col));
        }
    attachItems();
}

// Runs the next cascade once the items have come to rest. The state goes to kIdle first because
// resolveMatches changes it only when something matches; a round without runs thus ends the chain.
// If onFirstMatchDone answers true, the board stays idle and nothing is resolved.
void vekMatchThreeGameBoard::updateFalling() {
    if (!allItemsIdle()) return;
    state = kIdle;
    if (game && game->onFirstMatchDone()) return;
    if (game) game->increaseFallAcceleration();
    // Raised before resolving, since award passes the count on with each run's score.
    ++cascade;
    resolveMatches();
}

}  // namespace vek
