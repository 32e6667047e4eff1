/*
 * Examines a scene's find list, describes each problem in a line of text and takes unplayable
 * entries out of the list. An entry that passes adds its item ids to a shared set and counts as
 * plain or interactive. Those totals then give warnings about the scene as a whole, which remove
 * nothing. The strike lines are looked at last, and only when an area is given.
 */
#include "vekSceneCheck.h"

#include <set>

#include "vekEyeSpyArea.h"
#include "vekEyeSpyImage.h"
#include "vekEyeSpyPlaylist.h"
#include "vekEyeSpySet.h"
#include "vekInteractiveStartItem.h"
#include "vekNodeKind.h"
#include "vekPickedRecord.h"

namespace vek {

namespace {

// Works for an entry with neither id nor names, because it is called before the entry is judged;
// the first such entry in a list is called "#1" if it stands at position 0.
std::wstring nameOf(const vekEyeSpySet* entry, int position) {
    if (!entry->getId().empty()) return entry->getId();
    if (!entry->getNames().empty()) return entry->getNames().front();
    return L"#" + std::to_wstring(position + 1);
}

bool holdsClue(const vekEyeSpySet* entry) {
    for (vekEyeSpyImage* item : entry->getItems())
        if (item->isClue()) return true;
    return false;
}

// Why the entry cannot be played; empty when it can.
std::wstring unplayable(const vekEyeSpySet* entry, std::set<std::wstring>& ids) {
    if (entry->getItems().empty()) return L"has no items to find";
    if (entry->getNames().empty()) return L"has no name to show";
    std::set<std::wstring> own;
    for (vekEyeSpyImage* item : entry->getItems()) {
        // own catches an id repeated within the entry, ids one taken by an entry accepted earlier.
        // Nothing is added to ids here, so a refused entry does not block its ids for later ones.
        if (ids.count(item->getId()) || !own.insert(item->getId()).second)
            return L"lists the item '" + item->getId() + L"' twice";
        // The kind test comes first and makes the static cast valid.
        if (item->isA(vekKindInteractiveStartItem) && !static_cast<vekInteractiveStartItem*>(item)->getTarget())
            return L"has the item '" + item->getId() + L"' with nothing to use it on";
    }
    return {};
}

}  // namespace

std::vector<std::wstring> vekSceneCheck::check(vekEyeSpyPlaylist* list, vekEyeSpyArea* area, const std::wstring& scene) {
    std::vector<std::wstring> problems;
    auto report = [&](const std::wstring& text) { problems.push_back(L"scene " + scene + L": " + text); };
    if (!list) {
        report(L"has no find list");
        return problems;
    }
    std::set<std::wstring> ids;
    int position = 0, plain = 0, interactive = 0;
    bool clue = false;
    for (vekEyeSpySet* entry : list->entries()) {
        // The position advances for dropped entries too, so the numbers follow the list as it was
        // given.
        std::wstring entryName = L"entry '" + nameOf(entry, position++) + L"' ";
        std::wstring why = unplayable(entry, ids);
        if (!why.empty()) {
            report(entryName + why + L"; it is left out");
            list->dropEntry(entry);
            continue;
        }
        size_t names = entry->getNames().size(), items = entry->getItems().size();
        // Differing counts are only reported; the entry stays in the list.
        if (names > items) report(entryName + L"has more names than items; the last ones are never shown");
        if (names < items) report(entryName + L"has items without names; its last name stays for them");
        for (vekEyeSpyImage* item : entry->getItems()) {
            ids.insert(item->getId());
            // An item with such an id can still be found in play, but parse would refuse its
            // record.
            if (!vekPickedRecord::isValidItemId(item->getId()))
                report(entryName + L"has the item '" + item->getId() + L"', whose id does not begin with \"obj\" or holds ':' or \"'\"; its finds are not kept");
        }
        (entry->isA(vekKindInteractiveSet) ? interactive : plain) += 1;
        clue = clue || holdsClue(entry);
    }
    // Ten plain entries would all be needed to fill ten slots, the clue's included, so eleven is
    // the smallest number that passes.
    if (clue && plain <= vekEyeSpyPlaylist::kSlotCount)
        report(L"has " + std::to_wstring(plain) + L" plain entries, too few to keep its clue out of the first ten");
    if (interactive >= vekEyeSpyPlaylist::kSlotCount)
        report(L"has " + std::to_wstring(interactive) + L" interactive entries, which leave no slot for the others");
    // This also covers a list whose entries were all dropped above.
    if (list->entries().empty()) report(L"has nothing to find; it ends at once");
    for (int slot = 0; area && slot < vekEyeSpyPlaylist::kSlotCount; ++slot)
        if (!area->strikeLine(slot)) report(L"the strike line of slot " + std::to_wstring(slot) + L" is missing");
    return problems;
}

}  // namespace vek
