/*
 * Holds the grid of cells and owns the items and sweeps that appear on it. A level calls prepare
 * to size the tables and collect the usable item types, stores its cells through cellSlot, and
 * then calls fill to create the items. From there update looks at the state once per frame and
 * moves on when the items or images it waits for are done. Items are linked three ways, from their
 * cell, the items container and the items list, so removing one has to undo all three. The clear
 * method lets go of everything and is also what the destructor runs.
 */
#include "vekMatchThreeGameBoard.h"

#include <algorithm>

#include "ArgumentException.h"
#include "Random.h"
#include "vekApplication.h"
#include "vekMatchThreeGame.h"
#include "vekMatchThreeGameItem.h"
#include "vekMatchThreeGameItemType.h"
#include "vekMatchThreeGameTile.h"
#include "vekNodeKind.h"
#include "vekMatchThreeTuning.h"
#include "xuiImage.h"
#include "xuiNodeSearchTraversal.h"
#include "xuiPlaySound.h"

namespace vek {

namespace {

constexpr const wchar_t* kHeader = L"vekMatchThreeGameBoard";
// These numbers are handed to the exceptions of cellAt and cellSlot together with kHeader; they
// are fixed and do not follow the position of the throw.
constexpr int kCellAtBoundsLine = 116;
constexpr int kCellAtTableLine = 118;
constexpr int kCellSlotBoundsLine = 259;
constexpr int kCellSlotTableLine = 261;

// The tutorial's move: the fourth type fills column 4 around a third-type item at (4, 3), with
// one more of the fourth type at (5, 3).
constexpr int kTutorialTypeAround = 3, kTutorialTypeGap = 2;
// The typeIndex counts from 0 over the children of \"itemtypes\", not over the filtered list in
// types.
struct TutorialCell {
    int col, row, typeIndex;
};
// Swapping (4, 3) with (5, 3) puts the fourth type on rows 2 to 5 of column 4, a run of four.
constexpr TutorialCell kTutorialCells[] = {
    {4, 2, kTutorialTypeAround}, {5, 3, kTutorialTypeAround}, {4, 4, kTutorialTypeAround},
    {4, 5, kTutorialTypeAround}, {4, 3, kTutorialTypeGap}};

// The position in this list is the sweep's number, which prepare compares with kSweepLeft, so the
// order must match the enumerators.
constexpr const wchar_t* kSweepIds[vekMatchThreeGameBoard::kSweepCount] = {L"bombanim_up", L"bombanim_down",
                                                                           L"bombanim_left", L"bombanim_right"};

}  // namespace

vekMatchThreeGameBoard::vekMatchThreeGameBoard() : xuiContainer(vekKindMatchThreeGameBoard) {}

// The items, sweeps and overlays are children of the board's containers and owned here as
// well; they leave those containers before the children are destroyed, without repainting,
// since the document above may be going too.
vekMatchThreeGameBoard::~vekMatchThreeGameBoard() {
    // Must be set before clear, because leaving reads it to decide whether to silence a child.
    tearingDown = true;
    clear();
}

// Answers the child it was given, so it can be wrapped around the argument of a removal. Outside
// destruction it changes nothing.
xuiNode* vekMatchThreeGameBoard::leaving(xuiNode* child) const {
    if (tearingDown && child && child->isA(xuiKindControl)) static_cast<xuiControl*>(child)->setAutoInvalidate(false);
    return child;
}

bool vekMatchThreeGameBoard::isA(int kind) const {
    return answersKind(kind, vekKindMatchThreeGameBoard, {xuiKindContainer, xuiKindControl});
}

void vekMatchThreeGameBoard::setSound(int which, xuiSFX* sound) {
    if (which >= 0 && which < kSoundCount) sounds[which] = sound;
}

void vekMatchThreeGameBoard::setTexture(int which, xuiTexture* texture) {
    if (which >= 0 && which < kTextureCount) textures[which] = texture;
}

void vekMatchThreeGameBoard::play(int sound) const { playSound(sounds[sound]); }

xuiContainer* vekMatchThreeGameBoard::getChildContainer(const std::wstring& id) const {
    // The search takes a root that is not const; the cast only serves that call.
    auto* self = const_cast<vekMatchThreeGameBoard*>(this);
    return static_cast<xuiContainer*>(xuiNodeSearchTraversal::findById(self, xuiKindContainer, id));
}

// Without a game both sizes are 0.
int vekMatchThreeGameBoard::tileWidth() const { return game ? game->getTileWidth() : 0; }
int vekMatchThreeGameBoard::tileHeight() const { return game ? game->getTileHeight() : 0; }

// ---- Preparation ----

void vekMatchThreeGameBoard::prepare() {
    // A board set up again lets go of what its last set-up made.
    deleteItems();
    while (!sweeps.empty()) deleteSweep(sweeps.back());
    // The slots start out null and are filled from outside through cellSlot. If even (0, 0) is not
    // in the grid, the table stays empty.
    cells.assign(contains(0, 0) ? static_cast<size_t>(rows) * static_cast<size_t>(cols) : 0, nullptr);
    // The key table has a margin of kBorder on all four sides: 8 rows by 6 columns with a margin
    // of 1 would take 10 * 8 = 80 entries.
    keys.assign(cells.empty() ? 0 : static_cast<size_t>(rows + 2 * kBorder) * static_cast<size_t>(cols + 2 * kBorder), 0);
    // A board without a game falls back on the tuning's default.
    float bombFrame = game ? game->getTuning().get(vekMatchThreeTuning::kBombAnimFrameDuration)
                           : vekMatchThreeTuning::kDefaults[vekMatchThreeTuning::kBombAnimFrameDuration];
    for (int i = 0; i < kSweepCount; ++i) {
        sweepTemplates[i] = static_cast<xuiImage*>(xuiNodeSearchTraversal::findById(this, xuiKindImage, kSweepIds[i]));
        // A missing sweep image leaves a null template and is no error.
        if (!sweepTemplates[i]) continue;
        sweepTemplates[i]->setPlayCount(1);
        sweepTemplates[i]->setFrameDuration(i == kSweepLeft ? kLeftSweepFrameSeconds : bombFrame);
    }
    itemTypes = getChildContainer(L"itemtypes");
    shadows = getChildContainer(L"shadows");
    backgroundTiles = getChildContainer(L"backgroundtiles");
    powerUps = getChildContainer(L"powerups");
    types.clear();
    if (itemTypes) {
        for (xuiNode* child : itemTypes->getChildren()) {
            if (!child->isA(vekKindMatchThreeGameItemType)) continue;
            auto* type = static_cast<vekMatchThreeGameItemType*>(child);
            // Types that cannot make items are left out here, so drawType need not test for them.
            if (type->canMakeItems()) types.push_back(type);
        }
    }
    // The fitting list never holds more than types does, so drawType can refill it without
    // allocating.
    fitting.reserve(types.size());
    marked.clear();
    matchFlags.clear();
    cascade = 0;
    state = kIdle;
}

// Throws for a place outside the grid or before prepare has made the table. The answer can still
// be null where the level has no cell.
vekMatchThreeGameTile* vekMatchThreeGameBoard::cellAt(int col, int row) const {
    if (!contains(col, row)) throw ArgumentException(kHeader, kCellAtBoundsLine, L"subscript out of bounds");
    if (cells.empty()) throw ArgumentException(kHeader, kCellAtTableLine, L"board has not been initialized");
    // Cells are stored row by row: with 8 columns, column 4 of row 3 is at 4 + 3 * 8 = 28.
    return cells[col + row * cols];
}

// Gives the slot itself, so the caller can store a cell in it; the reference does not outlive the
// next prepare or clear.
vekMatchThreeGameTile*& vekMatchThreeGameBoard::cellSlot(int col, int row) {
    if (!contains(col, row)) throw ArgumentException(kHeader, kCellSlotBoundsLine, L"subscript out of bounds");
    if (cells.empty()) throw ArgumentException(kHeader, kCellSlotTableLine, L"board has not been initialized");
    return cells[col + row * cols];
}

// ---- Items ----

vekMatchThreeGameItemType* vekMatchThreeGameBoard::typeAtIndex(int index) const {
    xuiNode* child = itemTypes ? itemTypes->getChild(index) : nullptr;
    // An index past the usable types, or one that names another kind of child, gives null, which
    // createItem ignores.
    if (!child || !child->isA(vekKindMatchThreeGameItemType)) return nullptr;
    auto* type = static_cast<vekMatchThreeGameItemType*>(child);
    return type->canMakeItems() ? type : nullptr;
}

// A type that makes no run at the place when there is one; otherwise any type, whose run then
// clears with the next resolution, so that a board with few types still fills.
vekMatchThreeGameItemType* vekMatchThreeGameBoard::drawType(int row, int col) {
    // The row comes first in this method's arguments, whereas cellAt and cellSlot take the column
    // first.
    fitting.clear();
    for (vekMatchThreeGameItemType* type : types)
        if (!wouldMakeRun(row, col, type->getKey())) fitting.push_back(type);
    const std::vector<vekMatchThreeGameItemType*>& pool = fitting.empty() ? types : fitting;
    if (pool.empty()) return nullptr;
    int n = static_cast<int>(pool.size());
    // The remainder keeps the index valid if the product reaches n: with five types, 5 becomes 0.
    return pool[static_cast<int>(randomFloat() * static_cast<float>(n)) % n];
}

void vekMatchThreeGameBoard::createItem(vekMatchThreeGameTile* cell, vekMatchThreeGameItemType* type) {
    if (!cell || !type || !type->canMakeItems()) return;
    auto* item = new vekMatchThreeGameItem(type->getStaticTexture(), type->getAnimatedTexture(), type->getBombTexture());
    item->setOffset(type->getOffsetX(), type->getOffsetY());
    item->setFrameSize(type->getFrameWidth(), type->getFrameHeight());
    item->setFrameDuration(type->getFrameDuration());
    item->setPlayCount(xuiImage::kEndless);
    // A cell may carry marks from an earlier item, so they are removed before the new one moves
    // in.
    cell->setExcluded(false);
    cell->clearPowerUp();
    // Cell and item point at each other; deleteItem relies on both links.
    cell->setItem(item);
    item->setCell(cell);
    item->setKey(type->getKey());
    item->setGame(game);
    xuiRect c = cell->bounds(), t = type->bounds();
    // Centres the type's frame on the cell: a frame 50 wide over a cell 40 wide starts 5 pixels
    // left of it, before the type's offset is added.
    item->setBounds(c.x + type->getOffsetX() - (t.w - c.w) / 2, c.y + type->getOffsetY() - (t.h - c.h) / 2,
                    item->getTextureWidth(), item->getTextureHeight(), true);
    item->setFlags(xuiFlagTraverse | xuiFlagUpdate | xuiFlagRender);
    // In the tutorial the items stand in place from the start, which is why fill leaves the board
    // idle then.
    if (!(game && game->isTutorial())) item->startDropIn();
    items.push_back(item);
}

void vekMatchThreeGameBoard::fillEmptyCells() {
    for (int row = 0; row < rows; ++row)
        for (int col = 0; col < cols; ++col) {
            vekMatchThreeGameTile* cell = cellOrNull(col, row);
            // Occupied cells are left alone, so the tutorial's items survive the filling around
            // them.
            if (cell && !cell->getItem()) createItem(cell, drawType(row, col));
        }
}

// Lower items are drawn over higher ones.
void vekMatchThreeGameBoard::attachItems() {
    if (!itemsContainer) return;
    // Emptied first, so that calling this again after a reshuffle puts each item in once and in
    // the new order.
    itemsContainer->removeAllChildren();
    std::stable_sort(items.begin(), items.end(),
                     [](vekMatchThreeGameItem* a, vekMatchThreeGameItem* b) { return a->bounds().y < b->bounds().y; });
    for (vekMatchThreeGameItem* item : items) itemsContainer->addChild(item);
}

void vekMatchThreeGameBoard::linkCells() {
    forEachCell([this](vekMatchThreeGameTile* cell) {
        cell->setOverlayParent(powerUps);
        // The old link goes first, so a cell without a matching shadow ends up with none.
        cell->setShadow(nullptr);
        if (!shadows) return;
        xuiRect c = cell->bounds();
        for (xuiNode* child : shadows->getChildren()) {
            if (!child->isA(xuiKindImage)) continue;
            xuiRect s = static_cast<xuiImage*>(child)->bounds();
            // The match is by exact top left corner; a shadow one pixel off is not found.
            if (s.x == c.x && s.y == c.y) {
                cell->setShadow(static_cast<xuiImage*>(child));
                break;
            }
        }
    });
}

void vekMatchThreeGameBoard::fill(bool tutorial) {
    // Only forgets the pointers. The items of an earlier level must already have been deleted,
    // which prepare does.
    items.clear();
    itemsContainer = getChildContainer(L"items");
    if (itemsContainer) {
        // The tutorial's items are made before the random ones, which then take the remaining
        // cells.
        if (tutorial && hasTutorialCells())
            for (const TutorialCell& t : kTutorialCells) createItem(cellOrNull(t.col, t.row), typeAtIndex(t.typeIndex));
        fillEmptyCells();
    }
    attachItems();
    linkCells();
    if (game) game->resetFallAcceleration();
    cascade = 0;
    // Dropping items need time to come to rest, so an ordinary board settles first.
    state = tutorial ? kIdle : kSettling;
}

// Both types and all five cells must exist; setup asks this before it allows the tutorial.
bool vekMatchThreeGameBoard::hasTutorialCells() const {
    if (!typeAtIndex(kTutorialTypeAround) || !typeAtIndex(kTutorialTypeGap)) return false;
    for (const TutorialCell& t : kTutorialCells)
        if (!cellOrNull(t.col, t.row)) return false;
    return true;
}

void vekMatchThreeGameBoard::deleteItem(vekMatchThreeGameItem* item) {
    if (itemsContainer) itemsContainer->removeChild(item);
    // The cell is released only if it still holds this item, since another may have taken its
    // place.
    if (vekMatchThreeGameTile* cell = item->getCell(); cell && cell->getItem() == item) cell->setItem(nullptr);
    items.erase(std::remove(items.begin(), items.end(), item), items.end());
    delete item;
}

void vekMatchThreeGameBoard::deleteItems() {
    if (itemsContainer)
        for (int i = itemsContainer->getChildCount() - 1; i >= 0; --i) {
            leaving(itemsContainer->getChild(i));
            itemsContainer->removeChildAt(i);
        }
    // The cells let go before the items are deleted, so none is left pointing at a deleted one.
    forEachCell([](vekMatchThreeGameTile* cell) { cell->setItem(nullptr); });
    for (vekMatchThreeGameItem* item : items) delete item;
    items.clear();
}

// Throws all items away and draws new ones instead of rearranging the old. The cells stay, so
// their shadows and overlay parents need no new links.
void vekMatchThreeGameBoard::reshuffle() {
    deleteItems();
    if (!itemsContainer) itemsContainer = getChildContainer(L"items");
    if (itemsContainer) fillEmptyCells();
    attachItems();
    state = kSettling;
}

void vekMatchThreeGameBoard::deleteSweep(xuiImage* sweep) {
    // The cells must forget the sweep before it is deleted.
    forEachCell([sweep](vekMatchThreeGameTile* cell) { cell->forgetSweep(sweep); });
    vekApplication::detachFromParent(leaving(sweep));
    // Callers loop until the list is empty, so the sweep has to leave it here for them to finish.
    sweeps.erase(std::remove(sweeps.begin(), sweeps.end(), sweep), sweeps.end());
    delete sweep;
}

void vekMatchThreeGameBoard::clear() {
    // Comes first because it still needs the items container and the cell table, both let go
    // further down.
    deleteItems();
    itemsContainer = nullptr;
    if (powerUps)
        for (int i = powerUps->getChildCount() - 1; i >= 0; --i) {
            leaving(powerUps->getChild(i));
            powerUps->removeChildAt(i);
        }
    powerUps = nullptr;
    if (itemTypes)
        for (xuiNode* child : itemTypes->getChildren())
            if (child->isA(vekKindMatchThreeGameItemType)) static_cast<vekMatchThreeGameItemType*>(child)->clearStaticTexture();
    while (!sweeps.empty()) deleteSweep(sweeps.back());
    // Has to run before the table is emptied, as it reaches the cells through it.
    forEachCell([](vekMatchThreeGameTile* cell) { cell->stopWaiting(); });
    cells.clear();
    keys.clear();
    types.clear();
    marked.clear();
    matchFlags.clear();
    state = kIdle;
}

bool vekMatchThreeGameBoard::allItemsIdle() const {
    // True for a board without items, which therefore settles at once; allItemsCleared behaves the
    // same way.
    return std::all_of(items.begin(), items.end(), [](vekMatchThreeGameItem* item) { return item->isIdle(); });
}

bool vekMatchThreeGameBoard::allItemsCleared() const {
    return std::all_of(items.begin(), items.end(), [](vekMatchThreeGameItem* item) { return item->isCleared(); });
}

// ---- Tutorial ----

bool vekMatchThreeGameBoard::tutorialHighlight(vekMatchThreeGameTile*& a, vekMatchThreeGameTile*& b) {
    // These are the two cells of the tutorial's swap. The caller receives both pointers even when
    // one is null, and false tells it so.
    a = cellOrNull(5, 3);
    b = cellOrNull(4, 3);
    for (vekMatchThreeGameTile* cell : {a, b})
        if (cell && cell->getItem()) cell->getItem()->startTutorialHighlight();
    return a && b;
}

void vekMatchThreeGameBoard::endTutorialHighlight() {
    for (vekMatchThreeGameItem* item : items) item->endTutorialHighlight();
}

// ---- The state machine ----

void vekMatchThreeGameBoard::update(float dt) {
    // The children move first, so the checks below see the items as they are after this frame.
    xuiContainer::update(dt);
    switch (state) {
    case kSettling:
        if (allItemsIdle()) state = kIdle;
        break;
    case kClearing: updateClearing(); break;
    case kFalling: updateFalling(); break;
    case kWinStart:
    case kWinItems:
    case kWinFade: updateWin(); break;
    default: break;
    }
}

void vekMatchThreeGameBoard::updateWin() {
    if (state == kWinStart) {
        forEachCell([](vekMatchThreeGameTile* cell) {
            cell->startClear(true);
            if (vekMatchThreeGameItem* item = cell->getItem()) {
                // Power-ups are disarmed before the items shrink away.
                item->disarm();
                item->startScaleOut(true);
            }
        });
        state = kWinItems;
    } else if (state == kWinItems) {
        // The background stays until the last item is cleared.
        if (!allItemsCleared()) return;
        if (backgroundTiles)
            for (xuiNode* child : backgroundTiles->getChildren()) {
                if (!child->isA(xuiKindImage)) continue;
                auto* image = static_cast<xuiImage*>(child);
                // The fade starts from full opacity whatever alpha the image had.
                image->setAlpha(1.0f);
                image->fadeTo(0.0f, kBackgroundFadeSeconds, 0.0f);
            }
        state = kWinFade;
    } else {
        // Any background image still visible holds the win back; without background images the
        // board finishes on this update.
        if (backgroundTiles)
            for (xuiNode* child : backgroundTiles->getChildren())
                if (child->isA(xuiKindImage) && static_cast<xuiImage*>(child)->getAlpha() > 0.0f) return;
        state = kFinished;
    }
}

}  // namespace vek
