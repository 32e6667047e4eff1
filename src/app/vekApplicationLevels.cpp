// The level flow: from the start of an adventure to the end of a level, the story's end and the
// unlimited and bonus modes.
#include <algorithm>

#include "Exception.h"
#include "os.h"
#include "vekApplication.h"
#include "vekEyeSpyArea.h"
#include "vekEyeSpyPlaylist.h"
#include "vekEyeSpySet.h"
#include "vekHiddenItem.h"
#include "vekLeaveDialog.h"
#include "vekNodeKind.h"
#include "vekPda.h"
#include "vekPlayerProfile.h"
#include "vekScore.h"
#include "vekSceneCheck.h"
#include "vekSpecialItem2.h"
#include "vekText.h"
#include "xmlStringParser.h"
#include "xuiContainer.h"
#include "xuiLabel.h"
#include "xuiNodeSearchTraversal.h"

namespace vek {

namespace {

constexpr float kOpenTime = 0.2f;
constexpr int kShownFlags = xuiFlagUpdate | xuiFlagRender | xuiFlagEvents;

bool inUnlimitedMode(const vekPlayerProfile* profile) { return profile && profile->unlimitedModeActive; }

}  // namespace

void vekApplication::decrementObjectsLeft() {}
void vekApplication::onAllObjectsPicked() {}
void vekApplication::onSceneFinished() {}
void vekApplication::onMiniGameComplete() {}
void vekApplication::onMatchThreeFinished() {}
void vekApplication::rankAfterMatchThree() {}
void vekApplication::announceSpecialItem2() {}
void vekApplication::startBonusLevel(int) {}
void vekApplication::selectBonusLevelScene() {}
void vekApplication::showMapHowToPlay() {}
void vekApplication::onGameCompleted() {}
void vekApplication::startUnlimitedSeekAndFind() {}
void vekApplication::continueLevel() {}
void vekApplication::onMapFadedIn() {}
void vekApplication::revealMapIcons() {}
void vekApplication::startFinale(bool) {}
void vekApplication::showBeginLevelDialog() {}
void vekApplication::currentLevelName(std::wstring& out) { out.clear(); }
void vekApplication::onMapScreenFadedIn() {}
void vekApplication::onMapFadedOutForScene() {}
void vekApplication::playTitleSound() {}
void vekApplication::startAdventure() {}
void vekApplication::bindMissionDialog(xuiNode*) {}
int vekApplication::currentLevelStdObjects() const { return 0; }
std::wstring vekApplication::currentLocationCaption() const { return {}; }
void vekApplication::showFinishUnlimitedDialog() {}
void vekApplication::showEndMissionDialog() {}
void vekApplication::playEndMissionAnimation() {}
void vekApplication::completeFinalPuzzleStage1() {}
void vekApplication::showPerfectSearchBonus() {}
void vekApplication::showRankUp() {}
void vekApplication::revealLevelSummary() {}

// ---- The hidden-object scene in the level ----

void vekApplication::loadEyeSpySceneFile(const std::wstring& name, const std::wstring& file) {
    if (!eyeSpyArea || !eyeSpyObjects.bound || !eyeSpyPlaylist.bound) return;
    unloadEyeSpyScene();
    xmlStringTable strings;
    if (!name.empty() && !xmlStringParser(&strings).loadSection(L"scene_" + name, L"scene_" + name + L".xml"))
        throw Exception(L"vekApplicationLevels.cpp", __LINE__, L"string parser error");
    sceneDocument = loadDocument(file, &strings);
    auto takePlace = [this](vekGameContent& content, int kind) {
        content.loaded = sceneDocument ? detachNode(sceneDocument, kind) : nullptr;
        xuiNode* parent = content.loaded ? content.bound->getParent() : nullptr;
        if (parent && parent->isA(xuiKindContainer)) {
            static_cast<xuiContainer*>(parent)->replaceChild(content.bound, content.loaded);
        } else {
            delete content.loaded;
            content.loaded = nullptr;
        }
    };
    takePlace(eyeSpyObjects, vekKindEyeSpyObjects);
    takePlace(eyeSpyPlaylist, vekKindEyeSpyPlaylist);
    bool unlimited = inUnlimitedMode(currentProfile);
    struct Collectible {
        int kind;
        int pickedSet;
        const wchar_t* panelImage;
    };
    for (Collectible c : {Collectible{vekKindSpecialItem1, vekPlayerProfile::kSpecialItems1, L"specialitem1found"},
                          Collectible{vekKindSpecialItem2, vekPlayerProfile::kSpecialItems2, L"specialitem2found"},
                          Collectible{vekKindHiddenItem, vekPlayerProfile::kHiddenItems, nullptr}}) {
        std::vector<xuiNode*> found;
        findNodesByKind(c.kind, eyeSpyObjects.loaded, found);
        auto* image = c.panelImage && devicePanel ? static_cast<xuiControl*>(devicePanel->findChild(c.panelImage, xuiKindImage)) : nullptr;
        for (xuiNode* node : found) {
            auto* item = static_cast<vekSpecialItem1*>(node);
            item->setTarget(c.panelImage ? (image ? image->absoluteBounds() : xuiRect{}) : vekHiddenItem::kPanelPlace);
            item->setApplication(this);
            bool picked = currentProfile && currentProfile->hasPickedItem(c.pickedSet, name);
            if (picked || unlimited) item->changeFlags(kShownFlags, false);
        }
    }
    auto* list = eyeSpyPlaylist.loaded ? static_cast<vekEyeSpyPlaylist*>(eyeSpyPlaylist.loaded) : nullptr;
    if (list) {
        eyeSpyArea->setFindList(list);
        list->setArea(eyeSpyArea);
        eyeSpyArea->findAnimationTemplates();
    }
    std::vector<std::wstring> problems = vekSceneCheck::check(eyeSpyArea->getFindList(), eyeSpyArea, name);
    if (!problems.empty()) {
        std::wstring text;
        for (const std::wstring& problem : problems) text += (text.empty() ? L"" : L"\n") + problem;
        os::showMessageBox(L"Vellmarsh", text);
    }
    eyeSpyArea->indexObjectIds();
    eyeSpyArea->setSceneName(name, unlimited);
    rootDocument.addInvalidRect(kScreenRect);
}

void vekApplication::storeSceneBookkeeping() {
    if (!eyeSpyArea || !currentProfile || skipSceneBookkeeping) return;
    int completed = eyeSpyArea->countCompletedListedSets();
    bool unlimited = inUnlimitedMode(currentProfile);
    if (unlimited) {
        currentProfile->pickedobjectsunlimited -= completed;
    } else {
        currentProfile->pickedobjectslevels += completed;
        if (scoreKeeper) currentProfile->perfectsearch = scoreKeeper->getSearchCounter();
    }
    currentProfile->putSceneSets(eyeSpyArea->getSceneName(), eyeSpyArea->collectOpenSets(), unlimited);
}

void vekApplication::onEyeSpySetPicked(vekEyeSpySet* set) {
    if (!currentProfile || !eyeSpyArea) return;
    auto stopWhenListDone = [this] {
        if (currentProfile->objects >= 10 || !eyeSpyArea->listedSetsComplete()) return;
        eyeSpyArea->changeFlags(xuiFlagEvents, false);
        enablePdaButtons(false, true, true);
    };
    if (inUnlimitedMode(currentProfile)) {
        if (set && set->checkComplete()) {
            int mode = currentProfile->unlimitedmode;
            const std::wstring& scene = eyeSpyArea->getSceneName();
            currentProfile->setSetsInLocation(mode, scene, currentProfile->setsInLocation(mode, scene) - 1);
        }
        stopWhenListDone();
        return;
    }
    if (!eyeSpyArea->listedSetsComplete()) return;
    eyeSpyArea->changeFlags(xuiFlagEvents, false);
    enablePdaButtons(false, true, true);
    sweepFoundItems();
}

// Collectibles clicked but still on their way to the panel when the scene ends are credited.
void vekApplication::sweepFoundItems() {
    if (!eyeSpyArea) return;
    for (int kind : {vekKindSpecialItem1, vekKindSpecialItem2, vekKindHiddenItem}) {
        std::vector<xuiNode*> found;
        findNodesByKind(kind, eyeSpyArea, found);
        for (xuiNode* node : found) {
            auto* item = static_cast<vekSpecialItem1*>(node);
            if (!item->isFound() || !item->hasFlags(kShownFlags)) continue;
            if (kind == vekKindSpecialItem1) onSpecialItem1Found(item, false);
            if (kind == vekKindSpecialItem2 && currentProfile) onSpecialItem2Found(false);
            if (kind == vekKindHiddenItem && currentProfile) onHiddenItemFound(false);
            showNode(item, false);
        }
    }
}

void vekApplication::onSpecialItem1Found(xuiNode*, bool announce) { creditSpecialItem(vekPlayerProfile::kSpecialItems1, announce); }

void vekApplication::onSpecialItem2Found(bool announce) { creditSpecialItem(vekPlayerProfile::kSpecialItems2, announce); }

// A lock (set 0) or a key (set 1): counted, the scene remembered, and with an announcement the
// panel's sound, icon and counter and the notices of the first find and of all found.
void vekApplication::creditSpecialItem(int pickedSet, bool announce) {
    if (!currentProfile || !devicePanel || !eyeSpyArea) return;
    vekPlayerProfile& p = *currentProfile;
    bool lock = pickedSet == vekPlayerProfile::kSpecialItems1;
    int& count = lock ? p.specialitem1 : p.specialitem2;
    int maximum = p.itemMaximum[pickedSet];
    count = std::min(count + 1, maximum);
    if (!eyeSpyArea->getSceneName().empty()) p.addPickedItem(pickedSet, eyeSpyArea->getSceneName());
    if (announce) {
        devicePanel->playSound(lock ? vekPda::kSpecialItem1Sound : vekPda::kSpecialItem2Sound);
        if (lock)
            devicePanel->showSpecialItem1Icon(true);
        else
            devicePanel->showSpecialItem2Icon(true);
        int counter = lock ? kPdaSpecialItem1DataLabel : kPdaSpecialItem2DataLabel;
        if (xuiLabel* label = devicePanel->getLabel(counter))
            label->setCaption(substituteNumbers(devicePanel->keptFormat(counter), {count, maximum}));
        if (lock)
            announceSpecialItem1();
        else
            announceSpecialItem2();
    }
    updateRank();
}

void vekApplication::onHiddenItemFound(bool announce) {
    if (!devicePanel || !eyeSpyArea || !currentProfile) return;
    vekPlayerProfile& p = *currentProfile;
    int maximum = p.itemMaximum[vekPlayerProfile::kHiddenItems];
    p.hiddenitem = std::min(p.hiddenitem + 1, maximum);
    if (!eyeSpyArea->getSceneName().empty()) p.addPickedItem(vekPlayerProfile::kHiddenItems, eyeSpyArea->getSceneName());
    if (announce) {
        devicePanel->playSound(vekPda::kHiddenItemSound);
        if (p.hiddenitem < maximum)
            showHiddenItemFoundDialog();
        else
            showAllHiddenItemsFoundDialog();
    }
    updateRank();
}

void vekApplication::scoreSpecialItem1(xuiNode*, int x, int y) {
    if (scoreKeeper) scoreKeeper->awardSpecialItem1(x, y);
}

void vekApplication::scoreSpecialItem2(int x, int y) {
    if (scoreKeeper) scoreKeeper->awardSpecialItem2(x, y);
}

void vekApplication::scoreHiddenItem(int x, int y) {
    if (!scoreKeeper) return;
    int found = currentProfile ? currentProfile->hiddenitem + 1 : 1;
    int total = currentProfile ? currentProfile->itemMaximum[vekPlayerProfile::kHiddenItems] : vekPlayerProfile::kDefaultItemMaximum;
    scoreKeeper->awardHiddenItem(x, y, found, total);
}

void vekApplication::announceSpecialItem1() {
    if (currentProfile) announceSpecialItem(currentProfile->isfirsttimefoundspecialitem1, kDlgSpecialItem1Found);
}

void vekApplication::announceSpecialItem(bool& firstFind, int foundDialog) {
    vekPlayerProfile* p = currentProfile;
    if (!p || !dialog(kDlgUnlimitedModesUnlocked) || !dialog(foundDialog) || !dialog(kDlgAllSpecialItemsFound)) return;
    if (p->unlimitedModeActive || activity != kActivityEyeSpy) return;
    bool all = allSpecialItemsFound(), first = firstFind;
    if (!all && !first) return;
    bool bothUnlocked = p->isunlimitedsafunlocked && p->isunlimitedbonusunlocked;
    bool notice = first && !bothUnlocked;
    bool unlock = all && !bothUnlocked;
    if (unlock) p->isunlimitedsafunlocked = p->isunlimitedbonusunlocked = true;
    firstFind = false;
    if (all && devicePanel && scoreKeeper)
        scoreKeeper->setTotal(scoreKeeper->getTotal() + scoreKeeper->constant(vekScoringTable::kUnlockedUnlimited));
    if (!notice && !all) return;
    closePlayerNotices();
    enableActivity(false);
    openDialog(unlock ? kDlgUnlimitedModesUnlocked : (all ? kDlgAllSpecialItemsFound : foundDialog), 1, kOpenTime);
}

}  // namespace vek

namespace vek {

// The map and the levels come with the level flow; until then a profile hangs nowhere.
void vekApplication::attachProfileToMap() {}
void vekApplication::detachProfileFromMap() {}
int vekApplication::levelSetCount() const { return 0; }

// The spot-the-difference round joins the profile with its game.
void vekApplication::foldMiniGameIntoProfile(vekPlayerProfile&, bool) {}

}  // namespace vek
