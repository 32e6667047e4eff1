/*
 * Takes a match-three level from its document to the start of play, and later into its win
 * sequence or out of memory. The setup method picks the scene picture, has levelProblem judge the
 * board, then prepares the board, puts the cells into its slots and fills it with items. Each of
 * these steps relies on the one before, so their order matters. A refused board goes straight to
 * complete, which then only waits and fades the picture in. What was passed over on the way is
 * collected in setupNotes.
 */
#include "vekMatchThreeGame.h"

#include "vekApplication.h"
#include "vekMatchThreeGameBoard.h"
#include "vekMatchThreeGameItemType.h"
#include "vekMatchThreeGameTile.h"
#include "vekNodeKind.h"
#include "vekPda.h"
#include "xuiImage.h"
#include "xuiNodeSearchTraversal.h"
#include "xuiPlaySound.h"
#include "xuiTexture.h"

namespace vek {

namespace {

// Division rounding toward minus infinity, so that a cell left of or above the grid's origin
// lands outside the grid instead of in its first column or row.
int floorDivide(int value, int divisor) {
    // For -5 and 40 the quotient is 0 with a remainder of -5, so the result is lowered to -1; -80
    // and 40 leave no remainder and stay at -2.
    int quotient = value / divisor;
    return (value % divisor != 0 && (value < 0) != (divisor < 0)) ? quotient - 1 : quotient;
}

xuiImage* imageBelow(xuiNode* root, const std::wstring& id) {
    return root ? static_cast<xuiImage*>(xuiNodeSearchTraversal::findById(root, xuiKindImage, id)) : nullptr;
}

// A picture's id is this prefix followed by the scene's name; showPicture also uses it to
// recognise the pictures of other scenes.
constexpr const wchar_t* kPicturePrefix = L"minigame_";

}  // namespace

vekMatchThreeGame::vekMatchThreeGame() : xuiContainer(vekKindMatchThreeGame) {}

bool vekMatchThreeGame::isA(int kind) const {
    return answersKind(kind, vekKindMatchThreeGame, {xuiKindContainer, xuiKindControl});
}

void vekMatchThreeGame::setSound(int which, xuiSFX* sound) {
    // A number out of range is ignored, as getSound answers null for one.
    if (which >= 0 && which < kSoundCount) sounds[which] = sound;
}

void vekMatchThreeGame::play(int sound) const { playSound(getSound(sound)); }

std::vector<std::wstring> vekMatchThreeGame::loadTuning(const std::wstring& path) { return tuning.load(path); }

// ---- Checking a level ----

int vekMatchThreeGame::cellSizeFor(const vekMatchThreeGameBoard* candidate, bool width) const {
    int given = width ? tileW : tileH;
    // A size given on the element wins over the picture's, separately for width and height; 0
    // means that neither gives one, which levelProblem refuses.
    if (given > 0) return given;
    const xuiTexture* normal = candidate ? candidate->getTexture(vekMatchThreeGameBoard::kTexNormal) : nullptr;
    return normal ? (width ? normal->getWidth() : normal->getHeight()) : 0;
}

// Answers the first problem found and an empty string for a playable board. It reads only the
// candidate and the tile size, so it can run before the board is prepared.
std::wstring vekMatchThreeGame::levelProblem(vekMatchThreeGameBoard* candidate) const {
    if (!candidate) return L"the level holds no match-three board";
    int rows = candidate->getRows(), cols = candidate->getCols();
    auto side = [](int n) { return n >= 1 && n <= vekMatchThreeGameBoard::kMaxSide; };
    if (!side(rows) || !side(cols))
        return L"the board has " + std::to_wstring(rows) + L" rows and " + std::to_wstring(cols) +
               L" columns; each must be 1 to 64";
    int w = cellSizeFor(candidate, true), h = cellSizeFor(candidate, false);
    // Passing this check also means that placeCells never divides by zero.
    if (w < 1 || h < 1) return L"no cell size: neither tilew and tileh nor the board's \"normal\" picture give one";
    if (w > kMaxTileSize || h > kMaxTileSize) return L"the cells are larger than 1024 pixels";
    xuiContainer* tiles = candidate->getChildContainer(L"tiles");
    if (!tiles) return L"the board has no \"tiles\" container";
    bool anyCell = false;
    for (xuiNode* child : tiles->getChildren()) anyCell = anyCell || child->isA(vekKindMatchThreeGameTile);
    if (!anyCell) return L"the board has no cells";
    if (!candidate->getChildContainer(L"items")) return L"the board has no \"items\" container";
    xuiContainer* itemTypes = candidate->getChildContainer(L"itemtypes");
    bool anyType = false;
    // The test is the one prepare uses to collect its types, so an accepted board has at least one
    // type to draw from.
    if (itemTypes)
        for (xuiNode* child : itemTypes->getChildren())
            anyType = anyType || (child->isA(vekKindMatchThreeGameItemType) &&
                                  static_cast<vekMatchThreeGameItemType*>(child)->canMakeItems());
    if (!anyType) return L"the board has no item type with all three pictures";
    return L"";
}

// ---- Set-up ----

void vekMatchThreeGame::showPicture(const std::wstring& scene) {
    // The win fades the picture to full opacity, so the previous one gets its own alpha back
    // before it is hidden.
    if (picture) {
        picture->setAlpha(pictureAlpha);
        vekApplication::showNode(picture, false);
    }
    picture = imageBelow(getChild(0), kPicturePrefix + scene);
    if (!picture && board) {
        // A level made for another scene still shows the picture it has.
        for (xuiNode* child : board->getChildren()) {
            // Searching backwards from position 0 can match only at the start of the id, so this
            // is a test for the prefix.
            if (!child->isA(xuiKindImage) || child->getId().rfind(kPicturePrefix, 0) != 0) continue;
            picture = static_cast<xuiImage*>(child);
            setupNotes.push_back(L"the level has no picture \"" + (kPicturePrefix + scene) + L"\"; it shows \"" +
                                 child->getId() + L"\"");
            break;
        }
    }
    if (!picture) return;
    // Kept so that the next call can undo the win's fade.
    pictureAlpha = picture->getAlpha();
    // A level may keep its pictures out of the frame until one is picked; the frame must reach
    // the picked one, or its fade at the win never ends and the level with it.
    picture->changeFlags(xuiFlagTraverse | xuiFlagUpdate | xuiFlagRender, true);
    vekApplication::repaint(picture);
}

void vekMatchThreeGame::placeCells() {
    placedCells = 0;
    if (!cells) return;
    int notCells = 0, outside = 0, shared = 0;
    xuiTexture* normal = board->getTexture(vekMatchThreeGameBoard::kTexNormal);
    xuiTexture* clearedOver = board->getTexture(vekMatchThreeGameBoard::kTexClearedOver);
    for (xuiNode* child : cells->getChildren()) {
        if (!child->isA(vekKindMatchThreeGameTile)) {
            ++notCells;
            continue;
        }
        auto* cell = static_cast<vekMatchThreeGameTile*>(child);
        cell->setLookTextures(normal, clearedOver);
        cell->changeFlags(xuiFlagUpdate | xuiFlagRender, true);
        xuiRect b = cell->bounds();
        // Only the size changes; the position in b, read before this, still decides the cell's
        // column and row.
        if (normal) cell->setBounds(b.x, b.y, normal->getWidth(), normal->getHeight(), true);
        cell->setAlpha(1.0f);
        // With the grid at x 100 and cells 40 wide, a cell at x 180 gets column 2, while one at x
        // 95 gets -1 and counts as outside.
        cell->setGridPosition(floorDivide(b.x - board->getGridX(), levelTileW),
                              floorDivide(b.y - board->getGridY(), levelTileH));
        cell->buildName();
        bool inGrid = board->contains(cell->getCol(), cell->getRow());
        // The grid test must come first, since cellSlot throws for a place outside. Of several
        // cells on one place the first keeps the slot and the later ones are hidden.
        if (!inGrid || board->cellSlot(cell->getCol(), cell->getRow())) {
            ++(inGrid ? shared : outside);
            vekApplication::showNode(cell, false);
            continue;
        }
        board->cellSlot(cell->getCol(), cell->getRow()) = cell;
        ++placedCells;
    }
    if (notCells) setupNotes.push_back(std::to_wstring(notCells) + L" children of \"tiles\" are not cells and are passed over");
    if (outside) setupNotes.push_back(std::to_wstring(outside) + L" cells lie outside the grid and are passed over");
    if (shared) setupNotes.push_back(std::to_wstring(shared) + L" cells share their place with another and are passed over");
}

void vekMatchThreeGame::findMarkers() {
    markerNormal = imageBelow(board, L"tile_select1");
    markerCleared = imageBelow(board, L"tile_select2");
    // Either marker may be null when the board has no such image.
    marker = markerNormal;
}

void vekMatchThreeGame::setup(const std::wstring& scene, bool wantsTutorial, bool lastLevel) {
    // Emptied before showPicture, which may already add a note.
    setupNotes.clear();
    // The picture is chosen before the board is judged, so that a refused level still has one for
    // complete to fade in.
    showPicture(scene);
    hintTimer = kHintSeconds;
    lastBonusLevel = lastLevel;
    selected = partner = nullptr;
    pressed = firstMatchPending = tutorial = tutorialDeclined = false;
    std::wstring problem = levelProblem(board);
    if (!problem.empty()) {
        // Nothing to play: the level ends as if it had been skipped, without the penalty.
        setupNotes.push_back(problem);
        complete();
        return;
    }
    // The level's cell size must be known before placeCells turns pixels into columns and rows.
    levelTileW = cellSizeFor(board, true);
    levelTileH = cellSizeFor(board, false);
    board->setGame(this);
    board->setScoreKeeper(scoreKeeper);
    // Needs the game set above for its tuning, and creates the empty slots that placeCells fills.
    board->prepare();
    board->setSound(vekMatchThreeGameBoard::kSoundDropIn, sounds[kSoundDropIn]);
    board->setSound(vekMatchThreeGameBoard::kSoundMatch, sounds[kSoundMatch]);
    board->setSound(vekMatchThreeGameBoard::kSoundPowerUpMade, sounds[kSoundPowerUpMade]);
    board->setSound(vekMatchThreeGameBoard::kSoundPowerUpFired, sounds[kSoundPowerUpFired]);
    cells = board->getChildContainer(L"tiles");
    board->setCellContainer(cells);
    placeCells();
    // Can be answered only now that the cells are in their slots. When the board cannot hold the
    // tutorial's move, the wish is noted in tutorialDeclined and the level starts as an ordinary
    // one.
    tutorial = wantsTutorial && board->hasTutorialCells();
    tutorialDeclined = wantsTutorial && !tutorial;
    board->fill(tutorial);
    findMarkers();
    stateElapsed = 0.0f;
    state = kStarting;
}

// Only forgets pointers and never touches the nodes, which may already be gone; a later
// showPicture therefore finds no old picture to restore. Tuning, sounds, clock and the element's
// own tile size stay for the next level.
void vekMatchThreeGame::reset() {
    state = kEnded;
    board = nullptr;
    cells = nullptr;
    picture = marker = markerNormal = markerCleared = nullptr;
    selected = partner = nullptr;
    pressed = tutorial = tutorialDeclined = firstMatchPending = lastBonusLevel = false;
    stateElapsed = stateDuration = 0.0f;
    hintTimer = kHintSeconds;
    levelTileW = levelTileH = 0;
    placedCells = 0;
    setupNotes.clear();
}

xuiPoint vekMatchThreeGame::pictureOrigin() const {
    if (picture) {
        xuiRect b = picture->bounds();
        return {b.x, b.y};
    }
    return board ? xuiPoint{board->getGridX(), board->getGridY()} : xuiPoint{};
}

// ---- The win ----

void vekMatchThreeGame::complete() {
    if (application && application->devicePanel) {
        stopClock(true);
        if (application->currentProfile) playButtons(false);
    }
    // Tells a level that was really set up from one that setup refused; only the former gets the
    // win wave.
    bool level = board && board->isPrepared();
    if (level && lastBonusLevel) play(kSoundLastBonusLevel);
    if (level) {
        if (xuiContainer* shadows = board->getChildContainer(L"shadows"))
            for (xuiNode* child : shadows->getChildren())
                if (child->isA(xuiKindImage)) vekApplication::showNode(child, false);
        board->startWinWave();
        // Walks from the end so that removals do not shift the indices still to come. The overlays
        // are detached here, not deleted.
        if (xuiContainer* powerUps = board->getChildContainer(L"powerups"))
            for (int i = powerUps->getChildCount() - 1; i >= 0; --i) powerUps->removeChildAt(i);
        state = kWon;
        if (xuiImage* overlay = imageBelow(board, L"match3overlay")) overlay->fadeTo(0.0f, kWinFadeSeconds, 0.0f);
    } else {
        // Without a board the level ends after the final wait alone.
        stateElapsed = 0.0f;
        stateDuration = kFinalWaitSeconds;
        state = kFinalWait;
    }
    // Runs for both outcomes, so a refused level also shows its picture at full opacity.
    if (picture) {
        picture->changeFlags(xuiFlagUpdate | xuiFlagRender, true);
        picture->fadeTo(1.0f, kWinFadeSeconds, 0.0f);
    }
}

}  // namespace vek
