// The sample content's questions as a player reads them: every yes-or-no question answers with
// Yes and No, Yes on the left, so no two answers both read as yes and no hand learns two orders.
#include <gtest/gtest.h>

#include <string>

#include "playerFixture.h"
#include "vekAllButton.h"
#include "vekLeaveDialog.h"
#include "vekNodeKind.h"
#include "xuiButton.h"
#include "xuiNodeSearchTraversal.h"

namespace vek {
namespace {

// Finds the two answer buttons of each question in the started application and checks their
// captions and their places. A dialog's buttons are found by the command they send, searched for
// in that dialog's content, while the quit question's are found by node id in the main document.
// Both lookups end in the same check, where a button that was not found becomes a failure naming
// the question. start() has to run before any lookup.
class QuestionContent : public test::playerFixture {
protected:
    xuiButton* sending(xuiNode* content, const std::wstring& command) {
        // The search returns only nodes of this kind, which is what makes the static_cast below
        // valid. The first button with the command wins.
        for (xuiNode* node : xuiNodeSearchTraversal::findAll(content, vekKindAllButton))
            if (static_cast<vekAllButton*>(node)->getCommandId() == command) return static_cast<xuiButton*>(node);
        return nullptr;
    }
    xuiButton* named(const wchar_t* id) {
        return static_cast<xuiButton*>(app.findNodeByIdAndKind(id, xuiKindButton, app.mainDocument));
    }
    static void expectYesThenNo(const char* question, xuiButton* yes, xuiButton* no) {
        // ASSERT leaves only this helper, so a missing button fails its own question and the
        // caller goes on to the next one. It also keeps the null pointer from the lines below.
        ASSERT_NE(yes, nullptr) << question;
        ASSERT_NE(no, nullptr) << question;
        EXPECT_EQ(yes->getCaption(), L"Yes") << question;
        EXPECT_EQ(no->getCaption(), L"No") << question;
        EXPECT_LT(yes->bounds().x, no->bounds().x) << question << ": Yes stands on the left";
    }
};

TEST_F(QuestionContent, EveryQuestionAnswersYesOnTheLeftAndNoOnTheRight) {
    start();
    struct Question {
        const char* what;
        int dialog;
        const wchar_t* yes;
        const wchar_t* no;
    };
    const Question questions[] = {
        {"leave for the main menu", kDlgLeaveGame, L"leaveGameYesBtn", L"leaveGameNoBtn"},
        {"solve the level's puzzle", kDlgItemsPickedSolvePuzzle, L"itemsPickedSolvePuzzleBtn", L"itemsPickedSolveContinueBtn"},
        {"skip the puzzle", kDlgSkipPuzzle, L"skipPuzzleYesBtn", L"skipPuzzleNoBtn"},
        {"start the story again", kDlgRestartGame, L"restartGameYesBtn", L"restartGameNoBtn"},
        {"start seek and find again", kDlgRestartUnlimited, L"restartUnlimitedYesBtn", L"restartUnlimitedNoBtn"},
        {"start the bonus game again", kDlgRestartUnlimitedBonusGame, L"restartBonusGameYesBtn", L"restartBonusGameNoBtn"},
        {"play the next bonus level", kDlgNextBonusGameLevel, L"nextBonusGameYesBtn", L"nextBonusGameNoBtn"},
        {"delete the player", kDlgDelete, L"deletePlayerYesBtn", L"deletePlayerNoBtn"},
    };
    for (const Question& q : questions) {
        vekLeaveDialog* dialog = app.dialog(q.dialog);
        // This ASSERT stands in the test body, so a missing dialog ends the whole test, quit
        // question included.
        ASSERT_NE(dialog, nullptr) << q.what;
        expectYesThenNo(q.what, sending(dialog->getContent(), q.yes), sending(dialog->getContent(), q.no));
    }
    expectYesThenNo("quit the game", named(L"btnquityes"), named(L"btnquitno"));
}

}  // namespace
}  // namespace vek
