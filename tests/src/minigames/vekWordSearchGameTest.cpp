/*
 * Plays a word search from the random placing of words to the fade at the end, by dragging between
 * cells. The fixture builds the picture, the paired labels and strokes, and a grid of 32 pixel
 * cells; start passes size, word list and seed before it runs setup. Two checks run over whole
 * boards: expectSoundGrid reads the placed words back cell by cell, and expectLabels compares the
 * captions. The game's list of placed words holds those still to be found, so a find shrinks it,
 * and finding the last one leads into the end delay, the fade and the completed level.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "Random.h"
#include "puzzleTest.h"
#include "pointerEvent.h"
#include "vekImage.h"
#include "vekRandomPick.h"
#include "vekScore.h"
#include "vekWordSearchGame.h"
#include "vekWordSearchGameTile.h"
#include "vekWordSearchGameTiles.h"
#include "xuiLabel.h"

namespace vek {
namespace {

using Cell = vekWordSearchGame::Cell;
constexpr int kCell = 32;
constexpr int kOriginX = 100, kOriginY = 40;

class WordSearch : public test::PlayTest<vekWordSearchGame> {
protected:
    vekWordSearchGameTiles* grid = new vekWordSearchGameTiles();
    xuiContainer* labels = new xuiContainer();
    xuiContainer* strokes = new xuiContainer();
    xuiContainer* lines = new xuiContainer();

    void SetUp() override {
        PlayTest::SetUp();
        auto* scene = new xuiContainer();
        game->addChild(scene);
        auto* backdrop = new xuiImage();
        backdrop->setId(L"minigame_marsh");
        backdrop->setTexture(solid(640, 640));
        backdrop->setBounds(kOriginX, kOriginY, 640, 640, false);
        scene->addChild(backdrop);
        labels->setId(L"labels");
        strokes->setId(L"strokes");
        game->addChild(labels);
        game->addChild(strokes);
        // Label i and stroke i belong together, which StrokesFollowTheirLabelsPlace relies on, so
        // both lists get the same length.
        for (int i = 0; i < vekWordSearchGame::kMaxWords; ++i) {
            labels->addChild(new xuiLabel());
            strokes->addChild(new vekImage());
        }
        root.addChild(grid);
        auto* tiles = new xuiContainer();
        tiles->setId(L"tiles");
        lines->setId(L"lines");
        grid->addChild(tiles);
        grid->addChild(lines);
        grid->setNormalTexture(0, solid(kCell, kCell));
        grid->setNormalTexture(4, solid(kCell, kCell, 0xFF404040u));  // most looks are missing
        grid->setMarkTextures(solid(kCell, kCell, 0xFFFFFF00u), solid(kCell, kCell, 0xFF00FF00u));
        for (int line = 0; line < vekWordSearchGameTiles::kLineCount; ++line) grid->setLineTexture(line, solid(kCell, 6));
        game->setGrid(grid);
    }

    void start(const std::wstring& words, int rows = 8, int columns = 8, uint32_t seed = 1) {
        grid->setSize(rows, columns);
        grid->setWordList(words);
        seedRandom(seed);
        game->setup(L"marsh");
    }

    // Cell {2, 1} is column 2, row 1, with its centre at (180, 88). Column comes first in Cell.
    static xuiPoint centre(Cell c) { return {kOriginX + c.column * kCell + kCell / 2, kOriginY + c.row * kCell + kCell / 2}; }
    // The inverse of centre. The division is exact because each tile's corner lies a whole number
    // of 32 pixel steps from the origin.
    Cell cellOf(const vekWordSearchGameTile* tile) const {
        xuiRect b = const_cast<vekWordSearchGameTile*>(tile)->bounds();
        return {(b.x - kOriginX) / kCell, (b.y - kOriginY) / kCell};
    }
    // Works only while the word is still unfound: a found word leaves the placed words, and at
    // then throws. Tests that need a found word's ends keep them beforehand.
    Cell first(const std::wstring& word) { return cellOf(game->getPlacedWords().at(word).cells.front()); }
    Cell last(const std::wstring& word) { return cellOf(game->getPlacedWords().at(word).cells.back()); }

    bool send(int type, xuiPoint at, bool held = false) {
        xuiEvent ev = test::pointerEvent(type, at.x, at.y, 1, held);
        return game->handleEvent(&ev);
    }
    // A single motion jumps straight to the far cell, so the selection has to come from the two
    // end cells and not from the cells passed on the way.
    void drag(Cell from, Cell to) { drag(centre(from), centre(to), centre(to)); }
    void drag(xuiPoint down, xuiPoint moveTo, xuiPoint up) {
        send(xuiMouseButtonDown, down);
        send(xuiMouseMotion, moveTo, true);
        send(xuiMouseButtonUp, up);
    }

    std::set<std::wstring> placed() const {
        std::set<std::wstring> words;
        for (const auto& [word, record] : game->getPlacedWords()) words.insert(word);
        return words;
    }

    // Every placed word reads from its cells in its direction, and no filler cell starts any
    // placed or blocked word.
    void expectSoundGrid() {
        // Indexed by the direction code: 0 is up and the codes go clockwise in eighths, with rows
        // counted downwards. A word in direction 3 goes one right and one down for each letter.
        static const Cell kSteps[8] = {{0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}};
        for (const auto& [word, record] : game->getPlacedWords()) {
            ASSERT_EQ(record.cells.size(), word.size()) << std::string(word.begin(), word.end());
            Cell at = cellOf(record.cells.front());
            for (size_t k = 0; k < word.size(); ++k) {
                EXPECT_EQ(record.cells[k]->getLetter(), word[k]);
                EXPECT_EQ(cellOf(record.cells[k]), at);
                at.column += kSteps[record.direction].column;
                at.row += kSteps[record.direction].row;
            }
        }
        std::set<std::wstring> found = placed();
        std::vector<std::wstring> words(found.begin(), found.end());
        for (const std::wstring& blocked : vekWordSearchGame::blockedWordList()) words.push_back(blocked);
        for (vekWordSearchGameTile* tile : game->getCells()) {
            ASSERT_NE(tile->getLetter(), 0);
            // A cell inside a word may well start one; only filler letters must not do so by
            // chance.
            if (tile->isInWord()) continue;
            for (const std::wstring& word : words) EXPECT_FALSE(game->canTrace(word, cellOf(tile)));
        }
    }

    // The labels show the placed words in order, and each label's stroke stands at its place.
    void expectLabels() {
        std::vector<std::wstring> shown;
        for (xuiLabel* label : game->getWordLabels()) {
            shown.push_back(label->getCaption());
            EXPECT_TRUE(label->hasFlags(xuiFlagRender));
        }
        // The set sorts by character code, so capitals come before small letters: EEL, Heron, hEN
        // is the order in the mixed case list.
        std::set<std::wstring> words = placed();
        EXPECT_EQ(shown, std::vector<std::wstring>(words.begin(), words.end()));
    }
};

TEST(RandomPick, StaysBelowTheCount) {
    // The highest draw is the edge to watch: if it scaled to the full count, the index would be
    // one past the end. For ten entries it has to give 9.
    for (int count : {1, 2, 7, 10})
        for (int draw : {0, 1, 16384, kRandomMax - 1, kRandomMax}) {
            int index = indexForDraw(randomFloatFrom(draw), count);
            EXPECT_GE(index, 0);
            EXPECT_LT(index, count);
        }
    EXPECT_EQ(indexForDraw(randomFloatFrom(kRandomMax), 10), 9);
    // An empty list has no valid index, and the result is still 0, so 0 by itself does not prove
    // that there is an entry.
    EXPECT_EQ(indexForDraw(0.0f, 0), 0);
}

TEST(WordSearchDirections, OfTwoCells) {
    struct Case {
        Cell from, to;
        int direction;
    };
    // The distance doesn't matter, only the line: {2, 2} to {2, 7} is 4 like any step down. Code 8
    // means the cells share no straight or diagonal line, as with one across and two down, and 9
    // means they are the same cell.
    for (const Case& c : {Case{{2, 2}, {2, 0}, 0}, Case{{2, 2}, {4, 0}, 1}, Case{{2, 2}, {5, 2}, 2},
                          Case{{2, 2}, {3, 3}, 3}, Case{{2, 2}, {2, 7}, 4}, Case{{2, 2}, {0, 4}, 5},
                          Case{{2, 2}, {0, 2}, 6}, Case{{2, 2}, {1, 1}, 7}, Case{{2, 2}, {3, 4}, 8},
                          Case{{2, 2}, {2, 2}, 9}}) {
        EXPECT_EQ(vekWordSearchGame::direction(c.from, c.to), c.direction) << c.to.column << "," << c.to.row;
    }
}

TEST_F(WordSearch, SetupOverWordLists) {
    struct Case {
        const wchar_t* name;
        std::wstring words;
        int rows, columns;
        std::set<std::wstring> mustPlace, neverPlace;
        size_t maxPlaced;
    };
    // The limits come from the lists: at most ten words are kept, a word as long as the side of
    // the 8 by 8 grid is not placed, and AB to IJ need ten different letters where 3 by 3 has nine
    // cells, so at most four fit. Repeats count once, single letters are dropped and case is kept.
    const Case cases[] = {
        {L"over ten", L"ONE,TWO,SIX,TEN,FOUR,FIVE,NINE,SEVEN,EIGHT,THREE,ELEVEN,TWELVE", 12, 12, {}, {}, 10},
        {L"too long", L"MARSH,REEDBEDSANDPOOLS,FEN", 8, 8, {L"MARSH", L"FEN"}, {L"REEDBEDSANDPOOLS"}, 2},
        {L"as long as the grid", L"ABCDEFGH,HERON", 8, 8, {L"HERON"}, {L"ABCDEFGH"}, 1},
        {L"unplaceable", L"AB,CD,EF,GH,IJ", 3, 3, {}, {}, 4},
        {L"crossing", L"HERON,HEN,EEL,NEWT,TERN,OWL", 5, 6, {}, {}, 6},
        {L"empty pieces", L",,HERON,,EEL,", 8, 8, {L"HERON", L"EEL"}, {L""}, 2},
        {L"repeated", L"EEL,HERON,EEL,EEL", 8, 8, {L"HERON", L"EEL"}, {}, 2},
        {L"one letter", L"A,EEL", 8, 8, {L"EEL"}, {L"A"}, 1},
        {L"mixed case", L"Heron,hEN,EEL", 8, 8, {L"Heron", L"hEN", L"EEL"}, {}, 3},
        {L"nothing", L"", 8, 8, {}, {}, 0},
    };
    for (const Case& c : cases) {
        for (uint32_t seed : {1u, 77u, 4242u}) {
            SCOPED_TRACE(std::string(c.name, c.name + wcslen(c.name)) + " seed " + std::to_string(seed));
            start(c.words, c.rows, c.columns, seed);
            EXPECT_EQ(game->getState(), vekWordSearchGame::kPlay);
            EXPECT_EQ(game->getCells().size(), static_cast<size_t>(c.rows * c.columns));
            std::set<std::wstring> words = placed();
            EXPECT_LE(words.size(), c.maxPlaced);
            for (const std::wstring& word : c.mustPlace) EXPECT_TRUE(words.count(word));
            for (const std::wstring& word : c.neverPlace) EXPECT_FALSE(words.count(word));
            expectSoundGrid();
            expectLabels();
        }
    }
}

TEST_F(WordSearch, OverTenKeepsTenOfTheList) {
    start(L"ONE,TWO,SIX,TEN,FOUR,FIVE,NINE,SEVEN,EIGHT,THREE,ELEVEN,TWELVE", 16, 16, 9);
    EXPECT_EQ(placed().size(), 10u);
}

TEST_F(WordSearch, CrossingWordsShareOnlyIdenticalLetters) {
    bool crossed = false;
    for (uint32_t seed = 1; seed < 40 && !crossed; ++seed) {
        // Two words of four letters need eight cells in a row of six, so if two are placed they
        // must overlap. ABCD and BCDE can do so by sharing B, C and D.
        start(L"ABCD,BCDE,CDEF", 1, 6, seed);
        std::set<vekWordSearchGameTile*> used;
        // insert reports false for a tile that an earlier word already uses, which is how a
        // crossing is noticed.
        for (const auto& [word, record] : game->getPlacedWords())
            for (vekWordSearchGameTile* tile : record.cells) crossed |= !used.insert(tile).second;
        expectSoundGrid();
    }
    EXPECT_TRUE(crossed);
}

TEST_F(WordSearch, DragsFindWordsBothWays) {
    start(L"HERON,EGRET", 8, 8, 3);
    ASSERT_EQ(placed().size(), 2u);
    drag(first(L"HERON"), last(L"HERON"));
    EXPECT_EQ(placed(), (std::set<std::wstring>{L"EGRET"}));
    EXPECT_EQ(test::counts(score).awards, 1);
    for (vekWordSearchGameTile* tile : game->getCells())
        if (tile->getLook() == kTileLocked) {
            EXPECT_TRUE(tile->isInWord());
        }
    drag(last(L"EGRET"), first(L"EGRET"));
    EXPECT_TRUE(placed().empty());
    EXPECT_EQ(test::counts(score).awards, 2);
    EXPECT_EQ(game->getState(), vekWordSearchGame::kEndDelay);
    // One line joins each pair of neighbouring letters: four for HERON and four for EGRET.
    EXPECT_EQ(game->getFoundLineCount(), 8u);
    EXPECT_TRUE(game->getSelection().empty());
}

TEST_F(WordSearch, WordsLongerThanNineteenLettersAreFound) {
    const std::wstring longWord = L"MARSHLANDSANDREEDBEDSOFVELL";
    start(longWord + L",EEL", 30, 30, 8);
    ASSERT_TRUE(placed().count(longWord));
    drag(last(longWord), first(longWord));
    EXPECT_EQ(placed(), (std::set<std::wstring>{L"EEL"}));
}

TEST(WordSearchTile, PicksOnlyLooksThatExist) {
    vekWordSearchGameTile tile;
    tile.pickNormalTexture();  // none at all: it keeps the first
    EXPECT_EQ(tile.getNormalIndex(), 0);
    xuiTexture only;
    tile.setTexture(6, &only);
    // Slot 6 is the one look that exists, so whatever number the seed gives, the pick has to end
    // there.
    for (uint32_t seed = 1; seed < 20; ++seed) {
        seedRandom(seed);
        tile.pickNormalTexture();
        EXPECT_EQ(tile.getNormalIndex(), 6);
    }
}

TEST_F(WordSearch, StrokesFollowTheirLabelsPlace) {
    // The word that cannot be placed keeps its label's place empty; the stroke of a later word
    // must still be the one under that word's label.
    start(L"AAAAAAAAAAAAAAAA,HERON,EGRET", 8, 8, 5);
    ASSERT_EQ(placed().size(), 2u);
    drag(first(L"HERON"), last(L"HERON"));
    xuiContainer* list = labels;
    int at = -1;
    // The caption stays on the label after its word is found, so the place can still be looked up
    // by text.
    for (int i = 0; i < list->getChildCount(); ++i)
        if (static_cast<xuiLabel*>(list->getChild(i))->getCaption() == L"HERON") at = i;
    ASSERT_GE(at, 0);
    for (int i = 0; i < strokes->getChildCount(); ++i)
        EXPECT_EQ(strokes->getChild(i)->hasFlags(xuiFlagRender), i == at) << i;
}

TEST_F(WordSearch, DragsThatFindNothing) {
    start(L"HERON,EGRET", 8, 8, 3);
    // Both ends are taken now because the test ends by dragging HERON again, when the word has
    // left the placed words.
    Cell h = first(L"HERON"), n = last(L"HERON");
    // One column and two rows away is on no straight or diagonal line. The signs keep the cell on
    // the 8 by 8 board: row 4 goes to 6, row 5 back to 3.
    Cell offLine{h.column + (h.column < 6 ? 1 : -1), h.row + (h.row < 5 ? 2 : -2)};
    // Off the line: nothing selected, no line drawn, nothing found.
    send(xuiMouseButtonDown, centre(h));
    send(xuiMouseMotion, centre(offLine), true);
    EXPECT_TRUE(game->getSelection().empty());
    EXPECT_EQ(game->getDragLineCount(), 0u);
    // Back to the start: that one cell is selected.
    send(xuiMouseMotion, centre(n), true);
    // In the same press the drag reaches the word's end and comes back, so the selection has to
    // shrink again; a line needs two cells, so none is left.
    send(xuiMouseMotion, centre(h), true);
    EXPECT_EQ(game->getSelection().size(), 1u);
    EXPECT_EQ(game->getDragLineCount(), 0u);
    send(xuiMouseButtonUp, centre(h));
    EXPECT_EQ(placed().size(), 2u);
    // Part of the word only.
    drag(h, cellOf(game->getPlacedWords().at(L"HERON").cells[3]));
    EXPECT_EQ(placed().size(), 2u);
    EXPECT_EQ(test::counts(score).awards, 0);
    // Released outside the grid: the drag ends with the last cell reached and finds the word.
    drag(centre(h), centre(n), {5, 5});
    EXPECT_EQ(placed(), (std::set<std::wstring>{L"EGRET"}));
    // The same word again finds nothing new.
    drag(h, n);
    EXPECT_EQ(test::counts(score).awards, 1);
    EXPECT_EQ(game->getState(), vekWordSearchGame::kPlay);
}

TEST_F(WordSearch, ClicksOutsideTheGridOrWithOtherButtonsDoNothing) {
    start(L"HERON", 8, 8, 3);
    // One pixel left of the grid, (99 - 100) / 32 rounds towards zero and gives column 0, so a
    // plain division would take this for the first cell.
    EXPECT_FALSE(send(xuiMouseButtonDown, {kOriginX - 1, kOriginY + 5}));
    xuiEvent right = test::pointerEvent(xuiMouseButtonDown, kOriginX + 5, kOriginY + 5, 3);
    EXPECT_FALSE(game->handleEvent(&right));
    EXPECT_EQ(game->getState(), vekWordSearchGame::kPlay);
    EXPECT_TRUE(send(xuiMouseButtonDown, {kOriginX + 5, kOriginY + 5}));
    EXPECT_EQ(game->getState(), vekWordSearchGame::kDragging);
}

TEST_F(WordSearch, TheEndAfterTheLastWord) {
    start(L"HERON", 8, 8, 3);
    drag(first(L"HERON"), last(L"HERON"));
    ASSERT_EQ(game->getState(), vekWordSearchGame::kEndDelay);
    // 1.4 seconds are still inside the delay and 1.6 are past it. The last run checks that the
    // completion isn't reported a second time.
    run(&root, 1.4f);
    EXPECT_EQ(game->getState(), vekWordSearchGame::kEndDelay);
    run(&root, 0.2f);
    EXPECT_EQ(game->getState(), vekWordSearchGame::kFadingOut);
    run(&root, 1.2f);
    EXPECT_EQ(app.completed, 1);
    EXPECT_EQ(game->getState(), vekWordSearchGame::kIdle);
    for (vekWordSearchGameTile* tile : game->getCells()) EXPECT_EQ(tile->getAlpha(), 0.0f);
    run(&root, 2.0f);
    EXPECT_EQ(app.completed, 1);
}

TEST_F(WordSearch, SkipEndsAGameInPlayOnce) {
    for (int before : {vekWordSearchGame::kPlay, vekWordSearchGame::kDragging, vekWordSearchGame::kHint}) {
        SCOPED_TRACE(before);
        app.completed = 0;
        start(L"HERON,EGRET", 8, 8, 3);
        if (before == vekWordSearchGame::kDragging) send(xuiMouseButtonDown, centre(first(L"HERON")));
        if (before == vekWordSearchGame::kHint) game->showHint();
        ASSERT_EQ(game->getState(), before);
        game->finish();
        EXPECT_EQ(game->getState(), vekWordSearchGame::kEndDelay);
        EXPECT_TRUE(game->getSelection().empty());
        run(&root, 4.0f);
        EXPECT_EQ(app.completed, 1);
        // By now the game is idle, and finishing it again must not complete the level twice.
        game->finish();
        run(&root, 4.0f);
        EXPECT_EQ(app.completed, 1);
    }
}

TEST_F(WordSearch, HintPerState) {
    start(L"HERON,EGRET", 8, 8, 3);
    game->showHint();
    EXPECT_EQ(game->getState(), vekWordSearchGame::kHint);
    EXPECT_EQ(test::counts(score).hints, 1);
    ASSERT_FALSE(game->getHintCells().empty());
    std::wstring hinted;
    // The hint cells are in reading order, so their letters join up to the word.
    for (vekWordSearchGameTile* tile : game->getHintCells()) hinted += tile->getLetter();
    EXPECT_TRUE(placed().count(hinted));
    game->showHint();  // while blinking
    EXPECT_EQ(test::counts(score).hints, 1);
    EXPECT_FALSE(send(xuiMouseButtonDown, centre(first(L"HERON"))));
    run(&root, 0.3f);
    EXPECT_EQ(game->getHintCells().front()->getLook(), kTileSelected);
    run(&root, 2.3f);
    EXPECT_EQ(game->getState(), vekWordSearchGame::kPlay);
    for (vekWordSearchGameTile* tile : game->getCells()) EXPECT_EQ(tile->getLook(), kTileNormal);
    send(xuiMouseButtonDown, centre(first(L"HERON")));
    game->showHint();  // while dragging
    EXPECT_EQ(test::counts(score).hints, 1);
    send(xuiMouseButtonUp, centre(first(L"HERON")));
    drag(first(L"HERON"), last(L"HERON"));
    drag(first(L"EGRET"), last(L"EGRET"));
    game->showHint();  // nothing left to find
    EXPECT_EQ(test::counts(score).hints, 1);
}

TEST_F(WordSearch, ADragAcrossAFoundWordFindsTheWordThatCrossesIt) {
    for (uint32_t seed = 1; seed < 60; ++seed) {
        start(L"ABCD,BCDE", 1, 6, seed);
        // Not every seed fits both words: with ABCD running right from column 2, a BCDE sharing
        // its letters would need a seventh cell.
        if (placed().size() < 2) continue;
        drag(first(L"ABCD"), last(L"ABCD"));
        // Three of these cells are already locked by ABCD; a locked cell still has to count in a
        // later drag.
        drag(last(L"BCDE"), first(L"BCDE"));
        EXPECT_TRUE(placed().empty());
        EXPECT_EQ(test::counts(score).awards, 2);
        return;
    }
    FAIL() << "no seed placed both words";
}

TEST_F(WordSearch, HintKeepsTheLockOfACrossingWord) {
    // Found words keep their locked look under the blink of a word that crosses them.
    for (uint32_t seed = 1; seed < 60; ++seed) {
        start(L"ABCD,BCDE", 1, 6, seed);
        if (placed().size() < 2) continue;
        drag(first(L"ABCD"), last(L"ABCD"));
        game->showHint();
        run(&root, 3.0f);
        for (vekWordSearchGameTile* tile : game->getCells())
            if (tile->getLetter() == L'A') {
                EXPECT_EQ(tile->getLook(), kTileLocked);
            }
        return;
    }
    FAIL() << "no seed placed both words";
}

TEST_F(WordSearch, PausePerState) {
    start(L"HERON,EGRET", 8, 8, 3);
    // A drag ends.
    send(xuiMouseButtonDown, centre(first(L"HERON")));
    send(xuiMouseMotion, centre(last(L"HERON")), true);
    // The drag already covers the whole word, yet pausing drops it without a find, and HERON is
    // still there to be dragged further down.
    game->setPaused(true);
    EXPECT_EQ(game->getState(), vekWordSearchGame::kPlay);
    EXPECT_TRUE(game->getSelection().empty());
    EXPECT_EQ(game->getDragLineCount(), 0u);
    for (vekWordSearchGameTile* tile : game->getCells()) EXPECT_TRUE(tile->isPaused());
    for (xuiLabel* label : game->getWordLabels()) EXPECT_FALSE(label->hasFlags(xuiFlagRender));
    game->setPaused(false);
    for (xuiLabel* label : game->getWordLabels()) EXPECT_TRUE(label->hasFlags(xuiFlagRender));
    EXPECT_FALSE(labels->getChild(5)->hasFlags(xuiFlagRender));  // a hidden label stays hidden
    // The hint and the end wait for the resume, then go on.
    game->showHint();
    game->setPaused(true);
    // Five seconds would outlast the blink if time counted while paused; after the resume it takes
    // its usual time.
    run(&root, 5.0f);
    EXPECT_EQ(game->getState(), vekWordSearchGame::kHint);
    game->setPaused(false);
    run(&root, 2.6f);
    EXPECT_EQ(game->getState(), vekWordSearchGame::kPlay);
    drag(first(L"HERON"), last(L"HERON"));
    drag(first(L"EGRET"), last(L"EGRET"));
    ASSERT_EQ(game->getState(), vekWordSearchGame::kEndDelay);
    // The small steps stop the game soon after it enters each phase, so the pause is tried once in
    // the delay and once in the fade.
    for (int state : {vekWordSearchGame::kEndDelay, vekWordSearchGame::kFadingOut}) {
        while (game->getState() != state) run(&root, 0.05f);
        game->setPaused(true);
        run(&root, 5.0f);
        EXPECT_EQ(game->getState(), state);
        EXPECT_EQ(app.completed, 0);
        game->setPaused(false);
    }
    run(&root, 3.0f);
    EXPECT_EQ(app.completed, 1);
}

TEST_F(WordSearch, RefusedLevelsEndAsSkipped) {
    struct Case {
        const char* name;
        int rows, columns;
        bool withFirstLook;
    };
    for (const Case& c : {Case{"no rows", 0, 8, true}, Case{"too many columns", 8, 65, true},
                          Case{"negative", -3, 8, true}, Case{"no cell size", 8, 8, false}}) {
        SCOPED_TRACE(c.name);
        app.completed = 0;
        // Look 0 gives the cell size, so taking it away leaves the grid unable to lay out cells.
        grid->setNormalTexture(0, c.withFirstLook ? solid(kCell, kCell) : nullptr);
        start(L"HERON", c.rows, c.columns);
        EXPECT_FALSE(grid->problem().empty());
        EXPECT_TRUE(game->getCells().empty());
        run(&root, 2.0f);
        EXPECT_EQ(app.completed, 1);
    }
    grid->setNormalTexture(0, solid(kCell, kCell));
    game->setGrid(nullptr);
    app.completed = 0;
    game->setup(L"marsh");
    run(&root, 2.0f);
    EXPECT_EQ(app.completed, 1);
}

TEST_F(WordSearch, ClearForgetsEverything) {
    start(L"HERON,EGRET", 8, 8, 3);
    drag(first(L"HERON"), last(L"HERON"));
    // Clearing comes in the middle of a hint with one word found, so found lines, blinking cells
    // and placed words are all there to be forgotten.
    game->showHint();
    game->clear();
    EXPECT_TRUE(game->getCells().empty());
    EXPECT_TRUE(game->getPlacedWords().empty());
    EXPECT_TRUE(game->getHintCells().empty());
    EXPECT_EQ(game->getFoundLineCount(), 0u);
    EXPECT_EQ(game->getState(), vekWordSearchGame::kIdle);
    EXPECT_EQ(lines->getChildCount(), 0);
    EXPECT_EQ(static_cast<xuiContainer*>(grid->getChild(0))->getChildCount(), 0);
    // Without a "lines" container the drags still work; a second setup starts empty.
    grid->removeChild(lines);
    // Taken out of the grid before it is deleted, so the grid keeps no pointer to it.
    delete lines;
    start(L"HERON", 8, 8, 3);
    // Two setups with no clear between them: 64 cells and not 128 show that setup starts afresh by
    // itself.
    start(L"HERON", 8, 8, 3);
    EXPECT_EQ(game->getCells().size(), 64u);
    drag(first(L"HERON"), last(L"HERON"));
    EXPECT_EQ(game->getState(), vekWordSearchGame::kEndDelay);
}

}  // namespace
}  // namespace vek
