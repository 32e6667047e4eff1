/*
 * Keeps one player's progress in memory: picked items, open find-list entries, spot-the-difference
 * rounds, set counts per location, and the table that turns a score into a rank. Methods with an
 * unlimited flag reach their data through copy(), which picks the mode's record. Picked sets and
 * location counts also travel as comma-separated text, each with a parser and a writer that must
 * agree on the format. Bad indexes and empty scene names are dropped silently rather than
 * reported. rankForScore uses the thresholds as they stand, so loadRankThresholds has to run first
 * for a file's values to count.
 */
#include "vekPlayerProfile.h"

#include <algorithm>
#include <cwchar>
#include <numeric>

#include "Exception.h"
#include "gfvfs.h"
#include "vekLevel.h"
#include "vekNodeKind.h"
#include "vekPoints.h"
#include "vekSpotDiffGame.h"
#include "vekSpotDiffObject.h"
#include "xuiContainer.h"
#include "xuiLabel.h"

namespace vek {

namespace {

// What sceneSetCount answers for a scene not marked known, so that it differs from a known scene
// whose list is empty, which gives 0.
constexpr int kUnknownSceneSets = 10;

// Keeps empty pieces: "a,,b" gives "a", "" and "b", and empty text gives one empty piece. Callers
// have to skip the pieces they cannot use.
std::vector<std::wstring> splitAt(const std::wstring& text, wchar_t separator) {
    std::vector<std::wstring> pieces;
    size_t start = 0;
    // The test is <= so that a separator at the very end still yields its empty last piece: for
    // "a," start becomes 2, equal to the size, and one more round runs. After the last piece start
    // is size + 1, which ends the loop.
    while (start <= text.size()) {
        size_t end = text.find(separator, start);
        if (end == std::wstring::npos) end = text.size();
        pieces.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

}  // namespace

vekPlayerProfile::vekPlayerProfile() : xuiControl(vekKindPlayerProfile) {
    // Never drawn and never hit: a record that lives in the tree.
    setFlags(xuiFlagTraverse);
}

bool vekPlayerProfile::isA(int kind) const { return answersKind(kind, vekKindPlayerProfile, {xuiKindControl}); }

void vekPlayerProfile::resetPickedItems() {
    for (auto& set : picked) set.clear();
    specialitem1 = specialitem2 = hiddenitem = 0;
}

// ---- Picked collectibles ----

void vekPlayerProfile::removePickedItem(int set, const std::wstring& name) {
    if (validSet(set)) picked[set].erase(name);
}

bool vekPlayerProfile::hasPickedItem(int set, const std::wstring& name) const {
    return validSet(set) && picked[set].count(name) > 0;
}

void vekPlayerProfile::addPickedItem(int set, const std::wstring& name) {
    // An empty name would vanish on the way through pickedSetText and parsePickedSet, so it is
    // never stored.
    if (validSet(set) && !name.empty()) picked[set].insert(name);
}

// Replaces the set rather than adding to it; empty text leaves it empty.
void vekPlayerProfile::parsePickedSet(int set, const std::wstring& text) {
    if (!validSet(set)) return;
    picked[set].clear();
    for (const std::wstring& piece : splitAt(text, L','))
        if (!piece.empty()) picked[set].insert(piece);
}

// The inverse of parsePickedSet. The comma is not escaped, so a name that holds one would come
// back as two.
std::wstring vekPlayerProfile::pickedSetText(int set) const {
    std::wstring text;
    if (!validSet(set)) return text;
    for (const std::wstring& name : picked[set]) {
        if (!text.empty()) text += L',';
        text += name;
    }
    return text;
}

void vekPlayerProfile::clearPickedSet(int set) {
    if (validSet(set)) picked[set].clear();
}

// ---- Open find-list entries ----

bool vekPlayerProfile::hasSceneSets(const std::wstring& scene, bool unlimited) const {
    return copy(unlimited).sceneSets.count(scene) > 0;
}

std::vector<std::wstring> vekPlayerProfile::sceneSets(const std::wstring& scene, bool unlimited) const {
    auto found = copy(unlimited).sceneSets.find(scene);
    // Looking up with find keeps a query from adding an empty entry, which hasSceneSets would then
    // report as present.
    return found == copy(unlimited).sceneSets.end() ? std::vector<std::wstring>{} : found->second;
}

void vekPlayerProfile::putSceneSets(const std::wstring& scene, const std::vector<std::wstring>& list, bool unlimited) {
    if (scene.empty()) return;
    copy(unlimited).sceneSets[scene] = list;
    // Storing a list, even an empty one, also marks the scene known; sceneSetCount would otherwise
    // ignore the list.
    markSceneKnown(scene, unlimited);
}

// Takes the captions of direct label children, in child order. A container without labels stores
// an empty list, so the scene's count becomes 0, while a null container changes nothing.
void vekPlayerProfile::putSceneSetsFromLabels(xuiContainer* container, const std::wstring& scene, bool unlimited) {
    if (scene.empty() || !container) return;
    std::vector<std::wstring> list;
    for (xuiNode* child : container->getChildren())
        if (child->isA(xuiKindLabel)) list.push_back(static_cast<xuiLabel*>(child)->getCaption());
    putSceneSets(scene, list, unlimited);
}

// The scenes stay known, so sceneSetCount now gives 0 for them and not 10.
void vekPlayerProfile::clearSceneSets(bool unlimited) { copy(unlimited).sceneSets.clear(); }

int vekPlayerProfile::sceneSetCount(const std::wstring& scene, bool unlimited) const {
    if (scene.empty() || !copy(unlimited).knownScenes.count(scene)) return kUnknownSceneSets;
    return static_cast<int>(sceneSets(scene, unlimited).size());
}

std::vector<std::wstring> vekPlayerProfile::knownScenes(bool unlimited) const {
    const auto& known = copy(unlimited).knownScenes;
    return {known.begin(), known.end()};
}

// The lists themselves stay and sceneSets still returns them, but sceneSetCount answers 10 until
// each scene is marked known again.
void vekPlayerProfile::clearKnownScenes(bool unlimited) { copy(unlimited).knownScenes.clear(); }

void vekPlayerProfile::markSceneKnown(const std::wstring& scene, bool unlimited) {
    if (!scene.empty()) copy(unlimited).knownScenes.insert(scene);
}

// ---- Spot-the-difference rounds ----

bool vekPlayerProfile::hasStdList(const std::wstring& scene, bool unlimited) const {
    return copy(unlimited).stdLists.count(scene) > 0;
}

std::vector<std::wstring> vekPlayerProfile::stdList(const std::wstring& scene, bool unlimited) const {
    auto found = copy(unlimited).stdLists.find(scene);
    return found == copy(unlimited).stdLists.end() ? std::vector<std::wstring>{} : found->second;
}

void vekPlayerProfile::putStdList(const std::wstring& scene, const std::vector<std::wstring>& list, bool unlimited) {
    if (!scene.empty()) copy(unlimited).stdLists[scene] = list;
}

// Snapshots the running game as one text per object, "id:side,found". An unfound object "cup" that
// has a left twin becomes "cup:right,0". An earlier list for the scene is replaced.
void vekPlayerProfile::putStdList(vekSpotDiffGame* game, const std::wstring& scene, bool unlimited) {
    if (!game || scene.empty()) return;
    std::vector<std::wstring> list;
    // The side is the picture the shown twin stands in: a twin of the left picture has no
    // left twin of its own.
    for (const vekSpotDiffObject* object : game->getObjects())
        list.push_back(object->getId() + L":" + (object->getLeftTwin() ? L"right" : L"left") + L"," +
                       (object->isFound() ? L"1" : L"0"));
    copy(unlimited).stdLists[scene] = std::move(list);
}

// Touches the story rounds only; those of unlimited play are cleared through replaceStdLists.
void vekPlayerProfile::clearStdLists() { storyCopy.stdLists.clear(); }

void vekPlayerProfile::replaceStdLists(const SceneLists& rounds, bool unlimited) {
    SceneLists& lists = copy(unlimited).stdLists;
    // Clearing comes before copying, so rounds must not be a reference to this same map, or it
    // would be emptied before it is read.
    lists.clear();
    for (const auto& [scene, list] : rounds)
        if (!scene.empty()) lists[scene] = list;
}

std::vector<std::wstring> vekPlayerProfile::stdScenes(bool unlimited) const {
    std::vector<std::wstring> scenes;
    for (const auto& [scene, list] : copy(unlimited).stdLists) scenes.push_back(scene);
    return scenes;
}

int vekPlayerProfile::stdLayout(const std::wstring& scene, bool unlimited) const {
    auto found = copy(unlimited).stdLayouts.find(scene);
    if (found != copy(unlimited).stdLayouts.end()) return found->second;
    // The layout when none was set for the scene; the default is not stored.
    return unlimited ? 2 : 0;
}

void vekPlayerProfile::setStdLayout(const std::wstring& scene, int value, bool unlimited) {
    if (!scene.empty()) copy(unlimited).stdLayouts[scene] = value;
}

// ---- Per-location set counts ----

int vekPlayerProfile::setsInLocation(int index, const std::wstring& key) const {
    if (!validMap(index)) return 0;
    auto found = locationSets[index].find(key);
    return found == locationSets[index].end() ? 0 : found->second;
}

// Changes a count only where the key already exists; putSetsInLocation is the one that adds keys.
void vekPlayerProfile::setSetsInLocation(int index, const std::wstring& key, int value) {
    if (!validMap(index)) return;
    auto found = locationSets[index].find(key);
    if (found != locationSets[index].end()) found->second = value;
}

void vekPlayerProfile::putSetsInLocation(int index, const std::wstring& key, int value) {
    if (validMap(index)) locationSets[index][key] = value;
}

int vekPlayerProfile::totalSetsInLocations(int index) const {
    if (!validMap(index)) return 0;
    return std::accumulate(locationSets[index].begin(), locationSets[index].end(), 0,
                           [](int sum, const auto& entry) { return vekPoints::sum(sum, entry.second); });
}

// Merges into the map: locations the text does not name keep their counts, and a repeated one
// takes its last value.
void vekPlayerProfile::parseSetsInLocations(int index, const std::wstring& text) {
    if (!validMap(index) || text.empty()) return;
    for (const std::wstring& piece : splitAt(text, L',')) {
        // The name ends at the first colon and the count starts after the last, so "hall:x:3"
        // gives hall the count 3. A piece without a colon is skipped, and a count without digits
        // reads as 0.
        size_t first = piece.find(L':'), last = piece.rfind(L':');
        if (first == std::wstring::npos) continue;
        int count = static_cast<int>(std::wcstol(piece.c_str() + last + 1, nullptr, 10));
        locationSets[index][kLocationKeyPrefix + piece.substr(0, first)] = count;
    }
}

// Map 0 is filled from sets and map 2 from stdobjects; any other index is refused. If two levels
// share a location, the later child wins.
void vekPlayerProfile::setSetsInLocationsFromLevels(xuiNode* levels, int which) {
    if (!levels || !levels->isA(xuiKindContainer) || (which != 0 && which != 2)) return;
    for (xuiNode* child : static_cast<xuiContainer*>(levels)->getChildren()) {
        if (!child->isA(vekKindLevel)) continue;
        auto* level = static_cast<vekLevel*>(child);
        locationSets[which][kLocationKeyPrefix + level->location] = which == 0 ? level->sets : level->stdobjects;
    }
}

std::wstring vekPlayerProfile::setsInLocationsText() const {
    std::wstring text;
    for (const auto& [key, count] : locationSets[0]) {
        // Cuts the key after its first underscore, and parseSetsInLocations puts
        // kLocationKeyPrefix back. The round trip holds only while the prefix ends in its sole
        // underscore.
        size_t underscore = key.find(L'_');
        if (!text.empty()) text += L',';
        text += (underscore == std::wstring::npos ? key : key.substr(underscore + 1)) + L":" + std::to_wstring(count);
    }
    return text;
}

const std::map<std::wstring, int>& vekPlayerProfile::setsInLocations(int index) const {
    // A reference has to refer to something, so a bad index falls back to map 0.
    return locationSets[validMap(index) ? index : 0];
}

// ---- Rank ----

std::vector<std::wstring> vekPlayerProfile::loadRankThresholds(const std::wstring& path) {
    void* file = nullptr;
    try {
        file = gfvfsOpen(path.c_str(), "rb");
    } catch (const Exception&) {
        file = nullptr;
    }
    // An open that throws Exception and one that returns null end the same way, with the
    // thresholds untouched.
    if (!file) return {L"it cannot be read; every rank threshold keeps its value"};
    std::vector<std::wstring> problems;
    std::array<bool, kRankCount> given{};
    wchar_t buffer[kGfvfsLineChars + 1];
    while (!gfvfsEof(file)) {
        // Emptied first, so a read that stores nothing is seen as a blank line and not as the
        // previous line again.
        buffer[0] = 0;
        gfvfsReadLine(file, buffer);
        std::wstring line(buffer);
        bool read = false;
        for (int rankIndex = 0; rankIndex < kRankCount; ++rankIndex) {
            std::wstring key = L"kRank" + std::to_wstring(rankIndex + 1);
            // "kRank1" is also the start of "kRank10" and its successors, so the first key is
            // searched with its equals sign.
            if (rankIndex == 0) key += L'=';
            size_t at = line.find(key);
            if (at == std::wstring::npos) continue;
            std::wstring pattern = L"kRank" + std::to_wstring(rankIndex + 1) + L"=%d";
            int value = 0;
            read = std::swscanf(line.c_str() + at, pattern.c_str(), &value) == 1;
            // Applied at once: a later problem does not undo it, and a repeated key keeps its last
            // readable value.
            if (read) rankThresholds[rankIndex] = value;
            given[rankIndex] = true;  // a line that names it but gives no number is told of itself
            break;
        }
        if (!read && line.find_first_not_of(L" \t") != std::wstring::npos)
            problems.push_back(L"the line \"" + line + L"\" gives no rank threshold");
    }
    gfvfsClose(file);
    for (int rankIndex = 0; rankIndex < kRankCount; ++rankIndex)
        if (!given[rankIndex])
            problems.push_back(L"kRank" + std::to_wstring(rankIndex + 1) + L" is missing; it keeps " +
                               std::to_wstring(rankThresholds[rankIndex]));
    // Empty only when each threshold was given and each line that isn't blank could be read.
    return problems;
}

int vekPlayerProfile::rankForScore(int value) const {
    int result = -1;
    // The highest index whose threshold is met wins, even if a lower one is not met. A score below
    // all of these gives -1.
    for (int k = 0; k <= 13; ++k)
        if (value >= rankThresholds[k]) result = k;
    // The top rank needs enough of specialitem1 besides the score; without it the result of the
    // loop stands.
    if (value >= rankThresholds[14] && specialitem1 >= itemMaximum[0]) result = 14;
    return result;
}

void vekPlayerProfile::setRankThreshold(int index, int value) {
    if (index >= 0 && index < kRankCount) rankThresholds[index] = value;
}

int vekPlayerProfile::getRankThreshold(int index) const {
    return index >= 0 && index < kRankCount ? rankThresholds[index] : 0;
}

void vekPlayerProfile::setRankLabel(int index, xuiLabel* label) {
    if (index >= 0 && index < kRankCount) rankLabels[index] = label;
}

xuiLabel* vekPlayerProfile::getRankLabel(int index) const {
    return index >= 0 && index < kRankCount ? rankLabels[index] : nullptr;
}

std::wstring vekPlayerProfile::rankName(int index) const {
    xuiLabel* label = getRankLabel(index);
    // The caption is read from the label at each call, so the label has to be alive still; a rank
    // without one has an empty name.
    return label ? label->getCaption() : std::wstring();
}

void vekPlayerProfile::keepBestUnlimitedScore() {
    // Any mode other than kBonusGame counts as kSeekAndFind, which keeps the index to those two
    // slots. The best never drops: with a best of 500, a score of 450 leaves 500.
    int mode = unlimitedmode == kBonusGame ? kBonusGame : kSeekAndFind;
    bestUnlimitedScore[mode] = std::max(bestUnlimitedScore[mode], unlimitedScore[mode]);
}

}  // namespace vek
