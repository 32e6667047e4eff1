// The four games that place and pair things: place objects, match two, the jigsaw and the
// sliding blocks. Their binding, level loaders, entries, unloads and how-to-play dialogs.
#include "Random.h"
#include "gf.h"
#include "vekApplication.h"
#include "vekBlockPuzzleGame.h"
#include "vekBlockPuzzleGameBoard.h"
#include "vekJigSawGame.h"
#include "vekJigSawGamePuzzle.h"
#include "vekJigSawGameScrollBox.h"
#include "vekLevel.h"
#include "vekLevelProblems.h"
#include "vekMatchTwoGame.h"
#include "vekMatchTwoGameBoard.h"
#include "vekNodeKind.h"
#include "vekPda.h"
#include "vekPlaceGame.h"
#include "vekPlaceGameObjects.h"
#include "vekPlayerProfile.h"
#include "xuiContainer.h"
#include "xuiTexture.h"

namespace vek {

namespace {

// A level that names no place count plays this many objects.
constexpr int kDefaultPlaceCount = 10;
constexpr int kItemsLeftLabel = 10;
constexpr int kAllLabels = 20;
constexpr int kJigSawPanelText = 16;
// The board's mode is added to this number to pick the panel text; see placingEntry.
constexpr int kMatchTwoFirstPanelText = 5;
// The board's textures that a level may give it.
constexpr int kMatchTwoLevelTextures[] = {vekMatchTwoGameBoard::kBack, vekMatchTwoGameBoard::kHighlight,
                                          vekMatchTwoGameBoard::kSelect};

xuiContainer* parentContainer(xuiNode* node) {
    xuiNode* parent = node ? node->getParent() : nullptr;
    return parent && parent->isA(xuiKindContainer) ? static_cast<xuiContainer*>(parent) : nullptr;
}

}  // namespace

// ---- Binding ----

void vekApplication::bindPlacingViews() {
    matchTwoGame = static_cast<vekMatchTwoGame*>(findNodeByKind(vekKindMatchTwoGame, mainDocument));
    // matchTwoBoard() reads this pointer, so it must be set before the board is asked for below.
    matchTwoContent.bound = findNodeByKind(vekKindMatchTwoGameBoard, mainDocument);
    if (matchTwoGame) matchTwoGame->setApplication(this);
    if (vekMatchTwoGameBoard* board = matchTwoBoard()) {
        board->setApplication(this);
        // The document's own textures are remembered because a level may replace them;
        // unloadMatchTwoGame puts them back from here.
        for (int t : kMatchTwoLevelTextures) matchTwoBoardTextures[t] = board->getTexture(t);
    }

    blockPuzzleContent.bound = findNodeByKind(vekKindBlockPuzzleGameBoard, mainDocument);
    blockPuzzleGame = static_cast<vekBlockPuzzleGame*>(findNodeByKind(vekKindBlockPuzzleGame, mainDocument));
    if (blockPuzzleGame) blockPuzzleGame->setApplication(this);

    placeGameContent.bound = findNodeByKind(vekKindPlaceGameObjects, mainDocument);
    placeGame = static_cast<vekPlaceGame*>(findNodeByKind(vekKindPlaceGame, mainDocument));
    if (placeGame) {
        placeGame->findAnimations();
        placeGame->setApplication(this);
        placeGame->setContent(static_cast<vekPlaceGameObjects*>(placeGameContent.bound));
        // At this point the game holds the main document's own objects, so problems are reported
        // under that document's name and not a level's.
        placeGame->getProblems().report(mainDocumentFile);
    }

    // The puzzle is found by its id, the same id that loadJigSawGame looks for in a level file.
    jigSawContent.bound = findNodeByIdAndKind(L"jswgamepuzzle", vekKindJigSawGamePuzzle, mainDocument);
    jigSawGame = static_cast<vekJigSawGame*>(findNodeByKind(vekKindJigSawGame, mainDocument));
    jigSawScrollBox = static_cast<vekJigSawGameScrollBox*>(
        findNodeByIdAndKind(L"jswgamescrollbox", vekKindJigSawGameScrollBox, mainDocument));
    if (jigSawGame) {
        jigSawGame->setApplication(this);
        jigSawGame->setPuzzle(static_cast<vekJigSawGamePuzzle*>(jigSawContent.bound));
    }
}

// Match two plays on the bound board at all times, unlike the other three games here, whose
// loaders hand the game the loaded node. The result is null when the document has no such board,
// which callers must test.
vekMatchTwoGameBoard* vekApplication::matchTwoBoard() const {
    return static_cast<vekMatchTwoGameBoard*>(matchTwoContent.bound);
}

// ---- Loading and unloading levels ----

void vekApplication::loadLevelContent(vekGameContent& content, const std::wstring& file,
                                      const std::function<xuiNode*(xuiDocument*)>& take) {
    // A missing document after the load is the sign that the file was not readable. It is reported
    // under the level's file name, and the caller goes on with whatever the content then holds.
    loadGameContent(content, file, take);
    if (content.document) return;
    vekLevelProblems unreadable;
    unreadable.add(L"the file cannot be read as a level");
    unreadable.report(file);
}

// A place location may still be loaded (the map keeps every game's level): it goes first.
void vekApplication::loadPlaceGame(const std::wstring& file) {
    if (!placeGame) return;
    unloadPlaceGame();
    loadLevelContent(placeGameContent, file, [this](xuiDocument* d) { return detachNode(d, vekKindPlaceGameObjects); });
    // unloadPlaceGame has just handed the game its bound objects, so the loaded ones must be set
    // after the load or the level would not be used.
    placeGame->setContent(static_cast<vekPlaceGameObjects*>(placeGameContent.loaded));
}

void vekApplication::loadBlockPuzzleGame(const std::wstring& file) {
    if (!blockPuzzleGame) return;
    unloadBlockPuzzleGame();
    loadLevelContent(blockPuzzleContent, file, [this](xuiDocument* d) { return detachNode(d, vekKindBlockPuzzleGameBoard); });
    // The unload left the game without a board; this line gives it one again.
    blockPuzzleGame->setBoard(static_cast<vekBlockPuzzleGameBoard*>(blockPuzzleContent.loaded));
}

void vekApplication::loadJigSawGame(const std::wstring& file) {
    if (!jigSawGame) return;
    unloadJigSawGame();
    loadLevelContent(jigSawContent, file, [this](xuiDocument* d) { return detachNodeById(d, L"jswgamepuzzle"); });
    jigSawGame->setPuzzle(static_cast<vekJigSawGamePuzzle*>(jigSawContent.loaded));
}

// The bound board stays; it takes the level's settings and tiles.
void vekApplication::loadMatchTwoGame(const std::wstring& file) {
    vekMatchTwoGameBoard* board = matchTwoBoard();
    if (!matchTwoGame || !board) return;
    // Unloading first removes the last level's tiles and restores the document's textures.
    // Otherwise old tiles would mix with new ones, and a level without textures of its own would
    // keep its predecessor's.
    unloadMatchTwoGame();
    // Nothing takes the loaded board's place: only its tiles move into the bound one.
    loadLevelContent(matchTwoContent, file, [](xuiDocument*) -> xuiNode* { return nullptr; });
    // The loader's callback took no node, so the level's board is still inside the loaded document
    // and is searched for there.
    auto* loaded = static_cast<vekMatchTwoGameBoard*>(findNodeByKind(vekKindMatchTwoGameBoard, matchTwoContent.document));
    if (loaded) {
        // Mode, pair count and textures are copied, while the tiles change parent: each removal
        // brings the next tile to index 0 until the loaded board is empty. A texture that the
        // level does not give leaves the bound board's own in place.
        board->setMode(loaded->getMode());
        board->setPairsCount(loaded->getPairsCount());
        for (int texture : kMatchTwoLevelTextures)
            if (xuiTexture* own = loaded->getTexture(texture)) board->setTexture(texture, own);
        while (loaded->getChildCount() > 0) board->addChild(loaded->removeChildAt(0));
    }
}

void vekApplication::unloadPlaceGame() {
    if (!placeGame) return;
    // The game lets go of its objects before their content is released, and then gets the bound
    // objects back, so it is not left with a pointer to a level that is gone.
    placeGame->clear();
    releaseGameContent(placeGameContent);
    placeGame->setContent(static_cast<vekPlaceGameObjects*>(placeGameContent.bound));
}

void vekApplication::unloadMatchTwoGame() {
    // The tiles moved in by loadMatchTwoGame belong to this board now and would not go with the
    // level's document, so they are taken out and deleted one by one.
    vekMatchTwoGameBoard* board = matchTwoBoard();
    if (!matchTwoGame || !board) return;
    while (board->getChildCount() > 0) delete board->removeChildAt(0);
    // The document's textures return before the level's document is deleted, so the board no
    // longer refers to the level's when that goes.
    for (int t : kMatchTwoLevelTextures) board->setTexture(t, matchTwoBoardTextures[t]);
    delete matchTwoContent.document;
    // Without the null, the next unload, which every load begins with, would delete the same
    // document twice.
    matchTwoContent.document = nullptr;
}

void vekApplication::unloadJigSawGame() {
    if (!jigSawGame) return;
    // The scroll box and the game give up the pieces first, since both work with pieces of the
    // puzzle that is about to be released.
    if (jigSawScrollBox) jigSawScrollBox->clear();
    jigSawGame->releasePieces();
    releaseGameContent(jigSawContent);
    jigSawGame->setPuzzle(static_cast<vekJigSawGamePuzzle*>(jigSawContent.bound));
}

void vekApplication::unloadBlockPuzzleGame() {
    if (!blockPuzzleGame) return;
    // The board is taken from the game before the content is released. No bound board is put back,
    // so the game has none until the next load.
    blockPuzzleGame->setBoard(nullptr);
    releaseGameContent(blockPuzzleContent);
}

// ---- Entering ----

bool vekApplication::isFirstTime(bool vekPlayerProfile::*flag) const { return currentProfile && currentProfile->*flag; }

// Each case sets just what differs from the defaults of vekMiniGameEntry. Except in the default
// case, the clock is held when the profile's first-time flag for that game is set; without a
// profile it is not held.
vekApplication::vekMiniGameEntry vekApplication::placingEntry(int activityId) const {
    vekMiniGameEntry entry;
    entry.activity = activityId;
    entry.view = activityView(activityId);
    switch (activityId) {
    case kActivityPlaceGame:
        entry.doors = false;
        entry.clockPaused = isFirstTime(&vekPlayerProfile::isfirsttimeplacegame);
        // Hint and clock are opposites here: on a first play the clock stands and the hint is off,
        // afterwards the clock runs and the hint is on.
        entry.hintEnabled = !entry.clockPaused;
        entry.skip = false;
        break;
    case kActivityJigSaw:
        entry.clockPaused = isFirstTime(&vekPlayerProfile::isfirsttimejigsaw);
        entry.panelText = kJigSawPanelText;
        break;
    case kActivityMatchTwo:
        entry.clockPaused = isFirstTime(&vekPlayerProfile::isfirsttimematchtwogame);
        // Mode 0 gives text 5 and mode 2 gives text 7. A missing board counts as mode 0.
        entry.panelText = kMatchTwoFirstPanelText + (matchTwoBoard() ? matchTwoBoard()->getMode() : 0);
        break;
    case kActivityBlockPuzzle:
        entry.clockPaused = isFirstTime(&vekPlayerProfile::isfirsttimeblockpuzzlegame);
        break;
    default:
        break;
    }
    return entry;
}

void vekApplication::enterPlaceGame() {
    if (!placeGame || !currentLevel) return;
    enterMiniGame(placingEntry(kActivityPlaceGame), [this] {
        // A count of 0 or less means the level names none and becomes 10; a count of 3 stays 3.
        int count = currentLevel->placeCount < 1 ? kDefaultPlaceCount : currentLevel->placeCount;
        placeGame->setup(count);
        placeGame->getProblems().report(placeGameContent.file);
        // The profile takes the total from the game after its setup, not the count asked for, so
        // it follows what the game really holds.
        if (currentProfile) currentProfile->objects = placeGame->getTotal();
    });
    // Without a panel the game is still entered; just the counters and labels below are skipped.
    if (!devicePanel) return;
    devicePanel->showItemCounters(true, false, currentProfile && currentProfile->unlimitedModeActive);
    devicePanel->showTotalCounters(false);
    devicePanel->showLabel(kItemsLeftLabel, true);
    devicePanel->refreshLabel(kAllLabels);
}

void vekApplication::enterMatchTwoGame() {
    vekMatchTwoGameBoard* board = matchTwoBoard();
    if (!matchTwoGame || !board) return;
    enterMiniGame(placingEntry(kActivityMatchTwo), [this, board] {
        // The order matters: the board is reset, the random numbers are seeded from the running
        // clock so that deals differ, the tiles are shuffled, and the layout then follows the
        // shuffled order.
        board->reset();
        seedRandom(gfSDLGetTicks());
        board->shuffleTiles();
        board->layoutTiles();
        matchTwoGame->setBackground(currentLevelName());
        // Reporting comes after the steps above, so problems they add are included, under the
        // level's file name.
        board->getProblems().report(matchTwoContent.file);
    });
}

void vekApplication::enterJigSawGame() {
    if (!jigSawGame) return;
    enterMiniGame(placingEntry(kActivityJigSaw), [this] {
        // The puzzle was set by loadJigSawGame; setup also needs the scroll box and the level's
        // document, which must therefore stay loaded while the game is played.
        jigSawGame->setup(currentLevelName(), jigSawScrollBox, jigSawContent.document);
        jigSawGame->getProblems().report(jigSawContent.file);
    });
}

void vekApplication::enterBlockPuzzleGame() {
    if (!blockPuzzleGame) return;
    enterMiniGame(placingEntry(kActivityBlockPuzzle), [this] {
        blockPuzzleGame->setup(currentLevelName());
        blockPuzzleGame->getProblems().report(blockPuzzleContent.file);
    });
}

// ---- How to play ----

void vekApplication::showMatchTwoHowToPlay() {
    // The flag is passed by address, so offerHowToPlay can change it in the profile as well as
    // read it. Without a profile it gets null.
    offerHowToPlay(kDlgHowToPlayMatchTwoGame, currentProfile ? &currentProfile->isfirsttimematchtwogame : nullptr);
}

void vekApplication::showJigSawHowToPlay() {
    offerHowToPlay(kDlgHowToPlayJigSaw, currentProfile ? &currentProfile->isfirsttimejigsaw : nullptr);
}

void vekApplication::showBlockPuzzleHowToPlay() {
    offerHowToPlay(kDlgHowToPlayBlockPuzzleGame, currentProfile ? &currentProfile->isfirsttimeblockpuzzlegame : nullptr);
}

// Nothing clears the place game's flag, so its dialog opens at every start.
void vekApplication::showPlaceGameHowToPlay() {
    // With no profile isFirstTime is false, so no dialog opens and the activity stays enabled.
    if (!isFirstTime(&vekPlayerProfile::isfirsttimeplacegame)) return;
    enableActivity(false);
    openDialog(kDlgHowToPlayPlaceGame, 1, kHowToPlayOpenSeconds);
}

}  // namespace vek
