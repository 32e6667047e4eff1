// The finale: the final jigsaw, the silhouette stage and the final room. Their binding, level
// loaders, entries and unloads, the finale's commands and dialogs, losing on time and the end
// of the story with its credits.
#include "gf.h"
#include "vekApplication.h"
#include "vekClock.h"
#include "vekFinalJigSawGame.h"
#include "vekFinalPuzzle.h"
#include "vekFinalSilhouettePuzzle.h"
#include "vekFadeScreenEvent.h"
#include "vekJigSawGamePuzzle.h"
#include "vekJigSawGameScrollBox.h"
#include "vekLeaveDialog.h"
#include "vekLevelProblems.h"
#include "vekNodeKind.h"
#include "vekPda.h"
#include "vekPlayerProfile.h"
#include "vekScore.h"
#include "xuiButton.h"
#include "xuiContainer.h"
#include "xuiImage.h"
#include "xuiLabel.h"

namespace vek {

namespace {

constexpr const wchar_t* kFinalJigSawFile = L"jigsaw.fjs";
constexpr const wchar_t* kFinalPuzzleFile = L"finalpuzzle.qdl";
// Half an hour, set as the clock's limit for the jigsaw and the silhouette stage.
constexpr float kFinaleClockSeconds = 1800.0f;
constexpr int kAllLabels = 20;
constexpr int kDisabledButton = 4;
constexpr float kEndMissionOpenSeconds = 0.75f;
constexpr float kEndMissionWait = 2.5f;
constexpr float kEndImageFadeSeconds = 17.5f;
constexpr float kEndTextFadeSeconds = 7.5f;
// In milliseconds, as startScreenFade takes it, while the durations above are in seconds.
constexpr float kRetryFadeMilliseconds = 1000.0f;

// The stage containers of the two rooms, which the levels' children move into.
xuiContainer* stageOf(vekApplication& app, xuiNode* view, const wchar_t* id) {
    // A missing view gives null, which both deleteChildren and moveRoomChildren accept.
    return view ? static_cast<xuiContainer*>(app.findNodeByIdAndKind(id, xuiKindContainer, view)) : nullptr;
}

// Empties the container but keeps it, so that the next level's children can move in. Each child is
// detached before it is deleted, and going from the end means no remaining child changes its
// index.
void deleteChildren(xuiContainer* holder) {
    if (!holder) return;
    while (holder->getChildCount() > 0) delete holder->removeChildAt(holder->getChildCount() - 1);
}

}  // namespace

// ---- Binding ----

void vekApplication::bindFinaleViews() {
    // This puzzle belongs to the main document. The game uses it whenever no level is loaded, and
    // unloadFinalJigSaw returns to it.
    finalJigSawContent.bound = findNodeByIdAndKind(L"finaljswgamepuzzle", vekKindJigSawGamePuzzle, mainDocument);
    finalJigSawGame = static_cast<vekFinalJigSawGame*>(findNodeByKind(vekKindFinalJigSawGame, mainDocument));
    finalJigSawScrollBox = static_cast<vekJigSawGameScrollBox*>(
        findNodeByIdAndKind(L"finaljswgamescrollbox", vekKindJigSawGameScrollBox, mainDocument));
    if (finalJigSawGame) {
        finalJigSawGame->setApplication(this);
        finalJigSawGame->setPuzzle(static_cast<vekJigSawGamePuzzle*>(finalJigSawContent.bound));
    }
    finalSilhouettePuzzle =
        static_cast<vekFinalSilhouettePuzzle*>(findNodeByKind(vekKindFinalSilhouettePuzzle, mainDocument));
    if (finalSilhouettePuzzle) finalSilhouettePuzzle->setApplication(this);
    finalPuzzle = static_cast<vekFinalPuzzle*>(findNodeByKind(vekKindFinalPuzzle, mainDocument));
    finaleMapBackButton = static_cast<xuiButton*>(findNodeByIdAndKind(L"finale2mapbackbtn", xuiKindButton, mainDocument));
    if (finalPuzzle) {
        // The final room works with the jigsaw and its scroll box, so both have to be looked up
        // before this link is made.
        finalPuzzle->setFinalJigSaw(finalJigSawGame, finalJigSawScrollBox);
        finalPuzzle->setApplication(this);
        finalPuzzle->setMapBackButton(finaleMapBackButton);
    }
}

// ---- Level files ----

void vekApplication::loadFinalJigSaw(const std::wstring& file) {
    if (!finalJigSawGame) return;
    // The old level goes first, which also empties the scroll box and releases its pieces. The new
    // level's puzzle is then detached from its document by id and replaces the bound one in the
    // game.
    unloadFinalJigSaw();
    loadLevelContent(finalJigSawContent, file, [this](xuiDocument* d) { return detachNodeById(d, L"finaljswgamepuzzle"); });
    finalJigSawGame->setPuzzle(static_cast<vekJigSawGamePuzzle*>(finalJigSawContent.loaded));
}

namespace {

// The level's puzzle stays in its document; only its children move into the bound room.
void moveRoomChildren(vekApplication& app, vekGameContent& content, xuiContainer* stages, int kind) {
    // If either side is missing nothing moves and the children stay with the level's document.
    // Otherwise child 0 is taken until none is left, so they are handed over in their original
    // order.
    auto* loaded = static_cast<xuiContainer*>(app.findNodeByKind(kind, content.document));
    if (!stages || !loaded) return;
    while (loaded->getChildCount() > 0) stages->addChild(loaded->removeChildAt(0));
}

}  // namespace

void vekApplication::loadFinalSilhouettePuzzle(const std::wstring& file) {
    if (!finalSilhouettePuzzle) return;
    // The final room is emptied as well, so the silhouette stage never loads beside a room left
    // from an earlier run.
    unloadFinalPuzzle();
    unloadFinalSilhouettePuzzle();
    // No single node is picked out of this level, hence the null; moveRoomChildren carries its
    // contents over instead.
    loadLevelContent(finalSilhouetteContent, file, [](xuiDocument*) -> xuiNode* { return nullptr; });
    moveRoomChildren(*this, finalSilhouetteContent,
                     stageOf(*this, finalSilhouettePuzzle, L"finalsilhouettepuzzlelevel"), vekKindFinalSilhouettePuzzle);
    rootDocument.invalidateAll();
}

void vekApplication::loadFinalPuzzle(const std::wstring& file) {
    if (!finalPuzzle) return;
    // Only the room itself is unloaded here. A caller coming from the silhouette stage unloads
    // that one first, as enterFinalRoomAfterStage1 does.
    unloadFinalPuzzle();
    loadLevelContent(finalPuzzleContent, file, [](xuiDocument*) -> xuiNode* { return nullptr; });
    moveRoomChildren(*this, finalPuzzleContent, stageOf(*this, finalPuzzle, L"finalpuzzlestages"), vekKindFinalPuzzle);
    rootDocument.invalidateAll();
}

void vekApplication::unloadFinalJigSaw() {
    if (!finalJigSawGame) return;
    // The scroll box and the game let go of their pieces before the level content is released, and
    // the game then goes back to the bound puzzle so that it does not keep a pointer to the
    // released one.
    if (finalJigSawScrollBox) finalJigSawScrollBox->clear();
    finalJigSawGame->releasePieces();
    releaseGameContent(finalJigSawContent);
    finalJigSawGame->setPuzzle(static_cast<vekJigSawGamePuzzle*>(finalJigSawContent.bound));
}

void vekApplication::unloadFinalSilhouettePuzzle() {
    if (!finalSilhouettePuzzle) return;
    // The puzzle drops its state before the nodes it works on are deleted.
    finalSilhouettePuzzle->clear();
    // The level's children moved into this container when it was loaded, so releasing the level's
    // content no longer covers them and they are deleted here.
    deleteChildren(stageOf(*this, finalSilhouettePuzzle, L"finalsilhouettepuzzlelevel"));
    releaseGameContent(finalSilhouetteContent);
}

void vekApplication::unloadFinalPuzzle() {
    if (!finalPuzzle) return;
    finalPuzzle->clear();
    // The room shares this scroll box with the final jigsaw, so leaving the room empties it too.
    if (finalJigSawScrollBox) finalJigSawScrollBox->clear();
    deleteChildren(stageOf(*this, finalPuzzle, L"finalpuzzlestages"));
    releaseGameContent(finalPuzzleContent);
}

// ---- Entering ----

void vekApplication::enterFinalJigSaw() {
    if (!finalJigSawGame) return;
    vekMiniGameEntry entry;
    entry.activity = kActivityFinalJigSaw;
    entry.view = finalJigSawGame;
    entry.theme = kThemeEyeSpy1;
    entry.doors = false;
    entry.skip = false;
    // The setup is handed over as a function for enterMiniGame to run. Problems are reported after
    // it, under the level file's name, once the setup has had the chance to collect them.
    enterMiniGame(entry, [this] {
        finalJigSawGame->setup(finalJigSawScrollBox, finalJigSawContent.document);
        finalJigSawGame->getProblems().report(finalJigSawContent.file);
    });
    // Runs after the general entry, so that the finale's labels, buttons and clock settings have
    // the last word.
    prepareFinalePanel(kActivityFinalJigSaw);
}

void vekApplication::enterFinalSilhouettePuzzle() {
    if (!finalSilhouettePuzzle) return;
    vekMiniGameEntry entry;
    entry.activity = kActivityFinalSilhouette;
    entry.view = finalSilhouettePuzzle;
    entry.theme = kThemeEyeSpy2;
    entry.doors = false;
    // The clock is paused on entry, and prepareFinalePanel stops it afterwards for this stage.
    entry.clockPaused = true;
    entry.hintShown = entry.skip = false;
    enterMiniGame(entry, [this] {
        finalSilhouettePuzzle->setup(devicePanel);
        finalSilhouettePuzzle->getProblems().report(finalSilhouetteContent.file);
    });
    prepareFinalePanel(kActivityFinalSilhouette);
}

void vekApplication::enterFinalPuzzle() {
    if (!finalPuzzle) return;
    vekMiniGameEntry entry;
    entry.activity = kActivityFinalPuzzle;
    entry.view = finalPuzzle;
    entry.theme = kThemeEyeSpy2;
    entry.doors = false;
    entry.clockPaused = true;
    entry.hintShown = entry.skip = false;
    // No setup function is passed because whether the room is set up depends on the profile's part
    // number, read below. Only part 1 is set up here; for another part the room just gets its
    // number and is shown.
    enterMiniGame(entry, nullptr);
    finaleSelector = 0;
    prepareFinalePanel(kActivityFinalPuzzle);
    int part = currentProfile ? currentProfile->finalpuzzle : 0;
    finalPuzzle->setPartNumber(part);
    if (part == 1) {
        finalPuzzle->setup(devicePanel);
        finalPuzzle->getProblems().report(finalPuzzleContent.file);
    }
    showNode(finalPuzzle, true);
}

// Adapts the device panel to one of the three finale activities and then marks the profile. The
// panel and the profile are handled independently, so either may be missing.
void vekApplication::prepareFinalePanel(int id) {
    if (devicePanel) {
        vekClock* clock = devicePanel->getClock();
        if (id == kActivityFinalJigSaw && clock) {
            clock->changeFlags(xuiFlagUpdate | xuiFlagEvents, true);
            // In relaxed mode the clock still receives updates but is not drawn.
            clock->changeFlags(xuiFlagRender, !devicePanel->isRelaxed());
            clock->setLimit(kFinaleClockSeconds);
            clock->setElapsed(0.0f);
        } else {
            // Reached by the silhouette stage and the final room, and by the jigsaw when the panel
            // has no clock.
            stopClock();
        }
        if (id == kActivityFinalSilhouette) {
            // The silhouette stage resets the clock although it was just stopped, so it reads zero
            // of 1800 seconds, and the finale's points start from zero.
            if (clock) {
                clock->setLimit(kFinaleClockSeconds);
                clock->setElapsed(0.0f);
            }
            if (scoreKeeper) scoreKeeper->setTotal(0);
        }
        if (id != kActivityFinalSilhouette) {
            for (int label : {kPdaSceneItemsLabel, kPdaItemsLeftLabel, kPdaItemsData, kPdaRoundsLeftLabel, kPdaUnnamedLabel13})
                devicePanel->showLabel(label, false);
            devicePanel->showTotalCounters(false);
            // Both buttons stay visible but cannot be pressed.
            for (int button : {kPdaMapButton, kPdaHintButton}) {
                devicePanel->enableButton(button, false);
                devicePanel->showButton(button, true);
            }
        }
        devicePanel->showLabel(kPdaFinalPuzzleLabel, true);
        for (int label : {kPdaLevelLabel, kPdaUnlimitedLevelLabel, kPdaSceneItemsLabel, kPdaItemsLeftLabel, kPdaBonusGameLabel})
            devicePanel->showLabel(label, false);
        devicePanel->showLabel(id == kActivityFinalJigSaw ? kPdaRoundsLeftLabel : kPdaTotalItemsLabel, false);
        devicePanel->refreshLabel(kAllLabels);
    }
    if (!currentProfile) return;
    // These flags record which section of the finale the player is in; the number in finalpuzzle
    // is separate and says which part of the room comes next.
    if (id == kActivityFinalJigSaw) {
        currentProfile->isfirsttimerestartgame = false;
        currentProfile->isfinaljigsaw = true;
    } else {
        currentProfile->isfinalpuzzle = true;
    }
}

// A resumed finale's clock limit, set before the entry when the game comes from the main menu.
void vekApplication::setFinaleClockLimit(float seconds) {
    if (vekClock* clock = devicePanel ? devicePanel->getClock() : nullptr) clock->setLimit(seconds);
}

// ---- The finale's course ----

void vekApplication::onFinalJigSawComplete() {
    recordHighScore();
    if (currentProfile) {
        currentProfile->isminigame = false;
        currentProfile->isfinaljigsaw = false;
        currentProfile->isfinalpuzzle = true;
    }
    if (dialog(kDlgFinalJigSawGameComplete)) {
        enableActivity(false);
        openDialog(kDlgFinalJigSawGameComplete, 1, kHowToPlayOpenSeconds);
    }
    // Part 1 makes enterFinalPuzzle set the room up. It is recorded even when the dialog is
    // missing, in which case nothing here moves on to the room.
    if (currentProfile) currentProfile->finalpuzzle = 1;
}

// Each button is matched by its id, and an unknown id does nothing. The dialogs close in zero
// seconds, so no closing transition is running when the next step begins.
void vekApplication::dispatchFinaleCommand(const std::wstring& id) {
    if (id == L"finalJigSawGameCompleteBtn") {
        enableActivity(true);
        closeDialog(kDlgFinalJigSawGameComplete, 0.0f);
        // The room's level is loaded before the screen changes, so that the entry finds the stages
        // in place.
        loadFinalPuzzle(kFinalPuzzleFile);
        setScreen(kScreenFinalPuzzle, true);
    } else if (id == L"howToPlayFinalJigSawOkBtn") {
        enableActivity(true);
        closeDialog(kDlgHowToPlayFinalJigSaw, 0.0f);
        vekClock* clock = devicePanel ? devicePanel->getClock() : nullptr;
        if (!clock) return;
        // The player's OK sets the clock going, so reading the instructions need not cost time.
        clock->changeFlags(xuiFlagUpdate | xuiFlagEvents, true);
        clock->changeFlags(xuiFlagRender, !devicePanel->isRelaxed());
    } else if (id == L"finalMineMapCompleteDoneBtn") {
        enableActivity(true);
        closeDialog(kDlgFinalMineMapComplete, 0.0f);
        if (finalPuzzle) finalPuzzle->closeMinefieldMap();
    } else if (id == L"finale2MapBackBtn") {
        if (finalPuzzle) finalPuzzle->closeMinefieldMap();
    }
}

// The silhouette level is unloaded before the room is loaded, since loadFinalPuzzle does not do
// that itself, and the screen changes only when the room is filled.
void vekApplication::enterFinalRoomAfterStage1() {
    enableActivity(true);
    closeDialog(kDlgFinalPuzzleCompleteStage1, 0.0f);
    unloadFinalSilhouettePuzzle();
    loadFinalPuzzle(kFinalPuzzleFile);
    setScreen(kScreenFinalPuzzle, true);
}

// The finale's points count from 0 again, as at its first entry: the story total is added to
// them only once, when the story ends.
void vekApplication::retryFinalPuzzle() {
    if (currentProfile && devicePanel) {
        if (scoreKeeper) scoreKeeper->setTotal(0);
        // The rank can only rise: a player of rank 3 whose score is worth rank 2 stays at 3.
        currentProfile->rank = std::max(currentProfile->rank, currentProfile->rankForScore(currentProfile->score));
    }
    if (finalJigSawGame) finalJigSawGame->reset();
    if (currentProfile) currentProfile->finalpuzzle = 0;
    // A retry from within the jigsaw keeps the loaded level, which was reset above. The entry, the
    // screen fields and a one-second fade are done by hand here instead of through setScreen. From
    // the other stages the level is loaded afresh.
    if (activity == kActivityFinalJigSaw) {
        enterFinalJigSaw();
        previousScreen = screen;
        screen = kScreenFinalJigSaw;
        startScreenFade(0.0f, 1.0f, kRetryFadeMilliseconds, finalJigSawGame, 0, false, nullptr);
        return;
    }
    if (finalPuzzle) {
        finalPuzzle->setStage(kStageTools);
        finalPuzzle->clear();
    }
    loadFinalJigSaw(kFinalJigSawFile);
    setScreen(kScreenFinalJigSaw, true);
}

void vekApplication::completeFinalPuzzleStage1() {
    if (dialog(kDlgFinalPuzzleCompleteStage1)) {
        // The transition is held back for half a second: dialogHook counts this down and starts
        // the fade's own time only after it reaches zero.
        preFadeWait = 0.5f;
        enableActivity(false);
        openDialog(kDlgFinalPuzzleCompleteStage1, 1, kHowToPlayOpenSeconds);
    }
    if (currentProfile) currentProfile->finalpuzzle = 1;
}

// ---- The credits ----

namespace {

// T has to be the class that belongs to kind, as the cast relies on the lookup for it. A missing
// node gives null and is left out of the credits.
template <typename T>
T* hiddenAtZero(vekApplication& app, const wchar_t* id, int kind) {
    auto* node = static_cast<T*>(app.findInDialog(kDlgEndMission, id, kind));
    if (!node) return nullptr;
    node->setAlpha(0.0f);
    vekApplication::showNode(node, false);
    return node;
}

}  // namespace

void vekApplication::showEndMissionDialog() {
    if (scoreKeeper) scoreKeeper->setTotal(0);
    auto* name = static_cast<xuiLabel*>(findInDialog(kDlgEndMission, L"endmissionplayername", xuiKindLabel));
    if (name && currentProfile) name->setCaption(currentProfile->username);
    preFadeWait = kEndMissionWait;
    // The parts are hidden before the dialog opens because the transition takes its picture of the
    // dialog's content at the start; parts still visible then would show throughout the opening.
    hiddenAtZero<xuiImage>(*this, L"endmissionimage", xuiKindImage);
    hiddenAtZero<xuiLabel>(*this, L"endmissionlabel1", xuiKindLabel);
    hiddenAtZero<xuiLabel>(*this, L"endmissionlabel2", xuiKindLabel);
    hiddenAtZero<xuiButton>(*this, L"endmissionbutton", xuiKindButton);
    if (finalPuzzle) finalPuzzle->invalidate();
    enableActivity(false);
    // The animation is the transition's completion, so it starts after the 2.5 second wait and the
    // 0.75 second opening, 3.25 seconds from here. Without a transition it would not be called.
    openDialog(kDlgEndMission, 1, kEndMissionOpenSeconds, &vekApplication::playEndMissionAnimation);
}

void vekApplication::playEndMissionAnimation() {
    if (finalPuzzle) finalPuzzle->playSound(vekFinalPuzzle::kCompletedSound);
    if (auto* image = static_cast<xuiImage*>(findInDialog(kDlgEndMission, L"endmissionimage", xuiKindImage))) {
        showNode(image, true);
        image->fadeTo(1.0f, kEndImageFadeSeconds, kEndMissionWait);
    }
    for (const wchar_t* id : {L"endmissionlabel1", L"endmissionlabel2"}) {
        auto* label = static_cast<xuiLabel*>(findInDialog(kDlgEndMission, id, xuiKindLabel));
        if (!label) continue;
        showNode(label, true);
        label->fadeTo(1.0f, kEndTextFadeSeconds, kEndMissionWait);
    }
    if (auto* button = static_cast<xuiButton*>(findInDialog(kDlgEndMission, L"endmissionbutton", xuiKindButton))) {
        showNode(button, true);
        button->setFadeDelay(kEndMissionWait);
        button->setFade(0.0f, 1.0f, kEndTextFadeSeconds);
    }
}

// The room's first part has its own page; the silhouette stage's serves the others.
int vekApplication::finalPuzzleHelpPage() const {
    // Minus one means there is no help page, either because the room is missing or because its
    // part number is none of the four known ones.
    if (!finalPuzzle) return -1;
    switch (finalPuzzle->getPartNumber()) {
    case 1: return kDlgHelp15;
    case 0:
    case 2:
    case 3: return kDlgHelp16;
    default: return -1;
    }
}

// ---- The cursor ----

void vekApplication::updateFinalPuzzleCursor() {
    // While a dialog is up, the game is paused by deactivation or a transition runs, the cursor
    // keeps the look it has. The cursor itself can be null when the document had none to detach.
    if (dialogState != 0 || pausedByDeactivation || !cursor || !finalPuzzle || transitionRunning) return;
    if (activity == kActivityFinalPuzzle) finalPuzzle->applyCursor(cursor);
}

}  // namespace vek
