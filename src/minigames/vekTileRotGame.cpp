/*
 * Runs the tile-rotation puzzle as a small state machine. setup drops the old pieces, shows the
 * picture, cuts and turns new pieces and enters kPlay; a press leads to kTurning, where input is
 * ignored until update sees the selected piece report kTurned. checkLines then locks upright
 * lines, and once all pieces are in place complete starts the delay after which update tells the
 * application. A piece's position in the vector is also its cell number, row by row, and
 * selection, line checks and lent images rely on that.
 */
#include "vekTileRotGame.h"

#include <algorithm>
#include <cmath>

#include "Random.h"
#include "vekApplication.h"
#include "vekFades.h"
#include "vekNodeKind.h"
#include "vekPanelButtons.h"
#include "vekScore.h"
#include "vekTileRotGameObject.h"
#include "vekTileRotGameObjects.h"
#include "xuiEvent.h"
#include "xuiFrame.h"
#include "xuiImage.h"
#include "xuiNodeSearchTraversal.h"
#include "xuiPlaySound.h"
#include "xuiTexture.h"

namespace vek {

namespace {

constexpr float kPulseLow = 0.3f, kPulseHigh = 1.0f, kPulseSeconds = 0.7f;
constexpr float kPictureFadeSeconds = 1.5f;
constexpr int kWheelUp = 4;

}  // namespace

vekTileRotGame::vekTileRotGame() : xuiContainer(vekKindTileRotGame) {}

bool vekTileRotGame::isA(int kind) const { return answersKind(kind, vekKindTileRotGame, {xuiKindContainer, xuiKindControl}); }

// The order counts: the grid is needed for the last step, and the picture's size is read only
// after vekScenePicture::problem has had nothing to report.
std::wstring vekTileRotGame::levelProblem(const std::wstring& sceneName) {
    if (!grid) return L"it holds no tile-rotation grid";
    if (std::wstring missing = vekScenePicture::problem(this, sceneName); !missing.empty()) return missing;
    xuiImage* shown = vekScenePicture::find(this, L"minigame_" + sceneName);
    return grid->problem(shown->getFrameWidth(), shown->getFrameHeight());
}

// Stays empty for an unplayable level, so the divisions run only on a grid that passed. An 800 by
// 600 picture in 4 columns and 3 rows gives 200 by 200 and no note; in 4 rows it gives 200 by 150
// and a note.
std::wstring vekTileRotGame::pieceShapeNote(const std::wstring& sceneName) {
    if (!levelProblem(sceneName).empty()) return {};
    xuiImage* shown = vekScenePicture::find(this, L"minigame_" + sceneName);
    int w = shown->getFrameWidth() / grid->getColumns(), h = shown->getFrameHeight() / grid->getRows();
    if (w == h) return {};
    return L"its pieces are " + std::to_wstring(w) + L" by " + std::to_wstring(h) +
           L" pixels, not square; they turn about their middle";
}

// ---- Setup ----

void vekTileRotGame::setup(const std::wstring& sceneName) {
    // Without a score keeper nothing changes; even the pieces of an earlier level stay.
    if (!scoreKeeper) return;
    clear();
    scene.showThumbnail(this, sceneName);
    scene.show(this, sceneName, originX, originY);
    // A level that cannot be played ends as a skipped one would, so that the story goes on.
    if (!levelProblem(sceneName).empty()) {
        complete();
        return;
    }
    rows = grid->getRows();
    columns = grid->getColumns();
    // Whole pixels only: a width of 803 in 4 columns would give pieces of 200 and leave a strip of
    // 3 that belongs to no piece, a case press allows for.
    pieceWidth = scene.get()->getFrameWidth() / columns;
    pieceHeight = scene.get()->getFrameHeight() / rows;
    pieceContainer = static_cast<xuiContainer*>(xuiNodeSearchTraversal::findById(grid, xuiKindContainer, L"objects"));
    // Must come before turnPieces and lendImages, which both work through the filled vector.
    makePieces();
    if (xuiNode* first = grid->getChild(0)) {
        backgroundFrame = static_cast<xuiFrame*>(xuiNodeSearchTraversal::findById(first, xuiKindFrame, L"tile_background_overlay"));
        marker = static_cast<xuiImage*>(xuiNodeSearchTraversal::findById(first, xuiKindImage, L"tile_select"));
        if (marker) marker->setPosition(originX, originY);
    }
    turnPieces();
    lendImages(L"overlays", true);
    lendImages(L"shadows", false);
    state = kPlay;
}

void vekTileRotGame::makePieces() {
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            auto* piece = new vekTileRotGameObject();
            piece->makeTexture(scene.get()->getTexture(), {column * pieceWidth, row * pieceHeight, pieceWidth, pieceHeight},
                               grid->getMask(), grid->getMaskX(), grid->getMaskY());
            piece->setGame(this);
            // Taken before the push, so the index equals row * columns + column.
            piece->setIndex(static_cast<int>(pieces.size()));
            piece->changeFlags(xuiFlagUpdate | xuiFlagRender | xuiFlagEvents, true);
            // Has to be known before turnPieces, because placing a turned piece depends on it.
            piece->setSquare(grid->isSquare());
            pieces.push_back(piece);
            pieceContainer->addChild(piece);
        }
    }
    pieceContainer->invalidate();
}

void vekTileRotGame::turnPieces() {
    for (size_t i = 0; i < pieces.size(); ++i) {
        // Draws again on zero, so no piece starts upright: 0.1 gives 0 and is repeated, 0.6 gives
        // 2 * 90 = 180 degrees.
        float angle = 0.0f;
        while (angle == 0.0f) angle = std::floor(randomFloat() * 4) * 90.0f;
        vekTileRotGameObject* piece = pieces[i];
        int column = static_cast<int>(i) % columns, row = static_cast<int>(i) / columns;
        // The home goes first, since snapToAngle places the piece relative to it.
        piece->setHome(originX + column * piece->getFrameWidth(), originY + row * piece->getFrameHeight());
        piece->snapToAngle(angle);
    }
}

// The i-th image of the container belongs to piece i; images beyond the last piece stay hidden.
void vekTileRotGame::lendImages(const wchar_t* containerId, bool overlays) {
    auto* images = static_cast<xuiContainer*>(xuiNodeSearchTraversal::findById(grid, xuiKindContainer, containerId));
    if (!images) return;
    for (int i = 0; i < images->getChildCount(); ++i) {
        xuiNode* child = images->getChild(i);
        // A child that is no image still uses up its index, so the piece of that number gets
        // nothing from this container.
        if (!child->isA(xuiKindImage)) continue;
        auto* image = static_cast<xuiImage*>(child);
        if (i >= static_cast<int>(pieces.size())) {
            vekApplication::showNode(image, false);
            continue;
        }
        vekApplication::showNode(image, true);
        // Puts the image's pixel (maskX, maskY) on the cell's corner, matching the mask pixel at
        // which the piece's own shape begins. With maskX 5, a cell at x 200 gets its image at 195.
        image->setPosition(originX + (i % columns) * pieceWidth - grid->getMaskX(),
                           originY + (i / columns) * pieceHeight - grid->getMaskY());
        if (overlays)
            pieces[i]->setOverlay(image);
        else
            pieces[i]->setShadow(image);
    }
}

// ---- Play ----

xuiRect vekTileRotGame::field() const {
    if (!scene.get()) return {};
    return {originX, originY, scene.get()->getFrameWidth(), scene.get()->getFrameHeight()};
}

bool vekTileRotGame::handleEvent(const xuiEvent* ev) {
    // Cleared by each event and set again only by hover, so the marker stops pulsing as soon as an
    // event is not a move over an unlocked piece.
    hovering = false;
    if (state != kPlay || !field().containsPoint(ev->x, ev->y)) return false;
    if (ev->type == xuiMouseMotion) {
        hover(ev->x, ev->y);
        return false;
    }
    if (ev->type == xuiMouseButtonDown && (ev->button == 1 || ev->button == kWheelUp)) return press(ev->x, ev->y, ev->button);
    return false;
}

void vekTileRotGame::hover(int x, int y) {
    // Tests the home cell rather than the bounds, which shift and change size with the angle.
    auto piece = std::find_if(pieces.begin(), pieces.end(), [&](vekTileRotGameObject* p) {
        return !p->isInPlace() && xuiRect{p->getHome().x, p->getHome().y, pieceWidth, pieceHeight}.containsPoint(x, y);
    });
    if (piece == pieces.end() || !marker) return;
    marker->changeFlags(xuiFlagRender, true);
    // Integer division snaps the pointer to its cell's corner: with an origin of 0 and pieces 200
    // wide, x 437 becomes 2 * 200 = 400.
    marker->setPosition(originX + (x - originX) / pieceWidth * pieceWidth, originY + (y - originY) / pieceHeight * pieceHeight);
    marker->setAlpha(1.0f);
    marker->invalidate();
    hovering = true;
}

bool vekTileRotGame::press(int x, int y, int button) {
    auto hit = std::find_if(pieces.begin(), pieces.end(),
                            [&](vekTileRotGameObject* p) { return !p->isInPlace() && p->bounds().containsPoint(x, y); });
    if (hit == pieces.end()) return false;
    // The pointer's cell turns, unless it lies past the last whole cell or its piece is locked
    // (the turned outline of a shaped piece reaches a pixel or two into its neighbours): then
    // the piece that was hit turns.
    int column = (x - originX) / pieceWidth, row = (y - originY) / pieceHeight;
    // With 4 columns of 200-pixel pieces and origin 0, a press at (450, 250) is column 2, row 1,
    // so piece 1 * 4 + 2 = 6.
    selected = row * columns + column;
    // The range tests stand first so that the vector is not read with an index past the grid.
    if (column >= columns || row >= rows || pieces[selected]->isInPlace()) selected = (*hit)->getIndex();
    // The marker stays invisible after the turn too: hovering is already false, so update starts
    // no pulse until the pointer moves over an unlocked piece.
    holdAlpha(marker, 0.0f);
    if (marker) marker->invalidate();
    if (pieceContainer) pieceContainer->invalidate();
    playSound(clickedSound);
    pieces[selected]->turn(button == 1 ? -90.0f : 90.0f, kTurnSeconds);
    playSound(clickedSound);
    state = kTurning;
    return true;
}

void vekTileRotGame::update(float dt) {
    xuiContainer::update(dt);
    switch (state) {
    case kPlay:
        if (hovering && marker) pulseAlpha(marker, kPulseLow, kPulseHigh, kPulseSeconds);
        return;
    case kTurning:
        if (pieces[selected]->getState() != vekTileRotGameObject::kTurned) return;
        // Set before the checks, because complete may replace it with kFinishing; set afterwards,
        // it would cancel the ending.
        state = kPlay;
        checkLines();
        if (std::all_of(pieces.begin(), pieces.end(), [](vekTileRotGameObject* p) { return p->isInPlace(); })) complete();
        return;
    case kFinishing:
        endTimer += dt;
        if (endTimer > endDelay) {
            // Leaves kFinishing before the call, so the application is told once and a setup run
            // from inside the call would keep its new state.
            state = kIdle;
            if (application) application->onMiniGameComplete();
        }
        return;
    default:
        return;
    }
}

// The row and the column of the turned piece lock when they stand upright; one award for the
// turn, whether it completed one line or two.
void vekTileRotGame::checkLines() {
    vekTileRotGameObject* turned = pieces[selected];
    if (turned->isInPlace()) return;
    const int row = selected / columns, column = selected % columns;
    auto upright = [](vekTileRotGameObject* p) { return p->isUpright(); };
    // For piece 6 in a grid of 3 rows and 4 columns, the row is pieces 4 to 7 and the column is 2,
    // 6 and 10.
    std::vector<vekTileRotGameObject*> rowPieces(pieces.begin() + row * columns, pieces.begin() + (row + 1) * columns);
    std::vector<vekTileRotGameObject*> columnPieces;
    for (int r = 0; r < rows; ++r) columnPieces.push_back(pieces[r * columns + column]);
    // Both lines are judged before either locks. Pieces locked earlier still count, so a new row
    // can be completed across a column that is already done.
    bool rowDone = std::all_of(rowPieces.begin(), rowPieces.end(), upright);
    bool columnDone = std::all_of(columnPieces.begin(), columnPieces.end(), upright);
    if (rowDone)
        for (vekTileRotGameObject* p : rowPieces) p->markInPlace();
    if (columnDone)
        for (vekTileRotGameObject* p : columnPieces) p->markInPlace();
    if (!rowDone && !columnDone) return;
    xuiRect b = turned->bounds();
    if (scoreKeeper) scoreKeeper->awardTileRotated(b.x + b.w / 2, b.y + b.h / 2);
    playSound(foundSound);
}

// Also reached from setup for an unplayable level; there are no pieces then, and just the fade and
// the delay remain. The fade of 1.5 s fits inside the delay of 2 s, so the whole picture stands
// for a moment before the game ends.
void vekTileRotGame::complete() {
    disablePanelButtons(application);
    state = kFinishing;
    vekApplication::showNode(backgroundFrame, false);
    if (xuiImage* picture = scene.get()) picture->fadeTo(1.0f, kPictureFadeSeconds, 0.0f);
    for (vekTileRotGameObject* piece : pieces) {
        piece->setAngle(0.0f);
        if (!piece->isInPlace()) piece->markInPlace();
    }
    vekApplication::showNode(marker, false);
    endTimer = 0.0f;
    endDelay = kEndDelaySeconds;
}

// Detaches each piece before deleting it, so its parent keeps no pointer to freed memory. The
// marker and frame are only forgotten, as they were found in the grid and not made here. kIdle
// keeps update from indexing the emptied vector.
void vekTileRotGame::clear() {
    for (vekTileRotGameObject* piece : pieces) {
        vekApplication::detachFromParent(piece);
        delete piece;
    }
    pieces.clear();
    pieceContainer = nullptr;
    marker = nullptr;
    backgroundFrame = nullptr;
    state = kIdle;
}

}  // namespace vek
