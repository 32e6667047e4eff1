// The application's part of the word search, the tile rotation, the tile swap and spot the
// difference: binding their views, loading their levels, entering and leaving them, and their
// how-to-play dialogs.
#include <cstdio>

#include "os.h"
#include "vekApplication.h"
#include "vekMiniGameDoors.h"
#include "vekNodeKind.h"
#include "vekPda.h"
#include "vekPlayerProfile.h"
#include "vekScore.h"
#include "vekSpotDiffGame.h"
#include "vekSpotDiffObjects.h"
#include "vekTileGame.h"
#include "vekTileGameObjects.h"
#include "vekTileRotGame.h"
#include "vekTileRotGameObjects.h"
#include "vekWordSearchGame.h"
#include "vekWordSearchGameTiles.h"
#include "xuiContainer.h"

namespace vek {

namespace {

constexpr const wchar_t* kWordSearchSection = L"wordsearch";
constexpr int kItemsLeftLabel = 10;
constexpr int kAllLabels = 20;

}  // namespace

// ---- Binding ----

void vekApplication::bindPuzzleViews() {
    // Each game has two parts: the view that plays it, and a content slot whose bound node is the
    // one in the main document, beside the level loaded from a file. A view that is not found
    // stays null, and the methods below then do nothing for that game.
    spotDiffContent.bound = findNodeByKind(vekKindSpotDiffObjects, mainDocument);
    spotDiffGame = static_cast<vekSpotDiffGame*>(findNodeByKind(vekKindSpotDiffGame, mainDocument));
    if (spotDiffGame) {
        spotDiffGame->findAnimations();
        spotDiffGame->setApplication(this);
    }
    tileGameContent.bound = findNodeByKind(vekKindTileGameObjects, mainDocument);
    tileGame = static_cast<vekTileGame*>(findNodeByKind(vekKindTileGame, mainDocument));
    if (tileGame) tileGame->setApplication(this);
    tileRotGameContent.bound = findNodeByKind(vekKindTileRotGameObjects, mainDocument);
    tileRotGame = static_cast<vekTileRotGame*>(findNodeByKind(vekKindTileRotGame, mainDocument));
    if (tileRotGame) tileRotGame->setApplication(this);
    wordSearchContent.bound = findNodeByKind(vekKindWordSearchGameTiles, mainDocument);
    wordSearchGame = static_cast<vekWordSearchGame*>(findNodeByKind(vekKindWordSearchGame, mainDocument));
    if (wordSearchGame) wordSearchGame->setApplication(this);
}

// ---- Levels ----

void vekApplication::reportLevelProblem(const std::wstring& file, const std::wstring& reason) {
    reportContentProblem(L"The level \"" + file + L"\" cannot be played and counts as skipped: " + reason + L".");
}

void vekApplication::loadWordSearchGame(const std::wstring& file) {
    if (!wordSearchGame) return;
    // The old level is let go before the new one is read, so the game holds no pieces of a
    // document that is being replaced.
    unloadWordSearchGame();
    // The word search reads its texts from a section of its own rather than from stringTable. The
    // table is local and gone when this method returns.
    xmlStringTable words;
    loadStringSection(words, kWordSearchSection, kStringsFile);
    loadGameContent(wordSearchContent, file, vekKindWordSearchGameTiles, &words);
    // Judged by the document and not by the tiles in it: a well-formed file without tiles counts
    // as loaded, and levelProblem then names what is wrong. The grid must be set before that
    // question, as the game judges the level it holds.
    bool loaded = wordSearchContent.document != nullptr;
    wordSearchGame->setGrid(static_cast<vekWordSearchGameTiles*>(wordSearchContent.loaded));
    std::wstring problem = loaded ? wordSearchGame->levelProblem() : L"it is missing or is no well-formed level";
    if (!problem.empty()) reportLevelProblem(file, problem);
}

void vekApplication::loadTileRotGame(const std::wstring& file) {
    if (!tileRotGame) return;
    unloadTileRotGame();
    loadGameContent(tileRotGameContent, file, vekKindTileRotGameObjects, &stringTable);
    bool loaded = tileRotGameContent.document != nullptr;
    tileRotGame->setGrid(static_cast<vekTileRotGameObjects*>(tileRotGameContent.loaded));
    // The scene name goes into the check as well, so a level is judged together with the current
    // level's scene.
    std::wstring scene = currentLevelName();
    std::wstring problem = loaded ? tileRotGame->levelProblem(scene) : L"it is missing or is no well-formed level";
    if (!problem.empty()) {
        reportLevelProblem(file, problem);
        // The remark on piece shapes is meant for a level that can be played, so a level already
        // reported as skipped does not get a second message.
        return;
    }
    // A level whose pieces are not square plays as it is; its maker hears of it.
    std::wstring note = tileRotGame->pieceShapeNote(scene);
    if (!note.empty()) reportContentProblem(file + L": " + note);
}

void vekApplication::loadTileGame(const std::wstring& file) {
    if (!tileGame) return;
    unloadTileGame();
    loadGameContent(tileGameContent, file, vekKindTileGameObjects, &stringTable);
    bool loaded = tileGameContent.document != nullptr;
    tileGame->setGrid(static_cast<vekTileGameObjects*>(tileGameContent.loaded));
    std::wstring problem = loaded ? tileGame->levelProblem(currentLevelName()) : L"it is missing or is no well-formed level";
    if (!problem.empty()) reportLevelProblem(file, problem);
}

void vekApplication::loadSpotDiffGame(const std::wstring& file) {
    if (!spotDiffGame) return;
    loadGameContent(spotDiffContent, file, vekKindSpotDiffObjects, &stringTable);
    bool loaded = spotDiffContent.document != nullptr;
    spotDiffGame->setContent(static_cast<vekSpotDiffObjects*>(spotDiffContent.loaded));
    // This name is the key under which the profile stores rounds and counts sets, so it has to be
    // set before enterSpotDiffGame or storeSpotDiffRound asks for it.
    spotDiffGame->setSceneName(sceneName);
    // The two failures are told apart: without a document the file could not be read, while a
    // document without the expected node was read but has nothing to find.
    if (!loaded)
        reportLevelProblem(file, L"it is missing or is no well-formed level");
    else if (!spotDiffContent.loaded)
        reportLevelProblem(file, L"it holds no differences");
}

void vekApplication::unloadWordSearchGame() {
    if (!wordSearchGame) return;
    // The order matters: the game is cleared, then loses its grid, and the document is released
    // last. Released earlier, the game would still point at tiles that are gone.
    wordSearchGame->clear();
    wordSearchGame->setGrid(nullptr);
    releaseGameContent(wordSearchContent);
}

void vekApplication::unloadTileRotGame() {
    if (!tileRotGame) return;
    // As in the word search, the game lets go of its pieces before their document is released.
    tileRotGame->clear();
    tileRotGame->setGrid(nullptr);
    releaseGameContent(tileRotGameContent);
}

void vekApplication::unloadTileGame() {
    if (!tileGame) return;
    tileGame->clear();
    tileGame->setGrid(nullptr);
    releaseGameContent(tileGameContent);
}

// The round is stored when the activity ends; what may still be pulsing or flying goes home
// before the level's document goes.
void vekApplication::unloadSpotDiffGame() {
    if (!spotDiffGame) return;
    // The caller must have stored the round already through storeSpotDiffRound: after the clear
    // there are no objects left to fold into the profile.
    spotDiffGame->clear();
    spotDiffGame->setContent(nullptr);
    releaseGameContent(spotDiffContent);
}

// ---- Entering ----

void vekApplication::enterWordSearchGame() {
    if (!wordSearchGame || !currentLevel) return;
    beginWordSearchGame();
}

// The games behind doors: set up with the level's scene, the clock held while the player's
// first-time flag promises the how-to-play.
template <typename Game>
void vekApplication::enterDoorGame(int activityId, Game* game, bool vekPlayerProfile::*firstTime, bool hint) {
    // Reset on every entry, so that the how-to-play can be offered once for each visit.
    howToPlayOffered = false;
    vekMiniGameEntry entry;
    entry.activity = activityId;
    entry.view = game;
    // The flag is chosen through a pointer to member, so the same code serves every door game. For
    // the tile game it reads isfirsttimetilegame: true holds the clock, false or no player lets it
    // run.
    entry.clockPaused = currentProfile && currentProfile->*firstTime;
    entry.hintEnabled = hint;
    // The setup is handed over as a callback for enterMiniGame to run. The scene name is read when
    // the callback runs, not when it is made.
    enterMiniGame(entry, [this, game] { game->setup(currentLevelName()); });
}

void vekApplication::beginWordSearchGame() {
    if (wordSearchGame)
        enterDoorGame(kActivityWordSearch, wordSearchGame, &vekPlayerProfile::isfirsttimewordsearchgame, true);
}

void vekApplication::enterTileRotGame() {
    // The tile rotation offers no hint, and neither does the tile swap; of the three door games
    // the word search alone does.
    if (tileRotGame) enterDoorGame(kActivityTileRotGame, tileRotGame, &vekPlayerProfile::isfirsttimetilerotgame, false);
}

void vekApplication::enterTileGame() {
    if (tileGame) enterDoorGame(kActivityTileGame, tileGame, &vekPlayerProfile::isfirsttimetilegame, false);
}

void vekApplication::enterSpotDiffGame() {
    // A player is required here, unlike for the door games, because the round's count, layout and
    // stored list live in the profile.
    if (!spotDiffGame || !currentLevel || !currentProfile) return;
    beginSpotDiffRound(spotDiffRoundSize());
}

// Needs a current profile, which enterSpotDiffGame has checked. The normal game takes the size
// from the level; unlimited mode takes the sets left for the scene and, on the way, sets the
// profile's location caption.
int vekApplication::spotDiffRoundSize() {
    if (!currentProfile->unlimitedModeActive) return currentLevelStdObjects();
    currentProfile->locationCaption = currentLocationCaption();
    return currentProfile->setsInLocation(currentProfile->unlimitedmode, spotDiffGame->getSceneName());
}

// Starts a new round of the given size, or takes up the one stored for this scene. The count
// matters for a new round alone, since a stored round brings its own number.
void vekApplication::beginSpotDiffRound(int count) {
    if (!spotDiffGame || !currentProfile) return;
    howToPlayOffered = false;
    vekPlayerProfile* profile = currentProfile;
    const bool firstTime = profile->isfirsttimestdgame;
    const bool unlimited = profile->unlimitedModeActive;
    vekMiniGameEntry entry;
    entry.activity = kActivitySpotDiff;
    entry.view = spotDiffGame;
    entry.doors = false;
    // On a first visit the clock is held and the hint is off until the how-to-play has been read;
    // later visits start with the clock running and the hint on.
    entry.clockPaused = firstTime;
    entry.hintEnabled = !firstTime;
    entry.skip = false;
    // The callback keeps a plain pointer to the profile, so it has to run while this player is
    // still current.
    enterMiniGame(entry, [this, profile, count, unlimited] {
        profile->objects = count;
        const std::wstring& name = spotDiffGame->getSceneName();
        int layout = profile->stdLayout(name, unlimited);
        // A stored round wins over a new one. If the count is 10 and the stored round has 6
        // differences left, objects is first 10 and then corrected to 6 by countRemaining.
        if (profile->hasStdList(name, unlimited)) {
            spotDiffGame->restore(profile->stdList(name, unlimited), layout);
            profile->objects = spotDiffGame->countRemaining();
        } else {
            spotDiffGame->setup(count, layout);
        }
    });
    // The round itself is set up by now; without a device panel only the counters and labels are
    // left out.
    if (!devicePanel) return;
    devicePanel->reapplyRelaxedMode();
    if (scoreKeeper) scoreKeeper->resetBonuses(false);
    devicePanel->showItemCounters(true, false, unlimited);
    devicePanel->showTotalCounters(false);
    devicePanel->showLabel(kItemsLeftLabel, true);
    devicePanel->refreshLabel(kAllLabels);
}

void vekApplication::storeSpotDiffRound() {
    if (!spotDiffGame) return;
    // Folded before the clear, since a cleared game has no objects and the fold would return
    // without storing anything. A second call therefore does no harm to the stored round.
    if (currentProfile) foldMiniGameIntoProfile(*currentProfile, currentProfile->unlimitedModeActive);
    spotDiffGame->clear();
}

// A round left for the main menu, or saved while it runs (the quit saves), is kept as it stands:
// the next visit of the place restores it. A cleared game holds no round and leaves the stored one.
void vekApplication::foldMiniGameIntoProfile(vekPlayerProfile& profile, bool unlimited) {
    if (!spotDiffGame || spotDiffGame->getObjects().empty()) return;
    const std::wstring& name = spotDiffGame->getSceneName();
    // The list and the layout are stored under the same scene name and mode, because restore needs
    // both to bring the round back as it was left.
    profile.putStdList(spotDiffGame, name, unlimited);
    profile.setStdLayout(name, spotDiffGame->getLayout(), unlimited);
}

// ---- How to play ----

void vekApplication::showWordSearchHowToPlay() {
    // The dialog gets the address of the player's first-time flag, or null without a player, and
    // is told whether the level can be played at all. A level with a problem counts as skipped, so
    // it is marked as not playable here.
    offerHowToPlay(kDlgHowToPlayWordSearchGame, currentProfile ? &currentProfile->isfirsttimewordsearchgame : nullptr,
                   wordSearchGame && wordSearchGame->levelProblem().empty());
}

void vekApplication::showTileRotGameHowToPlay() {
    offerHowToPlay(kDlgHowToPlayTileRotGame, currentProfile ? &currentProfile->isfirsttimetilerotgame : nullptr,
                   tileRotGame && tileRotGame->levelProblem(currentLevelName()).empty());
}

void vekApplication::showTileGameHowToPlay() {
    offerHowToPlay(kDlgHowToPlayTileGame, currentProfile ? &currentProfile->isfirsttimetilegame : nullptr,
                   tileGame && tileGame->levelProblem(currentLevelName()).empty());
}

void vekApplication::showSpotDiffHowToPlay() {
    // One offer for each visit: beginSpotDiffRound clears the flag, and further calls during the
    // same round do nothing.
    if (howToPlayOffered) return;
    howToPlayOffered = true;
    if (currentProfile && currentProfile->isfirsttimestdgame) {
        // Play is not switched on in this branch; startSpotDiffPlay does that once the dialog is
        // closed.
        enableActivity(false);
        openDialog(kDlgHowToPlaySTDGame, 1, kHowToPlayOpenSeconds);
        return;
    }
    // Without the dialog nothing else would switch play on.
    if (spotDiffGame) spotDiffGame->setPlaying(1);
}

void vekApplication::startSpotDiffPlay() {
    // Completes the first-time branch of showSpotDiffHowToPlay, ending with the same setPlaying
    // call that a returning player gets at once.
    closeHowToPlay(kDlgHowToPlaySTDGame);
    if (devicePanel) devicePanel->enableButton(0, true);
    if (spotDiffGame) spotDiffGame->setPlaying(1);
}

// Every difference found: the player hears of it, and its OK leads back to the map.
void vekApplication::showSpotDiffDone() {
    enableActivity(false);
    openDialog(kDlgSpotDiffGameDone, 1, kHowToPlayOpenSeconds);
}

}  // namespace vek
