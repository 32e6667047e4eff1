/*
 * Runs the final room as a chain of stages that updateStage polls once per update. Tools report
 * clicks, drops and returns to the onObject methods, which move them between the stage and the
 * hand, use them up and unlock what comes next. handleEvent serves only prying off boards and
 * walking the minefield, whose map is opened and closed through stages of its own. When complete
 * finds everything done, updateStage gives the points, waits for the dialog, saves and ends the
 * mission. setup must run first, as it looks up the parts the other methods use; clear drops them
 * again.
 */
#include "vekFinalPuzzle.h"

#include <algorithm>

#include "vekApplication.h"
#include "vekFinalPuzzleMineObject.h"
#include "vekFinalPuzzleObject.h"
#include "vekPickingTraversal.h"
#include "vekScore.h"
#include "vekScoringTable.h"
#include "xuiButton.h"
#include "xuiCursor.h"
#include "xuiEvent.h"
#include "xuiImage.h"
#include "xuiImagePlayType.h"
#include "xuiNodeSearchTraversal.h"
#include "xuiSFX.h"
#include "xuiUse.h"

namespace vek {

namespace {

constexpr int kShown = xuiFlagUpdate | xuiFlagRender | xuiFlagEvents;
// Lacks the render flag, so taking these flags away stops a node from reacting while it stays
// drawn.
constexpr int kActive = xuiFlagUpdate | xuiFlagEvents;
constexpr int kDisabledButton = 4;

bool leftPress(const xuiEvent* ev) { return ev->type == xuiMouseButtonDown && ev->button == 1; }

bool isPuzzleObject(const xuiNode* node) { return vekFinalPuzzleObject::isOne(node); }

// The tools by id, in the order the room looks them up.
constexpr const wchar_t* kToolIds[vekFinalPuzzle::kToolCount] = {
    L"map", L"brake", L"crowbar", L"gear1", L"gear2", L"gear3", L"fuse1", L"fuse2", L"fuse3", L"fuse4",
    L"wheel", L"keys", L"oilcan"};

// The ids the lookup order above gives each tool's index.
constexpr int kToolOrder[vekFinalPuzzle::kToolCount] = {
    vekFinalPuzzle::kMap,   vekFinalPuzzle::kBrake, vekFinalPuzzle::kCrowbar, vekFinalPuzzle::kGear1,
    vekFinalPuzzle::kGear2, vekFinalPuzzle::kGear3, vekFinalPuzzle::kFuse1,   vekFinalPuzzle::kFuse2,
    vekFinalPuzzle::kFuse3, vekFinalPuzzle::kFuse4, vekFinalPuzzle::kWheel,   vekFinalPuzzle::kKeys,
    vekFinalPuzzle::kOilCan};

// Touching edges do not count: a rectangle that ends at 10 and one that starts at 10 fail the test
// 10 < 10.
bool strictlyOverlap(const xuiRect& a, const xuiRect& b) {
    return a.x < b.right() && b.x < a.right() && a.y < b.bottom() && b.y < a.bottom();
}

}  // namespace

vekFinalPuzzle::vekFinalPuzzle(int kind) : xuiContainer(kind) {}

void vekFinalPuzzle::setSound(int index, xuiSFX* sound) {
    if (index >= 0 && index < kSoundCount) sounds[index] = sound;
}

void vekFinalPuzzle::playSound(int index) {
    if (xuiSFX* sound = getSound(index)) sound->play();
}

xuiNode* vekFinalPuzzle::part(const wchar_t* id, int kind) { return xuiNodeSearchTraversal::findById(this, kind, id); }

// Answers null while stage2 is unset, so lookups before setup or after clear find nothing rather
// than search a missing container.
xuiNode* vekFinalPuzzle::partOfStage(const wchar_t* id, int kind) const {
    return stage2 ? xuiNodeSearchTraversal::findById(stage2, kind, id) : nullptr;
}

xuiPoint vekFinalPuzzle::onScreen(int px, int py) const {
    xuiPoint offset = containerOffset();
    return {px + offset.x, py + offset.y};
}

void vekFinalPuzzle::showPanelHere(xuiControl* devicePanel) {
    if (auto* use = static_cast<xuiUse*>(part(L"usecontrol", xuiKindUse))) use->setUsed(devicePanel);
}

// ---- Setup ----

void vekFinalPuzzle::setup(xuiControl* devicePanel) {
    problems.clear();
    showPanelHere(devicePanel);
    stage2 = static_cast<xuiContainer*>(part(L"stage2", xuiKindContainer));
    if (!stage2) {
        problems.add(L"the final room has no container \"stage2\"");
        return;
    }
    objects = static_cast<xuiContainer*>(partOfStage(L"objects", xuiKindContainer));
    if (objects) findTools();
    setUpMinefield();
    // savedStage is where finishMapView returns to; openMapView overwrites it with the stage the
    // map was opened from.
    stage = savedStage = kStageTools;
    // Comes last because it judges what findTools and setUpMinefield found.
    checkCanFinish();
}

void vekFinalPuzzle::findTools() {
    // kToolIds and kToolOrder run in parallel, so an id and its index must stay at the same
    // position in both. A tool that is not found stays null, and its users test for that.
    for (int i = 0; i < kToolCount; ++i)
        tools[kToolOrder[i]] = static_cast<vekFinalPuzzleObject*>(
            xuiNodeSearchTraversal::findById(objects, vekKindFinalPuzzleObject, kToolIds[i]));
    // Images are kept in child order as pairs of board and highlight, with the top pair at the
    // end: in b1, h1, b2, h2 the pair b2, h2 comes off first.
    boards.clear();
    if (auto* holder = static_cast<xuiContainer*>(partOfStage(L"boards", xuiKindContainer)))
        for (xuiNode* child : holder->getChildren())
            if (child->isA(xuiKindImage)) boards.push_back(static_cast<xuiImage*>(child));
    const std::vector<xuiNode*>& children = objects->getChildren();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        if (!isPuzzleObject(*it)) continue;
        (*it)->changeFlags(kShown, true);
        static_cast<vekFinalPuzzleObject*>(*it)->setOwner(this);
    }
}

void vekFinalPuzzle::setUpMinefield() {
    mapPuzzle = static_cast<xuiContainer*>(partOfStage(L"mappuzzle", xuiKindContainer));
    startCell = nullptr;
    if (!mapPuzzle) return;
    // The trail has to be empty before the start cell is stepped on below, since stepOnto opens a
    // walk only on an empty trail.
    pathCells.clear();
    trail.clear();
    cells.clear();
    for (xuiNode* child : mapPuzzle->getChildren()) {
        if (!child->isA(vekKindFinalPuzzleMineObject)) continue;
        auto* cell = static_cast<vekFinalPuzzleMineObject*>(child);
        cell->setOwner(this);
        if (cell->isPath()) pathCells.push_back(cell);
        cells.push_back(cell);
    }
    mapSolved = false;
    startCell = static_cast<vekFinalPuzzleMineObject*>(
        xuiNodeSearchTraversal::findById(mapPuzzle, vekKindFinalPuzzleMineObject, L"00"));
    // Puts the start cell on the trail and marks its neighbours as frontier. The loop that follows
    // hides the remaining cells but must spare these, and cells already marked as mines.
    stepOnto(startCell);
    for (vekFinalPuzzleMineObject* cell : cells)
        if (cell->getCellState() != kCellMine && cell->getCellState() != kCellTrail && cell->getCellState() != kCellFrontier)
            cell->setCellState(kCellHidden);
}

// A level that can never be finished still plays as far as it goes; what stops it is named.
void vekFinalPuzzle::checkCanFinish() {
    if (!objects) problems.add(L"\"stage2\" has no container \"objects\"");
    // If the objects container itself is missing, that one problem is reported rather than one for
    // each tool. The crowbar is left out because it is needed only when there are boards.
    for (int i = 0; i < kToolCount; ++i)
        if (objects && !tools[kToolOrder[i]] && kToolOrder[i] != kCrowbar)
            problems.add(std::wstring(L"the tool \"") + kToolIds[i] + L"\" is missing");
    if (!boards.empty() && !tools[kCrowbar]) problems.add(L"there are boards but no crowbar to pry them off");
    if (boards.size() % 2 != 0)
        problems.add(L"\"boards\" holds an odd number of images: the first is a board without highlight");
    if (!partOfStage(L"minelight", xuiKindImage)) problems.add(L"there is no \"minelight\" to light");
    if (!partOfStage(L"fusebox", xuiKindImage)) problems.add(L"there is no \"fusebox\" to open");
    if (!mapPuzzle) problems.add(L"there is no minefield \"mappuzzle\"");
    if (mapPuzzle && !mapBackground()) problems.add(L"the minefield has no \"mapbackground\"");
    if (mapPuzzle && !startCell) problems.add(L"the minefield has no start cell \"00\"");
    // stepOnto answers a cell off the path by resetting the walk, so such a cell cannot join the
    // trail and the map could not be solved. The start cell alone is entered without that test.
    for (vekFinalPuzzleMineObject* cell : pathCells)
        if (!cell->isOnPath()) problems.add(L"the must-visit cell \"" + cell->getId() + L"\" is off the safe path");
    if (vekFinalPuzzleObject* brake = tools[kBrake]; brake && brake->getFrameCount() < 2)
        problems.add(L"the brake has a single frame and cannot be seen turning");
}

// ---- The objects' reports ----

void vekFinalPuzzle::onObjectClicked(vekFinalPuzzleObject* object, int x, int y) {
    if (!object) return;
    if (object == tools[kMap]) {
        if (mapSolved) return;
        // Keeps the map from being clicked again while its view is open; finishMapView enables it
        // again unless the minefield has been solved.
        object->setDisabled(true);
        openMapView();
        return;
    }
    // The brake is turned where it stands and is not taken into the hand.
    if (object == tools[kBrake]) {
        clickBrake(object);
        return;
    }
    playSound(kPickedSound);
    takeIntoHand(object, x, y);
    if (object == tools[kCrowbar]) {
        playSound(kPickedSound);
        // In this stage handleEvent passes mouse moves and presses on to the boards.
        if (!object->isUsedUp()) stage = kStageBoards;
    }
}

void vekFinalPuzzle::clickBrake(vekFinalPuzzleObject* brake) {
    vekFinalPuzzleObject* oil = tools[kOilCan];
    // The oil can must have been used up on the brake first; until then a click only plays the
    // missed sound.
    if (!oil || !oil->isUsedUp()) {
        playSound(kMissedSound);
        return;
    }
    brake->playPlacedSound();
    // Plays the turning once. brakeDone later recognises the end by the brake being disabled,
    // stopped and on its last frame, so these settings and that test belong together.
    brake->setPlayType(xuiPlaySingleShot);
    brake->setPlayCount(1);
    brake->setFrameDuration(kBrakeFrameSeconds);
    brake->setDisabled(true);
    brake->changeFlags(xuiFlagUpdate, true);
}

void vekFinalPuzzle::takeIntoHand(vekFinalPuzzleObject* object, int x, int y) {
    // Must come before the object leaves its parent, because the saved parent and index are what
    // onObjectReturned uses to put it back.
    object->rememberPlace();
    if (xuiContainer* from = object->getSavedParent()) from->removeChild(object);
    object->startDrag();
    // While held, the object is a direct child of the room, which is how clear finds what was
    // taken.
    addChild(object);
    object->moveCentredTo(x, y);
}

void vekFinalPuzzle::onObjectPickedUp(vekFinalPuzzleObject*) { playSound(kPickedSound); }

// Back where it was taken; an object that was taken from nowhere known joins the objects, so
// that nothing leaves the room.
void vekFinalPuzzle::onObjectReturned(vekFinalPuzzleObject* object) {
    if (!object) return;
    removeChild(object);
    xuiContainer* home = object->getSavedParent();
    // An index of -1 means no known place. Otherwise it is capped at the child count, since
    // siblings may have left in the meantime: index 5 in a container of 3 children inserts at 3,
    // the end.
    int index = object->getSavedIndex();
    if (home && index != -1)
        home->insertChild(object, std::min(index, home->getChildCount()));
    else if (objects)
        objects->addChild(object);
    object->setDragging(false);
    object->selectTexture(vekFinalPuzzleObject::kSceneLook);
    object->changeFlags(kShown, true);
    object->setState(kObjectClickable);
    // Without the crowbar in hand, presses must no longer go to the boards.
    if (object == tools[kCrowbar]) stage = kStageTools;
}

void vekFinalPuzzle::onObjectPlaced(vekFinalPuzzleObject* object) {
    if (!object) return;
    auto useUp = [object] {
        object->playPlacedSound();
        object->useUp();
    };
    if (object == tools[kKeys]) {
        useUp();
        // Drawing the box is what opens it: fuseBoxOpen tests this render flag as well as the
        // used-up keys.
        if (auto* box = static_cast<xuiImage*>(partOfStage(L"fusebox", xuiKindImage))) {
            box->changeFlags(xuiFlagRender, true);
            box->invalidate();
        }
    } else if (object == tools[kGear1]) {
        useUp();
        // The gears follow one another: gear 1 enables gear 2 and gear 2 enables gear 3. complete
        // therefore asks only for the third.
        enableNext(tools[kGear2]);
    } else if (object == tools[kGear2]) {
        useUp();
        enableNext(tools[kGear3]);
    } else if (object == tools[kGear3] || object == tools[kWheel]) {
        useUp();
    } else if (object == tools[kOilCan]) {
        useUp();
        if (vekFinalPuzzleObject* brake = tools[kBrake]) {
            // Placing the oil can moves the brake on to frame 1 and makes it clickable; the
            // used-up can is what clickBrake checks.
            brake->setFrame(1);
            enableNext(brake);
        }
    } else if (object == tools[kFuse1] || object == tools[kFuse2] || object == tools[kFuse3] || object == tools[kFuse4]) {
        placeFuse(object);
    }
}

void vekFinalPuzzle::enableNext(vekFinalPuzzleObject* next) {
    if (!next) return;
    // The render flag is not touched, so an object that is not drawn stays that way even though it
    // can now be clicked.
    next->changeFlags(kActive, true);
    next->setDisabled(false);
    next->setState(kObjectClickable);
}

bool vekFinalPuzzle::fuseBoxOpen() const {
    vekFinalPuzzleObject* keys = tools[kKeys];
    xuiNode* box = partOfStage(L"fusebox", xuiKindImage);
    return keys && keys->isUsedUp() && box && box->hasFlags(xuiFlagRender);
}

void vekFinalPuzzle::placeFuse(vekFinalPuzzleObject* fuse) {
    // With the box still shut the fuse is not used up, and nothing else changes.
    if (!fuseBoxOpen()) return;
    for (const wchar_t* id : {L"placedfuse1", L"placedfuse2", L"placedfuse3", L"placedfuse4"}) {
        auto* place = static_cast<xuiImage*>(partOfStage(id, xuiKindImage));
        // A place that is already drawn holds a fuse. The first free place that the fuse overlaps
        // takes it, so any fuse fits any place and the order does not matter.
        if (!place || place->hasFlags(xuiFlagRender) || !strictlyOverlap(place->bounds(), fuse->bounds())) continue;
        vekApplication::showNode(place, true);
        place->setAlpha(0.0f);
        place->fadeTo(1.0f, kFusePlaceFadeSeconds, 0.0f);
        fuse->playPlacedSound();
        fuse->useUp();
        break;
    }
    // Only the fourth fuse gets past this test; after the first three the method ends here.
    for (int f : {kFuse1, kFuse2, kFuse3, kFuse4})
        if (!tools[f] || !tools[f]->isUsedUp()) return;
    playSound(kFuseBoxSound);
    if (auto* light = static_cast<xuiImage*>(partOfStage(L"minelight", xuiKindImage))) {
        light->changeFlags(xuiFlagRender, true);
        light->invalidate();
    }
}

// ---- The cursor ----

bool vekFinalPuzzle::applyCursor(xuiCursor* cursor) {
    if (!stage2) return false;
    xuiPoint mouse = getMousePosition();
    const std::vector<xuiNode*>& children = stage2->getChildren();
    // Children are tried from last to first. The first hit settles the answer, even if that object
    // sets no cursor.
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        if (!isPuzzleObject(*it)) continue;
        xuiControl* hit = vekPickingTraversal().pickAt(*it, mouse.x, mouse.y, -1);
        if (!hit) continue;
        return isPuzzleObject(hit) && static_cast<vekFinalPuzzleObject*>(hit)->applyCursor(cursor);
    }
    return false;
}

// ---- Input ----

bool vekFinalPuzzle::handleEvent(const xuiEvent* ev) {
    if (!ev) return false;
    if (stage == kStageBoards) {
        if (ev->type == xuiMouseMotion) hoverBoards(ev->x, ev->y);
        if (leftPress(ev)) pressBoards(ev->x, ev->y);
        // Presses on the boards take effect but are not claimed, so the event stays free for other
        // handlers.
        return false;
    }
    if (stage == kStageMinefield && leftPress(ev)) return pressMinefield(ev->x, ev->y);
    return false;
}

xuiImage* vekFinalPuzzle::topHighlight() const { return boards.size() >= 2 ? boards.back() : nullptr; }

// With b0, b1, h1 the top board is b1, second from the end. Once that pair is gone, b0 is left
// alone without a highlight and is itself the last entry.
xuiImage* vekFinalPuzzle::topBoard() const {
    if (boards.empty()) return nullptr;
    return boards.size() >= 2 ? boards[boards.size() - 2] : boards.back();
}

// The event comes in this container's parent space; the boards lie inside the stage.
void vekFinalPuzzle::hoverBoards(int x, int y) {
    xuiImage* highlight = topHighlight();
    if (!highlight) return;
    bool over = highlight->hitTestInRect(highlight->bounds(), x, y);
    // Goes on only when the pointer enters or leaves, so moves within the highlight cause no
    // repaint.
    if (over == highlight->hasFlags(xuiFlagRender)) return;
    highlight->changeFlags(xuiFlagRender, over);
    highlight->invalidate();
}

void vekFinalPuzzle::pressBoards(int x, int y) {
    xuiImage* highlight = topHighlight();
    // A lone board has no highlight of its own: it is pried off where it is itself hit.
    xuiImage* target = highlight ? highlight : topBoard();
    if (target && target->hitTest(x, y)) {
        if (tools[kCrowbar]) tools[kCrowbar]->playPlacedSound();
        // Both images must be hidden before the list is shortened, because topBoard reads the end
        // of the list and would otherwise name the next board.
        vekApplication::showNode(highlight, false);
        vekApplication::showNode(topBoard(), false);
        boards.pop_back();
        if (highlight) boards.pop_back();
    } else {
        auto* light = static_cast<xuiImage*>(partOfStage(L"minelight", xuiKindImage));
        // A press beside the boards puts the room back in the tools stage, unless it lands on the
        // mine light. Without a mine light the stage does not change here.
        if (light && !light->hitTest(x, y)) stage = kStageTools;
    }
    vekFinalPuzzleObject* crowbar = tools[kCrowbar];
    // The crowbar is used up with the last board. In a room without boards, the first press in
    // this stage does the same.
    if (boards.empty() && crowbar && !crowbar->isUsedUp()) {
        crowbar->useUp();
        stage = kStageTools;
    }
}

bool vekFinalPuzzle::pressMinefield(int x, int y) {
    xuiImage* background = mapBackground();
    if (!background || !background->hitTestInRect(background->bounds(), x, y)) return false;
    for (vekFinalPuzzleMineObject* cell : cells) {
        if (!cell->hitsCell(x, y)) continue;
        // A press on a cell that may not be stepped on is still claimed, but changes nothing.
        if (cell->mayBeSteppedOn()) {
            playSound(kPickedSound);
            stepOnto(cell);
            // Worked out again after each step, because a step onto a mine resets the trail and
            // can undo a solved map.
            mapSolved = everyPathCellVisited();
            if (mapSolved && application) application->showMineMapCompleteDialog();
        }
        return true;
    }
    return false;
}

// ---- The minefield walk ----

void vekFinalPuzzle::stepOnto(vekFinalPuzzleMineObject* cell) {
    if (!cell) return;
    // Only the start cell can open a walk. Any other cell goes to resetTrail, which calls back
    // with the start cell, so the recursion ends after one round.
    if (trail.empty()) {
        if (cell == startCell)
            extendTrail(cell);
        else
            resetTrail();
        return;
    }
    // The cell may adjoin any cell of the trail, not just the newest. One that adjoins none is
    // ignored.
    for (auto it = trail.rbegin(); it != trail.rend(); ++it) {
        if (!(*it)->isNeighbour(cell)) continue;
        if (cell->isOnPath()) {
            extendTrail(cell);
        } else {
            // resetTrail leaves mines as they are, so a cell found this way stays marked on the
            // next try.
            cell->setCellState(kCellMine);
            resetTrail();
        }
        // Both branches change the trail that the iterator runs over, so the loop has to end here.
        return;
    }
}

namespace {

bool isMineOrTrail(const vekFinalPuzzleMineObject* cell) {
    return cell->getCellState() == kCellMine || cell->getCellState() == kCellTrail;
}

}  // namespace

void vekFinalPuzzle::extendTrail(vekFinalPuzzleMineObject* cell) {
    // The old frontier is hidden before the new one is drawn. Going from A to B, the neighbours of
    // A are hidden, B among them; then B becomes trail and its own neighbours become frontier,
    // while A stays trail.
    if (!trail.empty())
        for (vekFinalPuzzleMineObject* near : trail.back()->getNeighbours())
            if (!isMineOrTrail(near)) near->setCellState(kCellHidden);
    trail.push_back(cell);
    cell->setCellState(kCellTrail);
    for (vekFinalPuzzleMineObject* near : cell->getNeighbours())
        if (!isMineOrTrail(near)) near->setCellState(kCellFrontier);
}

void vekFinalPuzzle::resetTrail() {
    if (!trail.empty())
        for (vekFinalPuzzleMineObject* near : trail.back()->getNeighbours())
            if (near->getCellState() != kCellMine) near->setCellState(kCellHidden);
    for (vekFinalPuzzleMineObject* cell : trail)
        if (cell->getCellState() != kCellMine) cell->setCellState(kCellHidden);
    // Must be empty before the start cell is stepped on again, or stepOnto would look for a
    // neighbour on the old trail instead of opening a new one.
    trail.clear();
    // Without a start cell there is nowhere to go back to.
    if (startCell) stepOnto(startCell);
}

bool vekFinalPuzzle::everyPathCellVisited() const {
    // The order of visits does not count. Without must-visit cells the answer is true, so the
    // first step then solves the map.
    return std::all_of(pathCells.begin(), pathCells.end(), [this](const vekFinalPuzzleMineObject* cell) {
        return std::find(trail.begin(), trail.end(), cell) != trail.end();
    });
}

// ---- The map view ----

xuiImage* vekFinalPuzzle::mapBackground() const {
    return static_cast<xuiImage*>(partOfStage(L"mapbackground", xuiKindImage));
}

void vekFinalPuzzle::fadeMapImages(float alpha, float seconds) {
    if (!mapPuzzle) return;
    for (xuiNode* child : mapPuzzle->getChildren())
        if (child->isA(xuiKindImage)) static_cast<xuiImage*>(child)->fadeTo(alpha, seconds, 0.0f);
}

void vekFinalPuzzle::openMapView() {
    // The objects stay drawn under the map but take no input; finishMapView wakes those still in
    // play.
    if (objects)
        for (xuiNode* child : objects->getChildren()) child->changeFlags(kActive, false);
    vekApplication::showNode(mapPuzzle, true);
    if (mapPuzzle)
        for (xuiNode* child : mapPuzzle->getChildren())
            if (child->isA(xuiKindImage)) static_cast<xuiImage*>(child)->setAlpha(0.0f);
    fadeMapImages(1.0f, kMapFadeInSeconds);
    // Has to be read before stage is overwritten, or finishMapView could not go back to where the
    // map was opened.
    savedStage = stage;
    stage = kStageMapFadingIn;
}

void vekFinalPuzzle::openMinefieldMap() {
    // Works only from the how-to-play stage, which updateStage reaches once the map has faded in;
    // in any other stage the call does nothing.
    if (stage != kStageMapHowToPlay) return;
    if (xuiButton* back = mapBackButton()) {
        vekApplication::showNode(back, true);
        back->setAlpha(0.0f);
        back->setFade(0.0f, 1.0f, kMapFadeInSeconds);
        back->setState(0);
    }
    stage = kStageMinefield;
}

void vekFinalPuzzle::closeMinefieldMap() {
    if (stage != kStageMinefield) return;
    fadeMapImages(0.0f, kMapFadeOutSeconds);
    if (xuiButton* back = mapBackButton()) {
        back->setState(kDisabledButton);
        // Starts from the present alpha, so a button still fading in at 0.4 goes from there to 0
        // without jumping to full.
        back->setFade(back->getAlpha(), 0.0f, kMapFadeOutSeconds);
    }
    stage = kStageMapFadingOut;
}

void vekFinalPuzzle::hideMapView() {
    vekApplication::showNode(mapPuzzle, false);
    if (mapPuzzle)
        for (xuiNode* child : mapPuzzle->getChildren())
            if (child->isA(xuiKindImage)) static_cast<xuiImage*>(child)->setAlpha(0.0f);
    vekApplication::showNode(mapBackButton(), false);
}

void vekFinalPuzzle::finishMapView() {
    // Comes before the loop over the objects, which skips disabled ones: an unsolved map has to be
    // enabled by then to become clickable again.
    if (vekFinalPuzzleObject* map = tools[kMap]) map->setDisabled(mapSolved);
    vekApplication::showDrawn(partOfStage(L"mapon", xuiKindImage), mapSolved);
    vekApplication::showDrawn(partOfStage(L"mapblink", xuiKindImage), !mapSolved);
    if (objects)
        for (xuiNode* child : objects->getChildren()) {
            if (!isPuzzleObject(child)) continue;
            auto* object = static_cast<vekFinalPuzzleObject*>(child);
            if (!object->isUsedUp() && !object->isDisabled()) object->changeFlags(kActive, true);
        }
    if (xuiButton* back = mapBackButton()) back->setAlpha(1.0f);
    hideMapView();
    stage = savedStage;
}

// ---- The end ----

// Tested in this order; the brake is looked at last as its check puts it out of play.
bool vekFinalPuzzle::complete() {
    // A missing tool counts as not used up, so a room without its wheel or third gear does not
    // complete.
    auto usedUp = [this](int tool) { return tools[tool] && tools[tool]->isUsedUp(); };
    return mapSolved && boards.empty() && mineLightLit() && usedUp(kWheel) && usedUp(kGear3) && brakeDone();
}

bool vekFinalPuzzle::mineLightLit() const {
    for (int f : {kFuse1, kFuse2, kFuse3, kFuse4})
        if (!tools[f] || !tools[f]->isUsedUp()) return false;
    xuiNode* light = partOfStage(L"minelight", xuiKindImage);
    return light && light->hasFlags(xuiFlagRender);
}

bool vekFinalPuzzle::brakeDone() {
    vekFinalPuzzleObject* brake = tools[kBrake];
    if (!brake) return false;
    if (brake->isUsedUp()) return true;
    // With 8 frames the brake has to rest on frame 7. Being disabled shows that clickBrake has
    // started it.
    bool turned = brake->isDisabled() && brake->getPlayType() == xuiPlayStopped &&
                  brake->getFrame() == brake->getFrameCount() - 1;
    if (!turned) return false;
    brake->changeFlags(kActive, false);
    // Later calls answer from this state and skip the animation test.
    brake->setState(kObjectUsedUp);
    return true;
}

void vekFinalPuzzle::update(float dt) {
    xuiContainer::update(dt);
    updateStage(dt);
}

void vekFinalPuzzle::updateStage(float) {
    xuiImage* background = mapBackground();
    // Takes at most one step per call, so the closing stages run on separate updates. Without an
    // application the dialog waits are passed at once.
    switch (stage) {
    case kStageTools:
        if (!complete()) return;
        hideMapView();
        stage = kStageComplete;
        return;
    case kStageMapFadingIn:
        // Without a background there is nothing to wait for.
        if (background && background->getAlpha() < 1.0f) return;
        if (application) application->showFinalPuzzleHowToPlay(0);
        stage = kStageMapHowToPlay;
        return;
    case kStageMapFadingOut:
        if (background && background->getAlpha() > 0.0f) return;
        finishMapView();
        return;
    case kStageComplete:
        if (scoreKeeper) {
            // The stage moves on in the same call, so the points are given once, and before the
            // player is saved.
            scoreKeeper->addPoints(scoreKeeper->constant(vekScoringTable::kFinalePuzzle));
            scoreKeeper->invalidate();
        }
        if (application) application->onGameCompleted();
        stage = kStageWaitingForDialog;
        return;
    case kStageWaitingForDialog:
        if (application && application->isFinalPuzzleDialogOpen(partNumber)) return;
        stage = kStageSaved;
        if (application) application->savePlayer(false);
        return;
    case kStageSaved:
        if (application && application->isFinalPuzzleDialogOpen(partNumber)) return;
        if (application) application->showEndMissionDialog();
        stage = kStageEnded;
        return;
    // Other stages have nothing to poll: the boards and the minefield move on through input or
    // calls, and the ended stage stays as it is.
    default:
        return;
    }
}

// ---- Leaving ----

void vekFinalPuzzle::clear() {
    // Collected first, because removeChild changes the child list this loop walks over.
    std::vector<vekFinalPuzzleObject*> taken;
    for (xuiNode* child : getChildren())
        if (isPuzzleObject(child)) taken.push_back(static_cast<vekFinalPuzzleObject*>(child));
    for (vekFinalPuzzleObject* object : taken) {
        removeChild(object);
        object->setState(kObjectInScene);
        object->setPlaced(false);
        object->selectTexture(vekFinalPuzzleObject::kSceneLook);
        // A taken object goes back under the objects container. Without one it would have no
        // parent to hold it, so it is deleted here.
        if (objects)
            objects->addChild(object);
        else
            delete object;
    }
    // Dropped only now because the loop above still needs it. With stage2 null as well,
    // partOfStage finds nothing until setup runs again.
    objects = nullptr;
    stage2 = mapPuzzle = nullptr;
    tools.fill(nullptr);
    startCell = nullptr;
    boards.clear();
    pathCells.clear();
    trail.clear();
    cells.clear();
}

}  // namespace vek
