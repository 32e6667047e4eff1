// Match-three play: the game's states from the start through the tutorial, selection, swaps and
// resolution to the win, the player's input, the hint, the reshuffle and the pause.
#include <algorithm>

#include "vekApplication.h"
#include "vekMatchThreeGame.h"
#include "vekNodeKind.h"
#include "vekMatchThreeGameBoard.h"
#include "vekMatchThreeGameItem.h"
#include "vekMatchThreeGameTile.h"
#include "vekMiniGameDoors.h"
#include "vekPda.h"
#include "xuiEvent.h"
#include "xuiImage.h"
#include "xuiNodeSearchTraversal.h"

namespace vek {

namespace {

constexpr int kLeftButton = 1;

// A missing cell or a cell without an item counts as idle, so swappedItemsIdle() never waits for
// an item that is not there.
bool itemIdle(const vekMatchThreeGameTile* cell) { return !cell || !cell->getItem() || cell->getItem()->isIdle(); }

// The middle of the edge two neighbouring cells share.
xuiPoint anchorOf(vekMatchThreeGameTile* a, vekMatchThreeGameTile* b) {
    if (!a || !b) return {};
    xuiRect first = a->bounds(), second = b->bounds();
    // Equal x means one cell stands above the other, and the larger y is their shared edge. With
    // cells of 40 by 40, (80, 40) and (80, 80) give (100, 80), while the side-by-side pair (80,
    // 40) and (120, 40) gives (120, 60).
    if (first.x == second.x) return {first.x + first.w / 2, std::max(first.y, second.y)};
    return {std::max(first.x, second.x), first.y + first.h / 2};
}

}  // namespace

// ---- The device panel and the application ----

void vekMatchThreeGame::playButtons(bool on) {
    if (application) application->enableMatchThreePdaButtons(on);
}

void vekMatchThreeGame::allButtons(bool on) {
    if (application) application->enablePdaButtons(on, true, true);
}

void vekMatchThreeGame::stopClock(bool stop) {
    if (application && application->devicePanel) application->devicePanel->pauseClock(stop);
}

// The doors take no clicks; the game waits until they have slid open.
bool vekMatchThreeGame::doorsOpen() const {
    return !application || !application->miniGameDoors ||
           application->miniGameDoors->getState() != vekMiniGameDoors::kOpening;
}

void vekMatchThreeGame::showHelp(int step, vekMatchThreeGameTile* a, vekMatchThreeGameTile* b) {
    xuiPoint anchor = anchorOf(a, b);
    if (application) application->showMatchThreeHelp(true, step, anchor.x, anchor.y);
}

void vekMatchThreeGame::hideHelpBox(const wchar_t* id) {
    vekApplication::showNode(xuiNodeSearchTraversal::findById(this, xuiKindContainer, id), false);
}

// The way into play after the start, the first help step and a resolved move, so the search for a
// remaining move runs whenever the board may have changed. With none left the state is still
// kPlaying, which lets shuffle() go ahead.
void vekMatchThreeGame::enterPlay() {
    state = kPlaying;
    if (board->noMovesLeft()) {
        if (application) application->showNoMoreMovesDialog();
    } else {
        playButtons(true);
    }
}

// ---- The states ----

void vekMatchThreeGame::updateStarting() {
    // Tried again on each update until both conditions hold. shuffle() returns the game to this
    // state too, so a reshuffled board passes the same wait.
    if (board->getState() != vekMatchThreeGameBoard::kIdle || !doorsOpen()) return;
    if (tutorial) {
        vekMatchThreeGameTile *a = nullptr, *b = nullptr;
        board->tutorialHighlight(a, b);
        play(kSoundDialog);
        allButtons(false);
        stopClock(true);
        showHelp(0, a, b);
        state = kHelpStep1;
        return;
    }
    if (tutorialDeclined) {
        // The first game on a board too small for the tutorial: the panel and the clock,
        // held for the tutorial, come back at once.
        tutorialDeclined = false;
        allButtons(true);
        stopClock(false);
    }
    enterPlay();
}

void vekMatchThreeGame::updatePlaying(float dt) {
    // The call that removes sweeps must stay on the left: it has to run on every update, and the
    // count of cells is needed only when it answers true.
    if (board->removeFinishedSweeps() && board->allBackgroundsCleared(placedCells)) {
        complete();
        return;
    }
    hintTimer -= dt;
    // The timer runs down only in kPlaying, and handleEvent() winds it up again, so the automatic
    // hint needs kHintSeconds of play without an event.
    if (hintTimer > 0.0f) return;
    hintTimer = kHintSeconds;
    board->showHintMove();
}

bool vekMatchThreeGame::swappedItemsIdle() const { return itemIdle(selected) && itemIdle(partner); }

void vekMatchThreeGame::update(float dt) {
    xuiContainer::update(dt);
    stateElapsed += dt;
    bool level = board && board->isPrepared();
    switch (state) {
    case kStarting:
        if (level) updateStarting();
        break;
    case kPlaying:
        if (level) updatePlaying(dt);
        break;
    case kSwapping:
        if (!level || !swappedItemsIdle()) break;
        // Each cell is tested with the item it holds now, which needs two more of the same key in
        // line. Without a run the same pair is swapped again, and startSwap() exchanges the
        // power-ups a second time.
        if (!board->swapMakesRun(selected, partner)) {
            startSwap(true);
            break;
        }
        if (application) application->rankAfterMatchThree();
        board->createSwapPowerUps(selected, partner);
        board->resolveMatches();
        playButtons(false);
        state = kResolving;
        break;
    case kSwappingBack:
        // This goes straight to kPlaying, not through enterPlay(): a refused swap leaves no new
        // arrangement to search for moves, and the play buttons were not switched off for it.
        if (swappedItemsIdle()) state = kPlaying;
        break;
    case kResolving:
        // Falls and cascades go on over many updates while the board leaves kIdle. Only when it is
        // back there is the cascade count reset, so that the next move starts from 0.
        if (!level || board->getState() != vekMatchThreeGameBoard::kIdle) break;
        resetFallAcceleration();
        board->setCascade(0);
        enterPlay();
        break;
    case kWon:
        // A board no longer prepared does not hold up the ending, and neither does a missing
        // picture; a picture that is there must first be fully opaque.
        if (level && board->getState() != vekMatchThreeGameBoard::kFinished) break;
        if (picture && picture->getAlpha() < 1.0f) break;
        // The elapsed time grows in every state, so without this reset the final wait would begin
        // with the time already spent before it.
        stateElapsed = 0.0f;
        stateDuration = kFinalWaitSeconds;
        state = kFinalWait;
        break;
    case kFinalWait:
        // Counted twice in this state: the wait lasts half its duration.
        stateElapsed += dt;
        if (stateElapsed <= stateDuration) break;
        state = kEnded;
        if (application) application->onMatchThreeFinished();
        break;
    default: break;
    }
}

// ---- The tutorial ----

// Closed by a press or by a pause, the step gives the panel and the clock back.
void vekMatchThreeGame::finishHelpStep1(bool byPress) {
    if (byPress) play(kSoundDialog);
    allButtons(true);
    stopClock(false);
    hideHelpBox(L"match3_help_db1");
    // Cleared because shuffle() leads back to kStarting, where updateStarting() would otherwise
    // open the first help step again.
    tutorial = false;
    firstMatchPending = true;
    board->endTutorialHighlight();
    enterPlay();
}

// Closed by a pause, as its OK closes it: the panel and the clock come back, the skip once the
// deferred cascade has settled.
void vekMatchThreeGame::finishHelpStep2() {
    hideHelpBox(L"match3_help_db2");
    allButtons(true);
    playButtons(false);
    stopClock(false);
    // onFirstMatchDone() took this flag away. Without it the board would not advance, and
    // kResolving would wait for an idle board in vain.
    board->changeFlags(xuiFlagUpdate, true);
    board->resolveMatches();
    state = kResolving;
}

// Answers true once for each time finishHelpStep1() arms it. The board is then frozen with its
// matches unresolved until finishHelpStep2() or advanceHelp() restores its updates and calls
// resolveMatches().
bool vekMatchThreeGame::onFirstMatchDone() {
    if (!firstMatchPending) return false;
    board->changeFlags(xuiFlagUpdate, false);
    play(kSoundDialog);
    allButtons(false);
    stopClock(true);
    showHelp(1, selected, partner);
    firstMatchPending = false;
    state = kHelpStep2;
    return true;
}

void vekMatchThreeGame::advanceHelp() {
    if (!board || !board->isPrepared()) return;
    if (state == kHelpStep2) {
        board->changeFlags(xuiFlagUpdate, true);
        board->resolveMatches();
        state = kResolving;
    } else if (state == kHelpStep1) {
        enterPlay();
    }
}

// ---- Player's actions ----

void vekMatchThreeGame::showHint() {
    // With all backgrounds cleared the win is due, so neither a hint nor the dialog for no more
    // moves may appear.
    if (!board || !board->isPrepared() || board->allBackgroundsCleared(placedCells)) return;
    hintTimer = kHintSeconds;
    board->showHintMove();
}

void vekMatchThreeGame::shuffle() {
    if ((state != kPlaying && state != kSelected) || !board || !board->isPrepared()) return;
    hideMarker();
    board->reshuffle();
    playButtons(false);
    state = kStarting;
    play(kSoundStart);
}

void vekMatchThreeGame::setPaused(bool paused) {
    bool level = board && board->isPrepared();
    // An open help step is closed before the flags below are dropped. Done afterwards,
    // finishHelpStep2() would switch the board's updates on again in the middle of the pause.
    if (paused && level && state == kHelpStep1) finishHelpStep1(false);
    if (paused && level && state == kHelpStep2) finishHelpStep2();
    if (state == kFinalWait || !level || !cells) return;
    for (xuiNode* child : cells->getChildren()) {
        if (!child->isA(vekKindMatchThreeGameTile)) continue;
        auto* cell = static_cast<vekMatchThreeGameTile*>(child);
        // Items and overlays lose drawing as well as updates, whereas the cell itself loses only
        // its updates.
        if (cell->getItem()) cell->getItem()->changeFlags(xuiFlagUpdate | xuiFlagRender, !paused);
        if (cell->getPowerUp() != vekMatchThreeGameTile::kPowerUpNone && cell->getOverlay())
            cell->getOverlay()->changeFlags(xuiFlagUpdate | xuiFlagRender, !paused);
        cell->changeFlags(xuiFlagUpdate, !paused);
        vekApplication::repaint(cell);
    }
    board->changeFlags(xuiFlagUpdate | xuiFlagEvents, !paused);
    vekApplication::repaint(board);
}

// ---- Input ----

xuiRect vekMatchThreeGame::pictureBounds() const {
    if (picture) return picture->bounds();
    if (!board) return {};
    // Without a picture the grid's own area serves: 8 columns and 6 rows of 40 by 40 tiles make
    // 320 by 240.
    return {board->getGridX(), board->getGridY(), board->getCols() * levelTileW, board->getRows() * levelTileH};
}

bool vekMatchThreeGame::insidePicture(int px, int py) const { return pictureBounds().containsPoint(px, py); }

bool vekMatchThreeGame::hits(vekMatchThreeGameTile* cell, int px, int py) const {
    xuiRect b = cell->bounds();
    // Only the position comes from the cell; the size is the level's tile size, whatever size the
    // cell itself has.
    return xuiRect{b.x, b.y, levelTileW, levelTileH}.containsPoint(px, py);
}

// Only the cells placed in the grid take part; others of "tiles" were passed over at set-up.
vekMatchThreeGameTile* vekMatchThreeGame::cellAt(int px, int py) const {
    if (!cells) return nullptr;
    // Searched from the last child to the first, so where two cells overlap the later one gets the
    // press.
    for (int i = cells->getChildCount() - 1; i >= 0; --i) {
        xuiNode* child = cells->getChild(i);
        if (!child->isA(vekKindMatchThreeGameTile)) continue;
        auto* cell = static_cast<vekMatchThreeGameTile*>(child);
        if (board->cellOrNull(cell->getCol(), cell->getRow()) == cell && hits(cell, px, py)) return cell;
    }
    return nullptr;
}

// The neighbours of the selected cell in the order up, down, left, right.
vekMatchThreeGameTile* vekMatchThreeGame::neighbourAt(int px, int py) const {
    if (!selected) return nullptr;
    static constexpr int kSteps[4][2] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}};
    for (const auto& step : kSteps) {
        // The board answers null beyond its edges and for holes, so a selected cell at the border
        // needs no check of its own.
        vekMatchThreeGameTile* cell = board->cellOrNull(selected->getCol() + step[0], selected->getRow() + step[1]);
        if (cell && hits(cell, px, py)) return cell;
    }
    return nullptr;
}

void vekMatchThreeGame::select(vekMatchThreeGameTile* cell) {
    // hideMarker() knows only the current marker. It must run before a new selection replaces it,
    // as in handlePress(), or the old marker would stay on screen.
    marker = cell->isClearingOrCleared() ? markerCleared : markerNormal;
    if (marker) {
        xuiRect b = cell->bounds();
        marker->setPosition(b.x, b.y);
        vekApplication::showNode(marker, true);
    }
    selected = cell;
    pressed = true;
}

void vekMatchThreeGame::hideMarker() { vekApplication::showNode(marker, false); }

void vekMatchThreeGame::startSwap(bool back) {
    if (!selected || !partner || !selected->getItem() || !partner->getItem()) return;
    // Both items are fetched before either move starts, so each call gets the item its cell held
    // at the outset.
    vekMatchThreeGameItem* mine = selected->getItem();
    vekMatchThreeGameItem* theirs = partner->getItem();
    selected->exchangePowerUp(*partner);
    mine->startSwapMove(partner);
    theirs->startSwapMove(selected);
    state = back ? kSwappingBack : kSwapping;
}

// The first press selects. The second swaps with a direct neighbour, drops the selection outside
// the picture, or selects another cell. Pressing the selected cell again simply selects it anew,
// since it is not its own neighbour.
void vekMatchThreeGame::handlePress(int px, int py) {
    bool inside = insidePicture(px, py);
    if (state == kPlaying) {
        vekMatchThreeGameTile* cell = inside ? cellAt(px, py) : nullptr;
        if (!cell) return;
        select(cell);
        state = kSelected;
        play(kSoundClicked);
        return;
    }
    hideMarker();
    if (!inside) {
        selected = nullptr;
        state = kPlaying;
        play(kSoundClicked);
        return;
    }
    if (vekMatchThreeGameTile* neighbour = neighbourAt(px, py)) {
        partner = neighbour;
        play(kSoundClicked);
        startSwap(false);
        return;
    }
    selected = nullptr;
    if (vekMatchThreeGameTile* cell = cellAt(px, py))
        select(cell);
    else
        state = kPlaying;
    play(kSoundClicked);
}

bool vekMatchThreeGame::handleEvent(const xuiEvent* ev) {
    // Wound up before any check, so even an event that is then ignored puts off the hint.
    hintTimer = kHintSeconds;
    if (!ev || !board || !board->isPrepared() || !doorsOpen()) return false;
    bool leftPress = ev->type == xuiMouseButtonDown && ev->button == kLeftButton;
    switch (state) {
    case kHelpStep1:
        if (ev->type != xuiMouseButtonDown) return false;
        finishHelpStep1(true);
        return true;
    case kPlaying:
        if (leftPress) handlePress(ev->x, ev->y);
        return false;
    case kSelected:
        // Dragging with the button held swaps as soon as the pointer reaches one of the four
        // neighbours; diagonal cells do nothing. Once startSwap() has changed the state, further
        // motion is ignored.
        if (ev->type == xuiMouseMotion && pressed && insidePicture(ev->x, ev->y)) {
            if (vekMatchThreeGameTile* neighbour = neighbourAt(ev->x, ev->y)) {
                hideMarker();
                partner = neighbour;
                startSwap(false);
            }
        } else if (leftPress) {
            handlePress(ev->x, ev->y);
        } else if (ev->type == xuiMouseButtonUp && ev->button == kLeftButton) {
            // Releasing ends only the drag. The cell stays selected, so a second press can still
            // complete the swap.
            pressed = false;
        }
        return false;
    default: return false;
    }
}

}  // namespace vek
