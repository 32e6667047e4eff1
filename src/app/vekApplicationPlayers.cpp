// The players: the current profile, its save file, the player list and the high scores.
#include <algorithm>
#include <filesystem>

#include "os.h"
#include "vekApplication.h"
#include "vekClock.h"
#include "vekEditBox.h"
#include "vekEyeSpyArea.h"
#include "vekHScoreRow.h"
#include "vekHint.h"
#include "vekHScoreTable.h"
#include "vekLeaveDialog.h"
#include "vekListBox.h"
#include "vekMainMenu.h"
#include "vekMap.h"
#include "vekNodeKind.h"
#include "vekPlayerFiles.h"
#include "vekPlayerOnList.h"
#include "vekPda.h"
#include "vekPlayerProfile.h"
#include "vekPoints.h"
#include "vekScore.h"
#include "vekUserFile.h"
#include "vekWinContainer.h"
#include "xuiCheckbox.h"
#include "xuiLabel.h"
#include "xuiNodeSearchTraversal.h"

namespace vek {

namespace {

using Files = vekPlayerFiles;

// The save files of the folder by name, in the order of their numbers.
std::vector<std::wstring> saveFilesIn(const std::wstring& folder) {
    // A folder that cannot be opened gives an iterator already at its end, so the answer is then
    // an empty list and not an exception.
    std::vector<std::wstring> names;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(os::toUtf8(folder), error)) {
        std::wstring name = os::fromUtf8(entry.path().filename().string());
        if (Files::isSaveFileName(name)) names.push_back(name);
    }
    // A directory is walked in no fixed order, and sorting by text would put number 10 before 9.
    // rebuildPlayerList lists the players in this order, and lastSaved relies on it to settle
    // equal times.
    std::sort(names.begin(), names.end(), [](const std::wstring& a, const std::wstring& b) {
        return Files::scannedSaveNumber(a) < Files::scannedSaveNumber(b);
    });
    return names;
}

// The cast holds because the search asks for exactly this kind. The profile is a node inside the
// document: it lives as long as the document does and must not be deleted on its own. Null means
// no document, or one without a profile.
vekPlayerProfile* profileIn(xuiNode* document) {
    return document ? static_cast<vekPlayerProfile*>(xuiNodeSearchTraversal::findFirst(document, vekKindPlayerProfile))
                    : nullptr;
}

// Names longer than a player can type were cut as the file was read; the file is named once.
void reportLongNames(const std::wstring& path) {
    vekUserFile::report(L"The file " + path + L" holds a name longer than " + std::to_wstring(vekEditBox::kMaxLength) +
                        L" characters; it is cut to that length.");
}

// An unreadable per-user file is kept aside whole, and the player told; whenKept and whenLeft
// end the message. Answers false when it could not be moved: it must not be written over then.
bool keepUnreadableAside(const std::wstring& what, const std::wstring& path, const std::wstring& whenKept,
                         const std::wstring& whenLeft) {
    // With no file there is nothing to protect, so the answer is true and the caller may write a
    // new one.
    if (!vekUserFile::exists(path)) return true;
    // The move is tried before the message is built, since its outcome picks which ending the
    // player reads.
    bool keptAside = vekUserFile::setAside(path, Files::kSetAsideSuffix);
    vekUserFile::report(what + L" " + path + L" cannot be read; " + (keptAside ? whenKept : whenLeft));
    return keptAside;
}

// The save written last: its player is the one a rebuilt list loads at start.
std::wstring lastSaved(const std::wstring& folder, const std::vector<std::wstring>& names) {
    std::wstring newest;
    // This start value is no real time: the epoch of the file clock is unspecified, so a real time
    // may lie below it. The first readable save is therefore taken through the test for an empty
    // name, and times are compared from the second on. With saves 3 and 5 written at the same
    // moment, 5 replaces 3 because the names come in rising order.
    std::filesystem::file_time_type newestTime{};
    for (const std::wstring& name : names) {
        std::error_code error;
        auto time = std::filesystem::last_write_time(os::toUtf8(folder + name), error);
        // Of saves written at the same moment, the one numbered last.
        if (!error && (newest.empty() || time >= newestTime)) {
            newest = name;
            newestTime = time;
        }
    }
    return newest;
}

}  // namespace

// Answers one more than the highest number in use, where the counter passed in counts as used once
// a save is found. Counter 3 with saves 5 and 7 gives 8, counter 9 with save 2 gives 10, and a
// folder without saves gives the counter itself.
int vekApplication::findNextSaveNumber(const std::wstring& folder, int counter) {
    std::error_code error;
    bool found = false;
    int highest = counter;
    for (const auto& entry : std::filesystem::directory_iterator(os::toUtf8(folder), error)) {
        int number = Files::scannedSaveNumber(os::fromUtf8(entry.path().filename().string()));
        // A negative number marks a file that is not a numbered save; it must not set found, or
        // the counter would be raised for nothing.
        if (number < 0) continue;
        found = true;
        highest = std::max(highest, number);
    }
    return found ? highest + 1 : counter;
}

// The name is joined on without a separator, so the data folder has to end with one.
std::wstring vekApplication::userFilePath(const std::wstring& name) { return options.dataFolder() + name; }

void vekApplication::closePlayerNotices() {
    for (int notice : {kDlgPerfectSearchBonus, kDlgRankUp})
        if (isDialogOpen(notice)) closeDialog(notice, 0.0f);
}

// The wanted name is trimmed first and then compared exactly, so "ann" is free while "Ann" is
// listed. The listed names are compared as they stand.
bool vekApplication::isPlayerNameFree(const std::wstring& name) const {
    std::wstring trimmed = trimSpaces(name);
    return std::none_of(playerList.begin(), playerList.end(),
                        [&](const vekPlayerOnList* entry) { return entry->name == trimmed; });
}

// ---- The save file ----

void vekApplication::savePlayer(bool full) { writeSaveFile(full); }

// Writes the profile line, then the picked lists, then the spot-the-difference lists, each for the
// normal game before the unlimited one. False means that there was no profile, that its file name
// was refused, or that the commit failed; savePlayer drops this answer.
bool vekApplication::writeSaveFile(bool full) {
    if (!currentProfile) return false;
    vekPlayerProfile& profile = *currentProfile;
    // The profile's file is always one of the game's own names (see loadPlayer).
    if (!Files::isSaveFileName(profile.filename)) return false;
    // While a new player is pending, the running scene, score and clock are left out and the
    // profile is written with the values it already holds.
    if (!newPlayerPending) foldGameStateIntoProfile(full);
    // The text form is made again from the sets just before writing. When setsInLocations(0) is
    // empty, the text the profile already carries is kept and not replaced by an empty one.
    if (!profile.setsInLocations(0).empty()) profile.setsinlocations = profile.setsInLocationsText();
    vekUserFile file(userFilePath(profile.filename), fileVersionText + L", " + options.versionText);
    file.line(Files::profileLine(profile));
    // The picked records come from the scene area and not from the profile. A save must therefore
    // come before releasePlayer, which clears them.
    for (bool unlimited : {false, true}) Files::writePickedLists(file, profile, pickedRecords(unlimited), unlimited);
    for (bool unlimited : {false, true}) Files::writeStdLists(file, profile, unlimited);
    return file.commit();
}

// What a running scene, a mini-game or the clock hold so far goes into the profile before it is
// written.
void vekApplication::foldGameStateIntoProfile(bool full) {
    // The caller has checked that a profile is current; there is no test for it here.
    vekPlayerProfile& profile = *currentProfile;
    bool unlimited = profileInUnlimitedMode();
    if (activity == kActivityEyeSpy && eyeSpyArea) foldSceneIntoProfile(profile, unlimited);
    if (activity == kActivitySpotDiff) foldMiniGameIntoProfile(profile, unlimited);
    // Score and time are taken for a full save alone; any other save leaves the stored values as
    // they were. On the main menu nothing is taken either, so the last values of the level
    // survive.
    if (full && activity != kActivityMainMenu && devicePanel) {
        // The unlimited totals have two slots: 1 for the bonus game, 0 for every other mode.
        int mode = profile.unlimitedmode == vekPlayerProfile::kBonusGame ? 1 : 0;
        if (scoreKeeper) {
            // In unlimited mode the total goes to its slot in all activities. In the normal game a
            // mini-game's total must not replace the level score, so levelscore stays untouched
            // there.
            if (unlimited) profile.unlimitedScore[mode] = scoreKeeper->getTotal();
            else if (!isMiniGameActivity(activity)) profile.levelscore = scoreKeeper->getTotal();
        }
        if (vekClock* clock = devicePanel->getClock()) {
            // During a mini-game the clock does not measure the level, so the level time is set to
            // mglevelstarttime instead of the elapsed reading.
            if (unlimited) profile.unlimitedTime[mode] = clock->getElapsed();
            else profile.leveltime = isMiniGameActivity(activity) ? profile.mglevelstarttime : clock->getElapsed();
        }
    }
    // This does not depend on a full save: whichever save is made once a quit is requested turns
    // the final puzzle flag into the final jigsaw flag as well.
    if (quitRequested && profile.isfinalpuzzle) profile.isfinaljigsaw = true;
}

// Moves the completed sets of the scene from the open count to the picked count and stores the
// sets still open under the scene's name. In unlimited mode there is one counter, and it counts
// down.
void vekApplication::foldSceneIntoProfile(vekPlayerProfile& profile, bool unlimited) {
    int done = eyeSpyArea->countCompletedListedSets();
    if (unlimited) {
        profile.pickedobjectsunlimited -= done;
    } else {
        // With 3 objects left, 37 picked and 3 sets done, this gives 0 left and 40 picked. The two
        // counters move by the same number, so their sum stays the same.
        profile.objects -= done;
        profile.pickedobjectslevels += done;
        if (scoreKeeper) profile.perfectsearch = scoreKeeper->getSearchCounter();
        // The level is over when nothing is left and the picked count is ten times
        // levelSetCount(): with 4 sets that is 40. The profile is then saved as standing before
        // its mini-game, with the mini-game score at zero.
        if (profile.objects == 0 && levelSetCount() * 10 == profile.pickedobjectslevels) {
            // Stored here as well, because a save that is not full skips the score in
            // foldGameStateIntoProfile.
            if (scoreKeeper) profile.levelscore = scoreKeeper->getTotal();
            profile.minigamescore = 0;
            profile.isminigame = true;
        }
    }
    profile.putSceneSets(eyeSpyArea->getSceneName(), eyeSpyArea->collectOpenSets(), unlimited);
}

// Spot the difference is not in this list, so in the normal game a full save stores its total and
// clock as the level's own. A new mini-game activity has to be added here, or its score would
// overwrite levelscore.
bool vekApplication::isMiniGameActivity(int id) {
    switch (id) {
    case kActivityTileGame:
    case kActivityTileRotGame:
    case kActivityJigSaw:
    case kActivityWordSearch:
    case kActivityNoGame12:
    case kActivityMatchTwo:
    case kActivityMatchThree:
    case kActivityBlockPuzzle:
    case kActivityNoGame16:
        return true;
    default:
        return false;
    }
}

// The scene area keeps the picked records while a player is current; without one there are none.
std::vector<std::wstring> vekApplication::pickedRecords(bool unlimited) const {
    return eyeSpyArea ? eyeSpyArea->pickedRecords(unlimited) : std::vector<std::wstring>{};
}

void vekApplication::restorePickedRecords(bool unlimited, const std::vector<std::wstring>& records) {
    if (eyeSpyArea) eyeSpyArea->setPickedRecords(unlimited, records);
}

void vekApplication::loadPlayer(const std::wstring& requested) {
    // The name may belong to the profile that is released first.
    const std::wstring file = requested;
    // The release comes before the checks, so every early return below leaves the game without a
    // current player rather than with the previous one.
    releasePlayer();
    // The name comes from the player list and later decides which file writeSaveFile writes, so a
    // name of another form is refused before a path is made from it.
    if (!Files::isSaveFileName(file)) {
        vekUserFile::report(L"The player list names \"" + file + L"\", which is not a save file; it is not opened.");
        return;
    }
    std::wstring path = userFilePath(file);
    xuiDocument* document = vekUserFile::loadDocument(path);
    vekPlayerProfile* profile = profileIn(document);
    if (!profile) {
        // The document can exist here although there is no profile, when the file was read but
        // holds none. Deleting a null pointer does nothing.
        delete document;
        vekUserFile::report(vekUserFile::exists(path) ? L"The save file " + path +
                                                            L" cannot be read. It is left as it is and the player "
                                                            L"is not loaded."
                                                      : L"The save file " + path + L" is missing; the player is not "
                                                                                   L"loaded.");
        return;
    }
    // The profile is saved back to the file it came from, whatever name the file gives inside.
    profile->filename = file;
    if (Files::holdName(profile->username)) reportLongNames(path);
    currentProfile = profile;
    // The document owns the profile, so it is kept for as long as the player is current;
    // releasePlayer deletes it and the profile goes with it.
    currentProfileDocument = document;
    // The binding resets the scene area, so the picked records are put back after it. It also
    // needs currentProfile to be set already.
    bindCurrentPlayer();
    std::vector<std::wstring> records;
    // Where the file has no such list, the area keeps the empty records that releasePlayer left
    // behind.
    for (bool unlimited : {false, true})
        if (Files::readPickedList(document, unlimited, records)) restorePickedRecords(unlimited, records);
    for (bool unlimited : {false, true}) Files::readStdLists(document, *profile, unlimited);
    for (vekWinContainer* panel : {winContainer, winContainer2}) {
        if (!panel) continue;
        panel->setProfile(profile);
    }
    if (mainMenu) {
        mainMenu->showGenderPicture(profile->gender);
        mainMenu->setWelcomeText(profile->username);
    }
}

// Cuts each link to the profile first and deletes it last. It may be called with no player
// current: the pointers are null then and the delete does nothing, which loadPlayerList relies on
// when it releases and then calls loadPlayer.
void vekApplication::releasePlayer() {
    // Nothing may keep a link to a profile that is about to go.
    if (devicePanel) devicePanel->setProfile(nullptr);
    for (vekWinContainer* panel : {winContainer, winContainer2})
        if (panel) panel->setProfile(nullptr);
    if (eyeSpyArea) {
        eyeSpyArea->setProfile(nullptr);
        // The area's picked records are the current player's finds: they go with the player.
        for (bool unlimited : {false, true}) eyeSpyArea->clearPickedRecords(unlimited);
    }
    detachProfileFromMap();
    // A loaded profile belongs to its document, so the document is what gets deleted; a profile
    // without a document is deleted itself. Deleting both would free a loaded profile twice.
    xuiNode* owner = currentProfileDocument ? currentProfileDocument : currentProfile;
    // Both pointers are cleared before the delete, so code that runs during the destruction finds
    // no current player instead of a half-destroyed one.
    currentProfile = nullptr;
    currentProfileDocument = nullptr;
    delete owner;
}

void vekApplication::releasePlayerViews() {
    if (map) map->placeMiniIcons(nullptr);
}

void vekApplication::bindCurrentPlayer() {
    if (!currentProfile) return;
    // The thresholds belong to the profile and are read again for every player, while problems in
    // the table are told once: the flag keeps the next player loaded from repeating the message.
    std::vector<std::wstring> problems = currentProfile->loadRankThresholds(vekPlayerProfile::kRankingsFile);
    if (!problems.empty() && !rankingsProblemsTold) {
        rankingsProblemsTold = true;
        reportTableProblems(vekPlayerProfile::kRankingsFile, problems);
    }
    attachProfileToMap();
    if (devicePanel) {
        devicePanel->setProfile(currentProfile);
        // The formats are taken a single time, before the loop below first refreshes the labels;
        // the flag stops later players from taking them again.
        if (!labelFormatsKept) {
            devicePanel->keepLabelFormats();
            labelFormatsKept = true;
        }
        for (int label = 0; label < kPdaLabelCount; ++label) devicePanel->refreshLabel(label);
    }
    if (hintButton) hintButton->reset();
    if (eyeSpyArea) eyeSpyArea->reset();
}

// ---- The player list ----

void vekApplication::clearPlayerList() {
    // The list owns its entries, so pointers taken from it are invalid after this.
    for (vekPlayerOnList* entry : playerList) delete entry;
    playerList.clear();
}

// Takes ownership of the entry. The row number is the size after the push, so the first player
// gets row 1 and row 0 stays with the invitation. An entry whose file has number 6 raises
// nextSaveNumber to at least 7, and a lower number never brings it down.
void vekApplication::addPlayerEntry(vekPlayerOnList* entry) {
    playerList.push_back(entry);
    if (listBox) listBox->addRow(entry->name, static_cast<int>(playerList.size()), entry->gender);
    // A new player never takes the file of a listed player, even one whose save is missing.
    nextSaveNumber = std::max(nextSaveNumber, Files::scannedSaveNumber(entry->file) + 1);
}

void vekApplication::loadPlayerList() {
    clearPlayerList();
    if (listBox) {
        listBox->clearRows();
        auto* invitation =
            static_cast<xuiLabel*>(findInDialog(kDlgSelectPlayer, L"clicktocreateplayerlabel", xuiKindLabel));
        // Row 0 is added even when the label is not found, with an empty caption, since the
        // players' rows are numbered from 1 and the selection below falls back to 0.
        listBox->addRow(invitation ? invitation->getCaption() : std::wstring(), 0, 0);
    }
    std::wstring path = userFilePath(Files::kPlayerListFile);
    xuiDocument* document = vekUserFile::loadDocument(path);
    std::wstring defaultFile;
    // A readable list is taken as it is, even when it has no entries; the save files are asked
    // only when the list cannot be loaded. The entries are copies, so the document can go at once.
    if (document) {
        loadPlayerEntries(document, defaultFile);
        delete document;
    } else {
        rebuildPlayerList(defaultFile);
    }
    std::wstring defaultName;
    for (const vekPlayerOnList* entry : playerList)
        if (entry->file == defaultFile) defaultName = entry->name;
    // A default player that is not found gives a negative row, which becomes 0, the invitation.
    if (listBox) listBox->select(std::max(listBox->findRow(defaultName), 0));
    // Released here too, because without a default file loadPlayer is not called and the former
    // player would stay current.
    releasePlayer();
    if (!defaultFile.empty()) loadPlayer(defaultFile);
}

void vekApplication::loadPlayerEntries(xuiDocument* document, std::wstring& defaultFile) {
    std::vector<xuiNode*> nodes;
    findNodesByKind(vekKindPlayerOnList, document, nodes);
    bool cut = false;
    for (xuiNode* node : nodes) {
        auto* read = static_cast<vekPlayerOnList*>(node);
        // The call stands left of the "or" so that it runs for every entry. The other way round,
        // the first name cut would stop the later names from being shortened.
        cut = Files::holdName(read->name) || cut;
        bool listed = std::any_of(playerList.begin(), playerList.end(),
                                  [&](const vekPlayerOnList* entry) { return entry->file == read->file; });
        // Only the game's own names, each once: no entry may lead to another file, or to a
        // file that deleting a second entry would take away.
        if (!Files::isSaveFileName(read->file) || listed) {
            vekUserFile::report(L"The player list names \"" + read->file + L"\" for " + read->name +
                                L", which is not a save file of its own; that entry is left out.");
            continue;
        }
        // A copy is listed because the node itself goes with the document, which the caller
        // deletes.
        addPlayerEntry(new vekPlayerOnList(*read));
        // If several entries are marked as default, the last one accepted wins. An entry left out
        // above never gets here, so it cannot become the default.
        if (read->isDefault) defaultFile = read->file;
    }
    if (cut) reportLongNames(userFilePath(Files::kPlayerListFile));
}

// Without a readable list the save files present name the players again, and the player of the
// save written last is loaded at start. A damaged list is kept aside whole; one that cannot be
// moved is not written over.
void vekApplication::rebuildPlayerList(std::wstring& defaultFile) {
    std::wstring path = userFilePath(Files::kPlayerListFile);
    std::vector<std::wstring> listed;
    for (const std::wstring& name : saveFilesIn(options.dataFolder())) {
        xuiDocument* document = vekUserFile::loadDocument(userFilePath(name));
        // A save that yields no profile is passed over and its file stays untouched.
        if (vekPlayerProfile* profile = profileIn(document)) {
            auto* entry = new vekPlayerOnList();
            entry->name = profile->username;
            // Loading the player names the file if its name is too long.
            Files::holdName(entry->name);
            entry->file = name;
            // Values outside 0 to 2 are brought to the nearest end: 7 becomes 2 and -1 becomes 0.
            entry->gender = std::clamp(profile->gender, 0, 2);
            addPlayerEntry(entry);
            // Only saves that gave an entry compete for the newest one, so a damaged save written
            // last is not chosen as the default.
            listed.push_back(name);
        }
        delete document;
    }
    defaultFile = lastSaved(options.dataFolder(), listed);
    for (vekPlayerOnList* entry : playerList) entry->isDefault = entry->file == defaultFile;
    // On a first start there is neither a list nor a save, and no empty list file is written.
    if (!vekUserFile::exists(path) && playerList.empty()) return;
    // True also when no list file exists, so a missing list is written anew as well; only a
    // damaged one that could not be moved stops the writing.
    if (keepUnreadableAside(L"The player list", path,
                            L"it is kept as " + path + Files::kSetAsideSuffix + L" and made again from the save files.",
                            L"it is left as it is and the save files name the players."))
        writePlayerList();
}

bool vekApplication::writePlayerList() {
    vekUserFile file(userFilePath(Files::kPlayerListFile), fileVersionText + L", " + options.versionText);
    for (const vekPlayerOnList* entry : playerList) file.line(Files::playerLine(*entry));
    return file.commit();
}

// ---- High scores ----

void vekApplication::loadHighScores() {
    // Reads the player's own table, or else the shipped one, and moves its rows into the table on
    // screen.
    if (!highScoreTable) return;
    std::wstring path = userFilePath(Files::kHighScoreFile);
    xuiDocument* document = vekUserFile::loadDocument(path);
    std::wstring read = path;
    bool writeShipped = false;
    if (!document) {
        bool keptAside = keepUnreadableAside(L"The high scores", path,
                                             L"they are kept as " + path + Files::kSetAsideSuffix + L".",
                                             L"the file is left as it is.");
        // The shipped table is opened by its bare name, not in the data folder. The variable
        // follows along so that a report on long names gives the file that was really read.
        read = Files::kHighScoreFile;
        document = vekUserFile::loadDocument(read);
        // The shipped rows become the player's file when that file was missing or has been moved
        // aside. If the damaged file is still in place, they are shown but not written over it.
        writeShipped = document && keptAside;
    }
    if (document) {
        // A copy of the list, because detaching a child changes the document's own list while the
        // loop runs.
        std::vector<xuiNode*> children = document->getChildren();
        bool cut = false;
        for (xuiNode* child : children) {
            // A row must leave the document before the table takes it, or deleting the document
            // below would destroy rows the table still shows.
            if (!child->isA(vekKindHScoreRow) || !detachFromParent(child)) continue;
            cut = Files::holdName(static_cast<vekHScoreRow*>(child)->name) || cut;
            highScoreTable->addChild(child);
        }
        if (cut) reportLongNames(read);
    }
    highScoreTable->scroll(0);
    highScoreTable->setFont(highScoreTable->getFont());
    delete document;
    rootDocument.invalidateAll();
    // Written last, since writeHighScores takes its lines from the rows the table now holds.
    if (writeShipped) writeHighScores();
}

bool vekApplication::writeHighScores() {
    if (!highScoreTable) return false;
    vekUserFile file(userFilePath(Files::kHighScoreFile), fileVersionText);
    for (vekHScoreRow* row : highScoreTable->rows()) file.line(Files::highScoreLine(*row));
    return file.commit();
}

void vekApplication::recordHighScore() {
    if (!currentProfile) return;
    vekPlayerProfile& profile = *currentProfile;
    // Rank and best total can only rise here, unlike in updateRankWith, which assigns the rank
    // outright.
    profile.rank = std::max(profile.rank, profile.rankForScore(profile.score));
    profile.besttotalscore = std::max(profile.besttotalscore, profile.score);
    if (highScoreTable) highScoreTable->insertRow(currentProfile);
    writeHighScores();
}

// ---- Rank ----

void vekApplication::updateRank() {
    if (!devicePanel || !scoreKeeper) return;
    updateRankWith(scoreKeeper->getTotal());
}

// The rank is worked out from the saved score plus the points still running: 900 saved and 200
// running are ranked as 1100, while the saved score itself does not change. The notice appears for
// a rise alone, and unlimited mode leaves the rank as it is.
void vekApplication::updateRankWith(int runningTotal) {
    if (!currentProfile || currentProfile->unlimitedModeActive) return;
    int previous = currentProfile->rank;
    currentProfile->rank = currentProfile->rankForScore(vekPoints::sum(currentProfile->score, runningTotal));
    if (currentProfile->rank > previous) showRankUp();
}

// ---- What the profile decides for other parts ----

bool vekApplication::profileWantsFirstTimeRestart() const { return currentProfile && currentProfile->isfirsttimerestartgame; }
// False without a player, so callers such as foldGameStateIntoProfile need no test of their own.
bool vekApplication::profileInUnlimitedMode() const { return currentProfile && currentProfile->unlimitedModeActive; }
bool vekApplication::profileWantsImmediateExit() const { return currentProfile && currentProfile->isimmediateexit; }

void vekApplication::takeImmediateExitChoice() {
    auto* box = static_cast<xuiCheckbox*>(findInDialog(kDlgLeaveGame, L"leavegamecheckbox", xuiKindCheckbox));
    // When the box is not found the former choice stays. Every state other than on counts as no.
    if (box && currentProfile) currentProfile->isimmediateexit = box->getState() == xuiCheckboxOn;
}

}  // namespace vek
