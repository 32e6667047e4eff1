/*
 * Runs a sliding-block puzzle from setup to the call that tells the application it is over. setup
 * rebuilds the board's grid, puts the blocks at their pixel places and starts play; handleEvent
 * then turns the pointer into hover, grab, drag and release. A drag moves pixels alone, while the
 * grid keeps the old cells until snap writes the new ones. complete starts the fades, and update
 * ends the game when the blocks have vanished.
 */
#include "vekBlockPuzzleGame.h"

#include <algorithm>
#include <cmath>

#include "vekApplication.h"
#include "vekBlockPuzzleGameBlock.h"
#include "vekBlockPuzzleGameBoard.h"
#include "vekPda.h"
#include "xuiEvent.h"
#include "xuiImage.h"
#include "xuiNodeSearchTraversal.h"
#include "xuiSFX.h"
#include "xuiTexture.h"

namespace vek {

namespace {

constexpr int kShown = xuiFlagUpdate | xuiFlagRender | xuiFlagEvents;

int half(int size) { return static_cast<int>(static_cast<float>(size) * 0.5f); }

// The nearest whole cell of a position counted in cells; exactly half goes down.
int nearestCell(float cells) {
    // floor, unlike a cast, also works left of or above the grid: -0.3 has whole -1 and a rest of
    // 0.7, so it goes to cell 0.
    float whole = std::floor(cells);
    return static_cast<int>(cells - whole <= 0.5f ? whole : whole + 1.0f);
}

}  // namespace

vekBlockPuzzleGame::vekBlockPuzzleGame() : xuiContainer(vekKindBlockPuzzleGame) {}

void vekBlockPuzzleGame::setSound(int index, xuiSFX* sound) {
    if (index >= 0 && index < kSoundCount) sounds[index] = sound;
}

// The block pointers were collected from the old board, so they are dropped with it; kEnded makes
// handleEvent ignore the pointer until setup runs again.
void vekBlockPuzzleGame::setBoard(vekBlockPuzzleGameBoard* value) {
    board = value;
    blocks.clear();
    dragged = nullptr;
    state = kEnded;
}

void vekBlockPuzzleGame::playSound(int index) {
    if (sounds[index]) sounds[index]->play();
}

// ---- Setup ----

void vekBlockPuzzleGame::setup(const std::wstring& sceneName) {
    problems.clear();
    showPicture(sceneName);
    dragged = nullptr;
    blocks.clear();
    if (board) {
        board->rebuild(problems);
        if (board->hasGrid()) placeBlocks();
    } else {
        problems.add(L"the level has no board");
    }
    // Set before complete(), which moves on to kSolved; set afterwards it would put an empty
    // puzzle back into play instead of ending it on the next update.
    state = kPlaying;
    if (blocks.empty()) {
        problems.add(L"there is no block to slide");
        complete();
    }
}

void vekBlockPuzzleGame::showPicture(const std::wstring& sceneName) {
    // The last picture gets its remembered alpha back first: complete() fades it to 1, and when
    // the same scene returns, getAlpha below would otherwise pick up that value.
    if (picture) {
        picture->setAlpha(pictureAlpha);
        picture->changeFlags(kShown, false);
    }
    xuiNode* first = getChild(0);
    picture = first ? static_cast<xuiImage*>(xuiNodeSearchTraversal::findById(first, xuiKindImage, L"minigame_" + sceneName))
                    : nullptr;
    if (!picture) return;
    pictureAlpha = picture->getAlpha();
    picture->setAlpha(pictureAlpha);
    picture->fadeTo(pictureAlpha, 0.0f, 0.0f);
    picture->changeFlags(xuiFlagUpdate | xuiFlagRender, true);
    picture->invalidate();
}

// The place comes from the cell, the size from the normal picture: with offsetX 10 and cells 50
// wide, column 2 starts at x 110. Without that picture hitTest cannot find the block.
void vekBlockPuzzleGame::placeBlocks() {
    int cw = board->getCellWidth(), ch = board->getCellHeight();
    int index = 0;
    for (vekBlockPuzzleGameBlock* block : board->blocks()) {
        block->setAlpha(1.0f);
        block->setGame(this);
        xuiTexture* normal = block->getTexture(vekBlockPuzzleGameBlock::kNormal);
        if (!normal) problems.add(L"block " + std::to_wstring(index) + L" has no normal picture");
        block->setBounds(offsetX + block->getCol() * cw, offsetY + block->getRow() * ch, normal ? normal->getWidth() : 0,
                         normal ? normal->getHeight() : 0, true);
        block->setState(vekBlockPuzzleGameBlock::kIdle);
        block->setLook(vekBlockPuzzleGameBlock::kLookNormal);
        blocks.push_back(block);
        ++index;
    }
}

// ---- The end ----

void vekBlockPuzzleGame::complete() {
    // Reached from setup, from a drag in moveToEdge and from a release in snap. The callers go on
    // afterwards, so the key block still finishes its step or snap.
    playSound(kCompletedSound);
    if (application && application->devicePanel) {
        application->enablePdaButtons(false, false, false);
        application->devicePanel->pauseClock(true);
    }
    if (picture) {
        picture->changeFlags(xuiFlagUpdate | xuiFlagRender, true);
        picture->fadeTo(1.0f, kPictureFadeSeconds, 0.0f);
    }
    fadeOverlay(L"gridoverlay");
    for (vekBlockPuzzleGameBlock* block : blocks) {
        block->setAlpha(1.0f);
        block->fadeTo(0.0f, kBlockFadeSeconds, 0.0f);
    }
    fadeOverlay(L"blockoverlay");
    state = kSolved;
}

void vekBlockPuzzleGame::fadeOverlay(const wchar_t* id) {
    auto* overlay = board ? static_cast<xuiImage*>(xuiNodeSearchTraversal::findById(board, xuiKindImage, id)) : nullptr;
    if (!overlay) return;
    overlay->setAlpha(1.0f);
    overlay->fadeTo(0.0f, kOverlayFadeSeconds, 0.0f);
}

bool vekBlockPuzzleGame::anyBlockShows() const {
    return std::any_of(blocks.begin(), blocks.end(), [](const vekBlockPuzzleGameBlock* b) { return b->getAlpha() > 0.0f; });
}

void vekBlockPuzzleGame::update(float dt) {
    xuiContainer::update(dt);
    // The blocks' fade alone decides the end; the picture and the overlays take longer and are not
    // waited for. It relies on a finished block fade leaving an alpha of exactly 0.
    if (state != kSolved || anyBlockShows()) return;
    state = kEnded;
    if (application) application->onMiniGameComplete();
}

// ---- Input ----

bool vekBlockPuzzleGame::handleEvent(const xuiEvent* ev) {
    if (!ev || (state != kPlaying && state != kDragging)) return false;
    // Like every game behind the doors, play starts once they have opened.
    if (application && !application->areMiniGameDoorsOpen()) return false;
    xuiPoint p = toBoard(*ev);
    bool left = ev->button == 1;
    if (state == kPlaying) {
        if (ev->type == xuiMouseMotion) hover(p);
        if (ev->type == xuiMouseButtonDown && left) grab(p);
        return false;
    }
    if (ev->type == xuiMouseMotion && dragged) {
        // Each motion passes the step since the last event. The anchor follows the pointer even
        // where the block was held back, so the block moves as soon as the pointer turns.
        moveLimited(dragged, p.x - anchorX, p.y - anchorY);
        anchorX = p.x;
        anchorY = p.y;
    }
    if (ev->type == xuiMouseButtonUp && left) release();
    return false;
}

xuiPoint vekBlockPuzzleGame::toBoard(const xuiEvent& ev) {
    xuiPoint origin = containerOffset();
    xuiRect place = board ? board->absoluteBounds() : xuiRect{};
    return {ev.x + origin.x - place.x, ev.y + origin.y - place.y};
}

vekBlockPuzzleGameBlock* vekBlockPuzzleGame::blockAt(const xuiPoint& p) {
    // From last to first, so where two blocks overlap the later one in board order is taken.
    for (auto it = blocks.rbegin(); it != blocks.rend(); ++it)
        if ((*it)->hitTest(p.x, p.y)) return *it;
    return nullptr;
}

void vekBlockPuzzleGame::hover(const xuiPoint& p) {
    for (auto it = blocks.rbegin(); it != blocks.rend(); ++it) {
        bool over = (*it)->hitTest(p.x, p.y);
        (*it)->setLook(over ? vekBlockPuzzleGameBlock::kLookHover : vekBlockPuzzleGameBlock::kLookNormal);
        (*it)->invalidate();
    }
}

void vekBlockPuzzleGame::grab(const xuiPoint& p) {
    vekBlockPuzzleGameBlock* block = blockAt(p);
    if (!block) return;
    playSound(kClickSound);
    anchorX = p.x;
    anchorY = p.y;
    dragged = block;
    state = kDragging;
}

void vekBlockPuzzleGame::release() {
    if (dragged) snap(dragged);
    dragged = nullptr;
    // A release that solved the puzzle keeps it solved.
    if (state == kDragging) state = kPlaying;
}

// ---- Moving ----

void vekBlockPuzzleGame::moveLimited(vekBlockPuzzleGameBlock* block, int dx, int dy) {
    if (!block || !board) return;
    int cw = board->getCellWidth(), ch = board->getCellHeight();
    // With at most half a cell per step the leading edge enters no more than one new cell, so
    // stopAtBlocker can test a single cell without jumping over a block. Cells of 50 turn a step
    // of 80 into 25.
    dx = std::clamp(dx, -half(cw), half(cw));
    dy = std::clamp(dy, -half(ch), half(ch));
    if (!moveToEdge(block, dx, dy)) stopAtBlocker(block, dx, dy);
    xuiRect b = block->bounds();
    if (block->getDirection() == vekBlockPuzzleGameBlock::kVertical)
        block->setPosition(b.x, b.y + dy);
    else
        block->setPosition(b.x + dx, b.y);
}

// Answers true when an edge decided the move, so that no blocker is looked for.
bool vekBlockPuzzleGame::moveToEdge(vekBlockPuzzleGameBlock* block, int& dx, int& dy) {
    xuiRect b = block->bounds();
    int cw = board->getCellWidth(), ch = board->getCellHeight();
    if (block->getDirection() == vekBlockPuzzleGameBlock::kVertical) {
        int span = block->getLength() * ch, bottom = offsetY + board->getRows() * ch;
        if (b.y + dy < offsetY) {
            dy = offsetY - b.y;
            return true;
        }
        if (b.y + dy + span > bottom) {
            dy = bottom - b.y - span;
            return true;
        }
        return false;
    }
    int span = block->getLength() * cw, right = offsetX + board->getCols() * cw;
    if (b.x + dx < offsetX) {
        dx = offsetX - b.x;
        return true;
    }
    if (!block->isKey()) {
        if (b.x + dx + span <= right) return false;
        dx = right - b.x - span;
        return true;
    }
    // The key block has no right limit. It is out once its left side, before this step, is half a
    // cell short of the last column: 6 columns of 50 at offset 0 give 300 - 50 - 25 = 225. dx
    // stays unchanged.
    if (b.x < right - cw - half(cw)) return false;
    complete();
    return true;
}

void vekBlockPuzzleGame::stopAtBlocker(vekBlockPuzzleGameBlock* block, int& dx, int& dy) {
    // The leading edge picks the cell: the far end when moving down or right, else the near end. A
    // block of length 2 at y 0, with cells of 50 and dy 25, reaches 125, row 2; if that is taken,
    // dy becomes 100 - 0 - 100 = 0.
    xuiRect b = block->bounds();
    int cw = board->getCellWidth(), ch = board->getCellHeight();
    if (block->getDirection() == vekBlockPuzzleGameBlock::kVertical) {
        int span = block->getLength() * ch;
        int r = (b.y + dy + (dy >= 1 ? span : 0) - offsetY) / ch;
        vekBlockPuzzleGameBlock* other = board->blockAt(block->getCol(), r);
        // The grid still holds the cells the block had when it was grabbed, so meeting itself
        // counts as free.
        if (!other || other == block) return;
        dy = dy >= 1 ? r * ch - b.y - span + offsetY : (r + 1) * ch - b.y + offsetY;
        return;
    }
    int span = block->getLength() * cw;
    int n = (b.x + dx + (dx >= 1 ? span : 0) - offsetX) / cw;
    vekBlockPuzzleGameBlock* other = board->blockAt(n, block->getRow());
    if (!other || other == block) return;
    dx = dx > 0 ? n * cw - b.x - span + offsetX : (n + 1) * cw - b.x + offsetX;
}

void vekBlockPuzzleGame::snap(vekBlockPuzzleGameBlock* block) {
    if (!block || !board) return;
    block->setLook(vekBlockPuzzleGameBlock::kLookNormal);
    xuiRect b = block->bounds();
    int cw = board->getCellWidth(), ch = board->getCellHeight();
    int row = nearestCell(static_cast<float>(b.y - offsetY) / static_cast<float>(ch));
    int col = nearestCell(static_cast<float>(b.x - offsetX) / static_cast<float>(cw));
    // Tested again on release, because moveToEdge looks at the place before its step: the last
    // step may have crossed the line with no motion after it.
    if (block->isKey() && b.x >= offsetX + (board->getCols() - 1) * cw - half(cw)) complete();
    // The order counts: enterBlock reads the block's new row and column and does not remove the
    // old entries itself.
    board->clearBlock(block);
    block->setCell(row, col);
    board->enterBlock(block);
    block->startSnap(offsetX + col * cw, offsetY + row * ch);
}

}  // namespace vek
