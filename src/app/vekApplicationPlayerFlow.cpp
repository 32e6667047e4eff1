// Creating, choosing and deleting players through their dialogs, the high-score dialog, and the
// main menu's state for the current player.
#include <algorithm>
#include <cerrno>
#include <cstdio>

#include "os.h"
#include "vekAllButton.h"
#include "vekApplication.h"
#include "vekEditBox.h"
#include "vekHScoreTable.h"
#include "vekLeaveDialog.h"
#include "vekListBox.h"
#include "vekMainMenu.h"
#include "vekMatchThreeGame.h"
#include "vekNodeKind.h"
#include "vekOstrelPlayerProfile.h"
#include "vekPlayerFiles.h"
#include "vekPlayerOnList.h"
#include "vekRadioButton.h"
#include "vekUserFile.h"
#include "xuiButton.h"
#include "xuiImage.h"
#include "xuiLabel.h"

namespace vek {

namespace {

constexpr float kOpenTime = 0.2f;
constexpr float kShortClose = 0.15f;
constexpr float kAtOnce = 0.0f;
constexpr int kModalVeil = 1;
constexpr int kFadingVeil = 8;
constexpr int kStandingVeil = 9;

// confirmNewPlayer shows one of these two labels when it refuses a name: the first for a name in
// use, the second for a blank one.
constexpr const wchar_t* kNameTakenMessage = L"playernamemsg1";
constexpr const wchar_t* kNameEmptyMessage = L"playernamemsg2";

// Draws or hides a label without touching its other flags.
void showDrawn(xuiNode* node, bool show) {
    // Lookups are passed in directly, so a label the dialog lacks arrives as null and is ignored.
    // The area is repainted on both sides of the change, to cover the label as it was and as it
    // becomes.
    if (!node) return;
    vekApplication::repaint(node);
    node->changeFlags(xuiFlagRender, show);
    vekApplication::repaint(node);
}

}  // namespace

// ---- The dialogs ----

void vekApplication::showNewPlayerDialog(bool fromList) {
    vekLeaveDialog* newPlayer = dialog(kDlgNewPlayer);
    if (!editBox || !newPlayer) return;
    editBox->setText(L"");
    // The dialog takes the name from the keyboard at once, however the box was left last time.
    editBox->takeFocus();
    // The dialog beneath must not take clicks while a name is being typed; confirmNewPlayer
    // enables it again.
    enableSelectPlayerDialog(false);
    for (const wchar_t* message : {kNameTakenMessage, kNameEmptyMessage})
        showDrawn(findInDialog(kDlgNewPlayer, message, xuiKindLabel), false);
    if (vekLeaveDialog* select = dialog(kDlgSelectPlayer)) {
        // Opened from the list, the new dialog lies over the select-player dialog's content.
        // Otherwise that dialog is not on screen, so the new one covers what it would have covered
        // and borrows its frame.
        newPlayer->setUnderlay(fromList ? select->getContent() : select->getCoveredNode());
        // Over the select-player dialog the veil is that dialog's: closing this one must leave it.
        newPlayer->setFrame(fromList ? nullptr : select->getFrame());
    }
    openDialog(newPlayer, fromList ? kStandingVeil : kFadingVeil, kOpenTime);
}

// Every button of the dialog is switched together with its text's alpha, then the two that need a
// chosen player are corrected, and the list box sets its arrows last.
void vekApplication::enableSelectPlayerDialog(bool enable) {
    vekLeaveDialog* select = dialog(kDlgSelectPlayer);
    if (!select) return;
    std::vector<xuiNode*> buttons;
    findNodesByKind(xuiKindButton, select->getContent(), buttons);
    for (xuiNode* node : buttons) {
        auto* button = static_cast<xuiButton*>(node);
        button->setState(enable ? xuiButtonNormal : xuiButtonDisabled);
        button->setTextAlpha(enable ? 1.0f : xuiButton::kDisabledTextAlpha);
    }
    // Rows count from 1, so a selection of 0 or less means no player is chosen, and neither
    // deleting nor confirming has anyone to act on.
    if (enable && (!listBox || listBox->getSelection() <= 0)) {
        for (const wchar_t* id : {L"selectplayerdeletebtn", L"selectplayerokbtn"})
            if (auto* button = static_cast<xuiButton*>(findInDialog(kDlgSelectPlayer, id, xuiKindButton)))
                button->setState(xuiButtonDisabled);
    }
    if (listBox) listBox->updateArrows(enable);
}

// Both labels are hidden and then shown again if there are players. The force flag shows them even
// for an empty list: confirmNewPlayer needs that, as it calls this before the first player has
// been added.
void vekApplication::refreshSelectPlayerLabels(bool force) {
    for (const wchar_t* id : {L"selectplayerlabel", L"selectplayertocontinuelabel"}) {
        xuiNode* label = findInDialog(kDlgSelectPlayer, id, xuiKindLabel);
        showNode(label, false);
        if (force || !playerList.empty()) showNode(label, true);
    }
}

void vekApplication::showRestartGameDialog() { openDialog(kDlgRestartGame, kModalVeil, kOpenTime); }

void vekApplication::showRestartUnlimitedDialog(bool bonus) {
    openDialog(bonus ? kDlgRestartUnlimitedBonusGame : kDlgRestartUnlimited, kModalVeil, kOpenTime);
}

// ---- Creating, choosing and deleting ----

void vekApplication::createPlayer() {
    newPlayerPending = true;
    // The name is read and trimmed before anything is replaced; without an edit box it is empty.
    // The caller has to have checked it, as confirmNewPlayer does, because no test is made here.
    std::wstring name = trimSpaces(editBox ? editBox->getText() : std::wstring());
    // The old player must go before the pointers below are overwritten, or nothing would be left
    // to release it by.
    releasePlayer();
    auto* profile = new vekOstrelPlayerProfile();
    currentProfile = profile;
    // A profile just made serves as its own document, so both pointers name one object, which must
    // be freed only once. After loadPlayer the profile belongs to the document read from disk
    // instead.
    currentProfileDocument = profile;
    profile->username = name;
    profile->filename = vekPlayerFiles::makeSaveFileName(nextSaveNumber);
    bindCurrentPlayer();
    // The save file holds the count at least 1, as it reads it.
    if (matchThreeGame) profile->maxbonusgamelevel = std::max(matchThreeGame->getNumBonusLevels(), 1);
    vekLeaveDialog* newPlayer = dialog(kDlgNewPlayer);
    if (auto* genders = static_cast<vekRadioButton*>(findNodeByKind(vekKindRadioButton, newPlayer ? newPlayer->getContent() : nullptr)))
        profile->gender = std::clamp(genders->selection(), 0, 2);

    // One entry at most may be the default, so the others are cleared before the new one is added
    // with the mark.
    for (vekPlayerOnList* entry : playerList) entry->isDefault = false;
    auto* entry = new vekPlayerOnList();
    entry->name = name;
    entry->file = profile->filename;
    entry->gender = profile->gender;
    entry->isDefault = true;
    addPlayerEntry(entry);
    // The new player's row becomes the selection; a name that is not found gives 0, which means
    // none.
    if (listBox) listBox->select(std::max(listBox->findRow(name), 0));

    // The list names the new file only once it is on disk.
    if (writeSaveFile(true)) writePlayerList();
    newPlayerPending = false;
    refreshMainMenuButtons();
}

void vekApplication::selectPlayer() {
    int chosen = listBox ? listBox->getSelection() : 0;
    // Selection rows start at 1 and the vector at 0. With three players, rows 1 to 3 pass, and row
    // 3 is playerList[2]; 0 or 4 chooses nobody and the dialog stays open.
    if (chosen < 1 || chosen > static_cast<int>(playerList.size())) {
        refreshSelectPlayerLabels(false);
        return;
    }
    vekPlayerOnList* entry = playerList[chosen - 1];
    loadPlayer(entry->file);
    // The chosen entry alone becomes the default, and the list is written straight after so that
    // the file agrees.
    for (vekPlayerOnList* other : playerList) other->isDefault = other == entry;
    writePlayerList();
    closeDialog(kDlgSelectPlayer, kShortClose);
    refreshMainMenu();
}

void vekApplication::deletePlayer() {
    int chosen = listBox ? listBox->getSelection() : 0;
    if (chosen >= 1 && chosen <= static_cast<int>(playerList.size())) {
        vekPlayerOnList* entry = playerList[chosen - 1];
        if (highScoreTable) {
            highScoreTable->removeRowsNamed(entry->name);
            writeHighScores();
        }
        // The comparison is by save file, not by name. If the player being deleted is the current
        // one, the profile is released before its file is removed.
        if (currentProfile && entry->file == currentProfile->filename) releasePlayer();
        std::wstring path = userFilePath(entry->file);
        // A file already gone is as good as removed; any other failure keeps the player listed.
        if (std::remove(os::toUtf8(path).c_str()) != 0 && errno != ENOENT) {
            vekUserFile::report(L"Unable to remove " + path + L": " + os::errorText(errno) +
                                L". The player stays in the list.");
        } else {
            // The pointer was copied out earlier, so the entry can be erased from the vector and
            // then deleted. The list box row goes too, because row numbers must keep matching the
            // vector's positions plus one. A valid row also proves that listBox is not null.
            playerList.erase(playerList.begin() + (chosen - 1));
            delete entry;
            writePlayerList();
            listBox->removeRow(chosen);
        }
    }
    // The main menu is entered whether or not a player was removed.
    enterMainMenu();
}

// ---- The commands ----

void vekApplication::confirmNewPlayer() {
    // All the parts are checked before anything changes, so a missing dialog cannot leave a player
    // half made.
    if (!editBox || !dialog(kDlgSelectPlayer) || !dialog(kDlgNewPlayer)) return;
    std::wstring name = editBox->getText();
    bool blank = isBlankName(name);
    // A blank name is refused without asking whether it is free. Exactly one message is switched
    // on: the empty one for a blank name, the taken one otherwise. The dialog stays open for
    // another try.
    if (blank || !isPlayerNameFree(name)) {
        showDrawn(findInDialog(kDlgNewPlayer, kNameTakenMessage, xuiKindLabel), !blank);
        showDrawn(findInDialog(kDlgNewPlayer, kNameEmptyMessage, xuiKindLabel), blank);
        return;
    }
    refreshSelectPlayerLabels(true);
    for (const wchar_t* message : {kNameTakenMessage, kNameEmptyMessage})
        showDrawn(findInDialog(kDlgNewPlayer, message, xuiKindLabel), false);
    createPlayer();
    // This has to follow createPlayer, which selects the new row; only with a selection do the
    // delete and confirm buttons stay enabled.
    enableSelectPlayerDialog(true);
    closeDialog(kDlgNewPlayer, kAtOnce);
    // The profile then belongs to its save document; a save that could not be written leaves
    // the new player as made, for this run.
    if (currentProfile && vekUserFile::exists(userFilePath(currentProfile->filename)))
        loadPlayer(currentProfile->filename);
    refreshMainMenu();
    // Where the dialog was asked for decides what follows: from player selection nothing more
    // happens, for the options their dialog is filled and opened, and in the remaining case the
    // adventure starts.
    if (newPlayerInSelection) return;
    if (newPlayerForOptions) {
        fillOptionsDialog(kDlgMainOptions);
        openDialog(kDlgMainOptions, kFadingVeil, kOpenTime);
        return;
    }
    startAdventure();
}

void vekApplication::askDeletePlayer() {
    if (!listBox || !dialog(kDlgSelectPlayer) || !dialog(kDlgDelete)) return;
    enableSelectPlayerDialog(false);
    if (listBox->getSelection() <= 0) return;
    // The confirmation shows the name from the list box, the same row that deletePlayer will act
    // on.
    if (auto* name = static_cast<xuiLabel*>(findInDialog(kDlgDelete, L"deletedialogplayername", xuiKindLabel)))
        name->setCaption(listBox->selectedText());
    openDialog(kDlgDelete, kModalVeil, kOpenTime);
}

void vekApplication::confirmSelectPlayer() {
    // Confirming without a chosen player leads to making one. The flags are set first, so
    // confirmNewPlayer later returns to the selection and does not start a game.
    if (!listBox || listBox->getSelection() <= 0) {
        newPlayerInSelection = true;
        newPlayerForOptions = false;
        showNewPlayerDialog(true);
        return;
    }
    selectPlayer();
    enterMainMenu();
}

void vekApplication::confirmDeletePlayer() {
    if (!dialog(kDlgDelete)) return;
    // The deletion goes first because the later steps read its result: the labels depend on
    // whether the list is now empty, and the buttons on whether a row is still selected.
    deletePlayer();
    refreshSelectPlayerLabels(false);
    closeDialog(kDlgDelete, kShortClose);
    refreshMainMenu();
    enableSelectPlayerDialog(true);
}

void vekApplication::openSelectPlayerDialog() {
    if (!dialog(kDlgSelectPlayer)) return;
    refreshSelectPlayerLabels(false);
    enableSelectPlayerDialog(true);
    newPlayerInSelection = true;
    newPlayerForOptions = false;
    // With no players there is nothing to choose from, so the new-player dialog opens directly,
    // with false because the select-player dialog is not beneath it.
    if (playerList.empty())
        showNewPlayerDialog(false);
    else
        openDialog(kDlgSelectPlayer, kFadingVeil, kOpenTime);
}

void vekApplication::moveListSelection(int action) {
    if (!listBox) return;
    listBox->moveSelection(action);
    // Moving the selection may bring it to a player or leave none, so the buttons and the arrows
    // are worked out again.
    enableSelectPlayerDialog(true);
}

void vekApplication::showHighScores() {
    if (highScoreTable) highScoreTable->updateArrows();
    openDialog(kDlgHighScore, kModalVeil, kOpenTime);
}

void vekApplication::scrollHighScores(int delta) {
    if (highScoreTable) highScoreTable->scroll(delta);
}

void vekApplication::dismissFirstTimeRestart() {
    closeDialog(kDlgFirstTimeRestartGame, kAtOnce);
    enableActivity(true);
    // enterMainMenuForProfile counts a game as played only once this flag is down.
    if (currentProfile) currentProfile->isfirsttimerestartgame = false;
}

// ---- The main menu for the current player ----

void vekApplication::refreshMainMenuForProfile() { mainMenu->setWelcomeText(currentProfile->username); }

void vekApplication::enterMainMenuForProfile() {
    const vekPlayerProfile& profile = *currentProfile;
    // All three flags must be down. A player who has seen the map but restarted the game gets the
    // start fader again, not the played one.
    bool played = !profile.isfirsttimemap && !profile.isgamerestarted && !profile.isfirsttimerestartgame;
    mainMenu->showFader(vekMainMenu::kLevelsStart, !played);
    mainMenu->showFader(vekMainMenu::kLevelsPlayed, played);
    // One row describes each extra mode by its menu item numbers, so the loop below treats both
    // alike; a further mode would need a row, and bothUnlocked would have to take it in.
    struct Mode {
        bool unlocked;
        int lockedFader, startFader, lock, button, disabledButton;
    };
    const Mode modes[] = {
        {profile.isunlimitedsafunlocked, vekMainMenu::kUnlimitedLocked, vekMainMenu::kUnlimitedStart,
         vekMainMenu::kLockUnlimited, vekMainMenu::kUnlimited, vekMainMenu::kDisabledUnlimited},
        {profile.isunlimitedbonusunlocked, vekMainMenu::kBonusLocked, vekMainMenu::kBonusStart,
         vekMainMenu::kLockBonusGame, vekMainMenu::kBonus, vekMainMenu::kDisabledBonus},
    };
    bool bothUnlocked = modes[0].unlocked && modes[1].unlocked;
    for (const Mode& mode : modes) {
        mainMenu->showFader(mode.lockedFader, !mode.unlocked);
        mainMenu->showFader(mode.startFader, mode.unlocked);
        if (xuiImage* lock = mainMenu->getLockPicture(mode.lock)) {
            repaint(lock);
            // A locked mode's picture is both updated and drawn; unlocking switches the two off
            // together.
            lock->changeFlags(xuiFlagUpdate | xuiFlagRender, !mode.unlocked);
            repaint(lock);
        }
        // The real button and its disabled twin are never shown together: the mode's own lock
        // decides which one is seen.
        showNode(mainMenu->getModeButton(mode.button), mode.unlocked);
        showNode(mainMenu->getModeButton(mode.disabledButton), !mode.unlocked);
        // The state depends on both modes, not just this one. With one mode unlocked, its button
        // is visible but disabled; with both unlocked, both buttons are normal.
        if (vekAllButton* button = mainMenu->getModeButton(mode.button))
            button->setState(bothUnlocked ? xuiButtonNormal : xuiButtonDisabled);
    }
}

}  // namespace vek
