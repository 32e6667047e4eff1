/*
 * Checks the jigsaw from the cutting of one piece's pixels up to a whole game played with pointer
 * events and update steps. The cutter is called directly on small textures, while the rest runs on
 * a fixture that builds a scene picture, a puzzle with its containers and a separate level holding
 * the image infos. Setup joins these by id, cuts and scatters the pieces, and waits one frame
 * before play begins. From there a press picks a piece, motion carries it and a second press drops
 * it, after which it is placed, left lying or sent home. Scattering is random, so tests that
 * depend on angles turn the pieces upright first.
 */
#include <gtest/gtest.h>

#include "realPanel.h"

#include "Random.h"
#include "gf.h"
#include "miniGameFixture.h"
#include "vekJigSawCutter.h"
#include "vekJigSawGame.h"
#include "vekJigSawGamePiece.h"
#include "vekJigSawGamePuzzle.h"
#include "vekJigSawGameScrollBox.h"
#include "vekJigSawImageInfo.h"
#include "vekPda.h"
#include "vekScore.h"
#include "xuiImage.h"
#include "xuiUpdateTraversal.h"

namespace vek::test {
namespace {

using Piece = vekJigSawGamePiece;

// The picture's pixel at (x, y): red x, green y, blue 0x33, opaque.
uint32_t scenePixel(int x, int y) { return 0xFF000033u | static_cast<uint32_t>(x) << 16 | static_cast<uint32_t>(y) << 8; }

class JigSawCut : public MiniGameFixture {};

TEST_F(JigSawCut, PixelByPixel) {
    struct Case {
        const char* what;
        vekJigSawCutter::Placement at;
        // A masked-out or uncovered pixel is expected to be 0 as a whole, colour as well as alpha.
        std::vector<std::tuple<int, int, uint32_t>> expected;  // piece pixel and its value
    };
    // The mask's first byte is 0 in its top-left pixel and 0x80 elsewhere.
    const uint32_t keep = 0x80000000u;
    // A kept pixel has the picture's colour and the mask's 0x80 as its alpha, so the picture's own
    // opaque alpha must not come through.
    auto from = [keep](int x, int y) { return (scenePixel(x, y) & 0x00FFFFFFu) | keep; };
    // With a placement {a, b, c, d}, piece pixel (x, y) takes picture pixel (x - a + c, y - b +
    // d). For {-1, -2, 0, 0}, piece pixel (1, 0) therefore takes (2, 2). For {0, 0, 5, 3}, piece
    // pixel (2, 0) would take (7, 3), one past the last column of a picture 7 wide, and stays 0.
    for (const Case& c : std::vector<Case>{
             {"at the picture's origin", {0, 0, 0, 0}, {{0, 0, 0u}, {1, 0, from(1, 0)}, {2, 2, from(2, 2)}}},
             {"from inside the picture", {0, 0, 2, 1}, {{1, 1, from(3, 2)}, {2, 0, from(4, 1)}}},
             {"the mask's start leaves the first column as made", {1, 0, 0, 0}, {{0, 1, 0u}, {1, 1, from(0, 1)}, {2, 2, from(1, 2)}}},
             {"a negative start still cuts from the first pixel on", {-1, -2, 0, 0}, {{0, 0, 0u}, {1, 0, from(2, 2)}, {0, 1, from(1, 3)}}},
             {"outside the picture is clear", {0, 0, 5, 3}, {{1, 0, from(6, 3)}, {2, 0, 0u}, {1, 1, 0u}}},
             {"left of and above the picture is clear", {0, 0, -1, -1}, {{1, 1, from(0, 0)}, {1, 0, 0u}, {2, 1, from(1, 0)}}},
         }) {
        SCOPED_TRACE(c.what);
        gfTexture* picture = gfSDLCreateTexture(7, 4, 32, 0, 0, 0, 0);
        gfTexture* mask = gfSDLCreateTexture(3, 3, 32, 0, 0, 0, 0);
        gfTexture* piece = gfSDLCreateTexture(3, 3, 32, 0, 0, 0, 0);
        // Each picture pixel has a value of its own, so a cut that is off by one pixel in either
        // direction gives a wrong colour.
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 7; ++x) pixelAt(picture, x, y) = scenePixel(x, y);
        // The mask's value sits in the lowest byte. The other bytes are high even in the corner
        // that must be cut away, so reading the wrong byte would keep that corner.
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 3; ++x) pixelAt(mask, x, y) = x == 0 && y == 0 ? 0xFFFFFF00u : 0xFF000080u;
        EXPECT_TRUE(vekJigSawCutter::cut(piece, picture, mask, c.at));
        for (auto [x, y, value] : c.expected) EXPECT_EQ(pixelAt(piece, x, y), value) << x << ", " << y;
        // Two columns against the mask's three: a size that differs in one direction is enough for
        // cut to refuse.
        gfTexture* small = gfSDLCreateTexture(2, 3, 32, 0, 0, 0, 0);
        EXPECT_FALSE(vekJigSawCutter::cut(small, picture, mask, c.at)) << "a piece of another size than its mask";
        EXPECT_FALSE(vekJigSawCutter::cut(piece, nullptr, mask, c.at));
        for (gfTexture* t : {picture, mask, piece, small}) gfSDLFreeTexture(t);
    }
}

// A 200 x 100 picture at (300, 200) cut into 50 x 50 pieces whose places are on the picture.
class JigSaw : public MiniGameFixture {
protected:
    // The game owns the nodes added below it, and the level owns the image infos. The raw pointers
    // further down only look into these two trees and go stale when build replaces them.
    std::unique_ptr<vekJigSawGame> game;
    std::unique_ptr<xuiContainer> level;
    vekJigSawGamePuzzle* puzzle = nullptr;
    xuiContainer* pieces = nullptr;
    xuiContainer* infos = nullptr;
    xuiImage* scenePicture = nullptr;
    CountingApplication app;
    vekScore score;
    vekPda* panel = nullptr;

    void SetUp() override {
        // Only pieces in place count towards the total, so the score can be compared directly with
        // the number of pieces placed.
        test::countOnly(score, vekScoringTable::kJigsawPieceInPlace);
        MiniGameFixture::SetUp();
        build();
    }
    void TearDown() override {
        // The application outlives the game as a member of the fixture, so its pointer to the
        // panel is cleared before the game is destroyed.
        app.devicePanel = nullptr;
        game.reset();
        level.reset();
        MiniGameFixture::TearDown();
    }

    // Makes a fresh game and level, and may be called again within a test. Nothing is cut or
    // scattered until the game's setup runs, so a test can still change the picture, the infos or
    // the pieces after this call.
    void build(int count = 4, bool withShadow2 = true) {
        game = std::make_unique<vekJigSawGame>();
        scenePicture = new xuiImage();
        // Setup is asked for "marsh" and looks for the picture under this longer id. Under another
        // id the picture counts as missing.
        scenePicture->setId(L"minigame_marsh");
        scenePicture->setTexture(picture(200, 100, scenePixel));
        scenePicture->setBounds(300, 200, 200, 100, true);
        game->addChild(scenePicture);
        puzzle = new vekJigSawGamePuzzle();
        // The offsets equal the picture's corner, so an info at (50, 0) gives its piece the target
        // (350, 200), on the matching part of the picture.
        puzzle->xoff = 300;
        puzzle->yoff = 200;
        game->addChild(puzzle);
        pieces = new xuiContainer();
        pieces->setId(L"pieces");
        auto* completed = new xuiContainer();
        completed->setId(L"completed");
        puzzle->addChild(pieces);
        puzzle->addChild(completed);
        game->setPuzzle(puzzle);
        panel = test::makePanel(game.get());
        app.devicePanel = panel;
        game->setApplication(&app);
        game->setScoreKeeper(&score);
        level = std::make_unique<xuiContainer>();
        infos = new xuiContainer();
        infos->setId(L"imageinfos");
        level->addChild(infos);
        for (int i = 0; i < count; ++i) addPiece(i, withShadow2);
    }

    Piece* addPiece(int i, bool withShadow2, bool fixed = false) {
        std::wstring id = L"p" + std::to_wstring(i);
        auto* info = new vekJigSawImageInfo();
        info->setId(id);
        // The mask's lowest byte is 0xFF all over, so the whole 50 x 50 square is kept.
        info->alpha = solid(50, 50, 0xFF0000FFu);
        info->emboss = solid(50, 50, 0x40FFFFFFu);
        // Four pieces make a row, as 200 / 50 is 4. Piece 3 lies at (150, 0) on the picture, and
        // piece 5 would lie at (50, 50).
        info->x = (i % 4) * 50;
        info->y = (i / 4) * 50;
        info->fixed = fixed;
        infos->addChild(info);
        // The shadows are children of the pieces' container and the info only points to them.
        // Without the second one, shadow2 keeps its initial value.
        for (xuiImage** shadow : {&info->shadow, &info->shadow2}) {
            if (shadow == &info->shadow2 && !withShadow2) continue;
            *shadow = new xuiImage();
            (*shadow)->setTexture(solid(50, 50, 0x80000000u));
            pieces->addChild(*shadow);
        }
        auto* piece = new Piece();
        piece->setId(id);
        // This id ties the piece to its info at setup. It happens to equal the piece's own id
        // here, but the two are set separately.
        piece->setImageInfo(id);
        pieces->addChild(piece);
        return piece;
    }

    // Searches the whole puzzle, so a piece is found both while loose and after it has moved to
    // the completed ones. An index without a piece gives null.
    Piece* piece(int i) { return find<Piece>(puzzle, vekKindJigSawGamePiece, (L"p" + std::to_wstring(i)).c_str()); }
    void setup() {
        game->setup(L"marsh", nullptr, level.get());
        // Even with null doors, setup leaves the game waiting for them, and it takes one update to
        // reach the playing state.
        step(0.05f);  // no doors: play starts at once
        ASSERT_EQ(game->getState(), kJigSawPlaying);
    }
    void step(float dt, int times = 1) {
        for (int i = 0; i < times; ++i) xuiUpdateTraversal(dt).traverse(game.get());
    }
    bool send(int type, int x, int y, int button = 1) {
        xuiEvent ev = pointerEvent(type, x, y, static_cast<uint8_t>(button));
        return game->handleEvent(&ev);
    }
    // Picks the piece at its middle and drops it with its corner at (x, y).
    void pickAndDrop(Piece* p, int x, int y) {
        // The piece is held by its middle, so the pointer aims 25 pixels beyond the wanted corner.
        // For a drop at (303, 202) the second press is at (328, 227).
        xuiRect b = p->bounds();
        send(xuiMouseButtonDown, b.x + b.w / 2, b.y + b.h / 2);
        ASSERT_EQ(game->getHeld(), p);
        send(xuiMouseMotion, x + 25, y + 25);
        send(xuiMouseButtonDown, x + 25, y + 25);
    }
    // A piece turned by the scattering never counts as in place, so placement tests call this
    // after setup to be independent of the random draws. It tries eight indices and skips those
    // without a piece.
    void upright() {
        for (int i = 0; i < 8; ++i)
            if (Piece* p = piece(i)) p->setAngle(0.0f);
    }
};

TEST_F(JigSaw, SetupCutsAndScattersAroundThePicture) {
    seedRandom(3);
    game->setup(L"marsh", nullptr, level.get());
    EXPECT_EQ(game->getState(), kJigSawWaitingForDoors);
    EXPECT_TRUE(game->getProblems().empty());
    EXPECT_EQ(game->loosePieceCount(), 4);
    for (int i = 0; i < 4; ++i) {
        Piece* p = piece(i);
        ASSERT_NE(p->getTexture(), nullptr);
        EXPECT_EQ(p->getTarget(), (xuiPoint{300 + 50 * i, 200}));
        xuiRect b = p->bounds();
        // Touching counts as lying on the picture: beside its rows, a piece must have x below 250
        // or at least 500.
        EXPECT_FALSE(b.x + 50 >= 300 && b.x < 500 && b.y + 50 >= 200 && b.y < 300) << "off the picture";
        EXPECT_EQ(p->getHome(), (xuiPoint{b.x, b.y}));
        EXPECT_EQ(p->getShadow()->bounds().x, b.x) << "its shadow follows";
        // Only the colour is compared. Pixel (10, 5) of piece 2 must be the picture's pixel (110,
        // 5).
        EXPECT_EQ(pixel(p->getTexture(), 10, 5) & 0x00FFFFFFu, scenePixel(50 * i + 10, 5) & 0x00FFFFFFu);
        EXPECT_FALSE(p->getShadow2()->hasFlags(xuiFlagRender));
        float a = p->getAngle();
        EXPECT_TRUE(a == 0.0f || a == 90.0f || a == 180.0f || a == 270.0f) << a;
    }
}

TEST_F(JigSaw, ThePiecesAreScatteredOffTheDevicePanel) {
    // Where the game's panel lies, across the screen's bottom.
    const xuiRect onScreen{4, 448, 792, 148};
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        build();
        // With automatic layout off, the panel keeps the bounds given next.
        panel->setAutoLayout(false, false, false, false);
        panel->setBounds(onScreen.x, onScreen.y, onScreen.w, onScreen.h, true);
        seedRandom(seed);
        game->setup(L"marsh", nullptr, level.get());
        for (int i = 0; i < 4; ++i) {
            xuiRect b = piece(i)->absoluteBounds();
            EXPECT_FALSE(b.overlaps(onScreen))
                << "seed " << seed << ": piece " << i << " at " << b.x << ", " << b.y;
        }
    }
}

TEST_F(JigSaw, AWholeDrawOfFourQuartersIsUpright) {
    // The seed whose second draw is the largest one, after a first that turns the piece.
    uint32_t seed = 1;
    // A largest second draw amounts to four quarters, or 360 degrees. isInPlace refuses that angle
    // although it looks upright, so setup has to store 0.
    for (;; ++seed) {
        seedRandom(seed);
        int turn = randomInt(), quarters = randomInt();
        if (turn >= kRandomMax / 2 + 1 && quarters == kRandomMax) break;
    }
    // With one piece and the seed set again, setup repeats the two draws found above. The test
    // holds its point only while setup draws the turn first and the quarters second, before any
    // other random number.
    build(1);
    seedRandom(seed);
    game->setup(L"marsh", nullptr, level.get());
    EXPECT_EQ(piece(0)->getAngle(), 0.0f);
}

TEST_F(JigSaw, ScatterEndsWhereNoPlaceIsFree) {
    // The picture now fills the screen and leaves no place beside it. The search for one has to
    // give up and still keep all four pieces in play.
    scenePicture->setBounds(0, 0, 800, 600, true);
    seedRandom(5);
    game->setup(L"marsh", nullptr, level.get());
    EXPECT_EQ(game->loosePieceCount(), 4);
}

TEST_F(JigSaw, InPlaceWithinHalfTheSizeOfFivePastTheTarget) {
    setup();
    Piece* p = piece(0);
    struct Case {
        int x, y;
        float angle;
        bool inPlace;
    };
    // Piece 0 has its target at (300, 200), so distances are taken from (305, 205) and must stay
    // below 25 on both axes. An x of 281 is 24 away and passes, while 280 is 25 away and fails;
    // likewise 329 passes and 330 fails. The angle must be exactly 0.
    for (const Case& c : {Case{305, 205, 0, true}, Case{281, 181, 0, true}, Case{280, 205, 0, false}, Case{329, 229, 0, true},
                          Case{330, 205, 0, false}, Case{305, 230, 0, false}, Case{305, 205, 90, false},
                          Case{305, 205, 360, false}}) {
        p->setAngle(c.angle);
        p->moveTo(c.x, c.y);
        EXPECT_EQ(p->isInPlace(), c.inPlace) << c.x << ", " << c.y << " at " << c.angle;
    }
}

TEST_F(JigSaw, TheWheelTurnsAHeldPieceAQuarterBack) {
    setup();
    upright();
    Piece* p = piece(1);
    xuiRect b = p->bounds();
    send(xuiMouseButtonDown, b.x + 25, b.y + 25);
    // Held here, the piece covers y 125 to 175, above the picture's top at 200. The later press
    // therefore puts it down where it is and does not send it home.
    send(xuiMouseMotion, 400, 150);
    for (float expected : {270.0f, 180.0f, 90.0f, 0.0f}) {
        EXPECT_TRUE(send(xuiMouseButtonDown, 400, 150, 4));
        EXPECT_EQ(p->getState(), kPieceTurning);
        // 0.3 s is enough for a quarter turn to finish and for the piece to be held again.
        step(0.1f, 3);
        EXPECT_EQ(p->getAngle(), expected);
        EXPECT_EQ(p->getState(), kPieceHeld);
    }
    Piece* loose = piece(2);
    float before = loose->getAngle();
    send(xuiMouseButtonDown, 400, 150);  // a miss: put down
    send(xuiMouseButtonDown, 400, 150, 4);
    EXPECT_EQ(loose->getAngle(), before) << "only a held piece turns";
}

TEST_F(JigSaw, APlacedPieceScoresAndTheLastEndsTheGameInTime) {
    setup();
    upright();
    for (int i = 0; i < 4; ++i) {
        // The drop is off by (3, 2), within reach of the target, and the piece must then lie
        // exactly on it. Placing happens within the press itself, with no update in between.
        pickAndDrop(piece(i), 300 + 50 * i + 3, 200 + 2);
        EXPECT_EQ(piece(i)->getState(), kPiecePlaced) << i;
        EXPECT_EQ(piece(i)->bounds().x, 300 + 50 * i);
        EXPECT_EQ(piece(i)->getParent(), game->getCompleted());
    }
    EXPECT_EQ(score.getTotal(), 4) << "four pieces in place";
    EXPECT_EQ(game->getState(), kJigSawAllPlaced);
    EXPECT_FALSE(test::anyButtonEnabled(panel)) << "the last piece leaves the panel off";
    float t = 0.0f;
    // The limit of 5 s ends the loop even if completion never comes.
    while (app.completed == 0 && t < 5.0f) {
        step(0.01f);
        t += 0.01f;
    }
    // The parts add up to 1.04 s, and the tolerance allows three of the 0.01 s steps either way.
    EXPECT_NEAR(t, 0.01f + 0.5f + 0.53f, 0.03f);
    EXPECT_FLOAT_EQ(scenePicture->getAlpha(), 0.95f);
    EXPECT_FLOAT_EQ(piece(0)->getAlpha(), 0.0f);
}

TEST_F(JigSaw, MissesGoHomeOnlyOverThePicture) {
    setup();
    upright();
    Piece* p = piece(0);
    // Home stays the place given by the scattering. The first drop at (100, 100) leaves the piece
    // there but does not make that its new home, as the second miss shows.
    xuiPoint home = p->getHome();
    pickAndDrop(p, 100, 100);  // not over the picture: it stays
    EXPECT_EQ(p->getState(), kPieceLoose);
    EXPECT_EQ(p->bounds().x, 100);
    EXPECT_EQ(p->getParent(), game->getPieces());
    EXPECT_TRUE(test::buttonEnabled(panel, 1)) << "the panel comes back after a miss";
    pickAndDrop(p, 400, 220);  // over the picture, not in place: home over 0.25 s
    EXPECT_EQ(p->getState(), kPieceReturning);
    step(0.1f);
    EXPECT_NE(p->bounds().x, home.x);
    step(0.1f, 2);
    EXPECT_EQ(p->bounds().x, home.x);
    EXPECT_EQ(p->bounds().y, home.y);
    EXPECT_EQ(p->getState(), kPieceLoose);
}

TEST_F(JigSaw, LiftAndDropWorkWithoutTheLiftedShadow) {
    build(2, false);
    setup();
    upright();
    // A miss and then a hit, so that both ways of putting a piece down run without the second
    // shadow.
    pickAndDrop(piece(0), 100, 100);
    pickAndDrop(piece(0), 303, 202);
    EXPECT_EQ(piece(0)->getState(), kPiecePlaced);
}

TEST_F(JigSaw, UncutPiecesAreReportedAndLeftOut) {
    // The infos container holds nothing but infos, so child 1 belongs to p1. An info without a
    // mask is reported in the same words as a missing one. With the orphan added, two of five
    // pieces drop out and three remain.
    static_cast<vekJigSawImageInfo*>(infos->getChild(1))->alpha = nullptr;
    auto* orphan = new Piece();
    orphan->setId(L"orphan");
    orphan->setImageInfo(L"nowhere");
    pieces->addChild(orphan);
    setup();
    EXPECT_EQ(game->loosePieceCount(), 3);
    EXPECT_TRUE(game->getProblems().mentions(L"piece \"p1\" has no image info"));
    EXPECT_TRUE(game->getProblems().mentions(L"piece \"orphan\""));
}

TEST_F(JigSaw, WithoutAPictureNothingIsCutAndTheGameEnds) {
    scenePicture->setId(L"elsewhere");
    game->setup(L"marsh", nullptr, level.get());
    EXPECT_TRUE(game->getProblems().mentions(L"no scene picture"));
    EXPECT_EQ(game->loosePieceCount(), 0);
    // 1.5 s is longer than the 1.04 s that a finished game takes to report its completion.
    step(0.1f, 15);
    EXPECT_EQ(app.completed, 1) << "as a skip would end it";
}

TEST_F(JigSaw, WithoutDoorsPlayStartsAndTheSkipNeedsNoPieces) {
    // A game that was never given a puzzle must accept a skip and a release without touching any
    // piece.
    vekJigSawGame bare;
    bare.solve();
    EXPECT_EQ(bare.getState(), kJigSawPause);
    bare.releasePieces();
    setup();
    game->solve();
    // A skip makes the pieces glide to their places over several frames, and whatever turn they
    // had must end at 0.
    EXPECT_EQ(piece(0)->getState(), kPieceSnapping);
    step(0.1f, 3);
    EXPECT_EQ(piece(0)->getState(), kPiecePlaced);
    EXPECT_EQ(piece(0)->getAngle(), 0.0f);
    step(0.1f, 12);
    EXPECT_EQ(app.completed, 1);
}

TEST_F(JigSaw, ReleaseAndReload) {
    setup();
    upright();
    // Leaves one piece placed, one lying loose and one in hand, so that the release has to gather
    // pieces from all three situations.
    pickAndDrop(piece(0), 303, 202);
    pickAndDrop(piece(1), 100, 100);
    xuiRect b = piece(2)->bounds();
    send(xuiMouseButtonDown, b.x + 25, b.y + 25);
    game->releasePieces();
    EXPECT_EQ(game->getHeld(), nullptr);
    EXPECT_EQ(game->getCompleted(), nullptr);
    EXPECT_EQ(piece(0)->getParent(), pieces) << "placed pieces go back among the loose ones";
    EXPECT_EQ(piece(2)->getParent(), pieces);
    // The same level is used a second time. Counting four loose pieces shows that neither the
    // placed nor the held one kept its old state.
    seedRandom(9);
    game->setup(L"marsh", nullptr, level.get());
    EXPECT_EQ(game->loosePieceCount(), 4);
    EXPECT_TRUE(game->getProblems().empty());
}

TEST_F(JigSaw, AFixedPieceStartsInPlace) {
    build(2);
    // A fixed piece is placed by setup itself, at 300 + 100 = 400, and is not among the loose ones
    // the player has to place.
    addPiece(2, true, true);
    setup();
    EXPECT_EQ(piece(2)->getState(), kPiecePlaced);
    EXPECT_EQ(piece(2)->bounds().x, 400);
    EXPECT_EQ(game->loosePieceCount(), 2);
    EXPECT_FALSE(piece(0)->applyCursor(nullptr)) << "no piece lies in a tray";
}

TEST_F(JigSaw, TheTrayShowsAColumnAndGivesPiecesBack) {
    setup();
    auto* tray = new vekJigSawGameScrollBox();
    tray->setAutoLayout(false, false, false, false);
    tray->setBounds(700, 40, 100, 400, true);
    // As a child of the game, the tray is deleted with it.
    game->addChild(tray);
    std::vector<Piece*> inTray;
    for (int i = 0; i < 3; ++i) {
        Piece* p = piece(i);
        // Lifting and returning records the parent that the tray's clear later uses to give the
        // piece back.
        game->liftPiece(p);
        game->returnToOrigin(p);  // remembers "pieces" as where it came from
        // Piece and shadow move together, the shadow first, which keeps the order they had among
        // the loose pieces.
        for (xuiNode* node : {static_cast<xuiNode*>(p->getShadow()), static_cast<xuiNode*>(p)}) {
            pieces->removeChild(node);
            tray->addChild(node);
        }
        p->setInTray(true);
        inTray.push_back(p);
    }
    tray->setGame(game.get());
    tray->layout();
    // Three pieces of 50 pixels need 150 of the tray's 400, so none is scrolled out of view.
    EXPECT_EQ(tray->getShown().size(), 3u);
    EXPECT_TRUE(inTray[0]->applyCursor(nullptr));
    // Clearing must undo all that was done by hand above: the parent of the piece, the parent of
    // its shadow and the tray mark.
    tray->clear();
    EXPECT_EQ(tray->getChildCount(), 0);
    for (Piece* p : inTray) {
        EXPECT_EQ(p->getParent(), pieces);
        EXPECT_EQ(p->getShadow()->getParent(), pieces);
        EXPECT_FALSE(p->isInTray());
    }
}

TEST_F(JigSaw, ReaderTakesOffsetsAndMargins) {
    auto document = load(R"(<texture id="mask"/><image id="sh"/>
<ost:jswgame id="game"><ost:jswgamepuzzle id="jswgamepuzzle" maskxoff="1" maskyoff="2" xoff="3" yoff="4" originxoff="5" originyoff="6"/>
<ost:jswgamepiece id="piece" imageinfo="info"/></ost:jswgame>
<container id="imageinfos">
  <ost:jswimageinfo id="info" alpha="mask" shadow="sh" x="10" y="20" margin="1.7,2,3,4" isfixed="true"/>
  <ost:jswimageinfo id="three" margin="1,2,3"/>
</container>)");
    ASSERT_TRUE(document);
    auto* puzzleRead = find<vekJigSawGamePuzzle>(document.get(), vekKindJigSawGamePuzzle, L"jswgamepuzzle");
    EXPECT_EQ(std::vector<int>({puzzleRead->maskxoff, puzzleRead->maskyoff, puzzleRead->xoff, puzzleRead->yoff,
                                puzzleRead->originxoff, puzzleRead->originyoff}),
              std::vector<int>({1, 2, 3, 4, 5, 6}));
    auto* info = find<vekJigSawImageInfo>(document.get(), vekKindJigSawImageInfo, L"info");
    // The fraction of 1.7 is cut off, not rounded.
    EXPECT_EQ(info->margin, (std::array<int, 4>{1, 2, 3, 4}));
    EXPECT_TRUE(info->fixed);
    EXPECT_EQ(info->x, 10);
    // The id in the document has been resolved to the image node itself.
    EXPECT_EQ(info->shadow, find<xuiImage>(document.get(), xuiKindImage, L"sh"));
    // Three numbers are not taken as a partial margin; all four sides stay 0.
    EXPECT_EQ(find<vekJigSawImageInfo>(document.get(), vekKindJigSawImageInfo, L"three")->margin, (std::array<int, 4>{}));
    EXPECT_EQ(find<Piece>(document.get(), vekKindJigSawGamePiece, L"piece")->getImageInfo(), L"info");
}

}  // namespace
}  // namespace vek::test
