/*
 * Tests a puzzle whose picture is cut into pieces that turn by quarters until rows and columns
 * stand upright. The fixture builds a 3 by 3 board with a mask and spare overlays, and start seeds
 * the random source and sets the level up. Tests that need a known board override the dealt angles
 * with arrange, click a piece, and let finishTurn run past the turn before they read angles,
 * locks, awards and state. Snapping places a piece without playing a turn, so it neither locks a
 * line nor earns an award.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "Random.h"
#include "puzzleTest.h"
#include "pointerEvent.h"
#include "texturePixels.h"
#include "vekPda.h"
#include "vekScore.h"
#include "vekTileRotGame.h"
#include "vekTileRotGameObject.h"
#include "vekTileRotGameObjects.h"
#include "xuiFrame.h"

namespace vek {
namespace {

constexpr int kPiece = 40;
constexpr int kOriginX = 50, kOriginY = 60;

class TileRotation : public test::PlayTest<vekTileRotGame> {
protected:
    vekTileRotGameObjects* grid = new vekTileRotGameObjects();
    xuiImage* scene = new xuiImage();
    xuiImage* marker = new xuiImage();
    xuiContainer* overlays = new xuiContainer();

    void SetUp() override {
        PlayTest::SetUp();
        auto* pictures = new xuiContainer();
        game->addChild(pictures);
        scene->setId(L"minigame_marsh");
        scene->setBounds(kOriginX, kOriginY, 3 * kPiece, 3 * kPiece, false);
        // Each piece is one flat colour: its column times 80 in bits 16 to 23 and its row times 80
        // in bits 8 to 15. Piece 4, column 1 and row 1, is therefore 0xFF505000.
        scene->setTexture(picture(3 * kPiece, 3 * kPiece, [](int x, int y) {
            return 0xFF000000u | static_cast<uint32_t>(x / kPiece * 80) << 16 | static_cast<uint32_t>(y / kPiece * 80) << 8;
        }));
        pictures->addChild(scene);
        root.addChild(grid);
        auto* parts = new xuiContainer();
        grid->addChild(parts);
        auto* frame = new xuiFrame();
        frame->setId(L"tile_background_overlay");
        parts->addChild(frame);
        marker->setId(L"tile_select");
        parts->addChild(marker);
        auto* objects = new xuiContainer();
        objects->setId(L"objects");
        grid->addChild(objects);
        overlays->setId(L"overlays");
        grid->addChild(overlays);
        for (int i = 0; i < 11; ++i) {  // two more than there are pieces
            auto* overlay = new xuiImage();
            // Hidden at first, so a rendered overlay after setup shows that setup lent it out, and
            // the two spare ones stay dark.
            overlay->changeFlags(xuiFlagRender, false);
            overlays->addChild(overlay);
        }
        grid->setSize(3, 3);
        grid->setMask(solid(kPiece, kPiece, 0xFFFFFFFFu));
        game->setGrid(grid);
    }

    void start(uint32_t seed = 1) {
        seedRandom(seed);
        game->setup(L"marsh");
    }
    vekTileRotGameObject* piece(int i) { return game->getPieces()[i]; }
    // Stands every piece upright but the listed ones, which get their angles.
    void arrange(std::vector<std::pair<int, float>> turned) {
        for (vekTileRotGameObject* p : game->getPieces()) p->snapToAngle(0.0f);
        for (auto [index, angle] : turned) piece(index)->snapToAngle(angle);
    }
    bool click(int x, int y, uint8_t button = 1) {
        xuiEvent ev = test::pointerEvent(xuiMouseButtonDown, x, y, button);
        return game->handleEvent(&ev);
    }
    bool clickCell(int index, uint8_t button = 1) {
        return click(kOriginX + (index % 3) * kPiece + kPiece / 2, kOriginY + (index / 3) * kPiece + kPiece / 2, button);
    }
    void finishTurn() { run(&root, 0.3f); }
};

TEST_F(TileRotation, SetupCutsTurnedPiecesWithTheirOverlays) {
    start();
    std::wstring why = game->levelProblem(L"marsh");
    ASSERT_EQ(std::string(why.begin(), why.end()), "");
    ASSERT_EQ(game->getPieces().size(), 9u);
    EXPECT_EQ(game->getState(), vekTileRotGame::kPlay);
    for (int i = 0; i < 9; ++i) {
        vekTileRotGameObject* p = piece(i);
        EXPECT_EQ(p->getHome().x, kOriginX + (i % 3) * kPiece);
        EXPECT_EQ(p->getHome().y, kOriginY + (i / 3) * kPiece);
        EXPECT_TRUE(p->getAngle() == 90.0f || p->getAngle() == 180.0f || p->getAngle() == 270.0f);
        EXPECT_FALSE(p->isInPlace());
        ASSERT_EQ(p->getOverlay(), overlays->getChild(i));
        EXPECT_TRUE(p->getOverlay()->hasFlags(xuiFlagRender));
        EXPECT_EQ(p->getOverlay()->bounds().x, p->getHome().x);
    }
    for (int extra : {9, 10}) EXPECT_FALSE(overlays->getChild(extra)->hasFlags(xuiFlagRender));
    EXPECT_EQ(marker->bounds().x, kOriginX);
}

TEST_F(TileRotation, TurnAndWrapPerAngleAndButton) {
    struct Case {
        float from;
        uint8_t button;
        float to;
    };
    start();
    // Button 1 takes off a quarter and button 4 adds one. Upright has two values here: 270 plus 90
    // stays 360, while 90 less 90 is 0. From either, button 1 leads to 270 and button 4 to 90.
    for (const Case& c : {Case{90, 1, 0}, Case{180, 1, 90}, Case{270, 1, 180}, Case{360, 1, 270}, Case{0, 1, 270},
                          Case{90, 4, 180}, Case{180, 4, 270}, Case{270, 4, 360}, Case{360, 4, 90}, Case{0, 4, 90}}) {
        SCOPED_TRACE(std::to_string(c.from) + " button " + std::to_string(c.button));
        // Pieces 3 and 1 stand turned so that piece 4 completes neither its row nor its column
        // when it comes upright; a completed line would lock it.
        arrange({{4, c.from}, {3, 90.0f}, {1, 90.0f}});
        ASSERT_TRUE(clickCell(4, c.button));
        EXPECT_EQ(game->getState(), vekTileRotGame::kTurning);
        EXPECT_FALSE(clickCell(0));  // a click during a turn is ignored
        finishTurn();
        EXPECT_EQ(piece(4)->getAngle(), c.to);
        EXPECT_EQ(game->getState(), vekTileRotGame::kPlay);
    }
    arrange({{4, 90.0f}});
    EXPECT_FALSE(clickCell(4, 3));
    EXPECT_EQ(game->getState(), vekTileRotGame::kPlay);
}

TEST_F(TileRotation, SnapBoundsPerAngle) {
    struct Case {
        bool square;
        float angle;
        int dx, dy;
    };
    start();
    // A square piece keeps its home corner at each of the four angles; a shaped one moves by a
    // pixel or two. Piece 4 has its home at (90, 100), so shaped at 90 degrees it sits at (89,
    // 98).
    for (const Case& c : {Case{true, 0, 0, 0}, Case{true, 90, 0, 0}, Case{true, 180, 0, 0}, Case{true, 270, 0, 0},
                          Case{false, 0, 0, 0}, Case{false, 360, 0, 0}, Case{false, 90, -1, -2},
                          Case{false, 180, -2, -2}, Case{false, 270, -2, -1}}) {
        SCOPED_TRACE(std::to_string(c.angle) + (c.square ? " square" : " shaped"));
        vekTileRotGameObject* p = piece(4);
        p->setSquare(c.square);
        p->snapToAngle(c.angle);
        xuiRect b = p->bounds();
        EXPECT_EQ(b.x, p->getHome().x + c.dx);
        EXPECT_EQ(b.y, p->getHome().y + c.dy);
        EXPECT_EQ(b.w, kPiece);
    }
}

TEST_F(TileRotation, RowsAndColumnsLockWithOneAwardATurn) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, float>> turned;
        int clicked;
        std::vector<int> locked;
        int awards;
    };
    // The board is numbered by rows, so 3, 4, 5 is the middle row and 1, 4, 7 the middle column.
    // Completing both with one turn still earns one award, and piece 4 locks only with a line, not
    // for being upright.
    const Case cases[] = {
        {"row and column", {{4, 90.0f}}, 4, {1, 3, 4, 5, 7}, 1},
        {"row only", {{4, 90.0f}, {1, 180.0f}}, 4, {3, 4, 5}, 1},
        {"column only", {{4, 90.0f}, {3, 180.0f}}, 4, {1, 4, 7}, 1},
        {"upright but no line", {{4, 90.0f}, {3, 180.0f}, {1, 180.0f}}, 4, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::countAwardsAndPenalties(score);
        start();
        arrange(c.turned);
        // Each outer row and column holds two corners, so turning the corners leaves just the
        // middle lines able to lock.
        for (int corner : {0, 2, 6, 8}) piece(corner)->snapToAngle(270.0f);
        clickCell(c.clicked);
        finishTurn();
        EXPECT_EQ(test::counts(score).awards, c.awards);
        for (int i = 0; i < 9; ++i)
            EXPECT_EQ(piece(i)->isInPlace(), std::count(c.locked.begin(), c.locked.end(), i) > 0) << i;
        EXPECT_FALSE(piece(c.clicked)->isInPlace() && c.awards == 0);
    }
}

TEST_F(TileRotation, TheLastTurnEndsTheGame) {
    start();
    arrange({{4, 90.0f}});
    // The other eight are locked by hand, which leaves the click on piece 4 as the turn that puts
    // the whole board in place.
    for (int i : {0, 1, 2, 3, 5, 6, 7, 8}) piece(i)->markInPlace();
    clickCell(4);
    finishTurn();
    EXPECT_EQ(game->getState(), vekTileRotGame::kFinishing);
    for (vekTileRotGameObject* p : game->getPieces()) EXPECT_TRUE(p->isInPlace());
    run(&root, 1.9f);
    EXPECT_EQ(app.completed, 0);
    run(&root, 0.2f);
    EXPECT_EQ(app.completed, 1);
    EXPECT_EQ(scene->getAlpha(), 1.0f);
}

TEST_F(TileRotation, SkipLocksEverythingAndEndsAfterTwoSeconds) {
    start();
    scene->setAlpha(0.2f);
    game->complete();
    for (int b = 0; b < kPdaButtonCount; ++b) EXPECT_FALSE(test::buttonEnabled(panel, b)) << "every panel button is off";
    for (vekTileRotGameObject* p : game->getPieces()) {
        EXPECT_TRUE(p->isInPlace());
        EXPECT_FALSE(p->hasFlags(xuiFlagRender));
        EXPECT_EQ(p->getAngle(), 0.0f);
    }
    EXPECT_FALSE(marker->hasFlags(xuiFlagRender));
    run(&root, 2.1f);
    EXPECT_EQ(app.completed, 1);
    EXPECT_EQ(scene->getAlpha(), 1.0f);
}

TEST_F(TileRotation, ABorderClickTurnsThePieceThatWasHit) {
    // A shaped piece turned a quarter reaches two pixels into the cell above it; with that cell
    // locked, the click turns the piece under the pointer.
    start();
    // Pieces 4 to 8 stay turned as well, so when piece 3 comes upright its row and column are
    // still incomplete and the game goes on.
    arrange({{3, 90.0f}, {4, 90.0f}, {5, 90.0f}, {6, 90.0f}, {7, 90.0f}, {8, 90.0f}});
    for (int locked : {0, 1, 2}) piece(locked)->markInPlace();
    ASSERT_EQ(piece(3)->bounds().y, kOriginY + kPiece - 2);
    // The click is at y 99: dividing by the cell height gives row 0, but piece 3 starts at y 98.
    // Picking by cell alone would meet the locked piece 0.
    ASSERT_TRUE(click(kOriginX + 10, kOriginY + kPiece - 1));
    EXPECT_EQ(game->getSelected(), 3);
    finishTurn();
    EXPECT_EQ(game->getState(), vekTileRotGame::kPlay);
    EXPECT_EQ(piece(3)->getAngle(), 0.0f);
}

TEST_F(TileRotation, MarkerFollowsThePointerOverTurnablePieces) {
    start();
    xuiEvent motion = test::pointerEvent(xuiMouseMotion, kOriginX + kPiece + 5, kOriginY + 2 * kPiece + 5);
    EXPECT_FALSE(game->handleEvent(&motion));
    EXPECT_EQ(marker->bounds().x, kOriginX + kPiece);
    EXPECT_EQ(marker->bounds().y, kOriginY + 2 * kPiece);
    EXPECT_TRUE(marker->hasFlags(xuiFlagRender));
}

TEST_F(TileRotation, PiecesKeepThePictureWhereTheMaskIsSolid) {
    // A round mask: corners transparent, middle the picture's own colour.
    grid->setMask(picture(kPiece, kPiece, [](int x, int y) {
        // The added half measures from the pixel's centre. The corner is about 27.6 away from the
        // middle, beyond the radius of 20; pixel (20, 20) is about 0.7 away.
        bool inside = std::hypot(x - kPiece / 2.0 + 0.5, y - kPiece / 2.0 + 0.5) < kPiece / 2.0;
        return inside ? 0xFFC8C8C8u : 0xFF080808u;  // red 8 counts as empty
    }));
    start();
    const xuiTexture* made = piece(4)->getTexture();
    EXPECT_EQ(made->getPixelAlpha(0, 0), 0);
    // The mask's red value becomes the alpha of the piece, 0xC8 here, while the colour below still
    // comes from the picture.
    EXPECT_EQ(made->getPixelAlpha(kPiece / 2, kPiece / 2), 0xC8);
    gfTexture* t = made->getTexture();
    uint32_t middle = test::pixelAt(t, kPiece / 2, kPiece / 2);
    EXPECT_EQ((middle & t->rMask) >> t->rShift, 80u);
    EXPECT_EQ((middle & t->gMask) >> t->gShift, 80u);
}

TEST_F(TileRotation, RefusedLevelsEndAsSkipped) {
    struct Case {
        const char* name;
        int rows, columns;
        int maskSize, maskX;
        bool picture;
    };
    // The mask must cover a 40 pixel piece from its corner: 39 is too small, and a corner at 5
    // would need 45 of the 40 there are. 121 columns leave less than one of the 120 picture
    // pixels.
    for (const Case& c : {Case{"no rows", 0, 3, kPiece, 0, true}, Case{"too many columns", 3, 65, kPiece, 0, true},
                          Case{"pieces under a pixel", 3, 121, kPiece, 0, true},
                          Case{"no mask", 3, 3, 0, 0, true}, Case{"mask too small", 3, 3, kPiece - 1, 0, true},
                          Case{"mask region outside", 3, 3, kPiece, 5, true},
                          Case{"negative mask corner", 3, 3, kPiece, -1, true}, Case{"no picture", 3, 3, kPiece, 0, false}}) {
        SCOPED_TRACE(c.name);
        app.completed = 0;
        grid->setSize(c.rows, c.columns);
        grid->setMask(c.maskSize ? solid(c.maskSize, c.maskSize, 0xFFFFFFFFu) : nullptr);
        grid->setMaskCorner(c.maskX, 0);
        scene->setId(c.picture ? L"minigame_marsh" : L"elsewhere");
        EXPECT_FALSE(game->levelProblem(L"marsh").empty());
        start();
        EXPECT_TRUE(game->getPieces().empty());
        EXPECT_EQ(game->getState(), vekTileRotGame::kFinishing);
        run(&root, 2.1f);
        EXPECT_EQ(app.completed, 1);
    }
    game->setGrid(nullptr);
    EXPECT_FALSE(game->levelProblem(L"marsh").empty());
    game->setGrid(grid);
}

TEST_F(TileRotation, PiecesThatAreNotSquareTurnAboutTheirMiddle) {
    // Two columns and three rows cut the 120 pixel picture into pieces 60 wide and 40 high, so the
    // mask has to be 60 pixels wide.
    grid->setSize(3, 2);
    grid->setMask(solid(60, 60, 0xFFFFFFFFu));
    grid->setSquare(true);
    EXPECT_TRUE(game->levelProblem(L"marsh").empty());
    // An uneven piece is worth a note but is no reason to refuse the level.
    EXPECT_FALSE(game->pieceShapeNote(L"marsh").empty());
    start();
    vekTileRotGameObject* p = piece(0);
    p->snapToAngle(90.0f);
    xuiRect b = p->bounds();
    EXPECT_EQ(b.w, 40);
    EXPECT_EQ(b.h, 60);
    // The middle stays at (80, 80) while the sides change places, so the corner moves from (50,
    // 60) to (60, 50).
    EXPECT_EQ(b.x + b.w / 2, p->getHome().x + 30);
    EXPECT_EQ(b.y + b.h / 2, p->getHome().y + 20);
    grid->setSize(3, 3);
    EXPECT_TRUE(game->pieceShapeNote(L"marsh").empty());
}

}  // namespace
}  // namespace vek
