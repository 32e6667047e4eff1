/*
 * Runs the play of one hidden-object scene: which entries of the find list are open, what a press
 * takes, what a hint points at and which feedback is shown. A scene starts with beginScene, which
 * replays the stored pick records and then restores or builds the list. A press goes through
 * handleEvent to the listed entries, then to the collectibles, and otherwise counts as a miss.
 * Finds are written back as text records, separately for the story and the unlimited modes. update
 * retires finished animations and reports the end of the scene once nothing is playing. The item
 * index and the animation templates must be set up before picks can be restored or feedback shown.
 */
#include "vekEyeSpyArea.h"

#include <algorithm>

#include "ArgumentException.h"
#include "Random.h"
#include "gf.h"
#include "vekApplication.h"
#include "vekEyeSpyAnimation.h"
#include "vekEyeSpyImage.h"
#include "vekEyeSpyPlaylist.h"
#include "vekEyeSpySet.h"
#include "vekHint.h"
#include "vekImage.h"
#include "vekInteractiveEndItem.h"
#include "vekInteractiveSet.h"
#include "vekInteractiveStartItem.h"
#include "vekNodeKind.h"
#include "vekPickedRecord.h"
#include "vekPlayerProfile.h"
#include "vekScore.h"
#include "vekScreenSpace.h"
#include "vekSpecialItem1.h"
#include "vekTreeChanges.h"
#include "xuiEvent.h"
#include "xuiGroup.h"
#include "xuiNodeSearchTraversal.h"
#include "xuiSFX.h"

namespace vek {

namespace {

constexpr int kShownFlags = xuiFlagUpdate | xuiFlagRender | xuiFlagEvents;
// Keeps a scene's unlimited records and lists apart from its story ones: "attic" becomes
// "unlimited_attic", and that full name is what the profile and the pick records are asked for.
constexpr const wchar_t* kUnlimitedPrefix = L"unlimited_";

struct TemplateName {
    const wchar_t* id;
    float frameSeconds;
};

// The ids the templates are found by, in the order of vekEyeSpyArea::Animation.
constexpr TemplateName kTemplateNames[vekEyeSpyArea::kAnimationCount] = {
    {L"eyespyanimhint", vekEyeSpyArea::kHintFrameSeconds},
    {L"eyespyanimsucess", vekEyeSpyArea::kFeedbackFrameSeconds},
    {L"eyespyanimminisucess", vekEyeSpyArea::kFeedbackFrameSeconds},
    {L"eyespyanimwrong", vekEyeSpyArea::kFeedbackFrameSeconds},
    {L"eyespyanimpda", vekEyeSpyArea::kFeedbackFrameSeconds},
};

xuiPoint centreOf(const xuiRect& r) { return {r.x + r.w / 2, r.y + r.h / 2}; }


bool hitsItem(vekEyeSpyImage* item, xuiPoint screen) { return item->hitTestInRect(item->absoluteBounds(), screen.x, screen.y); }

// Null for a null item or one of another kind, so callers can test the result instead of the kind.
vekInteractiveStartItem* asStartItem(vekEyeSpyImage* item) {
    return item && item->isA(vekKindInteractiveStartItem) ? static_cast<vekInteractiveStartItem*>(item) : nullptr;
}

vekInteractiveSet* asInteractiveSet(vekEyeSpySet* entry) {
    return entry && entry->isA(vekKindInteractiveSet) ? static_cast<vekInteractiveSet*>(entry) : nullptr;
}

}  // namespace

vekEyeSpyArea::vekEyeSpyArea() : xuiContainer(vekKindEyeSpyArea) {}

vekEyeSpyArea::~vekEyeSpyArea() = default;

bool vekEyeSpyArea::isA(int kind) const { return answersKind(kind, vekKindEyeSpyArea, {xuiKindContainer, xuiKindControl}); }

bool vekEyeSpyArea::unlimitedProfile() const { return profile && profile->unlimitedModeActive; }

void vekEyeSpyArea::setSound(int index, xuiSFX* sound) {
    if (index >= 0 && index < kSoundCount) sounds[index] = sound;
}

void vekEyeSpyArea::playSound(int index) {
    if (index >= 0 && index < kSoundCount && sounds[index]) sounds[index]->play();
}

void vekEyeSpyArea::setFont(int index, xuiFont* font) {
    if (index == 0) font1 = font;
    if (index == 1) font2 = font;
}

void vekEyeSpyArea::setSceneName(const std::wstring& name, bool unlimited) {
    sceneName = unlimited ? kUnlimitedPrefix + name : name;
}

vekImage* vekEyeSpyArea::strikeLine(int slot) {
    return static_cast<vekImage*>(xuiNodeSearchTraversal::findById(this, vekKindImage, L"scroll_line" + std::to_wstring(slot)));
}

// ---- The item index and the templates ----

void vekEyeSpyArea::indexObjectIds() {
    // Rebuilt from nothing on each call. Ids must be unique over the whole find list, not just
    // within an entry, because a pick record names its item by id alone.
    itemIndex.clear();
    if (!findList) return;
    for (vekEyeSpySet* entry : findList->entries()) {
        for (vekEyeSpyImage* item : entry->getItems()) {
            if (!itemIndex.emplace(item->getId(), entry).second)
                throw ArgumentException(L"vekEyeSpyArea.cpp", __LINE__, L"non unique object id found");
        }
    }
}

// Null for an unknown id, which includes the ids that dropStaleEntries has taken out.
vekEyeSpySet* vekEyeSpyArea::entryOfItem(const std::wstring& id) const {
    auto found = itemIndex.find(id);
    return found == itemIndex.end() ? nullptr : found->second;
}

vekEyeSpyAnimation* vekEyeSpyArea::getTemplate(int which) const {
    return which >= 0 && which < kAnimationCount ? templates[which] : nullptr;
}

void vekEyeSpyArea::findAnimationTemplates() {
    // Makes repeated calls cheap once the essentials are there. The mini-success and panel
    // templates are not asked for here, so a scene without them does not repeat the search for
    // their sake.
    if (findList && hintButton && clock && templates[kHintAnimation] && templates[kSuccessAnimation] &&
        templates[kWrongAnimation])
        return;
    if (findList) findList->setArea(this);
    xuiNode* root = getChild(0);
    for (int i = 0; i < kAnimationCount; ++i) {
        auto* found = root ? static_cast<vekEyeSpyAnimation*>(
                                 xuiNodeSearchTraversal::findById(root, vekKindEyeSpyAnimation, kTemplateNames[i].id))
                           : nullptr;
        // A template that is not found stays null, and spawnAnimation then shows nothing for it.
        templates[i] = found;
        if (found) found->setPlayOnce(kTemplateNames[i].frameSeconds);
    }
}

// ---- Scene start ----

void vekEyeSpyArea::reset() {
    // Finished animations may still wait here for their deferred delete. They have already left
    // the animations list, so carrying out those deletes first leaves the loop below only the ones
    // that are still listed, and none is deleted twice.
    vekTreeChanges::apply();
    hintUsed = endPending = false;
    for (vekEyeSpyAnimation* running : animations) {
        vekTreeChanges::removeFromParent(running);
        delete running;
    }
    animations.clear();
    if (vekEyeSpyAnimation* hint = templates[kHintAnimation]) {
        hint->setDone(true);
        vekApplication::showNode(hint, false);
    }
    for (int slot = 0; slot < vekEyeSpyPlaylist::kSlotCount; ++slot) vekApplication::showNode(strikeLine(slot), false);
}

void vekEyeSpyArea::beginScene(bool unlimited, bool nameMatches) {
    // Picks come first: this empties the slots, puts found entries back into theirs and drops
    // stale ones, and the list is restored or built on that result.
    restorePicks(unlimited);
    if (profile && profile->hasSceneSets(sceneName, unlimited)) {
        std::vector<std::wstring> openSets = profile->sceneSets(sceneName, unlimited);
        // A scene that is known but has no open entries gets no new list: it was already played to
        // its end, and the early return leaves it so.
        if (!openSets.empty() && findList) findList->restoreOrder(openSets, unlimited);
        return;
    }
    if (findList) findList->buildOrder(unlimitedProfile(), nameMatches);
    prepareFreshScene();
    // Stored at once, so that leaving the scene before the first find still keeps the chosen
    // entries and their slots.
    if (profile) profile->putSceneSets(sceneName, collectOpenSets(), unlimited);
}

void vekEyeSpyArea::prepareFreshScene() {
    hintTutorialTimer = kHintTutorialSeconds;
    clicked = false;
    // The items are expected three levels down, each time under the first child. With any other
    // tree shape no item is reset.
    auto* first = dynamic_cast<xuiContainer*>(getChild(0));
    auto* second = first ? dynamic_cast<xuiContainer*>(first->getChild(0)) : nullptr;
    auto* items = second ? dynamic_cast<xuiContainer*>(second->getChild(0)) : nullptr;
    if (!items) return;
    // A copy: each reset puts its item back at its own index.
    std::vector<xuiNode*> children = items->getChildren();
    for (xuiNode* child : children)
        if (child->isA(vekKindEyeSpyImage)) static_cast<vekEyeSpyImage*>(child)->resetFound();
}

// ---- Picked records ----

void vekEyeSpyArea::recordPick(int slot, const std::wstring& itemId, bool unlimited) {
    // Without a profile the three numbers are 0. restorePicks builds its head from the same values
    // in the same way, and the two must stay alike or a fresh pick would look like one from an
    // earlier level.
    int games = profile ? profile->gamesplayed : 0, levels = profile ? profile->levels : 0, level = profile ? profile->level : 0;
    (unlimited ? pickedUnlimited : pickedLevels)
        .push_back(vekPickedRecord::format(vekPickedRecord::makeHead(sceneName, games, levels, level), slot, itemId));
}

void vekEyeSpyArea::clearPickedRecords(bool unlimited) { (unlimited ? pickedUnlimited : pickedLevels).clear(); }

const std::vector<std::wstring>& vekEyeSpyArea::pickedRecords(bool unlimited) const {
    return unlimited ? pickedUnlimited : pickedLevels;
}

void vekEyeSpyArea::setPickedRecords(bool unlimited, const std::vector<std::wstring>& records) {
    (unlimited ? pickedUnlimited : pickedLevels) = records;
}

void vekEyeSpyArea::showSecondStep(vekEyeSpySet* entry) {
    vekInteractiveSet* set = asInteractiveSet(entry);
    // Only the state between the two steps qualifies: the first item picked and the second not
    // yet. Calling this at any other time changes nothing, so callers need not check.
    if (!set || !set->isMultistep() || !set->itemIsPicked(0) || set->itemIsPicked(1)) return;
    if (vekEyeSpyImage* second = set->itemAt(1)) {
        // Event handling is not switched on, because presses reach listed items through the hit
        // test in pickListed.
        second->changeFlags(xuiFlagUpdate | xuiFlagRender, true);
        second->invalidate();
    }
}

void vekEyeSpyArea::restorePicks(bool unlimited) {
    if (!findList) return;
    findList->resetSlots();
    int games = profile ? profile->gamesplayed : 0, levels = profile ? profile->levels : 0, level = profile ? profile->level : 0;
    std::wstring head = vekPickedRecord::makeHead(sceneName, games, levels, level);
    std::map<size_t, vekEyeSpySet*> stale;
    const std::vector<std::wstring>& records = pickedRecords(unlimited);
    for (size_t i = 0; i < records.size(); ++i) {
        vekPickedRecord record;
        // Skips a record that does not parse for this scene's name; the list holds the picks of
        // several scenes.
        if (!vekPickedRecord::parse(records[i], sceneName, &record)) continue;
        vekEyeSpySet* entry = entryOfItem(record.itemId);
        vekEyeSpyImage* item = nullptr;
        if (entry)
            for (vekEyeSpyImage* candidate : entry->getItems())
                if (candidate->getId() == record.itemId) item = candidate;
        if (!item) continue;
        // In the story, a record of this scene with another head was made at a different point of
        // the game, say at level 2 when the profile is now at level 5. It is set aside by its
        // index. The unlimited modes accept a record whatever its head.
        if (!unlimited && record.head != head) {
            stale[i] = entry;
            continue;
        }
        item->setPicked(true);
        item->setCollected(true);
        item->invalidate();
        // A picked item is neither drawn nor updated any more and gets no events; its entry still
        // goes into the recorded slot.
        item->changeFlags(kShownFlags, false);
        showSecondStep(entry);
        findList->placeInSlot(record.slot, entry);
    }
    // Has to wait until the loop is over: it may erase from the very list that records refers to,
    // and the indexes kept in stale would no longer fit.
    dropStaleEntries(stale, unlimited);
}

// Items found in an earlier level of the same scene are not offered again while at least ten
// entries remain; otherwise the old records go instead.
void vekEyeSpyArea::dropStaleEntries(const std::map<size_t, vekEyeSpySet*>& stale, bool unlimited) {
    if (stale.empty()) return;
    // An entry with three items can have three stale records but is lost from the list only once,
    // so entries are counted and not records.
    std::vector<vekEyeSpySet*> distinct;
    for (const auto& [index, entry] : stale)
        if (std::find(distinct.begin(), distinct.end(), entry) == distinct.end()) distinct.push_back(entry);
    int remaining = static_cast<int>(findList->entries().size()) - static_cast<int>(distinct.size());
    // With 12 entries and 3 of them stale, 9 would remain, too few for the 10 slots, so the
    // records are erased and the entries stay. With 13 entries 10 remain, and the stale ones are
    // dropped.
    if (remaining < vekEyeSpyPlaylist::kSlotCount) {
        std::vector<std::wstring>& records = unlimited ? pickedUnlimited : pickedLevels;
        // From the highest index down, because erasing shifts what follows: removing index 2 first
        // would turn index 5 into the former 6.
        for (auto it = stale.rbegin(); it != stale.rend(); ++it) records.erase(records.begin() + static_cast<long>(it->first));
        return;
    }
    for (vekEyeSpySet* entry : distinct) {
        if (vekInteractiveSet* set = asInteractiveSet(entry)) set->hideItemsAndShowTargets();
        // Done while the entry is still in the list, so that no id in the index leads to an entry
        // that has been dropped.
        for (vekEyeSpyImage* item : entry->getItems()) itemIndex.erase(item->getId());
        findList->dropEntry(entry);
    }
}

std::vector<std::wstring> vekEyeSpyArea::collectOpenSets() const {
    std::vector<std::wstring> open;
    if (!findList) return open;
    for (int s = 0; s < vekEyeSpyPlaylist::kSlotCount; ++s) {
        vekEyeSpySet* entry = findList->slot(s);
        // The slot number is stored with the item id, so that a restored entry can return to the
        // same place in the list.
        if (entry && !entry->isComplete()) open.push_back(vekOpenSetEntry::format(entry->currentItemId(), s));
    }
    return open;
}

// ---- Queries over the visible slots ----

bool vekEyeSpyArea::listedSetsComplete() const {
    // No find list counts as complete here but as having nothing complete in anyListedSetComplete.
    // Empty slots are passed over in both, so a list with only empty slots is complete too.
    if (!findList) return true;
    for (vekEyeSpySet* entry : findList->slots())
        if (entry && !entry->checkComplete()) return false;
    return true;
}

bool vekEyeSpyArea::anyListedSetComplete() const {
    if (!findList) return false;
    for (vekEyeSpySet* entry : findList->slots())
        if (entry && entry->checkComplete()) return true;
    return false;
}

int vekEyeSpyArea::countCompletedListedSets() const {
    int n = 0;
    if (findList)
        for (vekEyeSpySet* entry : findList->slots()) n += entry && entry->isComplete() && !entry->isTaken();
    return n;
}

int vekEyeSpyArea::countOpenListSlots() const {
    int n = 0;
    if (findList)
        for (vekEyeSpySet* entry : findList->slots()) n += entry && !entry->allCollected();
    return n;
}

void vekEyeSpyArea::clearListSlots() {
    if (findList) findList->resetSlots();
}

void vekEyeSpyArea::assignReplacementSet(vekEyeSpySet* finished) {
    // With nothing waiting the finished entry gets no successor from here.
    if (!findList || !finished || findList->waitingCount() <= 0) return;
    finished->setSuccessor(findList->nextWaiting());
}

// ---- Clicks ----

bool vekEyeSpyArea::handleEvent(const xuiEvent* ev) {
    // Only a press of button 1 inside clickRect is handled; anything else answers false and
    // changes nothing.
    if (!ev || ev->type != xuiMouseButtonDown || ev->button != 1) return false;
    xuiPoint screen = parentToScreen(this, {ev->x, ev->y});
    xuiPoint local = toChildSpace(this, screen);
    if (!clickRect.containsPoint(local.x, local.y)) return false;
    // Set for a miss as well as a hit: any press in the scene keeps update from showing the hint
    // tutorial.
    clicked = true;
    if (findList) {
        for (int s = 0; s < vekEyeSpyPlaylist::kSlotCount; ++s) {
            vekEyeSpySet* entry = findList->slot(s);
            bool handled = true;
            // The first slot that takes the press ends the search, so overlapping items of two
            // entries are never taken together; the lower slot number wins.
            if (entry && pickListed(s, entry, screen, *ev, &handled)) return handled;
        }
    }
    if (offerToCollectibles(screen, *ev)) return true;
    // Reached only when neither a listed entry nor a collectible took the press.
    if (scoreKeeper) scoreKeeper->registerMiss(screen.x, screen.y);
    playWrong(screen.x, screen.y);
    return true;
}

// Whether the press took something of the entry. One press takes every item of one entry
// under it, and nothing else in the scene.
bool vekEyeSpyArea::pickListed(int slot, vekEyeSpySet* entry, xuiPoint screen, const xuiEvent& ev, bool* handled) {
    bool hit = false;
    // A copy, so the loop does not depend on the entry's own list while takeItem calls out to the
    // item and the application.
    const std::vector<vekEyeSpyImage*> items = entry->getItems();
    for (size_t index = 0; index < items.size(); ++index) {
        vekEyeSpyImage* item = items[index];
        if (item->isPicked()) continue;
        vekInteractiveStartItem* start = asStartItem(item);
        if (start && start->isCarried()) {
            // The carried item decides what the press does with it.
            xuiPoint local = toChildSpace(this, screen);
            // The item gets its own copy of the event in the area's coordinates; the original
            // stays as it was for the rest of the loop.
            xuiEvent inArea = ev;
            inArea.x = local.x;
            inArea.y = local.y;
            start->handleEvent(&inArea);
            // Set whatever the item did with the press, so putting a carried item down in the
            // wrong place does not also count as a miss.
            hit = true;
            continue;
        }
        if (!hitsItem(item, screen)) continue;
        vekInteractiveSet* set = asInteractiveSet(entry);
        // A later step cannot be taken before the one ahead of it: item 1 needs item 0 picked. The
        // press is then reported as not handled, yet the search stops, so there is neither a miss
        // nor the wrong-click feedback.
        if (start && set && set->isMultistep() && index >= 1 && !set->itemIsPicked(static_cast<int>(index) - 1)) {
            *handled = false;
            return true;
        }
        takeItem(slot, entry, item, screen);
        hit = true;
    }
    return hit;
}

void vekEyeSpyArea::takeItem(int slot, vekEyeSpySet* entry, vekEyeSpyImage* item, xuiPoint screen) {
    // Measured before onPicked, so that the feedback plays where the item lay when it was pressed.
    xuiRect itemOnScreen = item->absoluteBounds();
    item->onPicked(this);
    bool plain = entry->isA(vekKindEyeSpySet);
    if (plain && scoreKeeper) {
        scoreKeeper->awardObjectPicked(screen.x, screen.y);
        if (entry->checkComplete() && scoreKeeper->getApplication()) scoreKeeper->countCompletedSet(hintUsed);
    }
    if (plain && application) application->onEyeSpySetPicked(entry);
    // The second find resets the recharge time: the counter goes to 1, then to 2, which is over
    // the limit and starts again at 0. showHint also sets it to 0, so finds before a hint do not
    // count towards the next reset.
    if (++findCounter > 1) {
        findCounter = 0;
        if (hintButton) hintButton->resetRechargeTime();
    }
    // A start item has only been picked up and still has to be used on its target, so no record is
    // written yet. onInteractiveItemUsed writes it.
    if (asStartItem(item)) {
        playMiniSuccess(itemOnScreen);
        return;
    }
    recordPick(slot, item->getId(), unlimitedProfile());
    playSuccess(itemOnScreen);
}

bool vekEyeSpyArea::offerToCollectibles(xuiPoint screen, const xuiEvent& ev) {
    xuiNode* root = getChild(0);
    if (!root) return false;
    for (int kind : {vekKindSpecialItem1, vekKindSpecialItem2, vekKindHiddenItem}) {
        for (xuiNode* node : xuiNodeSearchTraversal::findAll(root, kind)) {
            // One cast serves all three kinds, which holds only while the classes of the other two
            // derive from vekSpecialItem1.
            auto* item = static_cast<vekSpecialItem1*>(node);
            if (!item->hasFlags(xuiFlagTraverse | xuiFlagEvents) || item->isFound()) continue;
            xuiPoint local = screenToParent(item, screen);
            xuiEvent own = ev;
            own.x = local.x;
            own.y = local.y;
            item->handleEvent(&own);
            // The item decides for itself whether it was hit, and its found state is the answer.
            // If it is still not found, the press goes on to the next one.
            if (item->isFound()) return true;
        }
    }
    return false;
}

void vekEyeSpyArea::onInteractiveItemUsed(vekInteractiveStartItem* startItem) {
    if (!startItem) return;
    vekEyeSpySet* entry = startItem->getEntry();
    vekInteractiveEndItem* target = startItem->getTarget();
    // Without a target the feedback and the score appear at the start item itself.
    xuiRect targetOnScreen = target ? target->absoluteBounds() : startItem->absoluteBounds();
    playSuccess(targetOnScreen);
    if (scoreKeeper) {
        xuiPoint at = centreOf(targetOnScreen);
        scoreKeeper->awardObjectPicked(at.x, at.y);
        if (entry && entry->checkComplete()) scoreKeeper->countCompletedSet(hintUsed);
    }
    if (application && entry) application->onEyeSpySetPicked(entry);
    if (entry) {
        xuiPoint middle = centreOf(entry->absoluteBounds());
        playPanel(middle.x, middle.y);
        recordPick(entry->getSlotIndex(), startItem->getId(), unlimitedProfile());
    }
    // Comes after the first item has been used, since the second step is revealed only once the
    // first counts as picked.
    showSecondStep(entry);
}

// ---- Hints ----

void vekEyeSpyArea::showHint() {
    findCounter = 0;
    clicked = true;
    // Only the story notes the use of a hint; the flag is handed to countCompletedSet when an
    // entry is completed.
    if (!unlimitedProfile()) hintUsed = true;
    if (!findList) return;
    std::vector<vekEyeSpySet*> open;
    for (vekEyeSpySet* entry : findList->slots())
        if (entry && !entry->checkComplete()) open.push_back(entry);
    // Nothing to point at: the hint shows nothing and costs nothing.
    if (open.empty()) return;
    seedRandom(gfSDLGetTicks());
    // The remainder keeps the index in range: with 3 open entries a random 7 picks index 1.
    vekEyeSpySet* entry = open[randomInt() % open.size()];
    vekEyeSpyImage* item = nullptr;
    vekInteractiveSet* set = asInteractiveSet(entry);
    if (set && set->isMultistep()) {
        // A multistep entry always hints at its current step, because the second item is of no use
        // before the first.
        item = set->itemAt(set->itemIsPicked(0) ? 1 : 0);
    } else {
        std::vector<vekEyeSpyImage*> unpicked;
        for (vekEyeSpyImage* candidate : entry->getItems())
            if (!candidate->isPicked()) unpicked.push_back(candidate);
        if (!unpicked.empty()) item = unpicked[randomInt() % unpicked.size()];
    }
    if (!item) return;
    // Charged only after an item has been found to point at, so the early returns above cost no
    // points.
    if (scoreKeeper) scoreKeeper->applyHintPenalty();
    // A start item that is carried or on its way back is not at its place, so only its target is
    // marked. One lying still gets two hints, on itself and on its target.
    vekInteractiveStartItem* start = asStartItem(item);
    if (!start || (!start->isCarried() && start->getItemState() != vekInteractiveItem::kReturning))
        playHint(item->absoluteBounds());
    if (start && start->getTarget()) playHint(start->getTarget()->absoluteBounds());
}

void vekEyeSpyArea::setFrozen(bool frozen) {
    if (findList) findList->setHidden(frozen);
    xuiNode* root = getChild(0);
    if (!root) return;
    // Thawing wakes only items that are drawn; one that is hidden stays without updates and
    // events, so unfreezing cannot make it clickable.
    for (xuiNode* node : xuiNodeSearchTraversal::findAll(root, vekKindSpecialItem1)) {
        if (frozen)
            node->changeFlags(xuiFlagUpdate | xuiFlagEvents, false);
        else if (node->hasFlags(xuiFlagRender))
            node->changeFlags(xuiFlagUpdate | xuiFlagEvents, true);
    }
}

// ---- Feedback animations ----

xuiPoint vekEyeSpyArea::centredOn(int which, const xuiRect& screen) const {
    vekEyeSpyAnimation* t = templates[which];
    return t ? t->frameTopLeftCentredOn(screen) : centreOf(screen);
}

vekEyeSpyAnimation* vekEyeSpyArea::spawnAnimation(int which, xuiPoint screenTopLeft) {
    vekEyeSpyAnimation* t = getTemplate(which);
    if (!t) return nullptr;
    // The template is moved first and copied afterwards, because the copy takes over its place.
    // Each effect is a copy, so several of one kind can play at once.
    t->setDone(false);
    xuiPoint local = screenToParent(t, screenTopLeft);
    t->setPosition(local);
    auto* copy = new vekEyeSpyAnimation(*t);
    // A copy that finds no place in the tree has no other owner and is deleted here. Otherwise it
    // stays listed in animations until reset or removeFinishedAnimations deletes it.
    if (!vekTreeChanges::addToParent(t->getParent(), copy)) {
        delete copy;
        return nullptr;
    }
    animations.push_back(copy);
    vekApplication::showNode(copy, true);
    return copy;
}

void vekEyeSpyArea::playSuccess(const xuiRect& screen) {
    spawnAnimation(kSuccessAnimation, centredOn(kSuccessAnimation, screen));
    playSound(kFoundSound);
}

void vekEyeSpyArea::playMiniSuccess(const xuiRect& screen) {
    spawnAnimation(kMiniSuccessAnimation, centredOn(kMiniSuccessAnimation, screen));
    playSound(kPickupSound);
}

void vekEyeSpyArea::playWrong(int x, int y) {
    vekEyeSpyAnimation* t = templates[kWrongAnimation];
    xuiPoint at = t ? t->frameTopLeftAt(x, y) : xuiPoint{x, y};
    // Shifted 3 left and 5 down from the centred place: a press at (100, 80) with a 40 by 40 frame
    // centres at (80, 60) and is shown at (77, 65).
    spawnAnimation(kWrongAnimation, {at.x - 3, at.y + 5});
    playSound(kNotFoundSound);
}

void vekEyeSpyArea::playPanel(int x, int y) {
    vekEyeSpyAnimation* t = templates[kPanelAnimation];
    xuiPoint at = t ? t->frameTopLeftAt(x, y) : xuiPoint{x, y};
    spawnAnimation(kPanelAnimation, {at.x + 2, at.y});
}

void vekEyeSpyArea::playHint(const xuiRect& screen) { spawnAnimation(kHintAnimation, centredOn(kHintAnimation, screen)); }

void vekEyeSpyArea::removeFinishedAnimations() {
    for (auto it = animations.begin(); it != animations.end();) {
        vekEyeSpyAnimation* done = *it;
        if (!done->isDone()) {
            ++it;
            continue;
        }
        // Leaves the list at once, so update no longer waits for it, while removal from the tree
        // and the delete are left to vekTreeChanges. The lambda holds the pointer by value, as the
        // loop moves on.
        it = animations.erase(it);
        vekTreeChanges::defer(done, [done] {
            vekTreeChanges::removeFromParent(done);
            delete done;
        });
    }
}

// ---- Each frame ----

void vekEyeSpyArea::update(float dt) {
    if (state == kStarted && panel) {
        // The state changes before the sound, so the fill sound plays at most once per start. The
        // rest of the update waits for the next frame.
        state = kAppearing;
        bool anyShown = findList && std::any_of(findList->slots().begin(), findList->slots().end(),
                                                [](vekEyeSpySet* e) { return e != nullptr; });
        if (anyShown) playSound(kFillSound);
        return;
    }
    if (hintTutorialTimer > 0.0f) hintTutorialTimer -= dt;
    // Shown when the time has run out with no press, no hint and no effect on screen. Setting
    // clicked afterwards keeps it from coming back each frame; prepareFreshScene clears it and
    // restarts the timer.
    if (hintTutorialTimer <= 0.0f && !hintUsed && !clicked && animations.empty()) {
        if (application) application->showEyeSpyHintTutorial();
        clicked = true;
    }
    removeFinishedAnimations();
    // The end of the scene waits until the last effect has finished and the state is playing.
    if (!animations.empty() || !endPending || state != kPlaying) return;
    // An open dialog only postpones the end: endPending stays set and is looked at again in the
    // next frame.
    if (application && application->dialogState != 0) return;
    // Cleared before the application is told, so one pending end is reported once.
    endPending = false;
    if (templates[kHintAnimation] && templates[kHintAnimation]->isDone()) hintUsed = false;
    if (application) application->onAllObjectsPicked();
}

}  // namespace vek
