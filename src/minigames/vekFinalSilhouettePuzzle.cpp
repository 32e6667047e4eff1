/*
 * Moves each object through three holders: the level's objects container, the item box, and this
 * stage while the object is in the hand or placed. setup fills the box; the callbacks from the
 * objects then adopt a picked one, count a placed one or hand a missed one back to the box. Once
 * the eighth is placed, update waits for the target pictures to fade in and reports the stage
 * complete. clear undoes setup and must run while the level's containers still exist.
 */
#include "vekFinalSilhouettePuzzle.h"

#include "vekApplication.h"
#include "vekFinalPuzzleScrollItemBox.h"
#include "vekFinalSilhouettePuzzleObject.h"
#include "xuiImage.h"
#include "xuiNodeSearchTraversal.h"

namespace vek {

namespace {

bool isSilhouetteObject(const xuiNode* node) { return node->isA(vekKindFinalSilhouettePuzzleObject); }

}  // namespace

vekFinalSilhouettePuzzle::vekFinalSilhouettePuzzle() : vekFinalPuzzle(vekKindFinalSilhouettePuzzle) {}

void vekFinalSilhouettePuzzle::setup(xuiControl* devicePanel) {
    problems.clear();
    silhouetteState = kPlaying;
    showPanelHere(devicePanel);
    // The item box may lie beside this stage instead of inside it, so the search starts one level
    // up.
    xuiNode* above = getParent() ? getParent() : this;
    itemBox = static_cast<vekFinalPuzzleScrollItemBox*>(
        xuiNodeSearchTraversal::findById(above, vekKindFinalPuzzleScrollItemBox, L"finalsilhouettepuzzlescrollitembox"));
    objects = static_cast<xuiContainer*>(part(L"objects", xuiKindContainer));
    if (!itemBox) problems.add(L"there is no item box \"finalsilhouettepuzzlescrollitembox\"");
    if (!objects) problems.add(L"the stage has no container \"objects\"");
    if (!itemBox || !objects) return;
    itemBox->setOwner(this);
    itemBox->setObjectScale(kItemScale);
    // Collected first, because itemBox->add takes each object out of the container being walked.
    std::vector<vekFinalSilhouettePuzzleObject*> found;
    for (xuiNode* child : objects->getChildren())
        if (isSilhouetteObject(child)) found.push_back(static_cast<vekFinalSilhouettePuzzleObject*>(child));
    if (found.size() < kObjectsToPlace)
        problems.add(L"the stage has " + std::to_wstring(found.size()) + L" objects and needs " +
                     std::to_wstring(kObjectsToPlace));
    for (vekFinalSilhouettePuzzleObject* object : found) {
        object->setOwner(this);
        object->setAlpha(1.0f);
        vekApplication::showNode(object->getTarget(), false);
        itemBox->add(object);
    }
    itemBox->shuffleAndReset();
    itemBox->layoutRow();
}

int vekFinalSilhouettePuzzle::placedCount() const {
    int count = 0;
    // Placed objects stay children of the stage after fading out, so its own children are the ones
    // to count.
    for (xuiNode* child : getChildren())
        if (isSilhouetteObject(child) && static_cast<vekFinalPuzzleObject*>(child)->isPlaced()) ++count;
    return count;
}

void vekFinalSilhouettePuzzle::onObjectPlaced(vekFinalPuzzleObject* object) {
    // Taken from the box, the object is no longer among its children; the box still has to
    // hear of it, or it would wait for that object's return and refuse every other pick.
    if (itemBox && object && object->isInItemBox()) itemBox->remove(object);
    playSound(kItemSound);
    // The new object is already in the count: it became a child when picked up, and it sets its
    // placed flag before it calls here.
    if (placedCount() == kObjectsToPlace) silhouetteState = kAllPlaced;
}

void vekFinalSilhouettePuzzle::onObjectPickedUp(vekFinalPuzzleObject* object) {
    playSound(kPickedSound);
    if (object && object->isInItemBox()) addChild(object);
}

// A missed object goes back into the box where it was taken from.
void vekFinalSilhouettePuzzle::onObjectReturned(vekFinalPuzzleObject* object) {
    if (!object || !object->isInItemBox()) return;
    removeChild(object);
    object->changeFlags(xuiFlagUpdate | xuiFlagRender, true);
    object->invalidate();
    if (itemBox) {
        itemBox->putBack(object, object->getBoxIndex());
    } else if (objects) {
        objects->addChild(object);
    } else {
        delete object;
    }
}

void vekFinalSilhouettePuzzle::update(float dt) {
    xuiContainer::update(dt);
    if (silhouetteState == kAllPlaced) {
        int placed = 0, shown = 0;
        for (xuiNode* child : getChildren()) {
            if (!isSilhouetteObject(child)) continue;
            auto* object = static_cast<vekFinalPuzzleObject*>(child);
            if (!object->isPlaced()) continue;
            ++placed;
            // The fade of a target ends at alpha 1, so shown catches up with placed when the last
            // picture is complete.
            if (object->getTarget() && object->getTarget()->getAlpha() >= 1.0f) ++shown;
        }
        if (placed == shown) silhouetteState = kPicturesShown;
    } else if (silhouetteState == kPicturesShown) {
        // Reached one update after the pictures were found complete; moving on to kDone keeps the
        // call from being repeated.
        if (application) application->completeFinalPuzzleStage1();
        silhouetteState = kDone;
    }
}

void vekFinalSilhouettePuzzle::clear() {
    std::vector<xuiNode*> children = getChildren();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        if (!isSilhouetteObject(*it)) continue;
        auto* object = static_cast<vekFinalPuzzleObject*>(*it);
        // A placed object carries both flags; left set, it would refuse its target and count as
        // placed in the next game.
        object->setDisabled(false);
        object->setPlaced(false);
        removeChild(object);
        if (objects)
            objects->addChild(object);
        else
            delete object;
    }
    // Objects in the hand or placed were handled above; those still in the box go back to their
    // remembered places here.
    if (itemBox) itemBox->empty();
    objects = nullptr;
    silhouetteState = kPlaying;
}

}  // namespace vek
