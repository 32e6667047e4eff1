// The finale on the real content, reached as a player reaches it: a new player who has won the
// story's last mini-game, the final jigsaw played by clicks, the final room's tools and cells
// found on the screen.
#pragma once

#include <gtest/gtest.h>

#include "levelFixture.h"
#include "vekFinalJigSawGame.h"
#include "vekFinalPuzzle.h"
#include "vekFinalPuzzleMineObject.h"
#include "vekFinalPuzzleObject.h"
#include "vekJigSawGamePiece.h"
#include "vekLeaveDialog.h"
#include "vekMissionDialog.h"
#include "vekMissionLevels.h"
#include "vekPlayerProfile.h"
#include "xuiNodeSearchTraversal.h"

namespace vek::test {

class finaleFixture : public levelFixture {
protected:
    vekPlayerProfile& player() { return *app.currentProfile; }

    // A new player who has won the story's last mini-game; its summary is open.
    void reachLastSummary() {
        newPlayer(L"Ada");
        ASSERT_NE(app.currentProfile, nullptr);
        player().isfirsttimemap = false;
        closeMissionPanel();
        ASSERT_NE(app.levels, nullptr);
        for (int level = 0, count = app.levels->getChildCount(); level < count; ++level) {
            if (level > 0) {
                app.onCommand(L"levelSummaryBtnOk");
                settle();
                // The next level's begin dialog, as a player closes it.
                if (app.isDialogOpen(kDlgBeginLevel)) app.onCommand(L"beginLevelOkBtn");
                settle();
            }
            app.onMiniGameComplete();
            app.onCommand(L"clueFoundBtnOk");
            ASSERT_TRUE(runUntil([this] { return app.isDialogOpen(kDlgLevelSummary) && !app.transitionRunning; }));
        }
        ASSERT_TRUE(player().isfinalpuzzle);
    }
    // The mission's panel goes at a click, as the player sees it at the first Play.
    void closeMissionPanel() {
        auto* panel = static_cast<vekMissionDialog*>(app.findNodeByIdAndKind(L"startmissiondlg", vekKindMissionDialog, app.mainDocument));
        if (!panel || !app.isDialogOpen(kDlgStartMission)) return;
        click(middleOf(panel));
        settle();
        if (app.isDialogOpen(kDlgHowToPlayGame)) app.onCommand(L"howToPlayMapOkBtn");
        settle();
    }
    // ... and has confirmed it: the game's own way into the finale, the final jigsaw.
    void reachFinale() {
        reachLastSummary();
        app.onCommand(L"levelSummaryBtnOk");
        ASSERT_TRUE(runUntil([this] { return app.activity == kActivityFinalJigSaw && !app.transitionRunning; }));
    }
    // The silhouette stage, which the game's own story skips, as the base flow enters it from
    // the last summary.
    void enterSilhouetteStageFromTheSummary() {
        app.closeDialog(kDlgLevelSummary, 0.0f);
        app.enableActivity(true);
        app.vekApplication::startFinale(true);
        ASSERT_TRUE(runUntil([this] { return app.activity == kActivityFinalSilhouette && !app.transitionRunning; }));
    }

    xuiPoint okOf(int dialogId) {
        auto* button = static_cast<xuiControl*>(xuiNodeSearchTraversal::findFirst(app.dialog(dialogId)->getContent(), xuiKindButton));
        return middleOf(button);
    }
    void closeWithOk(int dialogId) {
        ASSERT_TRUE(runUntil([&] { return app.isDialogOpen(dialogId) && !app.transitionRunning; })) << dialogId;
        click(okOf(dialogId));
        settle();
    }
    vekFinalJigSawGame* jigsaw() { return app.finalJigSawGame; }
    // The final room and what it holds. What the room lacks (its file missing or damaged, say)
    // is a failure of the test, and a stand-in off the screen lets the test go on to its end.
    vekFinalPuzzle* room() {
        if (app.finalPuzzle) return app.finalPuzzle;
        ADD_FAILURE() << "the main document has no final room";
        return &missingRoom;
    }
    vekFinalPuzzleObject* tool(int which) {
        if (vekFinalPuzzleObject* found = room()->tool(which)) return found;
        ADD_FAILURE() << "the final room has no tool " << which;
        missingTool.setBounds(-100, -100, 0, 0, false);
        return &missingTool;
    }
    static xuiPoint centreOf(const xuiRect& r) { return {r.x + r.w / 2, r.y + r.h / 2}; }
    // A click on the tool takes it; a second click where it belongs drops it.
    void use(int which, xuiPoint where) {
        vekFinalPuzzleObject* t = tool(which);
        ASSERT_NE(t, nullptr);
        click(centreOf(t->absoluteBounds()));
        click(where);
        run(0.4f);
    }
    xuiPoint cell(const wchar_t* id) {
        auto* c = static_cast<vekFinalPuzzleMineObject*>(
            xuiNodeSearchTraversal::findById(room(), vekKindFinalPuzzleMineObject, id));
        if (c) return centreOf(c->absoluteBounds());
        ADD_FAILURE() << "the final room has no cell " << os::toUtf8(id);
        return {-100, -100};
    }
    // Every piece dropped on its place by the player's clicks.
    void placeEveryPiece() {
        for (int guard = 0; guard < 40 && jigsaw()->loosePieceCount() > 0; ++guard) {
            auto* piece = static_cast<vekJigSawGamePiece*>(
                xuiNodeSearchTraversal::findFirst(jigsaw()->getPieces(), vekKindJigSawGamePiece));
            piece->setAngle(0.0f);
            xuiRect b = piece->absoluteBounds();
            click({b.x + b.w / 2, b.y + b.h / 2});
            xuiPoint target = piece->getTarget();
            click({target.x + b.w / 2, target.y + b.h / 2});
        }
    }
    void playJigSawToTheRoom(bool howToPlayOpen = true) {
        if (howToPlayOpen) closeWithOk(kDlgHowToPlayFinalJigSaw);
        placeEveryPiece();
        ASSERT_TRUE(runUntil([this] { return app.isDialogOpen(kDlgFinalJigSawGameComplete) && !app.transitionRunning; }));
        EXPECT_EQ(player().finalpuzzle, 1);
        EXPECT_FALSE(player().isfinaljigsaw);
        click(okOf(kDlgFinalJigSawGameComplete));
        ASSERT_TRUE(runUntil([this] { return app.activity == kActivityFinalPuzzle && !app.transitionRunning; }));
        closeWithOk(kDlgHowToPlayFinalPuzzle2);
    }

    vekFinalPuzzle missingRoom;
    vekFinalPuzzleObject missingTool;
};

}  // namespace vek::test
