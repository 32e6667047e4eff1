/*
 * Plays a picture puzzle of swapped tiles from the deal to the end, with made-up pointer events
 * and time stepped by hand. Two plain tests check the deal and the glide time on bare tiles. The
 * fixture lays a board of 2 rows and 3 columns over a 120 by 80 picture; a test may resize the
 * board or rename the picture, then start seeds the random source and sets the level up. From
 * there two clicks begin a swap, run lets it land, and the tiles are read back by cell.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

#include "Random.h"
#include "puzzleTest.h"
#include "pointerEvent.h"
#include "vekPda.h"
#include "vekScore.h"
#include "vekTileGame.h"
#include "vekTileGameObject.h"
#include "vekTileGameObjects.h"

namespace vek {
namespace {

constexpr int kTile = 40;
constexpr int kOriginX = 30, kOriginY = 20;

TEST(TileDeal, NoTileStartsOnItsOwnCell) {
    for (int n : {2, 3, 4, 6, 9, 16, 25, 64})
        for (uint32_t seed = 1; seed < 40; ++seed) {
            SCOPED_TRACE(std::to_string(n) + " tiles, seed " + std::to_string(seed));
            std::vector<std::unique_ptr<vekTileGameObject>> owned;
            std::vector<vekTileGameObject*> tiles;
            for (int i = 0; i < n; ++i) {
                owned.push_back(std::make_unique<vekTileGameObject>());
                owned.back()->setHomeIndex(i);
                tiles.push_back(owned.back().get());
            }
            seedRandom(seed);
            vekTileGame::deal(tiles);
            std::set<int> homes;
            for (int i = 0; i < n; ++i) {
                // Reads the home of whichever tile now stands at place i, so the check holds
                // whether the deal moves the pointers or rewrites the homes.
                EXPECT_NE(tiles[i]->getHomeIndex(), i);
                homes.insert(tiles[i]->getHomeIndex());
            }
            EXPECT_EQ(homes.size(), static_cast<size_t>(n));
        }
}

TEST(TileGlide, LongerGlidesTakeLessTime) {
    vekTileGameObject tile;
    tile.glideTo(10, 0, 0.45f);
    float shortGlide = tile.getGlideSeconds();
    tile.glideTo(294, 0, 0.45f);
    EXPECT_LT(tile.getGlideSeconds(), shortGlide);
    EXPECT_NEAR(tile.getGlideSeconds(), 0.75f * 0.45f, 1e-4f);
    tile.glideTo(588, 0, 0.45f);
    EXPECT_NEAR(tile.getGlideSeconds(), 0.5f * 0.45f, 1e-4f);
}

class TileSwap : public test::PlayTest<vekTileGame> {
protected:
    vekTileGameObjects* grid = new vekTileGameObjects();
    xuiImage* scene = new xuiImage();
    xuiImage* hoverMarker = new xuiImage();
    xuiImage* selectMarker = new xuiImage();
    xuiContainer* overlays = new xuiContainer();

    void SetUp() override {
        PlayTest::SetUp();
        auto* pictures = new xuiContainer();
        game->addChild(pictures);
        scene->setId(L"minigame_marsh");
        scene->setBounds(kOriginX, kOriginY, 3 * kTile, 2 * kTile, false);
        // Each 40 pixel tile gets one flat colour, from its column in bits 16 to 23 and its row in
        // the low byte. The tile in column 2, row 1 becomes 0xFFC80064.
        scene->setTexture(picture(3 * kTile, 2 * kTile, [](int x, int y) {
            return 0xFF000000u | static_cast<uint32_t>(x / kTile * 100) << 16 | static_cast<uint32_t>(y / kTile * 100);
        }));
        pictures->addChild(scene);
        root.addChild(grid);
        auto* parts = new xuiContainer();
        grid->addChild(parts);
        hoverMarker->setId(L"tile_select");
        selectMarker->setId(L"tile_selected");
        parts->addChild(hoverMarker);
        parts->addChild(selectMarker);
        auto* objects = new xuiContainer();
        objects->setId(L"objects");
        grid->addChild(objects);
        overlays->setId(L"overlays");
        grid->addChild(overlays);
        for (int i = 0; i < 6; ++i) overlays->addChild(new xuiImage());
        grid->setSize(2, 3);
        grid->setOverlayOffset(-3, -4);
        game->setGrid(grid);
    }

    void start(uint32_t seed = 1) {
        seedRandom(seed);
        game->setup(L"marsh");
    }
    // The index is the cell a tile stands on, while getHomeIndex is the cell it belongs on. After
    // a landed swap an index leads to a different home.
    const std::vector<vekTileGameObject*>& tiles() { return game->getTiles(); }
    // Assumes three columns of 40 pixels: cell 4 is column 1, row 1, so its centre is (90, 80).
    static xuiPoint centre(int cell) { return {kOriginX + cell % 3 * kTile + kTile / 2, kOriginY + cell / 3 * kTile + kTile / 2}; }
    bool click(int cell) {
        xuiEvent ev = test::pointerEvent(xuiMouseButtonDown, centre(cell).x, centre(cell).y);
        return game->handleEvent(&ev);
    }
    // Needs two different cells whose tiles are both away from home, as a click on a chosen or a
    // locked tile is refused. The run outlasts the glide, so the caller finds the board at rest.
    void swap(int a, int b) {
        click(a);
        click(b);
        run(&root, 0.6f);
    }
    // The cell whose tile belongs on the given cell.
    int holderOf(int home) {
        for (size_t i = 0; i < tiles().size(); ++i)
            if (tiles()[i]->getHomeIndex() == home) return static_cast<int>(i);
        return -1;
    }
};

TEST_F(TileSwap, SetupDealsLaysOutAndLendsOverlays) {
    start();
    ASSERT_EQ(tiles().size(), 6u);
    EXPECT_EQ(game->getState(), vekTileGame::kPlay);
    for (int j = 0; j < 6; ++j) {
        vekTileGameObject* tile = tiles()[j];
        EXPECT_NE(tile->getHomeIndex(), j);
        EXPECT_EQ(tile->bounds().x, kOriginX + j % 3 * kTile);
        EXPECT_EQ(tile->bounds().y, kOriginY + j / 3 * kTile);
        ASSERT_EQ(tile->getOverlay(), overlays->getChild(j));
        EXPECT_EQ(tile->getOverlay()->bounds().x, kOriginX - 3 + j % 3 * kTile);
    }
    EXPECT_FALSE(selectMarker->hasFlags(xuiFlagRender));
    EXPECT_EQ(hoverMarker->bounds().x, kOriginX - 3);
}

TEST_F(TileSwap, TwoClicksSwapAndAHomeTileLocks) {
    start();
    // No tile is dealt onto its own cell, so the tile for cell 0 must be elsewhere and the second
    // click lands on another cell.
    int target = 0, from = holderOf(0);
    ASSERT_NE(from, 0);
    EXPECT_TRUE(click(target));
    EXPECT_EQ(game->getState(), vekTileGame::kFirstChosen);
    EXPECT_TRUE(selectMarker->hasFlags(xuiFlagRender));
    EXPECT_FALSE(click(target));  // the chosen tile again does nothing
    EXPECT_EQ(game->getState(), vekTileGame::kFirstChosen);
    EXPECT_TRUE(click(from));
    EXPECT_EQ(game->getState(), vekTileGame::kSwapping);
    EXPECT_EQ(tiles()[target]->getParent(), grid);  // gliding above the others
    run(&root, 0.6f);
    EXPECT_EQ(game->getState(), vekTileGame::kPlay);
    EXPECT_EQ(tiles()[0]->getHomeIndex(), 0);
    EXPECT_TRUE(tiles()[0]->isAtHome());
    EXPECT_FALSE(tiles()[0]->hasFlags(xuiFlagRender));
    EXPECT_NE(tiles()[0]->getParent(), grid);
    // One award depends on the deal of seed 1. Had the tile from cell 0 belonged on the cell it
    // went to, the swap would have brought both home and given two.
    EXPECT_EQ(test::counts(score).awards, 1);
    EXPECT_FALSE(click(0));  // a tile at home cannot be chosen
    for (size_t j = 0; j < tiles().size(); ++j) EXPECT_EQ(tiles()[j]->bounds().x, kOriginX + static_cast<int>(j) % 3 * kTile);
}

TEST_F(TileSwap, BothHomeInOneSwapAwardsTwiceAndEnds) {
    grid->setSize(1, 2);
    start();
    // Two columns make each tile 60 pixels wide, yet centre still counts in 40s: cell 1 gives x
    // 90, which is the first pixel column of the second tile.
    swap(0, 1);
    EXPECT_EQ(test::counts(score).awards, 2);
    EXPECT_EQ(game->getState(), vekTileGame::kFinishing);
    run(&root, 2.1f);
    EXPECT_EQ(app.completed, 1);
}

TEST_F(TileSwap, PlayingToTheEnd) {
    start(7);
    // Once a cell is dealt with, its tile is locked, so holderOf finds the next tile on a later
    // cell. One swap may bring both tiles home; the isAtHome test skips such a cell, whose click
    // would be refused.
    for (int cell = 0; cell < 6; ++cell)
        if (!tiles()[cell]->isAtHome()) swap(cell, holderOf(cell));
    EXPECT_EQ(test::counts(score).awards, 6);
    EXPECT_EQ(game->getState(), vekTileGame::kFinishing);
    run(&root, 2.1f);
    EXPECT_EQ(app.completed, 1);
}

TEST_F(TileSwap, HintPerState) {
    struct Case {
        const char* name;
        int state;
        bool blinks;
    };
    for (const Case& c : {Case{"play", vekTileGame::kPlay, true}, Case{"first chosen", vekTileGame::kFirstChosen, true},
                          Case{"swapping", vekTileGame::kSwapping, false}, Case{"finishing", vekTileGame::kFinishing, false}}) {
        SCOPED_TRACE(c.name);
        test::countAwardsAndPenalties(score);
        start();
        if (c.state >= vekTileGame::kFirstChosen && c.state != vekTileGame::kFinishing) click(0);
        if (c.state == vekTileGame::kSwapping) click(holderOf(0));
        if (c.state == vekTileGame::kFinishing) game->complete();
        ASSERT_EQ(game->getState(), c.state);
        game->showHint();
        EXPECT_EQ(test::counts(score).hints, 1);
        EXPECT_EQ(game->getState() == vekTileGame::kHint, c.blinks);
        if (c.blinks) {
            // The point carries two cell numbers: x is the cell to fill and y the cell where its
            // tile stands now.
            xuiPoint cells = game->getHintCells();
            EXPECT_EQ(tiles()[cells.y]->getHomeIndex(), cells.x);
            EXPECT_FALSE(tiles()[cells.y]->isAtHome());
            EXPECT_FALSE(selectMarker->hasFlags(xuiFlagRender));
            run(&root, 2.1f);
            EXPECT_EQ(game->getState(), vekTileGame::kPlay);
            EXPECT_EQ(tiles()[cells.x]->getAlpha(), 1.0f);
            EXPECT_EQ(tiles()[cells.y]->getAlpha(), 1.0f);
        }
        if (c.state == vekTileGame::kSwapping) {
            run(&root, 0.6f);
            EXPECT_TRUE(tiles()[0]->isAtHome());
            EXPECT_EQ(game->getState(), vekTileGame::kPlay);
        }
    }
}

TEST_F(TileSwap, HintWithEveryTileHomeOnlyCosts) {
    grid->setSize(1, 2);
    start();
    swap(0, 1);
    game->showHint();
    EXPECT_EQ(test::counts(score).hints, 1);
    EXPECT_EQ(game->getState(), vekTileGame::kFinishing);
}

TEST_F(TileSwap, SkipHidesEveryTileAndEndsAfterTwoSeconds) {
    start();
    scene->setAlpha(0.3f);
    game->complete();
    for (int b = 0; b < kPdaButtonCount; ++b) EXPECT_FALSE(test::buttonEnabled(panel, b)) << "every panel button is off";
    for (vekTileGameObject* tile : tiles()) {
        EXPECT_FALSE(tile->hasFlags(xuiFlagRender));
        EXPECT_FALSE(tile->getOverlay()->hasFlags(xuiFlagRender));
    }
    run(&root, 1.9f);
    EXPECT_EQ(app.completed, 0);
    run(&root, 0.2f);
    EXPECT_EQ(app.completed, 1);
    EXPECT_EQ(scene->getAlpha(), 1.0f);
}

TEST_F(TileSwap, RefusedLevelsEndAsSkipped) {
    struct Case {
        const char* name;
        int rows, columns;
        bool picture;
    };
    // Each limit in numbers: one tile has no other cell to be dealt to, 65 rows still leave 1
    // pixel of the 80 and so are refused for their number, and 121 columns leave less than a pixel
    // of the 120.
    for (const Case& c : {Case{"no rows", 0, 3, true}, Case{"a lone tile", 1, 1, true}, Case{"too many rows", 65, 1, true},
                          Case{"tiles under a pixel", 1, 121, true}, Case{"no picture", 2, 3, false}}) {
        SCOPED_TRACE(c.name);
        app.completed = 0;
        grid->setSize(c.rows, c.columns);
        scene->setId(c.picture ? L"minigame_marsh" : L"elsewhere");
        EXPECT_FALSE(game->levelProblem(L"marsh").empty());
        start();
        EXPECT_TRUE(tiles().empty());
        EXPECT_EQ(game->getState(), vekTileGame::kFinishing);
        run(&root, 2.1f);
        EXPECT_EQ(app.completed, 1);
    }
}

TEST_F(TileSwap, ClearDuringASwapPutsTheOverlaysBack) {
    start();
    click(0);
    click(holderOf(0));
    // A tenth of a second stops the swap in mid glide, with a lifted tile still under the grid
    // itself.
    run(&root, 0.1f);
    game->clear();
    EXPECT_EQ(overlays->getChildCount(), 6);
    EXPECT_EQ(grid->getChildCount(), 3);  // parts, objects, overlays: nothing left lifted
}

}  // namespace
}  // namespace vek
