// The readers of the map, its scene buttons, the mission dialogs and the level lists.
#include <algorithm>

#include "vekLevel.h"
#include "vekLevels.h"
#include "vekMap.h"
#include "vekMissionDialog.h"
#include "vekMissions.h"
#include "vekNodeKind.h"
#include "vekSceneButton.h"
#include "vekXMLExtension.h"
#include "vekXMLReaders.h"
#include "xuiButton.h"
#include "xuiLabel.h"
#include "xuiSFX.h"

namespace vek {

namespace {

using X = vekXMLExtension;

// "unlimited" 1, "seekfind" 0, anything else leaves the mode.
void readMode(const vekXMLReadContext& c, int& mode) {
    // The mode is passed by reference so that an unknown word can leave the caller's field
    // untouched. The words are compared exactly, case included.
    std::wstring word = X::readText(c.attributes, L"mode");
    if (word == L"unlimited") mode = vekLevels::kUnlimited;
    if (word == L"seekfind") mode = vekLevels::kStory;
}

// Raises a negative number to 0 and leaves the others alone: -3 becomes 0 and 4 stays 4.
int readCount(const vekXMLReadContext& c, std::wstring_view name) { return std::max(X::readInt(c.attributes, name), 0); }

}  // namespace

void readMap(const vekXMLReadContext& c) {
    auto* map = static_cast<vekMap*>(c.node);
    // Ranks are numbered from 1 in the document and from 0 in the map, so label 0 comes from
    // "rank1".
    for (int i = 0; i < vekMap::kRankCount; ++i)
        map->setRankLabel(i, ref<xuiLabel>(c, L"rank" + std::to_wstring(i + 1), xuiKindLabel));
    // A name's position is its text slot, so "missionstart" is text 4. A name may be replaced in
    // place, but inserting one in the middle shifts all the texts after it.
    static constexpr const wchar_t* kTexts[vekMap::kTextCount] = {
        L"beginmission1", L"beginmission2", L"beginmission3", L"beginmission4", L"missionstart",  L"maplocation",
        L"mapwedgemission", L"mapclues2",  L"mapclues3",     L"mapbestscore",  L"maptotalscore", L"maptotalscoreseekandfind"};
    for (int i = 0; i < vekMap::kTextCount; ++i) map->setText(i, X::readText(c.attributes, kTexts[i]));
    // The left arrow goes first. Both are found by the vekAllButton kind and kept as xuiButton.
    map->setArrows(ref<xuiButton>(c, L"unlimitedmaparrowleft", vekKindAllButton),
                   ref<xuiButton>(c, L"unlimitedmaparrowright", vekKindAllButton));
    map->setSound(vekMap::kTitleSound, ref<xuiSFX>(c, L"titlescreensfx", xuiKindSFX));
    map->setSound(vekMap::kIconsSound, ref<xuiSFX>(c, L"mapiconssfx", xuiKindSFX));
    map->setIconOffset(X::readInt(c.attributes, L"mapiconoffsetx", L"0"), X::readInt(c.attributes, L"mapiconoffsety", L"0"));
}

void readSceneButton(const vekXMLReadContext& c) {
    static_cast<vekSceneButton*>(c.node)->sceneName = X::readText(c.attributes, L"name");
}

// The missions node stores the same mode constants as vekLevels, so one helper serves both.
void readMissions(const vekXMLReadContext& c) { readMode(c, static_cast<vekMissions*>(c.node)->mode); }

void readLevels(const vekXMLReadContext& c) { readMode(c, static_cast<vekLevels*>(c.node)->mode); }

// Content is held to what the flow can play: a story level lasts at least a second and no
// count is negative.
void readLevel(const vekXMLReadContext& c) {
    auto* level = static_cast<vekLevel*>(c.node);
    const xmlAttributes& a = c.attributes;
    // The parent's mode decides how the level is read, so readLevels must have run on the parent
    // before its levels are read. A level without a vekLevels parent is read as a story level.
    bool unlimited = c.parent && c.parent->isA(vekKindLevels) &&
                     static_cast<vekLevels*>(c.parent)->mode == vekLevels::kUnlimited;
    if (unlimited) {
        level->location = X::readText(a, L"location");
        level->sets = readCount(c, L"sets");
        level->stdobjects = readCount(c, L"stdobjects");
        // An unlimited level stops here: its scenes, time, target and mini-game fields are not
        // touched.
        return;
    }
    for (const std::wstring& scene : X::splitCommaList(X::readText(a, L"scenes"))) level->scenes.push_back(scene);
    level->mapbg = readCount(c, L"mapbg");
    level->clue = readCount(c, L"clue");
    // A time of 0 or less becomes 1, while 90 stays 90.
    level->time = std::max(X::readInt(a, L"time"), 1);
    // This has to follow the loop that fills the scenes, because the target is scaled by the
    // number of scenes.
    level->objectsTarget = vekLevel::kObjectsPerScene * level->sceneCount();
    level->minigame = X::readText(a, L"minigame");
    level->minigamescene = X::readText(a, L"minigamescene");
}

void readMissionDialog(const vekXMLReadContext& c) {
    auto* dialog = static_cast<vekMissionDialog*>(c.node);
    // Kind 0 is passed for both layers, so they are not tied to one kind of node and are stored as
    // plain nodes.
    dialog->setUnderlay(X::readReference(c.attributes, L"underlay", 0, c.cache));
    dialog->setOverlay(X::readReference(c.attributes, L"overlay", 0, c.cache));
}

}  // namespace vek
