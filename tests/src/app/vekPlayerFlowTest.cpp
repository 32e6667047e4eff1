// The players on the real content and real files: first start, creating, choosing and deleting
// players through their dialogs, a restart, high scores, and damaged or foreign files.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>

#include "levelFixture.h"
#include "playerFixture.h"
#include "pointerEvent.h"
#include "vekEditBox.h"
#include "vekHScoreRow.h"
#include "vekHScoreTable.h"
#include "vekLeaveDialog.h"
#include "vekListBox.h"
#include "vekMainMenu.h"
#include "vekNodeKind.h"
#include "vekPlayerOnList.h"
#include "vekPlayerProfile.h"
#include "vekRadioButton.h"
#include "xuiButton.h"
#include "xuiCheckbox.h"
#include "xuiLabel.h"
#include "xuiPickingTraversal.h"

namespace vek {
namespace {

using test::playerFixture;

// The helpers below drive the game through the command names its buttons send and read the result
// back from the nodes, the player list and the files in the test's folder. No mouse routing is
// involved here; the on-screen class further down covers that.
class PlayerFlow : public playerFixture {
protected:
    void typeName(const std::wstring& name) {
        for (wchar_t c : name) {
            xuiEvent ev = test::keyPressEvent(0, static_cast<uint8_t>(c));
            app.editBox->handleEvent(&ev);
            app.editBox->render(nullptr);
        }
    }
    // Does not check that a player came of it. When the name is refused the dialog stays open, so
    // a caller that expects a refusal has to cancel before it creates again.
    void createPlayer(const std::wstring& name) {
        app.onCommand(L"createPlayerBtn");
        typeName(name);
        app.onCommand(L"newPlayerOkBtn");
    }
    std::wstring rowText(int row) const { return app.listBox->getRow(row).text; }
    // Reads the label's own render flag and nothing about the dialog around it. An id that is not
    // found also gives false, so an expected false says little unless the same id is seen true
    // elsewhere in the test.
    bool drawn(int dialogId, const wchar_t* id) {
        xuiNode* node = app.findInDialog(dialogId, id, xuiKindLabel);
        return node && node->hasFlags(xuiFlagRender);
    }
    // Like drawn(), but the search covers controls in the main document. A node that is out of
    // that document at the moment counts as not shown.
    bool shown(const wchar_t* id) {
        xuiNode* node = app.findNodeByIdAndKind(id, xuiKindControl, app.mainDocument);
        return node && node->hasFlags(xuiFlagRender);
    }
    std::wstring welcome() { return app.mainMenu->getNameLabel()->getCaption(); }
    // The select-player dialog's list, row by row, after choosing a row as the mouse would.
    void chooseRow(int row) { app.listBox->select(row); }
};

TEST_F(PlayerFlow, AFirstStartHasNoPlayerAndTheShippedHighScores) {
    // The capture has to begin before start(), because the high scores are read in there and a
    // name that is too long is reported as its file is read. Empty output therefore means no
    // shipped name was cut.
    testing::internal::CaptureStderr();
    start();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "the shipped names are as long as a player's at most";
    EXPECT_EQ(app.currentProfile, nullptr);
    EXPECT_TRUE(app.playerList.empty());
    ASSERT_NE(app.listBox, nullptr);
    // Row 0 is the fixed entry for a new player and is there even with no players. Players follow
    // it, so playerList[i] stands in row i + 1 and the row count is the number of players plus
    // one.
    EXPECT_EQ(app.listBox->getRowCount(), 1);
    EXPECT_EQ(rowText(0), L"Click here for a new player");
    app.enterMainMenu();
    EXPECT_TRUE(shown(L"mmcreateplayer"));
    EXPECT_FALSE(shown(L"mmselectplayer"));
    ASSERT_NE(app.highScoreTable, nullptr);
    // The shipped table's size is relied on again below: damaged scores must bring back 11 rows,
    // and one recorded game must make 12.
    EXPECT_EQ(app.highScoreTable->rows().size(), 11u);
    ASSERT_TRUE(folder.has("highscore.qde")) << "the shipped table is written to the folder";
    EXPECT_NE(folder.read("highscore.qde").find("name=\"Wenna Thorne\""), std::string::npos);
    EXPECT_FALSE(folder.has("players.qde")) << "nothing to rebuild, nothing written";
}

TEST_F(PlayerFlow, ATypedNameMakesThePlayerWithItsSaveAndListEntry) {
    start();
    app.onCommand(L"createPlayerBtn");
    ASSERT_TRUE(app.isDialogOpen(kDlgNewPlayer));
    auto* male = static_cast<xuiCheckbox*>(app.findInDialog(kDlgNewPlayer, L"malecheck", xuiKindCheckbox));
    ASSERT_NE(male, nullptr);
    // The state is set directly in place of a click, and the radio button's update with no time
    // passing lets it follow the change. This has to happen before the OK command reads the
    // gender; players made without this step are listed as "generic".
    male->setState(xuiCheckboxOn);
    // The open dialog's content is held by its opening fade, out of the document.
    static_cast<vekRadioButton*>(app.findNodeByKind(vekKindRadioButton, app.dialog(kDlgNewPlayer)->getContent()))
        ->update(0.0f);
    // Two blanks on either side check the trimming, and the last letter checks a character outside
    // ASCII on its whole way: one key, one wide character, two bytes in the file.
    typeName(L"  Zo\u00eb  ");
    app.onCommand(L"newPlayerOkBtn");

    EXPECT_FALSE(app.isDialogOpen(kDlgNewPlayer));
    ASSERT_NE(app.currentProfile, nullptr);
    EXPECT_EQ(app.currentProfile->username, L"Zo\u00eb") << "the blanks around a name are not kept";
    EXPECT_EQ(app.currentProfile->gender, 1);
    EXPECT_EQ(app.currentProfileDocument == app.currentProfile, false) << "owned by its save document";
    EXPECT_TRUE(folder.has("save0.qde"));
    std::string list = folder.read("players.qde");
    // The list is written as UTF-8, so U+00EB becomes the bytes C3 AB. The hex escape ends at the
    // backslash of the following quote; a hex digit placed right after it would be taken into the
    // escape.
    EXPECT_NE(list.find("<ost:playeronlist file=\"save0.qde\" name=\"Zo\xC3\xAB\" gender=\"male\" default=\"true\"/>"),
              std::string::npos)
        << list;
    EXPECT_EQ(app.listBox->getRowCount(), 2);
    EXPECT_EQ(app.listBox->selectedText(), L"Zo\u00eb");
    EXPECT_EQ(welcome(), L"Welcome, Zo\u00eb");
    EXPECT_FALSE(shown(L"mmcreateplayer"));
    EXPECT_TRUE(shown(L"mmselectplayer"));
    EXPECT_TRUE(shown(L"playermale"));
    EXPECT_FALSE(shown(L"playerfemale"));
}

TEST_F(PlayerFlow, ABlankOrTakenNameMakesNoPlayer) {
    start();
    createPlayer(L"Ada");
    ASSERT_EQ(app.playerList.size(), 1u);
    // Names are compared after trimming: three blanks count as empty, and " Ada " counts as the
    // listed "Ada". Each case expects exactly one of the two messages, which also shows that the
    // message of the case before has gone.
    const struct {
        const wchar_t* name;
        bool taken, empty;
    } cases[] = {{L"", false, true}, {L"   ", false, true}, {L" Ada ", true, false}};
    for (const auto& c : cases) {
        createPlayer(c.name);
        EXPECT_TRUE(app.isDialogOpen(kDlgNewPlayer)) << "the dialog stays for another name";
        EXPECT_EQ(drawn(kDlgNewPlayer, L"playernamemsg1"), c.taken) << "taken: " << c.name;
        EXPECT_EQ(drawn(kDlgNewPlayer, L"playernamemsg2"), c.empty) << "empty: " << c.name;
        EXPECT_EQ(app.playerList.size(), 1u);
        // The refused name left the dialog open; cancelling lets the next case start from a newly
        // opened one.
        app.onCommand(L"newPlayerCancelBtn");
    }
    createPlayer(L"ada");
    EXPECT_EQ(app.playerList.size(), 2u) << "names differing in case are different players";
}

TEST_F(PlayerFlow, EverythingSurvivesARestart) {
    start();
    createPlayer(L"Ada");
    createPlayer(L"Bo");
    // The score is changed in memory only. savePlayer() writes it to Bo's save, which is where the
    // second game reads it from.
    app.currentProfile->score = 4242;
    app.savePlayer(true);
    // The first game is shut down before another one is set on the same folder, so the two never
    // work on the files at the same time.
    app.shutdown();

    vekOstrel again;
    useFolder(again);
    again.loadGameData();
    ASSERT_NE(again.currentProfile, nullptr);
    EXPECT_EQ(again.currentProfile->username, L"Bo") << "the last player made is the one loaded at start";
    EXPECT_EQ(again.currentProfile->score, 4242);
    ASSERT_EQ(again.playerList.size(), 2u);
    EXPECT_EQ(again.playerList[0]->name, L"Ada");
    EXPECT_EQ(again.listBox->selectedText(), L"Bo");
    EXPECT_EQ(again.mainMenu->getNameLabel()->getCaption(), L"Welcome, Bo");
    // The files save0.qde and save1.qde are taken, so the count goes on at 2 after a restart and a
    // new player cannot overwrite either.
    EXPECT_EQ(again.nextSaveNumber, 2);
    again.shutdown();
}

TEST_F(PlayerFlow, ChoosingAPlayerLoadsItAndMarksItForTheNextStart) {
    start();
    createPlayer(L"Ada");
    createPlayer(L"Bo");
    app.onCommand(L"selectPlayerBtn");
    ASSERT_TRUE(app.isDialogOpen(kDlgSelectPlayer));
    // Ada was made first and is in row 1, Bo in row 2. Bo is current at this point, so choosing
    // Ada has to change both the loaded profile and the default mark.
    chooseRow(1);
    app.onCommand(L"selectPlayerOkBtn");
    ASSERT_NE(app.currentProfile, nullptr);
    EXPECT_EQ(app.currentProfile->username, L"Ada");
    EXPECT_TRUE(app.playerList[0]->isDefault);
    EXPECT_FALSE(app.playerList[1]->isDefault);
    // The mark is looked for in the file as well as in memory, since the next start reads only the
    // file.
    EXPECT_NE(folder.read("players.qde").find("name=\"Ada\" gender=\"generic\" default=\"true\""), std::string::npos);
    EXPECT_FALSE(app.isDialogOpen(kDlgSelectPlayer));

    chooseRow(0);
    app.onCommand(L"selectPlayerOkBtn");
    EXPECT_TRUE(app.isDialogOpen(kDlgNewPlayer)) << "row 0 asks for a new player";
}

TEST_F(PlayerFlow, DeletingAPlayerRemovesItsFileEntryRowAndScores) {
    start();
    createPlayer(L"Ada");
    // High enough to stand above every shipped score, so Ada is the front row and her removal
    // shows there.
    app.currentProfile->score = 999999;
    app.recordHighScore();
    ASSERT_EQ(app.highScoreTable->rows().front()->name, L"Ada");
    createPlayer(L"Bo");
    app.onCommand(L"selectPlayerBtn");
    // Row 2 is Bo, whose save is save1.qde. The delete command only opens the question; nothing is
    // removed until it is answered with yes.
    chooseRow(2);
    app.onCommand(L"selectPlayerDeleteBtn");
    ASSERT_TRUE(app.isDialogOpen(kDlgDelete));
    EXPECT_EQ(static_cast<xuiLabel*>(app.findInDialog(kDlgDelete, L"deletedialogplayername", xuiKindLabel))->getCaption(),
              L"Bo");
    app.onCommand(L"deletePlayerNoBtn");
    EXPECT_TRUE(folder.has("save1.qde")) << "no changes nothing";

    // Ada goes while Bo is the current player, so the current profile must outlive the deletion.
    chooseRow(1);
    app.onCommand(L"selectPlayerDeleteBtn");
    app.onCommand(L"deletePlayerYesBtn");
    EXPECT_FALSE(folder.has("save0.qde"));
    ASSERT_EQ(app.playerList.size(), 1u);
    EXPECT_EQ(app.playerList[0]->name, L"Bo");
    EXPECT_EQ(app.listBox->getRowCount(), 2);
    EXPECT_EQ(app.listBox->getSelection(), 0) << "the row above the deleted one";
    EXPECT_NE(app.highScoreTable->rows().front()->name, L"Ada");
    // The whole text is searched, so this holds only as long as no shipped high score name
    // contains "Ada".
    EXPECT_EQ(folder.read("highscore.qde").find("Ada"), std::string::npos);
    ASSERT_NE(app.currentProfile, nullptr) << "another player than the current one went";

    // With Ada gone Bo has moved up from row 2 to row 1, and this time the deleted player is the
    // current one.
    chooseRow(1);
    app.onCommand(L"selectPlayerDeleteBtn");
    app.onCommand(L"deletePlayerYesBtn");
    EXPECT_EQ(app.currentProfile, nullptr) << "deleting the current player leaves none";
    EXPECT_TRUE(app.playerList.empty());
    EXPECT_TRUE(shown(L"mmcreateplayer"));
    EXPECT_FALSE(shown(L"mmselectplayer"));
    EXPECT_EQ(welcome(), L"Welcome, ");

    // Numbers 0 and 1 were given out in this run and both files are deleted, yet the count does
    // not go back: the third player gets number 2.
    createPlayer(L"Cy");
    EXPECT_EQ(app.currentProfile->filename, L"save2.qde") << "numbers are never used again in a run";
}

TEST_F(PlayerFlow, APlayerWhoseFileIsGoneCanStillBeDeleted) {
    start();
    createPlayer(L"Ada");
    // The save disappears behind the game's back while the list still names it. Deleting the
    // player must still clear the entry from memory and from players.qde.
    std::remove(folder.file("save0.qde").c_str());
    chooseRow(1);
    app.deletePlayer();
    EXPECT_TRUE(app.playerList.empty());
    EXPECT_EQ(folder.read("players.qde").find("Ada"), std::string::npos);
}

TEST_F(PlayerFlow, ListedFilesKeepTheirNumbersAndForeignNamesAreRefused) {
    // Of the three entries only the first is kept. The second names a path that leads out of the
    // folder, and the third repeats a file already listed. "Gone" stays in the list although its
    // save does not exist.
    folder.write("players.qde",
                 "<xui><ost:playeronlist file=\"save5.qde\" name=\"Gone\" default=\"true\"/>"
                 "<ost:playeronlist file=\"../victim.qde\" name=\"Evil\"/>"
                 "<ost:playeronlist file=\"save5.qde\" name=\"Twin\"/></xui>");
    folder.write("victim.qde", "keep me");
    start();
    EXPECT_EQ(app.currentProfile, nullptr) << "the default player's save is missing";
    ASSERT_EQ(app.playerList.size(), 1u) << "a foreign name and a second entry for a file are left out";
    EXPECT_EQ(app.playerList[0]->name, L"Gone");
    // The highest listed number is 5, so the new file is number 6. Counting from the files on disk
    // alone would miss save5.qde, since only the list knows of it.
    createPlayer(L"New");
    EXPECT_EQ(app.currentProfile->filename, L"save6.qde") << "not the file of the listed player";
    EXPECT_EQ(folder.read("victim.qde"), "keep me");
}

TEST_F(PlayerFlow, AnUnreadablePlayerListIsMadeAgainFromTheSaveFiles) {
    // An entry cut off inside an attribute, text that is no markup, and an empty file must all
    // lead to the same rebuilt list.
    const std::string damaged[] = {"<xui><ost:playeronlist file=\"save0.qde\" na", "garbage", ""};
    for (const std::string& bytes : damaged) {
        {
            // The inner block ends this game before the list is overwritten, so nothing it writes
            // on its way out can replace the damaged bytes.
            vekOstrel maker;
            useFolder(maker);
            maker.loadGameData();
            // Only the first round has to make the player. The folder is shared by the rounds, and
            // by the second one the list was made again from save0.qde, so Ada is already there.
            if (maker.playerList.empty()) {
                maker.onCommand(L"createPlayerBtn");
                for (const wchar_t* name : {L"Ada"}) {
                    maker.editBox->setText(name);
                    maker.onCommand(L"newPlayerOkBtn");
                }
            }
            maker.shutdown();
        }
        folder.write("players.qde", bytes);
        vekOstrel again;
        useFolder(again);
        again.loadGameData();
        ASSERT_EQ(again.playerList.size(), 1u) << bytes;
        EXPECT_EQ(again.playerList[0]->name, L"Ada");
        EXPECT_EQ(again.playerList[0]->file, L"save0.qde");
        EXPECT_NE(folder.read("players.qde").find("file=\"save0.qde\" name=\"Ada\""), std::string::npos)
            << "the list is written again";
        EXPECT_TRUE(folder.has("save0.qde"));
        again.shutdown();
    }
}

// A damaged list is kept aside, as the high scores are; the list made again from the save files
// loads the player whose save was written last, whatever its number.
TEST_F(PlayerFlow, ADamagedPlayerListIsKeptAsideAndThePlayerSavedLastLoads) {
    start();
    createPlayer(L"Ada");
    createPlayer(L"Bo");
    app.shutdown();
    auto now = std::filesystem::file_time_type::clock::now();
    // The times are set by hand, after the shutdown, because files written moments apart could not
    // be told apart reliably. Ada's save0.qde becomes one hour old and Bo's save1.qde two, so the
    // lower number is the newer save and Ada must be loaded, though Bo was the last player made.
    std::filesystem::last_write_time(folder.file("save1.qde"), now - std::chrono::hours(2));
    std::filesystem::last_write_time(folder.file("save0.qde"), now - std::chrono::hours(1));
    const std::string damaged = "<xui><ost:playeronlist file=\"save1.qde\" na";
    folder.write("players.qde", damaged);
    vekOstrel again;
    useFolder(again);
    // Captured around this one load, so the message can only come from reading the damaged list.
    testing::internal::CaptureStderr();
    again.loadGameData();
    std::string reported = testing::internal::GetCapturedStderr();
    // The copy must hold the damaged bytes unchanged, while players.qde itself already holds the
    // new list.
    EXPECT_EQ(folder.read("players.qde.bad"), damaged);
    EXPECT_NE(reported.find("players.qde.bad"), std::string::npos) << reported;
    ASSERT_NE(again.currentProfile, nullptr) << "a default player is kept";
    EXPECT_EQ(again.currentProfile->username, L"Ada");
    EXPECT_EQ(again.listBox->selectedText(), L"Ada");
    std::string list = folder.read("players.qde");
    EXPECT_NE(list.find("name=\"Ada\" gender=\"generic\" default=\"true\""), std::string::npos) << list;
    EXPECT_NE(list.find("name=\"Bo\" gender=\"generic\" default=\"false\""), std::string::npos) << list;
    again.shutdown();
}

// A name is no longer than the new-player box lets a player type: a longer one in the player
// list, a save or the high scores is cut as the file is read, and each such file is named.
TEST_F(PlayerFlow, NamesLongerThanAPlayerCanTypeAreCutAsTheyAreRead) {
    const std::string head = "<?xml version=\"1.0\" encoding=\"utf-8\"?><xui>";
    // A letter of its own for each file shows where a name came from: the list and its row must
    // give L, the profile S, and the table H. All three are cut from 1000 characters to 12.
    const std::string listed(1000, 'L'), saved(1000, 'S'), scored(1000, 'H');
    folder.write("players.qde", head + "<ost:playeronlist file=\"save0.qde\" name=\"" + listed + "\" default=\"true\"/></xui>");
    folder.write("save0.qde", head + "<ost:playerprofile username=\"" + saved + "\" filename=\"save0.qde\"/></xui>");
    folder.write("highscore.qde", head + "<ost:hscorerow w=\"716\" h=\"30\" name=\"" + scored +
                                      "\" score=\"5\"/><ost:hscorerow w=\"716\" h=\"30\" name=\"Wenna\" score=\"4\"/></xui>");
    testing::internal::CaptureStderr();
    start();
    std::string reported = testing::internal::GetCapturedStderr();
    ASSERT_EQ(app.playerList.size(), 1u);
    EXPECT_EQ(app.playerList[0]->name, std::wstring(12, L'L'));
    EXPECT_EQ(app.listBox->getRow(1).text, std::wstring(12, L'L'));
    ASSERT_NE(app.currentProfile, nullptr);
    EXPECT_EQ(app.currentProfile->username, std::wstring(12, L'S'));
    ASSERT_EQ(app.highScoreTable->rows().size(), 2u);
    EXPECT_EQ(app.highScoreTable->rows()[0]->name, std::wstring(12, L'H'));
    EXPECT_EQ(app.highScoreTable->rows()[1]->name, L"Wenna");
    for (const char* file : {"players.qde holds a name", "save0.qde holds a name", "highscore.qde holds a name"})
        EXPECT_NE(reported.find(file), std::string::npos) << file << " in " << reported;
    // Twelve letters in a row could be the cut name; a run of thirteen can only come from the
    // uncut one.
    EXPECT_EQ(reported.find(std::string(13, 'L')), std::string::npos) << "no message repeats the long name";
}

TEST_F(PlayerFlow, DamagedHighScoresAreKeptAsideBeforeTheShippedOnesAreWritten) {
    // A row cut off in the middle, bytes that are no text, and an empty file. Each round leaves a
    // .bad file behind, so the later rounds also show that a newer damaged file replaces the older
    // copy.
    const std::string damaged[] = {"<xui><ost:hscorerow name=\"Lost\" sco", "\x01\x02\x03", ""};
    for (const std::string& bytes : damaged) {
        folder.write("highscore.qde", bytes);
        vekOstrel game;
        useFolder(game);
        game.loadGameData();
        EXPECT_EQ(game.highScoreTable->rows().size(), 11u);
        EXPECT_EQ(folder.read("highscore.qde.bad"), bytes);
        EXPECT_NE(folder.read("highscore.qde").find("Wenna Thorne"), std::string::npos);
        game.shutdown();
    }
}

TEST_F(PlayerFlow, ARecordedGameJoinsTheTableAndTheFile) {
    start();
    createPlayer(L"Ada");
    // The table runs from the highest score down, and 100000 fits between 118200 in row 3 and
    // 97400, which moves from row 4 to row 5.
    app.currentProfile->score = 100000;
    // A whole number this small is held exactly by a float, so the value read back from the file
    // can be compared for equality.
    app.currentProfile->time = 3725.0f;
    app.recordHighScore();
    std::vector<vekHScoreRow*> rows = app.highScoreTable->rows();
    ASSERT_EQ(rows.size(), 12u);
    EXPECT_EQ(rows[4]->name, L"Ada") << "between the shipped 118200 and 97400";
    EXPECT_EQ(app.currentProfile->besttotalscore, 100000);
    std::string file = folder.read("highscore.qde");
    // The searched text stops before the rank's value, so the check does not depend on what rank
    // the row is given.
    EXPECT_NE(file.find("\t<ost:hscorerow w=\"716\" h=\"30\" name=\"Ada\" score=\"100000\" rank="), std::string::npos)
        << file;
    app.shutdown();

    vekOstrel again;
    useFolder(again);
    again.loadGameData();
    // at() throws if the table came back with fewer rows, where an index would read past its end.
    EXPECT_EQ(again.highScoreTable->rows().at(4)->name, L"Ada");
    EXPECT_EQ(again.highScoreTable->rows().at(4)->time, 3725.0f);
    again.shutdown();
}

TEST_F(PlayerFlow, TheListBoxAndHighScoreArrowsMoveThroughTheirCommands) {
    start();
    createPlayer(L"Ada");
    createPlayer(L"Bo");
    // Starts on the last row, so that up goes from 2 to 1 and down returns to 2 without meeting
    // either end of the list.
    chooseRow(2);
    app.onCommand(L"listBoxUpArrow");
    EXPECT_EQ(app.listBox->getSelection(), 1);
    app.onCommand(L"listBoxDownArrow");
    EXPECT_EQ(app.listBox->getSelection(), 2);
    app.onCommand(L"viewHighScoresBtn");
    EXPECT_TRUE(app.isDialogOpen(kDlgHighScore));
    // The table opens at row 0; one step down makes row 1 the first visible, and one step up
    // brings row 0 back.
    app.onCommand(L"highScoreArrowDownBtn");
    EXPECT_EQ(app.highScoreTable->getFirstVisible(), 1);
    app.onCommand(L"highScoreArrowUpBtn");
    EXPECT_EQ(app.highScoreTable->getFirstVisible(), 0);
}

TEST_F(PlayerFlow, TheSelectDialogsButtonsFollowTheList) {
    start();
    createPlayer(L"Ada");
    auto state = [&](const wchar_t* id) {
        return static_cast<xuiButton*>(app.findInDialog(kDlgSelectPlayer, id, xuiKindButton))->getState();
    };
    // With the new-player row chosen, enabling the dialog still leaves OK and Delete disabled,
    // because there is no player to act on. Cancel does not depend on the row.
    chooseRow(0);
    app.enableSelectPlayerDialog(true);
    EXPECT_EQ(state(L"selectplayerokbtn"), xuiButtonDisabled);
    EXPECT_EQ(state(L"selectplayerdeletebtn"), xuiButtonDisabled);
    EXPECT_EQ(state(L"selectplayercancelbtn"), xuiButtonNormal);
    // Choosing a row updates the buttons by itself; enableSelectPlayerDialog() is not called again
    // in between.
    chooseRow(1);
    EXPECT_EQ(state(L"selectplayerokbtn"), xuiButtonNormal) << "a player's row enables them";
    // Switching the dialog off overrides the row: Cancel is disabled although a player's row is
    // still chosen.
    app.enableSelectPlayerDialog(false);
    EXPECT_EQ(state(L"selectplayercancelbtn"), xuiButtonDisabled);
}

// The player dialogs as the screen shows them: frames, clicks and the keyboard.
class PlayerDialogsOnScreen : public test::levelFixture {
protected:
    // The keys take the game's own input route, so the text reaches the box only if the dialog has
    // the keyboard. One frame follows the whole text rather than each character. As in typeName(),
    // only the low byte of a character is sent.
    void type(const std::wstring& text) {
        for (wchar_t c : text) {
            xuiEvent ev = test::keyPressEvent(0, static_cast<uint8_t>(c));
            app.routeInput(ev);
        }
        frame();
    }
    // 13 is the carriage return, given both as the key and as the character. It confirms the
    // dialog in place of its OK button.
    void pressReturn() {
        xuiEvent ev = test::keyPressEvent(13, 13);
        app.routeInput(ev);
        frame();
    }
    // Picks through the whole root document, so the answer is the control a click at that point
    // would meet, with whatever is drawn above it taken into account.
    xuiControl* topmostAt(xuiPoint p) { return xuiPickingTraversal().pickAt(&app.rootDocument, p.x, p.y, -1); }
};

TEST_F(PlayerDialogsOnScreen, ASecondPlayerIsMadeThroughTheListsFirstRow) {
    app.onCommand(L"createPlayerBtn");
    // While the opening fade runs, the dialog's content is out of the document and cannot be
    // picked. The check below needs the fade to be over.
    settle();
    ASSERT_EQ(topmostAt(middleOf(app.editBox)), app.editBox) << "on a first start the dialog shows over the menu";
    type(L"Ada");
    pressReturn();
    settle();
    ASSERT_EQ(app.playerList.size(), 1u);

    app.onCommand(L"selectPlayerBtn");
    settle();
    ASSERT_TRUE(app.isDialogOpen(kDlgSelectPlayer));
    xuiRect list = app.listBox->absoluteBounds();
    // Fourteen below the top edge lies in the first row, the one that asks for a new player, at
    // half the width of the list.
    click({list.x + list.w / 2, list.y + 14});
    settle();
    ASSERT_TRUE(app.isDialogOpen(kDlgNewPlayer));
    EXPECT_EQ(topmostAt(middleOf(app.editBox)), app.editBox) << "the new-player dialog is drawn over the list";
    type(L"Bea");
    pressReturn();
    settle();
    EXPECT_FALSE(app.isDialogOpen(kDlgNewPlayer));
    EXPECT_TRUE(app.isDialogOpen(kDlgSelectPlayer)) << "made from the list, the player stays on it";
    ASSERT_EQ(app.listBox->getRowCount(), 3);
    EXPECT_EQ(app.listBox->getRow(1).text, L"Ada");
    EXPECT_EQ(app.listBox->getRow(2).text, L"Bea");
    EXPECT_EQ(app.mainMenu->getNameLabel()->getCaption(), L"Welcome, Bea");
}

}  // namespace
}  // namespace vek
