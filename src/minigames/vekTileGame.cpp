/*
 * Runs a tile-swapping puzzle: a scene picture is cut into tiles, dealt out of order, and put
 * right by swapping two tiles at a time. The position of a tile in the tiles vector is the cell it
 * occupies, while its home index is the cell it belongs to, and nearly every method relies on that
 * pairing. setup builds the round, handleEvent picks the two cells, and update moves the state on
 * once glides, hints or the final delay have run out. When every tile is home, complete hides the
 * tiles, fades in the picture and later notifies the application.
 */
#include "vekTileGame.h"

#include <algorithm>
#include <numeric>

#include "Random.h"
#include "vekApplication.h"
#include "vekFades.h"
#include "vekNodeKind.h"
#include "vekPanelButtons.h"
#include "vekScore.h"
#include "vekTileGameObject.h"
#include "vekTileGameObjects.h"
#include "xuiEvent.h"
#include "xuiImage.h"
#include "xuiNodeSearchTraversal.h"
#include "xuiPlaySound.h"

namespace vek {

namespace {

// The markers dim to 0.3 but do not vanish, unlike hinted tiles, which blink between 0 and 1.
constexpr float kPulseLow = 0.3f, kPulseHigh = 1.0f, kPulseSeconds = 0.7f;
constexpr float kBlinkSeconds = 0.25f;
constexpr float kPictureFadeSeconds = 1.5f;

// The search is limited to the container kind, which is what makes the cast valid; a null root
// gives null.
xuiContainer* findContainer(xuiNode* root, const wchar_t* id) {
    return root ? static_cast<xuiContainer*>(xuiNodeSearchTraversal::findById(root, xuiKindContainer, id)) : nullptr;
}

}  // namespace

vekTileGame::vekTileGame() : xuiContainer(vekKindTileGame) {}

bool vekTileGame::isA(int kind) const { return answersKind(kind, vekKindTileGame, {xuiKindContainer, xuiKindControl}); }

// Returns an empty string for a playable level. The order matters: the picture found at the end is
// used without a null test, which relies on the scene check before it.
std::wstring vekTileGame::levelProblem(const std::wstring& sceneName) {
    if (!grid) return L"it holds no tile-swap grid";
    if (std::wstring missing = vekScenePicture::problem(this, sceneName); !missing.empty()) return missing;
    xuiImage* shown = vekScenePicture::find(this, L"minigame_" + sceneName);
    return grid->problem(shown->getFrameWidth(), shown->getFrameHeight());
}

// ---- Setup ----

void vekTileGame::setup(const std::wstring& sceneName) {
    clear();
    scene.showThumbnail(this, sceneName);
    scene.show(this, sceneName, originX, originY);
    // A level that cannot be played ends as a skipped one would, so that the story goes on.
    if (!levelProblem(sceneName).empty()) {
        // No tiles exist yet, so complete only starts the end delay and, if there is a picture,
        // its fade; update then notifies the application as after a won round.
        complete();
        return;
    }
    rows = grid->getRows();
    columns = grid->getColumns();
    tileWidth = scene.get()->getFrameWidth() / columns;
    tileHeight = scene.get()->getFrameHeight() / rows;
    offset = grid->getOverlayOffset();
    tileContainer = findContainer(grid, L"objects");
    makeTiles();
    if (xuiNode* firstChild = grid->getChild(0)) {
        hoverMarker = static_cast<xuiImage*>(xuiNodeSearchTraversal::findById(firstChild, xuiKindImage, L"tile_select"));
        selectMarker = static_cast<xuiImage*>(xuiNodeSearchTraversal::findById(firstChild, xuiKindImage, L"tile_selected"));
        if (hoverMarker) hoverMarker->setPosition(originX + offset.x, originY + offset.y);
        vekApplication::showNode(selectMarker, false);
    }
    // Dealing must come before layOut and lendImages, since both go by the cell each tile has
    // ended up in.
    deal(tiles);
    layOut();
    overlayContainer = findContainer(grid, L"overlays");
    lendImages(L"overlays", true);
    lendImages(L"shadows", false);
    state = kPlay;
}

void vekTileGame::makeTiles() {
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            auto* tile = new vekTileGameObject();
            tile->makeTexture(scene.get()->getTexture(), {column * tileWidth, row * tileHeight, tileWidth, tileHeight});
            // The size before the push is row * columns + column, so with 4 columns the tile at
            // row 1, column 2 gets home index 6.
            tile->setHomeIndex(static_cast<int>(tiles.size()));
            tile->changeFlags(xuiFlagUpdate | xuiFlagRender | xuiFlagEvents, true);
            tiles.push_back(tile);
            tileContainer->addChild(tile);
        }
    }
    tileContainer->invalidate();
}

// Leaves no tile in its own cell, given that the vector arrives in home order. Each position swaps
// with a later one, never with itself, and repeats if its own tile lands there. Three tiles 0 1 2
// with offsets 2 and 1 become 2 1 0 and then 2 0 1. This matters because only comeHome marks a
// tile as home, and it looks just at the two cells of a swap.
void vekTileGame::deal(std::vector<vekTileGameObject*>& dealt) {
    const int n = static_cast<int>(dealt.size());
    if (n < 2) return;
    for (int i = 0; i <= n - 2;) {
        int d = 0;
        while (d == 0) d = randomInt() % (n - i);
        std::swap(dealt[i], dealt[i + d]);
        if (dealt[i]->getHomeIndex() != i) ++i;
    }
}

void vekTileGame::layOut() {
    for (size_t j = 0; j < tiles.size(); ++j) {
        vekTileGameObject* tile = tiles[j];
        tile->setOverlayOffset(offset.x, offset.y);
        int cell = static_cast<int>(j);
        tile->setBounds(originX + (cell % columns) * tileWidth, originY + (cell / columns) * tileHeight,
                        tile->getFrameWidth(), tile->getFrameHeight(), true);
    }
}

// The j-th image of the container belongs to the tile dealt to cell j; images beyond the last
// cell stay hidden.
void vekTileGame::lendImages(const wchar_t* containerId, bool overlays) {
    xuiContainer* images = findContainer(grid, containerId);
    if (!images) return;
    for (int j = 0; j < images->getChildCount(); ++j) {
        xuiNode* child = images->getChild(j);
        // A child of another kind still uses up its index, so the tile in that cell gets no image
        // from this container.
        if (!child->isA(xuiKindImage)) continue;
        auto* image = static_cast<xuiImage*>(child);
        if (j >= static_cast<int>(tiles.size())) {
            vekApplication::showNode(image, false);
            continue;
        }
        image->setPosition(originX + offset.x + (j % columns) * tileWidth, originY + offset.y + (j / columns) * tileHeight);
        if (overlays)
            tiles[j]->setOverlay(image);
        else
            tiles[j]->setShadow(image);
    }
}

// ---- Play ----

xuiRect vekTileGame::field() const {
    if (!scene.get()) return {};
    return {originX, originY, scene.get()->getFrameWidth(), scene.get()->getFrameHeight()};
}

// Needs a point inside the field, because integer division would also put a point just left of or
// above it in the first column or row. With origin (100, 50), tiles of 80 by 60 and 4 columns, the
// point (270, 130) gives row 1, column 2 and so cell 6.
int vekTileGame::pointerCell(int x, int y) const { return (y - originY) / tileHeight * columns + (x - originX) / tileWidth; }

// Tiles already home are passed over, so they can be neither hovered nor chosen. An exceptCell of
// -1 excludes no cell.
vekTileGameObject* vekTileGame::tileUnder(int x, int y, int exceptCell) const {
    for (vekTileGameObject* tile : tiles)
        if (!tile->isAtHome() && tile->bounds().containsPoint(x, y) && pointerCell(x, y) != exceptCell) return tile;
    return nullptr;
}

bool vekTileGame::handleEvent(const xuiEvent* ev) {
    if (!scene.get()) return false;
    // Cleared on each event and set again only by hover, so the marker stops pulsing when the
    // pointer leaves the field or the misplaced tiles.
    hovering = false;
    if (tiles.empty() || !field().containsPoint(ev->x, ev->y)) return false;
    if (ev->type == xuiMouseMotion && (state == kPlay || state == kFirstChosen)) {
        hover(ev->x, ev->y);
        return false;
    }
    if (ev->type != xuiMouseButtonDown || ev->button != 1) return false;
    if (state == kPlay) return chooseFirst(ev->x, ev->y);
    if (state == kFirstChosen) return chooseSecond(ev->x, ev->y);
    return false;
}

void vekTileGame::hover(int x, int y) {
    if (!tileUnder(x, y, -1) || !hoverMarker) return;
    hoverMarker->changeFlags(xuiFlagRender, true);
    // Dividing and multiplying by the tile size snaps the pointer to its cell's corner: with
    // origin 100 and width 80, x 270 becomes 100 + 160 = 260 before the offset.
    hoverMarker->setPosition(originX + (x - originX) / tileWidth * tileWidth + offset.x,
                             originY + (y - originY) / tileHeight * tileHeight + offset.y);
    hoverMarker->setAlpha(1.0f);
    hoverMarker->invalidate();
    hovering = true;
}

bool vekTileGame::chooseFirst(int x, int y) {
    vekTileGameObject* tile = tileUnder(x, y, -1);
    if (!tile) return false;
    first = pointerCell(x, y);
    if (selectMarker) {
        xuiRect at = tile->bounds();
        selectMarker->setPosition(at.x + offset.x, at.y + offset.y);
        selectMarker->setAlpha(1.0f);
        vekApplication::showNode(selectMarker, true);
    }
    if (hoverMarker) {
        hoverMarker->setAlpha(1.0f);
        hoverMarker->invalidate();
    }
    playSound(clickedSound);
    state = kFirstChosen;
    return true;
}

bool vekTileGame::chooseSecond(int x, int y) {
    // A second click on the chosen cell is ignored, and the first choice stays in force.
    if (!tileUnder(x, y, first)) return false;
    second = pointerCell(x, y);
    for (xuiImage* marker : {hoverMarker, selectMarker}) {
        if (!marker) continue;
        marker->changeFlags(xuiFlagRender, false);
        marker->setAlpha(0.0f);
    }
    hovering = false;
    startSwap();
    return true;
}

// The two tiles glide above the others: while they move they are the grid's own children.
void vekTileGame::liftToGrid(vekTileGameObject* tile) {
    vekApplication::detachFromParent(tile->getOverlay());
    vekApplication::detachFromParent(tile);
    grid->addChild(tile);
    if (tile->getOverlay()) grid->addChild(tile->getOverlay());
}

void vekTileGame::returnFromGrid(vekTileGameObject* tile) {
    vekApplication::detachFromParent(tile);
    if (tileContainer) tileContainer->addChild(tile);
    if (xuiImage* overlay = tile->getOverlay()) {
        vekApplication::detachFromParent(overlay);
        if (overlayContainer) overlayContainer->addChild(overlay);
    }
}

void vekTileGame::startSwap() {
    vekTileGameObject* a = tiles[first];
    vekTileGameObject* b = tiles[second];
    // Both positions are read before either glide starts, since each tile's target is the place
    // the other one is leaving.
    xuiRect at = a->bounds(), to = b->bounds();
    a->glideTo(to.x, to.y, kGlideSeconds);
    liftToGrid(a);
    b->glideTo(at.x, at.y, kGlideSeconds);
    liftToGrid(b);
    playSound(clickedSound);
    invalidate();
    state = kSwapping;
}

void vekTileGame::endSwap() {
    // The vector must follow the tiles before comeHome runs, because it compares a tile's home
    // index with its cell. A tile of home 5 chosen in cell 2 and swapped with cell 5 is now
    // tiles[5], and so counts as home.
    std::swap(tiles[first], tiles[second]);
    returnFromGrid(tiles[first]);
    returnFromGrid(tiles[second]);
    // Both results are stored first, so that the second tile is still checked when the first has
    // come home. One swap can bring both home, yet the rank update and sound happen once.
    bool firstHome = comeHome(first, second);
    bool secondHome = comeHome(second, first);
    if (firstHome || secondHome) {
        if (application && application->currentProfile) application->updateRank();
        playSound(foundSound);
    }
    if (std::all_of(tiles.begin(), tiles.end(), [](vekTileGameObject* t) { return t->isAtHome(); }))
        complete();
    else
        state = kPlay;
    invalidate();
}

bool vekTileGame::comeHome(int cell, int markerCell) {
    vekTileGameObject* tile = tiles[cell];
    if (tile->getHomeIndex() != cell) return false;
    tile->setAtHome(true);
    xuiRect b = tile->bounds();
    if (scoreKeeper) scoreKeeper->awardTileSwapped(b.x + b.w / 2, b.y + b.h / 2);
    if (hoverMarker) {
        xuiRect mark = tiles[markerCell]->bounds();
        hoverMarker->setPosition(mark.x + offset.x, mark.y + offset.y);
    }
    return true;
}

// Only a game waiting for a click has a hint to give: during a swap the tiles are between
// cells, and once every tile is home there is nothing to show. The penalty is charged always.
void vekTileGame::showHint() {
    const int n = static_cast<int>(tiles.size());
    std::vector<int> cells(n);
    std::iota(cells.begin(), cells.end(), 0);
    // Shuffles the cells so that the hint is a random misplaced tile. Unlike in deal, an offset of
    // zero is allowed here.
    if (n > 1)
        for (int i = 0; i <= n - 2; ++i) std::swap(cells[i], cells[i + randomInt() % (n - i)]);
    auto misplaced = std::find_if(cells.begin(), cells.end(), [&](int cell) { return !tiles[cell]->isAtHome(); });
    if ((state == kPlay || state == kFirstChosen) && misplaced != cells.end()) {
        // The pair is the cell the tile belongs in and the cell it is in now: a tile of home 5
        // lying in cell 2 makes cells 5 and 2 blink, and swapping those two sends it home.
        hintCellA = tiles[*misplaced]->getHomeIndex();
        hintCellB = *misplaced;
        vekApplication::showNode(hoverMarker, false);
        vekApplication::showNode(selectMarker, false);
        hintTimer = kHintSeconds;
        state = kHint;
    }
    if (scoreKeeper) scoreKeeper->applyHintPenalty();
}

void vekTileGame::blink(float dt) {
    hintTimer -= dt;
    vekTileGameObject* blinking[] = {tiles[hintCellA], tiles[hintCellB]};
    for (vekTileGameObject* tile : blinking) pulseAlpha(tile, 0.0f, 1.0f, kBlinkSeconds);
    if (hintTimer > 0.0f) return;
    vekApplication::showNode(hoverMarker, true);
    for (vekTileGameObject* tile : blinking) {
        // The blink can stop at any alpha, so both tiles are set back to opaque.
        holdAlpha(tile, 1.0f);
        tile->invalidate();
    }
    // Play resumes with no tile chosen, even if the hint was asked for after a first choice; that
    // choice has to be made again.
    state = kPlay;
}

void vekTileGame::update(float dt) {
    xuiContainer::update(dt);
    switch (state) {
    case kPlay:
        if (hovering) pulseAlpha(hoverMarker, kPulseLow, kPulseHigh, kPulseSeconds);
        return;
    case kFirstChosen:
        pulseAlpha(selectMarker, kPulseLow, kPulseHigh, kPulseSeconds);
        if (hovering) pulseAlpha(hoverMarker, kPulseLow, kPulseHigh, kPulseSeconds);
        return;
    case kSwapping:
        // The swap is settled only when both tiles have arrived, and until then handleEvent
        // accepts no clicks or hovering.
        if (tiles[first]->getMoveState() == vekTileGameObject::kArrived &&
            tiles[second]->getMoveState() == vekTileGameObject::kArrived)
            endSwap();
        return;
    case kHint:
        blink(dt);
        return;
    case kFinishing:
        endTimer += dt;
        if (endTimer > endDelay) {
            // The state changes before the call, so completion is reported once and a new round
            // started from within the call keeps its own state.
            state = kIdle;
            if (application) application->onMiniGameComplete();
        }
        return;
    default:
        return;
    }
}

void vekTileGame::complete() {
    disablePanelButtons(application);
    state = kFinishing;
    // The picture can be missing when setup gives up on a level, hence the test.
    if (xuiImage* picture = scene.get()) picture->fadeTo(1.0f, kPictureFadeSeconds, 0.0f);
    for (vekTileGameObject* tile : tiles) {
        vekApplication::showNode(tile, false);
        vekApplication::showNode(tile->getOverlay(), false);
        vekApplication::showNode(tile->getShadow(), false);
    }
    vekApplication::showNode(hoverMarker, false);
    endTimer = 0.0f;
    endDelay = kEndDelaySeconds;
}

void vekTileGame::clear() {
    for (vekTileGameObject* tile : tiles) {
        // A tile caught in a swap stands in the grid with its overlay; both go back first.
        if (grid && tile->getParent() == grid) returnFromGrid(tile);
        // The game deletes its tiles itself, so each one first leaves its parent, which would
        // otherwise keep a pointer to a deleted child.
        vekApplication::detachFromParent(tile);
        delete tile;
    }
    tiles.clear();
    // These pointers were looked up in the grid, not created here, so they are dropped without
    // deleting anything; setup finds them again.
    tileContainer = overlayContainer = nullptr;
    hoverMarker = selectMarker = nullptr;
    state = kIdle;
}

}  // namespace vek
