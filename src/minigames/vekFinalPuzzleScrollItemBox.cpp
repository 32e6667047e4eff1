/*
 * Keeps the objects as children and shows a window of them, from firstIndex on, as a row of scaled
 * pictures. Filling goes add for each object, then shuffleAndReset, then layoutRow, which is what
 * makes the row visible. A press scrolls the window or takes an object out through pick; boxState
 * is then kTaken and further picks are refused until remove, after a hit, or putBack, after a
 * miss, sets it back to kIdle.
 */
#include "vekFinalPuzzleScrollItemBox.h"

#include <algorithm>
#include <cmath>

#include "Random.h"
#include "vekApplication.h"
#include "vekFinalPuzzleObject.h"
#include "xuiButton.h"
#include "xuiEvent.h"

namespace vek {

namespace {

// Both kinds are asked for because a silhouette object's isA lists its own kind but not the plain
// object's.
bool isObject(const xuiNode* node) {
    return node->isA(vekKindFinalPuzzleObject) || node->isA(vekKindFinalSilhouettePuzzleObject);
}

int shownHeight(const vekFinalPuzzleObject* object) {
    const xuiTexture* shown = object->getTransformed() ? object->getTransformed() : object->getTexture();
    return shown ? shown->getHeight() : 0;
}

}  // namespace

vekFinalPuzzleScrollItemBox::vekFinalPuzzleScrollItemBox() : xuiContainer(vekKindFinalPuzzleScrollItemBox) {}

bool vekFinalPuzzleScrollItemBox::contains(const vekFinalPuzzleObject* object) const {
    return object && indexOfChild(object) >= 0;
}

void vekFinalPuzzleScrollItemBox::add(vekFinalPuzzleObject* object) {
    if (!object) return;
    // The place has to be noted before the object leaves its parent; the next line reads that
    // parent back.
    object->rememberPlace();
    if (xuiContainer* from = object->getSavedParent()) from->removeChild(object);
    addChild(object);
    object->selectTexture(vekFinalPuzzleObject::kItemBoxLook);
    vekApplication::showNode(object, false);
    object->setState(kObjectInItemBox);
    object->setInItemBox(true);
}

// Also for an object already taken out by a pick: the box is then free for the next pick.
void vekFinalPuzzleScrollItemBox::remove(vekFinalPuzzleObject* object) {
    if (!object) return;
    // A window that reaches the end of the list moves one step back: with firstIndex 3, rowCount 2
    // and 5 children left, 5 <= 5 makes firstIndex 2.
    if (firstIndex > 0 && getChildCount() <= firstIndex + rowCount) --firstIndex;
    if (contains(object)) removeChild(object);
    boxState = kIdle;
}

void vekFinalPuzzleScrollItemBox::putBack(vekFinalPuzzleObject* object, int index) {
    if (!object || contains(object)) return;
    insertChild(object, std::clamp(index, 0, getChildCount()));
    object->selectTexture(vekFinalPuzzleObject::kItemBoxLook);
    vekApplication::showNode(object, false);
    object->setState(kObjectInItemBox);
    object->setDragging(false);
    boxState = kIdle;
    layoutRow();
}

// Unsigned counting down from n - 2 would run away for a box of one object or none.
void vekFinalPuzzleScrollItemBox::shuffleAndReset() {
    rowHeight = 0;
    for (xuiNode* child : getChildren())
        if (isObject(child) && !static_cast<vekFinalPuzzleObject*>(child)->isPlaced())
            rowHeight = std::max(rowHeight, shownHeight(static_cast<vekFinalPuzzleObject*>(child)));
    int n = getChildCount();
    // Each position swaps with one drawn from itself to the end: for 8 objects, i = 0 draws from 0
    // to 7 and i = 6 draws 6 or 7.
    for (int i = 0; i + 1 < n; ++i) {
        int j = static_cast<int>(randomInt() % static_cast<unsigned>(n - i)) + i;
        if (i != j) swapChildren(i, j);
    }
    hideRow();
    rowCount = firstIndex = 0;
    boxState = kIdle;
}

void vekFinalPuzzleScrollItemBox::empty() {
    std::vector<xuiNode*> children = getChildren();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        if (!isObject(*it)) continue;
        auto* object = static_cast<vekFinalPuzzleObject*>(*it);
        removeChild(object);
        xuiContainer* home = object->getSavedParent();
        if (home && object->getSavedIndex() != -1) {
            home->insertChild(object, std::min(object->getSavedIndex(), home->getChildCount()));
            vekApplication::showNode(object, false);
        } else {
            // Nowhere to go back to: the box must not keep a level's node past the level.
            delete object;
        }
    }
    // Cleared without hideRow, which would touch objects that may just have been deleted.
    row.clear();
    rowCount = firstIndex = 0;
}

void vekFinalPuzzleScrollItemBox::hideRow() {
    for (vekFinalPuzzleObject* object : row) vekApplication::showNode(object, false);
    row.clear();
}

void vekFinalPuzzleScrollItemBox::layoutRow() {
    hideRow();
    int width = bounds().w, height = bounds().h;
    int x = 0;
    int count = getChildCount();
    firstIndex = std::clamp(firstIndex, 0, std::max(0, count - 1));
    for (int i = firstIndex; i < count; ++i) {
        xuiNode* child = getChild(i);
        if (!isObject(child)) continue;
        auto* object = static_cast<vekFinalPuzzleObject*>(child);
        xuiTexture* look = object->getLookTexture(vekFinalPuzzleObject::kItemBoxLook);
        if (!look) continue;
        int w = static_cast<int>(std::lround(look->getWidth() * objectScale));
        int h = static_cast<int>(std::lround(look->getHeight() * objectScale));
        // The first object goes in even if it is wider than the box, so an oversized picture still
        // shows. In a box 300 wide, objects of 140 start at 0 and 148; a third at 296 would end at
        // 436, so the row stops at two.
        if (!row.empty() && x + w > width) break;
        object->selectTexture(vekFinalPuzzleObject::kItemBoxLook);
        object->setScale(objectScale, objectScale);
        object->setAngle(0.0f);
        object->setBounds(x, (height - h) / 2, w, h, true);
        object->changeFlags(xuiFlagUpdate | xuiFlagRender, true);
        object->invalidate();
        row.push_back(object);
        x += w + kRowGap;
    }
    rowCount = static_cast<int>(row.size());
}

void vekFinalPuzzleScrollItemBox::scroll(int delta) {
    // The last start still fills the row: with 8 children and 3 shown, firstIndex stops at 5.
    int next = std::clamp(firstIndex + delta, 0, std::max(0, getChildCount() - rowCount));
    if (next == firstIndex) return;
    firstIndex = next;
    layoutRow();
}

bool vekFinalPuzzleScrollItemBox::pressOn(xuiButton* arrow, int x, int y) {
    return arrow && arrow->hasFlags(xuiFlagRender) && arrow->bounds().containsPoint(x, y);
}

bool vekFinalPuzzleScrollItemBox::handleEvent(const xuiEvent* ev) {
    if (!ev || ev->type != xuiMouseButtonDown || ev->button != 1) return false;
    if (pressOn(arrowUp, ev->x, ev->y)) {
        scroll(-1);
        return true;
    }
    if (pressOn(arrowDown, ev->x, ev->y)) {
        scroll(1);
        return true;
    }
    return pick(ev->x, ev->y);
}

// (x, y) in the box's parent space, where its bounds are.
bool vekFinalPuzzleScrollItemBox::pick(int x, int y) {
    if (boxState != kIdle || !bounds().containsPoint(x, y)) return false;
    xuiPoint origin = containerOffset();
    xuiRect box = bounds();
    for (vekFinalPuzzleObject* object : row) {
        if (object->isPlaced() || !object->isInItemBox()) continue;
        xuiRect b = object->bounds();
        if (!b.containsPoint(x - box.x, y - box.y)) continue;
        // Read before removeChild, after which the object has no index here.
        object->setBoxIndex(indexOfChild(object));
        xuiPoint screen{origin.x + box.x + b.x, origin.y + box.y + b.y};
        // This clears the vector the loop is walking. It works because object is a copy of the
        // pointer and the function returns before the loop advances.
        hideRow();
        removeChild(object);
        boxState = kTaken;
        // The owner adopts the object and it gets its full size in here, so the parent offset and
        // the centring below must come after it. A screen point of (120, 510) under a parent at
        // (10, 0) gives the home (110, 510).
        object->pickUp();
        // Home is where it lay in the box, so that a miss flies back there.
        xuiPoint parent = containerOffsetOf(object);
        object->setHome({screen.x - parent.x, screen.y - parent.y});
        object->moveCentredTo(origin.x + x - parent.x, origin.y + y - parent.y);
        layoutRow();
        return true;
    }
    return false;
}

}  // namespace vek
