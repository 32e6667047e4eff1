/*
 * Runs the find list of a hidden-object scene: the children that are entries form the pool, and
 * visibleSlots points at the ones on show. buildOrder fills the slots from that pool, while
 * placeInSlot and restoreOrder rebuild a saved list. Both ways end in layoutSlots, which ties
 * entries to their cell, area and strike line. During play replaceInSlot puts an entry's successor
 * in its slot. Building and drawing successors share roundRobin, an index into entries(), so
 * reordering the children changes what it points at.
 */
#include "vekEyeSpyPlaylist.h"

#include <algorithm>
#include <cwchar>

#include "Random.h"
#include "gf.h"
#include "vekApplication.h"
#include "vekEyeSpyArea.h"
#include "vekEyeSpyImage.h"
#include "vekEyeSpySet.h"
#include "vekImage.h"
#include "vekNodeKind.h"
#include "vekPlayerProfile.h"

namespace vek {

namespace {

bool holdsClue(const vekEyeSpySet* entry) {
    const auto& items = entry->getItems();
    return std::any_of(items.begin(), items.end(), [](vekEyeSpyImage* i) { return i->isClue(); });
}

// Null gives false. Both kinds are later cast to vekEyeSpySet, so a kind added here must derive
// from it.
bool isEntry(const xuiNode* node) { return node && (node->isA(vekKindEyeSpySet) || node->isA(vekKindInteractiveSet)); }

// The slot index of an "id:slot" text; -1 when it has none or it is not a whole number.
int slotOfText(const std::wstring& text, std::wstring& id) {
    // The last colon splits the text, so an id may hold colons itself: "a:b:3" gives id "a:b" and
    // slot 3.
    size_t colon = text.rfind(L':');
    if (colon == std::wstring::npos || colon + 1 >= text.size()) return -1;
    // The id is already written when the number turns out bad, so callers must test the result
    // before using it.
    id = text.substr(0, colon);
    const wchar_t* digits = text.c_str() + colon + 1;
    wchar_t* end = nullptr;
    long value = std::wcstol(digits, &end, 10);
    // Trailing characters reject the text, as in "lamp:3x". A number too large for long comes back
    // from wcstol as its limit and fails the range test below.
    if (end == digits || *end != L'\0') return -1;
    return value >= 0 && value < vekEyeSpyPlaylist::kSlotCount ? static_cast<int>(value) : -1;
}

}  // namespace

vekEyeSpyPlaylist::vekEyeSpyPlaylist() : xuiContainer(vekKindEyeSpyPlaylist) {}

bool vekEyeSpyPlaylist::isA(int kind) const {
    return answersKind(kind, vekKindEyeSpyPlaylist, {xuiKindContainer, xuiKindControl});
}

void vekEyeSpyPlaylist::setLayout(int left, int top, int cw, int ch) {
    x0 = left;
    y0 = top;
    cellWidth = cw;
    cellHeight = ch;
}

// Slots run row by row with one unit between cells: with x0 20 and cellWidth 100, column 2 starts
// at 20 + 101 * 2 = 222. The index is not range-checked here.
xuiRect vekEyeSpyPlaylist::cellBounds(int s) const {
    int row = s / kColumns, column = s % kColumns;
    return {x0 + (cellWidth + 1) * column, y0 + (cellHeight + 1) * row, cellWidth, cellHeight};
}

// Built anew on each call, in child order. Positions in it differ from child indexes as soon as a
// child that is no entry stands among them.
std::vector<vekEyeSpySet*> vekEyeSpyPlaylist::entries() const {
    std::vector<vekEyeSpySet*> found;
    for (xuiNode* child : getChildren())
        if (isEntry(child)) found.push_back(static_cast<vekEyeSpySet*>(child));
    return found;
}

vekEyeSpySet* vekEyeSpyPlaylist::slot(int index) const {
    return index >= 0 && index < kSlotCount ? visibleSlots[index] : nullptr;
}

int vekEyeSpyPlaylist::slotOf(const vekEyeSpySet* entry) const {
    // Empty slots hold null, so without this test a null entry would match the first empty slot
    // and count as visible.
    if (!entry) return -1;
    for (int s = 0; s < kSlotCount; ++s)
        if (visibleSlots[s] == entry) return s;
    return -1;
}

bool vekEyeSpyPlaylist::isVisible(const vekEyeSpySet* entry) const { return slotOf(entry) >= 0; }

void vekEyeSpyPlaylist::resetSlots() { visibleSlots.fill(nullptr); }

// Overwrites whatever the slot held and derives the taken and complete marks from the entry's
// items. Bounds, area and strike line wait for layoutSlots.
void vekEyeSpyPlaylist::placeInSlot(int index, vekEyeSpySet* entry) {
    if (index < 0 || index >= kSlotCount || !entry) return;
    visibleSlots[index] = entry;
    bool collected = entry->allCollected();
    entry->setTaken(collected);
    entry->setComplete(collected);
}

// Deletes the entry, so the slots, successor links and items that point at it are cleared first.
// An entry that is not a child here is left alone.
void vekEyeSpyPlaylist::dropEntry(vekEyeSpySet* entry) {
    if (!entry || indexOfChild(entry) < 0) return;
    for (auto& s : visibleSlots)
        if (s == entry) s = nullptr;
    for (vekEyeSpySet* other : entries())
        if (other->getSuccessor() == entry) other->setSuccessor(nullptr);
    for (vekEyeSpyImage* item : entry->getItems())
        if (item->getEntry() == entry) item->setEntry(nullptr);
    removeChild(entry);
    delete entry;
}

// ---- Ordering ----

void vekEyeSpyPlaylist::hideListedPlainEntries() {
    // Interactive entries keep their flags and images; only their slot is cleared below.
    for (vekEyeSpySet* entry : visibleSlots) {
        if (!entry || !entry->isA(vekKindEyeSpySet)) continue;
        entry->changeFlags(xuiFlagUpdate | xuiFlagRender | xuiFlagEvents, false);
        entry->freezeImages();
        entry->invalidate();
    }
    resetSlots();
}

void vekEyeSpyPlaylist::buildOrder(bool unlimited, bool nameMatches) {
    hideListedPlainEntries();
    interactiveCount = 0;
    // Zero marks the start of a round, the one time the pool is shuffled. Later builds keep the
    // order and carry on from roundRobin with interactiveCount at 0.
    if (roundRobin == 0) {
        seedRandom(gfSDLGetTicks());
        if (unlimited)
            shuffleUnlimited();
        else
            shuffleStory(nameMatches);
    }
    roundRobin += interactiveCount;
    fillFirstSlots();
    if (interactiveCount > 0) swapFirstWithRandomSlot();
    layoutSlots(true);
    // Together with the addition above, the position moves on by kSlotCount. Past the end it drops
    // to interactiveCount; when that is 0, the next build shuffles again.
    roundRobin += kSlotCount - interactiveCount;
    if (roundRobin > static_cast<int>(entries().size())) roundRobin = interactiveCount;
}

// Shuffles interactive and plain entries apart, each kind among its own child positions, then
// moves the first clue entry found: into the opening list when nameMatches, behind it otherwise.
void vekEyeSpyPlaylist::shuffleStory(bool nameMatches) {
    std::vector<int> interactive, plain;
    for (int i = 0; i < getChildCount(); ++i) {
        if (getChild(i)->isA(vekKindInteractiveSet)) interactive.push_back(i);
        else if (getChild(i)->isA(vekKindEyeSpySet)) plain.push_back(i);
    }
    auto shuffleAmong = [this](const std::vector<int>& positions) {
        int n = static_cast<int>(positions.size());
        for (int i = 0; i + 1 < n; ++i) {
            // Picks from the part not yet settled: with n 5 and i 3, j is 3 or 4. Swapping within
            // one kind keeps both position lists valid.
            int j = i + randomInt() % (n - i);
            if (j != i) swapChildren(positions[i], positions[j]);
        }
    };
    shuffleAmong(interactive);
    shuffleAmong(plain);
    interactiveCount = static_cast<int>(interactive.size());
    int plainCount = static_cast<int>(plain.size());
    // Starting at interactiveCount relies on the interactive entries being the first children.
    for (int p = interactiveCount; p < getChildCount(); ++p) {
        if (!isEntry(getChild(p)) || !holdsClue(static_cast<vekEyeSpySet*>(getChild(p)))) continue;
        // Lists too short for the rule keep the clue where the shuffle put it.
        if (!nameMatches && p < kSlotCount && plainCount > kSlotCount)
            swapChildren(p, plain[kSlotCount + randomInt() % (plainCount - kSlotCount)]);
        // The plain entries that still fit beside the interactive ones: with 2 interactive, the
        // first kSlotCount - 2. It can be negative, hence the test before the modulo.
        int firstTen = std::min(kSlotCount - interactiveCount, plainCount);
        if (nameMatches && firstTen > 0) swapChildren(p, plain[randomInt() % firstTen]);
        break;
    }
}

// Mixes all children regardless of kind and leaves interactiveCount at 0.
void vekEyeSpyPlaylist::shuffleUnlimited() {
    int count = getChildCount();
    for (int i = 0; i + 1 < count; ++i) {
        int r = randomInt() % (count - i);
        if (r != 0) swapChildren(i, i + r);
    }
}

// Slot 0 and then the rest from the round-robin position; an entry already shown is never
// shown twice, the next one that is not takes its place, and slots stay empty when none is left.
void vekEyeSpyPlaylist::fillFirstSlots() {
    std::vector<vekEyeSpySet*> all = entries();
    int count = static_cast<int>(all.size());
    if (count == 0) return;
    // Walks on from the candidate, wrapping at the end, and gives up after one full turn.
    auto place = [&](int s, int candidate) {
        for (int tried = 0; tried < count; ++tried) {
            vekEyeSpySet* entry = all[(candidate + tried) % count];
            if (isVisible(entry)) continue;
            visibleSlots[s] = entry;
            return;
        }
    };
    place(0, interactiveCount == 0 ? roundRobin % count : 0);
    int spread = count - roundRobin;
    int base = std::max(roundRobin - 1, 0);
    // With 25 entries and roundRobin 10, slot 0 takes 10; slot 1 aims at 9 + 1 = 10, finds it
    // shown and takes 11, slot 2 takes 12, and so on. When roundRobin has reached the count,
    // spread is 0 and the modulo would divide by zero, so k itself is used.
    for (int k = 1; k < kSlotCount; ++k) place(k, spread > 0 ? base + k % spread : k);
}

// Moves the entry at the head of the pool out of the first cell; drawing 0 leaves it there. Either
// slot may be empty.
void vekEyeSpyPlaylist::swapFirstWithRandomSlot() {
    int r = randomInt() % kSlotCount;
    if (r == 0) return;
    std::swap(visibleSlots[0], visibleSlots[r]);
    if (visibleSlots[0]) visibleSlots[0]->setSlotIndex(0);
    if (visibleSlots[r]) visibleSlots[r]->setSlotIndex(r);
}

void vekEyeSpyPlaylist::restoreOrder(const std::vector<std::wstring>& openSets, bool unlimited) {
    for (const std::wstring& text : openSets) {
        std::wstring id;
        int s = slotOfText(text, id);
        vekEyeSpySet* entry = s >= 0 && area ? area->entryOfItem(id) : nullptr;
        // The slot may hold the finished entry its picked record put back there; the entry that
        // replaced it is the one the slot showed.
        if (!entry || (isVisible(entry) && visibleSlots[s] != entry)) continue;
        visibleSlots[s] = entry;
        entry->showImages(true);
    }
    if (unlimited && openSets.size() < static_cast<size_t>(kSlotCount)) {
        // Finished entries get a successor while any wait, last slot first. nextWaiting reserves
        // each one, so two slots cannot draw the same entry.
        for (int s = kSlotCount - 1; s >= 0; --s) {
            vekEyeSpySet* entry = visibleSlots[s];
            if (entry && entry->isTaken() && waitingCount() > 0) entry->setSuccessor(nextWaiting());
        }
    }
    layoutSlots(true);
}

void vekEyeSpyPlaylist::layoutSlots(bool setBounds) {
    for (int s = 0; s < kSlotCount; ++s) {
        vekEyeSpySet* entry = visibleSlots[s];
        if (!entry) continue;
        entry->setPlaylist(this);
        entry->setArea(area);
        entry->setSlotIndex(s);
        entry->changeFlags(xuiFlagUpdate | xuiFlagRender, true);
        // Without setBounds only links, index and flags are refreshed, so a call during play
        // neither moves entries nor restarts their fade.
        if (!setBounds) continue;
        xuiRect cell = cellBounds(s);
        entry->setBounds(cell.x, cell.y, cell.w, cell.h, true);
        entry->showImages(true);
        entry->startFadeIn(kFirstDelay + kDelaySpread * randomFloat(), kAppearSeconds);
        vekImage* line = area ? area->strikeLine(s) : nullptr;
        entry->setStrikeLine(line);
        if (line) {
            // Clearing the events flag too matters to setHidden, which skips lines without it.
            line->changeFlags(xuiFlagUpdate | xuiFlagRender | xuiFlagEvents, false);
            line->invalidate();
        }
    }
}

// ---- Play ----

void vekEyeSpyPlaylist::replaceInSlot(vekEyeSpySet* finished) {
    int s = slotOf(finished);
    vekEyeSpySet* next = s >= 0 ? finished->getSuccessor() : nullptr;
    // Without a successor the finished entry stays in its slot.
    if (next) {
        visibleSlots[s] = next;
        // Handed over here because layoutSlots(false) does not assign strike lines.
        next->setStrikeLine(finished->getStrikeLine());
        next->showImages(false);
        vekApplication::showNode(next, true);
        next->setSlotIndex(s);
        xuiRect place = finished->bounds();
        next->setBounds(place.x, place.y, cellWidth, cellHeight, true);
        next->startAppear(kRefillSeconds);
        next->setPlaylist(this);
        next->setArea(area);
    }
    layoutSlots(false);
}

void vekEyeSpyPlaylist::setHidden(bool hidden) {
    for (vekEyeSpySet* entry : visibleSlots) {
        if (!entry) continue;
        entry->changeFlags(xuiFlagUpdate | xuiFlagRender, !hidden);
        entry->invalidate();
        vekImage* line = entry->getStrikeLine();
        // Only lines with the events flag follow the list, so showing it again does not bring up a
        // line that layoutSlots switched off.
        if (line && line->hasFlags(xuiFlagEvents)) {
            line->changeFlags(xuiFlagUpdate | xuiFlagRender, !hidden);
            line->invalidate();
        }
    }
}

bool vekEyeSpyPlaylist::allVisibleTaken() const {
    // Empty slots count as taken, so a list with no entries at all gives true.
    return std::all_of(visibleSlots.begin(), visibleSlots.end(), [](vekEyeSpySet* e) { return !e || e->isTaken(); });
}

bool vekEyeSpyPlaylist::allSettled() const {
    return std::all_of(visibleSlots.begin(), visibleSlots.end(), [](vekEyeSpySet* e) { return !e || e->isSettled(); });
}

int vekEyeSpyPlaylist::waitingCount() const {
    int n = 0;
    for (vekEyeSpySet* entry : entries()) n += !entry->isReserved() && !entry->allCollected() && !isVisible(entry);
    return n;
}

// Finds the next entry that is neither reserved, complete nor shown, and reserves it. roundRobin
// stays just behind the result, so the next call goes on from there; null after one full turn.
vekEyeSpySet* vekEyeSpyPlaylist::nextWaiting() {
    std::vector<vekEyeSpySet*> all = entries();
    int count = static_cast<int>(all.size());
    for (int tried = 0; tried < count; ++tried) {
        if (roundRobin >= count || roundRobin < 0) roundRobin = 0;
        vekEyeSpySet* candidate = all[roundRobin++];
        if (candidate->isReserved() || candidate->isComplete() || isVisible(candidate)) continue;
        candidate->setReserved(true);
        return candidate;
    }
    return nullptr;
}

void vekEyeSpyPlaylist::onSetDone(vekEyeSpySet* entry) {
    vekApplication* app = area ? area->getApplication() : nullptr;
    // The application hears of the find before the end test reads profile->objects, so a change it
    // makes there counts.
    if (app) app->onObjectFound(entry);
    if (!area) return;
    vekPlayerProfile* profile = area->getProfile();
    if (allVisibleTaken() || (profile && profile->objects == 0)) area->setEndPending(true);
}

void vekEyeSpyPlaylist::update(float) {
    // Waits until each filled slot has settled. The state change below makes this test fail from
    // then on, so the how-to-play call is not repeated every update.
    if (!area || area->getState() != vekEyeSpyArea::kAppearing || !allSettled()) return;
    area->setState(vekEyeSpyArea::kPlaying);
    if (vekApplication* app = area->getApplication()) app->showEyeSpyHowToPlay();
}

}  // namespace vek
