/*
 * Plays a small game of pairs through pointer events and update traversals, and checks turning,
 * comparing, scoring and the end of the level. A click picks a tile and updates turn it; after a
 * timed wait the board compares the two picks and hides them or turns them back, unless a new
 * click forces the comparison early. Turns are counted in updates but waits in seconds, so the
 * step counts in the tests depend on dt. Other tests cover the pair rules, layout, captions,
 * faulty boards and the reading of a level.
 */
#include <gtest/gtest.h>

#include "realPanel.h"

#include "Random.h"
#include "miniGameFixture.h"
#include "vekMatchTwoGame.h"
#include "vekMatchTwoGameBoard.h"
#include "vekMatchTwoGameTile.h"
#include "vekMiniGameDoors.h"
#include "vekPda.h"
#include "vekScore.h"
#include "xuiImage.h"
#include "xuiLabel.h"
#include "xuiUpdateTraversal.h"

namespace vek::test {
namespace {

using Board = vekMatchTwoGameBoard;
using Tile = vekMatchTwoGameTile;

// A 2 x 2 board of 40-pixel tiles with the values 1, 2 / 1, 2 (A B / C D) and every label.
class MatchTwo : public MiniGameFixture {
protected:
    // The pointers below refer to nodes added to this game. build() sets them anew when it
    // replaces the game, so a tile must be looked up again after each build.
    std::unique_ptr<vekMatchTwoGame> game;
    Board* board = nullptr;
    std::array<xuiLabel*, Board::kLabelCount> labels{};
    vekScore score;

    void SetUp() override {
        test::countOnly(score, vekScoringTable::kMatchTwoMatchItem);
        MiniGameFixture::SetUp();
        build();
    }

    void build() {
        game = std::make_unique<vekMatchTwoGame>();
        board = new Board();
        game->addChild(board);
        board->setGridSize(2, 2);
        board->setPairsCount(2);
        board->setScoreKeeper(&score);
        for (int slot = 0; slot < Board::kLabelCount; ++slot) {
            labels[slot] = new xuiLabel();
            game->addChild(labels[slot]);
            board->setLabel(slot, labels[slot]);
        }
        labels[Board::kLabelMatchOf]->setCaption(L"Pairs: %d");
        labels[Board::kLabelMatchedIn]->setCaption(L"Done in %d tries");
        xuiTexture* back = solid(40, 40);
        // A and C share the value 1, B and D the value 2. So A with B is a miss, while A with C
        // and B with D are pairs.
        for (auto [id, value] : {std::pair{L"A", 1}, {L"B", 2}, {L"C", 1}, {L"D", 2}}) {
            auto* t = new Tile();
            t->setId(id);
            t->setValue(value);
            t->setBounds(0, 0, 40, 40, true);
            for (int look = 0; look < Tile::kLookCount; ++look) t->setLookTexture(look, back);
            board->addChild(t);
        }
        // The reset comes after the tiles are in, because it works out from them how many pairs
        // can be found. The layout then moves the tiles from 0, 0 to cells of 40 pixels, so that
        // middle() points at just one of them.
        board->reset();
        board->layoutTiles();
    }

    Tile* tile(const wchar_t* id) { return find<Tile>(board, vekKindMatchTwoGameTile, id); }
    xuiPoint middle(Tile* t) { return {t->bounds().x + 20, t->bounds().y + 20}; }
    void point(Tile* t) {
        xuiEvent ev = pointerEvent(xuiMouseMotion, middle(t).x, middle(t).y);
        board->handleEvent(&ev);
    }
    // The motion goes first, as with a real mouse, so the board handles the hover before the
    // press.
    void click(Tile* t) {
        point(t);
        xuiEvent ev = pointerEvent(xuiMouseButtonDown, middle(t).x, middle(t).y);
        board->handleEvent(&ev);
    }
    void step(float dt, int times = 1) {
        for (int i = 0; i < times; ++i) xuiUpdateTraversal(dt).traverse(game.get());
    }
    bool shows(int slot) { return labels[slot]->hasFlags(xuiFlagRender); }
    bool hidden(Tile* t) { return !t->hasFlags(xuiFlagRender); }
};

TEST(MatchTwoPairs, ValuesAndGroups) {
    struct Case {
        int valueA, groupA, valueB, groupB;
        bool pair;
    };
    // Two tiles pair when their values are equal, unless both carry the same nonzero group. Group
    // 0 pairs with itself and with the other groups tried here.
    for (const Case& c : {Case{1, 0, 1, 0, true}, Case{1, 1, 1, 2, true}, Case{1, 1, 1, 0, true}, Case{1, 3, 1, 2, true},
                          Case{1, 1, 1, 1, false}, Case{1, 2, 1, 2, false}, Case{1, 3, 1, 3, false},
                          Case{1, 0, 2, 0, false}, Case{1, 1, 2, 2, false}}) {
        Tile a, b;
        a.setValue(c.valueA);
        a.setGroup(c.groupA);
        b.setValue(c.valueB);
        b.setGroup(c.groupB);
        EXPECT_EQ(Board::isPair(a, b), c.pair) << c.valueA << "/" << c.groupA << " " << c.valueB << "/" << c.groupB;
        // The answer must not depend on which tile was picked first.
        EXPECT_EQ(Board::isPair(b, a), c.pair);
    }
}

TEST(MatchTwoPairs, FormablePairsCountGroups) {
    struct Case {
        std::vector<std::pair<int, int>> tiles;  // value, group
        int pairs;
    };
    // Three tiles of group 1 and one of group 2 give one pair, because group 2 runs out. Three
    // tiles without a group also give one, with a tile left over.
    for (const Case& c : {Case{{{1, 0}, {1, 0}, {2, 0}, {2, 0}}, 2}, Case{{{1, 1}, {1, 1}}, 0},
                          Case{{{1, 1}, {1, 2}, {1, 1}, {1, 2}}, 2}, Case{{{1, 1}, {1, 1}, {1, 1}, {1, 2}}, 1},
                          Case{{{1, 0}, {1, 0}, {1, 0}}, 1}, Case{{{1, 0}, {2, 0}}, 0}, Case{{}, 0}}) {
        Board board;
        for (auto [value, group] : c.tiles) {
            auto* t = new Tile();
            t->setValue(value);
            t->setGroup(group);
            board.addChild(t);
        }
        // A child that is not a tile must be passed over by the count.
        board.addChild(new xuiImage());
        EXPECT_EQ(board.formablePairs(), c.pairs);
    }
}

TEST_F(MatchTwo, ATurnTakesFiveUpdatesAndTheCompareWaitsATimedPause) {
    // The steps range from 1 ms to 100 ms to show that a turn takes five updates whatever their
    // length, while the wait before the compare follows the time passed.
    for (float dt : {0.001f, 0.033f, 0.1f}) {
        SCOPED_TRACE(dt);
        build();
        click(tile(L"A"));
        EXPECT_EQ(board->getFirst(), tile(L"A"));
        // The number of a mode is also the slot of its label, so a match constant can be used as
        // an index here.
        EXPECT_TRUE(shows(kMatchIdentical)) << "the mode's label before the first pair";
        step(dt, 4);
        EXPECT_FALSE(tile(L"A")->getFaceUp());
        step(dt);
        EXPECT_TRUE(tile(L"A")->getFaceUp());
        click(tile(L"B"));
        step(dt, 5);
        EXPECT_TRUE(tile(L"B")->getFaceUp());
        // The update that sees the turn's end starts the wait; the compare follows 0.35 s later.
        float waited = 0.0f;
        // With dt 0.1 the loop runs three times, to 0.3 s, and the step after it passes 0.35 s and
        // compares. With dt 0.033 it runs ten times, to 0.33 s. The small margin absorbs rounding
        // in the summed floats.
        while (waited + dt <= 0.35f + 1e-6f) {
            step(dt);
            waited += dt;
            ASSERT_EQ(board->getTries(), 0) << "after " << waited;
        }
        step(dt);
        EXPECT_EQ(board->getTries(), 1);
        EXPECT_TRUE(shows(Board::kLabelMiss));
        EXPECT_TRUE(tile(L"A")->isTurning()) << "a miss turns both back";
        step(dt, 5);
        EXPECT_FALSE(tile(L"A")->getFaceUp());
        // The turn back takes five updates like any turn, and the board gets one more to let go of
        // both picks before the next click can start a new try.
        step(dt);
        EXPECT_EQ(board->getFirst(), nullptr);
        EXPECT_EQ(board->getSecond(), nullptr);
    }
}

TEST_F(MatchTwo, AClickInTheWaitComparesAtOnceAndTurnsTheNextTile) {
    click(tile(L"A"));
    step(0.1f, 5);
    click(tile(L"C"));
    step(0.1f, 6);  // the turn and the update that starts the wait
    click(tile(L"B"));
    // The compare has to come before the new click is handled, since both picks are still taken at
    // that moment. A and C are a pair, so they disappear and B can become the first pick.
    EXPECT_TRUE(hidden(tile(L"A")));
    EXPECT_TRUE(hidden(tile(L"C")));
    EXPECT_EQ(board->getPairsFound(), 1);
    EXPECT_EQ(score.getTotal(), 1) << "one pair scored";
    EXPECT_TRUE(shows(Board::kLabelMatch));
    // The format comes from the caption of the kLabelMatchOf label, and the number of pairs found
    // replaces its %d.
    EXPECT_EQ(labels[Board::kLabelMatch]->getCaption(), L"Pairs: 1");
    EXPECT_EQ(board->getFirst(), tile(L"B")) << "the click goes on to turn its tile";
    EXPECT_TRUE(tile(L"B")->isTurning());
}

TEST_F(MatchTwo, AClickDuringTheSecondTurnShowsItAndComparesAtOnce) {
    click(tile(L"A"));
    step(0.1f, 5);
    click(tile(L"B"));
    // Two of the five updates leave B in the middle of its turn, with its face not yet up.
    step(0.1f, 2);
    click(tile(L"C"));
    EXPECT_TRUE(tile(L"B")->getFaceUp()) << "its face shows at once";
    EXPECT_TRUE(tile(L"B")->isTurning()) << "and the miss turns it back";
    EXPECT_EQ(board->getTries(), 1);
    EXPECT_EQ(board->getFirst(), tile(L"C"));
    EXPECT_TRUE(shows(kMatchIdentical)) << "before the first pair the mode replaces the miss";
}

TEST_F(MatchTwo, AllPairsShowTheTriesAndEndAfterTheDelay) {
    CountingApplication app;
    vekPda* panel = test::makePanel(game.get());
    app.devicePanel = panel;
    app.matchTwoContent.bound = board;
    board->setApplication(&app);
    // One miss and two pairs make three tries.
    for (auto [a, b] : {std::pair{L"A", L"B"}, {L"A", L"C"}, {L"B", L"D"}}) {
        click(tile(a));
        step(0.1f, 5);
        click(tile(b));
        // The second turn takes five updates, and the compare falls on the ninth. The rest gives a
        // miss its five updates to turn back and one to release the picks, so the next click finds
        // the board free.
        step(0.1f, 16);
    }
    EXPECT_EQ(board->getTries(), 3);
    EXPECT_TRUE(board->isWon());
    EXPECT_TRUE(shows(Board::kLabelEnd));
    EXPECT_EQ(labels[Board::kLabelEnd]->getCaption(), L"Done in 3 tries");
    EXPECT_FALSE(test::anyButtonEnabled(panel)) << "the timed compare switches the panel off";
    // The last compare left seven of its 16 updates, or 0.7 s, and 25 more make 3.2 s. Two further
    // updates take it to 3.4 s, by which time the level must have completed exactly once.
    step(0.1f, 25);  // 3.2 s since the last pair
    EXPECT_EQ(app.completed, 0);
    step(0.1f, 2);
    EXPECT_EQ(app.completed, 1);
    EXPECT_TRUE(hidden(tile(L"B")));
    // app is destroyed at the end of this test, before the fixture's game, so it gives up its
    // pointers to the panel and the board first.
    app.devicePanel = nullptr;
    app.matchTwoContent.bound = nullptr;
}

TEST_F(MatchTwo, InputWaitsForTheDoors) {
    CountingApplication app;
    vekMiniGameDoors doors;
    app.miniGameDoors = &doors;
    board->setApplication(&app);
    doors.open(5.0f);
    // The doors have been opening for no time yet, so this click picks nothing. The update of 6 s
    // takes them past their 5 s, and the same click then works.
    click(tile(L"A"));
    EXPECT_EQ(board->getFirst(), nullptr);
    doors.update(6.0f);
    click(tile(L"A"));
    EXPECT_EQ(board->getFirst(), tile(L"A"));
    // doors was declared after app and is therefore destroyed before it, so app must not keep the
    // pointer.
    app.miniGameDoors = nullptr;
}

TEST_F(MatchTwo, HoverLeavesTheTurnedTilesAlone) {
    point(tile(L"A"));
    EXPECT_EQ(tile(L"A")->getLook(), Tile::kHighlighted);
    click(tile(L"A"));
    point(tile(L"B"));
    EXPECT_EQ(tile(L"B")->getLook(), Tile::kHighlighted);
    point(tile(L"A"));
    EXPECT_EQ(tile(L"B")->getLook(), Tile::kHighlighted) << "the first tile takes no highlight";
    EXPECT_EQ(board->getHovered(), tile(L"B"));
    // The tiles cover 80 by 80 pixels, so this point lies off them. Leaving the tiles clears the
    // highlight that pointing at A had left on B.
    xuiEvent away = pointerEvent(xuiMouseMotion, 300, 300);
    board->handleEvent(&away);
    EXPECT_EQ(tile(L"B")->getLook(), Tile::kNormal);
}

TEST_F(MatchTwo, ShuffleAndLayoutLeaveOtherChildrenInTheirCells) {
    auto* other = new xuiImage();
    other->setId(L"other");
    other->setPosition(500, 500);
    // The children are now A, the image, B, C and D, which makes five for a grid of two rows and
    // three columns.
    board->insertChild(other, 1);
    board->setGridSize(2, 3);
    // Many seeds are tried, because a single shuffle could leave the image in its place by chance.
    for (uint32_t seed = 1; seed < 40; ++seed) {
        seedRandom(seed);
        board->shuffleTiles();
        EXPECT_EQ(board->getChild(1), other);
    }
    board->layoutTiles();
    EXPECT_EQ(other->bounds().x, 500);
    std::vector<xuiPoint> places;
    // A tile's cell follows from its index among the children: index 2 goes to 80, 0 and indexes 3
    // and 4 to the second row at y 40. The image at index 1 uses up the cell at 40, 0 but is not
    // moved there.
    for (int i : {0, 2, 3, 4}) places.push_back({board->getControl(i)->bounds().x, board->getControl(i)->bounds().y});
    EXPECT_EQ(places, (std::vector<xuiPoint>{{0, 0}, {80, 0}, {0, 40}, {40, 40}}));
}

TEST_F(MatchTwo, CaptionsAreNeverFormats) {
    // The first %d or %s takes the number, %% becomes a percent sign, and what follows the
    // number's place is otherwise copied as it stands. Given to printf, %s would take the number
    // for a pointer and %n would write through an argument that was not passed.
    for (auto [format, expected] : {std::pair{L"%s%n", L"1%n"}, {L"100%", L"100%"}, {L"%d%% of %d", L"1% of %d"}}) {
        labels[Board::kLabelMatchOf]->setCaption(format);
        click(tile(L"A"));
        step(0.1f, 5);
        click(tile(L"C"));
        step(0.1f, 11);
        EXPECT_EQ(labels[Board::kLabelMatch]->getCaption(), expected);
        // The pair is used up and the label changed, so the next format starts on a new board.
        build();
    }
}

TEST_F(MatchTwo, UnreachablePairCountsPlayWhatTheTilesForm) {
    // The tiles form two pairs, so a count below 1 or above 2 is replaced by 2 and reported. A
    // count of 1 can be reached and is kept, even though it leaves tiles over.
    for (int count : {0, 3, -1}) {
        board->setPairsCount(count);
        board->reset();
        EXPECT_EQ(board->getPairsToFind(), 2) << count;
        EXPECT_TRUE(board->getProblems().mentions(L"cannot be reached"));
    }
    board->setPairsCount(1);
    board->reset();
    EXPECT_EQ(board->getPairsToFind(), 1);
    // The resets before this one reported problems, so an empty list also shows that a reset
    // starts it afresh.
    EXPECT_TRUE(board->getProblems().empty());
}

TEST_F(MatchTwo, ABoardWithoutPairsEndsAsASkip) {
    CountingApplication app;
    board->setApplication(&app);
    app.matchTwoContent.bound = board;
    // The values are now 1, 2, 3 and 4, which form no pair. The level then completes on the first
    // update, since a win could not come.
    tile(L"C")->setValue(3);
    tile(L"D")->setValue(4);
    board->reset();
    EXPECT_TRUE(board->getProblems().mentions(L"no pair"));
    step(0.1f);
    EXPECT_EQ(app.completed, 1);
    EXPECT_TRUE(hidden(tile(L"A")));
    app.matchTwoContent.bound = nullptr;
}

TEST_F(MatchTwo, ResetShowsTheModeAndItsInstructions) {
    for (auto [mode, identical, similar] : {std::tuple{0, true, false}, {2, false, true}, {3, false, false}}) {
        auto* text = new xuiLabel();
        text->setId(L"instructions_indentical");
        auto* picture = new xuiImage();
        picture->setId(L"instructionsimg_similar");
        game->addChild(text);
        game->addChild(picture);
        board->setMode(mode);
        board->reset();
        EXPECT_TRUE(shows(mode));
        EXPECT_EQ(text->hasFlags(xuiFlagRender), identical);
        EXPECT_EQ(picture->hasFlags(xuiFlagRender), similar);
        // The nodes are taken out and deleted after each mode, so the next round does not find two
        // nodes with the same id.
        game->removeChild(text);
        game->removeChild(picture);
        delete text;
        delete picture;
    }
}

TEST_F(MatchTwo, BackgroundFollowsTheScene) {
    auto* marsh = new xuiImage();
    marsh->setId(L"minigame_marsh");
    auto* mill = new xuiImage();
    mill->setId(L"minigame_mill");
    game->addChild(marsh);
    game->addChild(mill);
    game->setBackground(L"marsh");
    EXPECT_EQ(game->getBackground(), marsh);
    game->setBackground(L"mill");
    EXPECT_FALSE(marsh->hasFlags(xuiFlagRender));
    EXPECT_TRUE(mill->hasFlags(xuiFlagRender));
    // A scene without a picture leaves no background, and the picture of the scene before it must
    // be hidden too.
    game->setBackground(L"nowhere");
    EXPECT_EQ(game->getBackground(), nullptr);
    EXPECT_FALSE(mill->hasFlags(xuiFlagRender));
}

TEST_F(MatchTwo, ReaderTakesTheBoardsLooksAndWords) {
    // The text holds the cases that are easy to get wrong: a group written with a capital, a board
    // with an unknown type and a tile that stands outside the boards.
    auto document = load(R"(<texture id="back"/><texture id="hi"/><texture id="sel"/><texture id="sh"/><texture id="face"/>
<label id="miss"/><label id="same"/>
<ost:matchtwogame id="game" congratulationslbl="miss">
  <ost:matchtwogameboard id="board" pairscount="4" tileback="back" highlight="hi" select="sel" shadow="sh" type="sametype"
      labelmiss="miss" labelsametype="same" rows="2" cols="3">
    <ost:matchtwogametile id="t" value="7" image="face" group="second"/>
    <ost:matchtwogametile id="u" group="Second"/>
  </ost:matchtwogameboard>
  <ost:matchtwogameboard id="odd" type="samecolour"/>
  <ost:matchtwogametile id="loose" value="3"/>
</ost:matchtwogame>)");
    ASSERT_TRUE(document);
    auto* b = find<Board>(document.get(), vekKindMatchTwoGameBoard, L"board");
    auto* t = find<Tile>(document.get(), vekKindMatchTwoGameTile, L"t");
    auto tex = [&](const wchar_t* id) { return find<xuiTexture>(document.get(), xuiKindTexture, id); };
    EXPECT_EQ(b->getPairsCount(), 4);
    EXPECT_EQ(b->getMode(), kMatchSameType);
    EXPECT_EQ(b->getTexture(Board::kBack), tex(L"back"));
    EXPECT_EQ(b->getLabel(Board::kLabelSameType), find<xuiLabel>(document.get(), xuiKindLabel, L"same"));
    EXPECT_EQ(t->getValue(), 7);
    EXPECT_EQ(t->getGroup(), Tile::kSecond);
    EXPECT_EQ(t->getFace(), tex(L"face"));
    EXPECT_EQ(t->getLookTexture(Tile::kNormal), tex(L"sel")) << "the face-down look is the select picture";
    EXPECT_EQ(t->getLookTexture(Tile::kHighlighted), tex(L"hi"));
    EXPECT_EQ(t->getShadow(), tex(L"sh"));
    // Group names are compared with their case, so "Second" is not "second" and the tile gets no
    // group.
    EXPECT_EQ(find<Tile>(document.get(), vekKindMatchTwoGameTile, L"u")->getGroup(), Tile::kNoGroup);
    EXPECT_EQ(find<Board>(document.get(), vekKindMatchTwoGameBoard, L"odd")->getMode(), kMatchIdentical)
        << "an unknown type keeps the mode";
    // Tiles take their pictures from the board around them, and this one has no board, so its look
    // stays null.
    EXPECT_EQ(find<Tile>(document.get(), vekKindMatchTwoGameTile, L"loose")->getLookTexture(0), nullptr);
    EXPECT_EQ(find<vekMatchTwoGame>(document.get(), vekKindMatchTwoGame, L"game")->getCongratulationsLabel(),
              find<xuiLabel>(document.get(), xuiKindLabel, L"miss"));
}

}  // namespace
}  // namespace vek::test
