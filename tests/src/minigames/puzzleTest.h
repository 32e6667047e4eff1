// The puzzles' fixture: a game under test with the real score keeper and device panel.
#pragma once

#include "miniGameFixture.h"
#include "realPanel.h"
#include "vekPda.h"
#include "vekScore.h"
#include "xuiContainer.h"

namespace vek::test {

// A game in a tree of its own, with a score keeper, an application and a device panel.
template <typename Game>
class PlayTest : public MiniGameFixture {
protected:
    xuiContainer root;
    Game* game = new Game();
    vekScore score;
    CountingWins app;
    vekPda* panel = makePanel(&root);

    void SetUp() override {
        MiniGameFixture::SetUp();
        root.addChild(game);
        countAwardsAndPenalties(score);
        game->setScoreKeeper(&score);
        game->setApplication(&app);
        app.devicePanel = panel;
    }
    void TearDown() override {
        app.devicePanel = nullptr;
        game->clear();
        MiniGameFixture::TearDown();
    }
};

}  // namespace vek::test
