/*
 * Checks the game in which copies of picture objects are carried from a tray to their places. The
 * fixture builds two separate trees by hand, the game with its tray and animation templates, and
 * the level with two sides whose objects are twins by index; run() therefore updates both. A round
 * goes from setup() through picking up, moving and dropping with made-up pointer events. Once the
 * last copy is placed the game is finishing, and it reports the win when the animations have
 * ended. The score and the win counter outlive build(), so tests that loop over cases reset them.
 */
#include <gtest/gtest.h>

#include "realPanel.h"

#include "Random.h"
#include "miniGameFixture.h"
#include "vekEyeSpyAnimation.h"
#include "vekNodeKind.h"
#include "vekPlaceGame.h"
#include "vekPlaceGameObject.h"
#include "vekPlaceGameObjects.h"
#include "vekScore.h"
#include "xuiUpdateTraversal.h"

namespace vek::test {
namespace {

using Object = vekPlaceGameObject;

// Two pictures side by side with twelve twins 30 x 30 at (20 + 30 i, 60) and 400 to the right,
// a tray image 800 x 130 at (0, 470): ten slots of 77 x 70.
class PlaceObjects : public MiniGameFixture {
protected:
    // At the end of a test the members go in reverse order, so the level and the score are gone
    // before the game. In build() it is the other way round: the old game goes first, while its
    // level still exists.
    std::unique_ptr<vekPlaceGame> game;
    std::unique_ptr<vekPlaceGameObjects> level;
    xuiContainer* ui = nullptr;
    xuiContainer* tray = nullptr;
    xuiContainer* leftSide = nullptr;
    xuiContainer* rightSide = nullptr;
    xuiImage* trayArea = nullptr;
    vekScore score;
    CountingWins app;

    void SetUp() override {
        // Found objects alone are counted, one point each, so the total equals the number of
        // copies placed.
        test::countOnly(score, vekScoringTable::kStdObjectFound);
        MiniGameFixture::SetUp();
        build();
    }

    // A template holding three 10 x 10 frames in one strip. It is not updated, drawn or sent
    // events; the animations the game plays are further nodes in the same container.
    vekEyeSpyAnimation* animation(const wchar_t* id) {
        auto* a = new vekEyeSpyAnimation();
        a->setId(id);
        a->setTexture(solid(30, 10));
        a->setFrameSize(10, 10);
        a->changeFlags(xuiFlagUpdate | xuiFlagRender | xuiFlagEvents, false);
        ui->addChild(a);
        return a;
    }

    // The container and the side number are given separately and have to agree. Without a picture
    // the object is 0 x 0.
    Object* object(xuiContainer* side, int x, int y, xuiTexture* picture, int which) {
        auto* o = new Object();
        o->setTexture(picture);
        o->setBounds(x, y, picture ? picture->getWidth() : 0, picture ? picture->getHeight() : 0, true);
        o->setSide(which);
        side->addChild(o);
        return o;
    }

    // twins objects per side; rightX moves the first right twin.
    void build(int twins = 12, int trayW = 800, int trayH = 130) {
        // Calling build() again starts afresh, so any pointer a test took from the earlier game or
        // level must be fetched anew.
        game = std::make_unique<vekPlaceGame>();
        ui = new xuiContainer();
        game->addChild(ui);
        trayArea = new xuiImage();
        trayArea->setId(L"pog_trayarea");
        trayArea->setTexture(solid(trayW, trayH));
        trayArea->setBounds(0, 470, trayW, trayH, true);
        ui->addChild(trayArea);
        tray = new xuiContainer();
        tray->setId(L"poguicontainer");
        ui->addChild(tray);
        animation(L"eyespyanimhint");
        animation(L"eyespyanimsucess");
        animation(L"eyespyanimwrong");
        // This looks up the tray image too and reports a missing one, so the tray and the
        // templates must be in the tree by now.
        game->findAnimations();
        level = std::make_unique<vekPlaceGameObjects>();
        auto* left = new xuiContainer();
        left->setId(L"left");
        level->addChild(left);
        leftSide = new xuiContainer();
        leftSide->setId(L"leftside");
        rightSide = new xuiContainer();
        rightSide->setId(L"rightside");
        left->addChild(leftSide);
        left->addChild(rightSide);
        xuiTexture* picture = solid(30, 30);
        // The pictures lie 400 apart: the twins of index 2 stand at x 80 and x 480.
        for (int i = 0; i < twins; ++i) {
            object(leftSide, 20 + 30 * i, 60, picture, Object::kLeft);
            object(rightSide, 420 + 30 * i, 60, picture, Object::kRight);
        }
        game->setContent(level.get());
        game->setScoreKeeper(&score);
        game->setApplication(&app);
    }

    void send(int type, int x, int y, int button = 1) {
        xuiEvent ev = pointerEvent(type, x, y, static_cast<uint8_t>(button));
        game->handleEvent(&ev);
    }
    void run(float seconds) {
        // Time passes in steps of 0.05, so run(0.05f) is exactly one update.
        for (float t = 0; t < seconds; t += 0.05f) {
            xuiUpdateTraversal(0.05f).traverse(game.get());
            xuiUpdateTraversal(0.05f).traverse(level.get());
        }
    }
    // Presses on the copy's middle and moves it by its centre to (x, y).
    void pickUp(Object* copy) {
        // The press goes to the middle of the slot, so the copy has to be resting there. A failed
        // ASSERT_EQ leaves this helper only, not the test.
        xuiRect slot = copy->getSlot();
        send(xuiMouseButtonDown, slot.x + slot.w / 2, slot.y + slot.h / 2);
        ASSERT_EQ(game->getHeld(), copy);
    }
    // While a copy is held a second press drops it, so no button-up is needed.
    void dropAt(int x, int y) {
        send(xuiMouseMotion, x, y);
        send(xuiMouseButtonDown, x, y);
    }
    void placeEach() {
        // The loop ends because each placed copy leaves the shown list. Every drop, 2 pixels
        // inside the corner of its target, therefore has to succeed.
        while (!game->getShown().empty()) {
            Object* copy = game->getShown().front();
            pickUp(copy);
            xuiRect target = copy->getTarget();
            dropAt(target.x + 2, target.y + 2);
        }
    }
};

TEST_F(PlaceObjects, SetupTakesOneOfEachChosenTwinIntoTheTray) {
    // With twelve twins and ten slots, the counts 10, 4 and 20 give totals of 10, 4 and 12, of
    // which 10, 4 and 10 are on show. In the last round two copies wait.
    for (int count : {10, 4, 20}) {
        SCOPED_TRACE(count);
        seedRandom(static_cast<uint32_t>(count));
        game->setup(count);
        EXPECT_EQ(game->getState(), kPlacePlaying);
        EXPECT_EQ(game->getTotal(), std::min(count, 12));
        EXPECT_EQ(static_cast<int>(game->getCopies().size()), game->getTotal());
        EXPECT_EQ(game->getSlotWidth(), 77);
        EXPECT_EQ(game->getSlotHeight(), 70);
        EXPECT_EQ(static_cast<int>(game->getShown().size()), std::min(game->getTotal(), 10)) << "as many as fit";
        for (Object* copy : game->getCopies()) {
            Object* source = copy->getSource();
            EXPECT_FALSE(source->hasFlags(xuiFlagRender)) << "missing from its picture";
            EXPECT_EQ(source->getParent(), source->getSide() == Object::kLeft ? leftSide : rightSide);
            EXPECT_EQ(copy->getParent(), tray);
        }
        int x = game->getShown().front()->getSlot().x;
        for (Object* copy : game->getShown()) {
            EXPECT_EQ(copy->getTarget(), copy->getSource()->bounds());
            EXPECT_EQ(copy->getSlot().x, x);
            EXPECT_EQ(copy->getSlot().y, 493 + 20);
            x += 77;
        }
        game->clear();
    }
}

TEST_F(PlaceObjects, ARightTwinIsUsedOnlyInTheRightHalf) {
    // One pixel short of 400, where the right half begins.
    rightSide->getControl(0)->setPosition(399, 60);
    int rightChosen = 0;
    for (uint32_t seed = 1; seed <= 30; ++seed) {
        seedRandom(seed);
        // No clear() comes between the rounds, so setup() itself has to discard the one before.
        game->setup(12);
        for (Object* copy : game->getCopies()) {
            if (copy->getSource() == rightSide->getChild(0)) ADD_FAILURE() << "a right twin at x 399";
            if (copy->getSource()->getSide() == Object::kRight) ++rightChosen;
        }
    }
    // Without this the test would also pass if the right side were never chosen at all.
    EXPECT_GT(rightChosen, 0);
}

TEST_F(PlaceObjects, DropsCountWithinFivePixelsOfThePlace) {
    struct Case {
        int dx, dy;
        bool placed;
    };
    // The offsets place the pointer, not the copy, relative to the target's corner. A target of 30
    // with 5 more on each side takes -5 to 34; 35 is already outside.
    for (const Case& c : {Case{-6, 0, false}, Case{-5, 0, true}, Case{10, 10, true}, Case{34, 0, true}, Case{35, 0, false},
                          Case{0, -6, false}, Case{0, 34, true}, Case{0, 35, false}}) {
        SCOPED_TRACE(testing::Message() << c.dx << ", " << c.dy);
        build();
        game->setup(10);
        Object* copy = game->getShown().front();
        pickUp(copy);
        xuiRect target = copy->getTarget();
        dropAt(target.x + c.dx, target.y + c.dy);
        EXPECT_EQ(game->getHeld(), nullptr);
        EXPECT_EQ(copy->isPlaced(), c.placed);
        EXPECT_EQ(score.getTotal(), c.placed ? 1 : 0);
        if (c.placed) {
            EXPECT_TRUE(copy->getSource()->hasFlags(xuiFlagRender));
            EXPECT_EQ(game->getAnimationCount(), 2u) << "on both pictures";
            EXPECT_EQ(static_cast<int>(game->getShown().size()), 9) << "the next copy comes in";
        } else {
            EXPECT_TRUE(copy->isFlying());
            // Long enough for the flight back to the slot to end.
            run(0.6f);
            EXPECT_EQ(copy->bounds().x, copy->getSlot().x);
        }
        score.setTotal(0);
    }
}

// A copy can be dragged and let go, or pressed, moved and pressed again: either way what the
// screen shows once the button is up is what the game holds.
TEST_F(PlaceObjects, AReleaseAfterADragDropsTheCopyAndAReleaseInPlaceKeepsItHeld) {
    struct Case {
        const char* what;
        int releaseDx, releaseDy;  // from the target's corner
        bool atPress;
        bool held, placed, flying;
    };
    for (const Case& c : {Case{"dragged onto its place", 2, 2, false, false, true, false},
                          Case{"dragged elsewhere", 200, -40, false, false, false, true},
                          Case{"pressed and let go in place", 0, 0, true, true, false, false}}) {
        SCOPED_TRACE(c.what);
        build();
        game->setup(10);
        Object* copy = game->getShown().front();
        xuiRect slot = copy->getSlot();
        pickUp(copy);
        xuiRect target = copy->getTarget();
        // The last case lets go 2 pixels from the press, too small a shift to count as a drag, so
        // the copy stays in hand until the next press.
        int x = c.atPress ? slot.x + slot.w / 2 + 2 : target.x + c.releaseDx;
        int y = c.atPress ? slot.y + slot.h / 2 : target.y + c.releaseDy;
        send(xuiMouseMotion, x, y, 1);
        send(xuiMouseButtonUp, x, y);
        EXPECT_EQ(game->getHeld() != nullptr, c.held);
        EXPECT_EQ(copy->isPlaced(), c.placed);
        EXPECT_EQ(copy->isFlying(), c.flying);
        EXPECT_EQ(score.getTotal(), c.placed ? 1 : 0);
        if (c.held) {
            dropAt(target.x + 2, target.y + 2);
            EXPECT_TRUE(copy->isPlaced()) << "the second press drops it";
        }
        score.setTotal(0);
    }
}

TEST_F(PlaceObjects, ARightPressWhileHoldingDoesNothing) {
    game->setup(10);
    Object* copy = game->getShown().front();
    pickUp(copy);
    xuiEvent right = pointerEvent(xuiMouseButtonDown, 10, 10, 3);
    // The press is taken, as the true result shows, but changes nothing: the copy still follows
    // the motion sent below.
    EXPECT_TRUE(game->handleEvent(&right));
    EXPECT_EQ(game->getHeld(), copy);
    send(xuiMouseMotion, 300, 200);
    EXPECT_EQ(copy->bounds().x, 300 - 15) << "its middle follows the pointer";
}

TEST_F(PlaceObjects, CopiesArePickedOnTheirOpaquePixelsLastLaidOutFirst) {
    game->setup(2);
    Object* first = game->getShown()[0];
    Object* second = game->getShown()[1];
    // A transparent left half: a press there falls through to what lies below.
    second->setTexture(picture(30, 30, [](int x, int) { return x < 15 ? 0x00000000u : 0xFF00FF00u; }));
    xuiRect slot = first->getSlot();
    second->setPosition(slot.x + 10, slot.y);
    // The press is 20 pixels into the first copy and 10 into the second, which is transparent up
    // to 15.
    send(xuiMouseButtonDown, slot.x + 20, slot.y + 5);
    EXPECT_EQ(game->getHeld(), first) << "through the transparent part";
    // A new setup() makes new copies with the opaque picture of their sources, so both pointers
    // are fetched again. The same press now meets a solid pixel of the second copy.
    game->setup(2);
    first = game->getShown()[0];
    second = game->getShown()[1];
    second->setPosition(first->getSlot().x + 10, first->getSlot().y);
    send(xuiMouseButtonDown, first->getSlot().x + 20, first->getSlot().y + 5);
    EXPECT_EQ(game->getHeld(), second) << "the last laid out wins";
    xuiEvent outside = pointerEvent(xuiMouseButtonDown, 30, 300);
    game->setup(2);
    // At y 300 the press is above the tray, which starts at 470. The false result says the game
    // left the event alone.
    EXPECT_FALSE(game->handleEvent(&outside)) << "only the tray's band";
}

TEST_F(PlaceObjects, HintChargesAndMarksAWaitingPlace) {
    // Counting moves from finds to hint charges, so the copy placed further down leaves the total
    // alone. A total of 999 reads as one charge.
    test::countOnly(score, vekScoringTable::kHintPenalty);
    game->setup(1);
    game->showHint();
    EXPECT_EQ(1000 - score.getTotal(), 1) << "one hint charged";
    EXPECT_TRUE(game->isHintShowing());
    placeEach();
    game->showHint();
    EXPECT_EQ(1000 - score.getTotal(), 1) << "an empty tray charges nothing";
}

TEST_F(PlaceObjects, TheHintAndAPlacedCopyShowOneFrameOnThePlace) {
    for (const wchar_t* id : {L"eyespyanimhint", L"eyespyanimsucess", L"eyespyanimwrong"})
        giveStrip(find<xuiImage>(ui, vekKindEyeSpyAnimation, id), 10, 3);
    game->setup(1);
    Object* copy = game->getShown().front();
    xuiRect target = copy->getTarget();
    game->showHint();
    xuiRect drawn = drawnFirstFrames(game.get());
    // The strip is 30 wide, so a width of 10 proves that a single frame is drawn. Its middle, 5
    // from its left edge, lies on the middle of the target.
    EXPECT_EQ(drawn.w, 10) << "one frame of the strip";
    EXPECT_EQ(drawn.x + 5, target.x + target.w / 2);
    EXPECT_EQ(drawn.y + 5, target.y + target.h / 2);
    // The hint has to end first, or it would be measured along with the success animations.
    run(2.0f);
    placeEach();
    // A success on the place and one on the same place of the other picture.
    drawn = drawnFirstFrames(game.get());
    // The rectangle spans both animations. For a left target at x 20 the middles are 35 and 435,
    // so it reaches from 30 to 440.
    int here = target.x + target.w / 2, there = here + (copy->getSource()->getSide() == Object::kLeft ? 400 : -400);
    EXPECT_EQ(drawn.h, 10);
    EXPECT_EQ(drawn.x + 5, std::min(here, there));
    EXPECT_EQ(drawn.right() - 5, std::max(here, there));
    EXPECT_EQ(drawn.y + 5, target.y + target.h / 2);
}

TEST_F(PlaceObjects, TheGameIsWonOnceTheAnimationsEnd) {
    game->setup(3);
    placeEach();
    EXPECT_EQ(game->getState(), kPlaceFinishing);
    // Each of the three copies starts two animations, one on each picture.
    EXPECT_EQ(game->getAnimationCount(), 6u);
    run(0.1f);
    EXPECT_EQ(app.won, 0) << "the animations still play";
    run(0.5f);
    EXPECT_EQ(game->getAnimationCount(), 0u);
    EXPECT_EQ(app.won, 1);
    EXPECT_EQ(game->getState(), kPlaceIdle);
    // Further updates of an idle game must not report the win again.
    run(0.5f);
    EXPECT_EQ(app.won, 1);
}

TEST_F(PlaceObjects, ClearFreesCopiesAndAnimations) {
    game->setup(3);
    Object* copy = game->getShown().front();
    pickUp(copy);
    dropAt(copy->getTarget().x, copy->getTarget().y);
    xuiNode* animationParent = ui;
    // The count includes the two success animations just started. clear() has to remove these and
    // leave the templates and the tray in place.
    int before = static_cast<xuiContainer*>(animationParent)->getChildCount();
    game->clear();
    EXPECT_EQ(static_cast<xuiContainer*>(animationParent)->getChildCount(), before - 2);
    EXPECT_EQ(tray->getChildCount(), 0);
    EXPECT_TRUE(game->getShown().empty());
    EXPECT_EQ(game->getAnimationCount(), 0u);
    EXPECT_EQ(game->getState(), kPlaceIdle);
    // A second clear() finds nothing left to free and has to cope with that.
    game->clear();
}

TEST_F(PlaceObjects, TwinsAreOnlyObjectsOnBothSides) {
    delete rightSide->removeChildAt(11);  // a short right side
    auto* picture = new xuiImage();                   // and a plain image at index 3
    rightSide->insertChild(picture, 3);
    // The inserted image pushed the old object 3 to index 4. Removing that one leaves the image in
    // its stead and keeps the later twins at their indexes. Of twelve pairs, 3 and 11 drop out,
    // which leaves ten.
    delete rightSide->removeChildAt(4);
    game->setup(20);
    EXPECT_EQ(game->getTotal(), 10);
    for (Object* copy : game->getCopies()) EXPECT_TRUE(copy->getSource()->isA(vekKindPlaceGameObject));
    EXPECT_TRUE(game->getProblems().mentions(L"index 3 of \"leftside\" has no twin"));
    EXPECT_TRUE(game->getProblems().mentions(L"index 11 of \"leftside\" has no twin"));
}

TEST_F(PlaceObjects, NothingToPlaceIsReportedAndWon) {
    struct Case {
        const char* what;
        std::function<void()> spoil;
        std::wstring reported;
    };
    for (const Case& c : std::vector<Case>{
             {"no level", [this] { game->setContent(nullptr); }, L"no level"},
             {"no left", [this] { delete level->removeChildAt(0); }, L"no container \"left\""},
             {"no twins", [this] { while (rightSide->getChildCount() > 0) delete rightSide->removeChildAt(0); }, L"no twins"},
             {"no right side", [this] { delete static_cast<xuiContainer*>(level->getChild(0))->removeChildAt(1); }, L"\"rightside\""},
         }) {
        SCOPED_TRACE(c.what);
        build();
        // Run after build(), since the lambdas reach through this for the nodes it has just made.
        c.spoil();
        app.won = 0;
        game->setup(10);
        EXPECT_TRUE(game->getProblems().mentions(c.reported));
        EXPECT_EQ(game->getState(), kPlaceFinishing);
        // One update is enough, as there is no animation to wait for.
        run(0.05f);
        EXPECT_EQ(app.won, 1);
    }
}

TEST_F(PlaceObjects, AnUnusableTrayIsReportedAndTheRoundCountsAsWon) {
    // The limits fit a slot of (width - 30) / 10 by height - 60: 800 x 130 gives 77 x 70 and 40 x
    // 61 gives 1 x 1. A width of 39 gives 0 in whole numbers, and so does a height of 60.
    for (auto [w, h, usable] : {std::tuple{39, 130, false}, {800, 60, false}, {40, 61, true}}) {
        SCOPED_TRACE(testing::Message() << w << " x " << h);
        build(12, w, h);
        EXPECT_EQ(game->getProblems().mentions(L"smaller than 40 x 61"), !usable);
        app.won = 0;
        game->setup(10);
        EXPECT_EQ(game->getState(), usable ? kPlacePlaying : kPlaceFinishing);
    }
    build();
    ui->removeChild(trayArea);
    delete trayArea;
    // The lookup is repeated because the tray image was there when build() made it.
    game->findAnimations();
    EXPECT_TRUE(game->getProblems().mentions(L"no tray image"));
    game->setup(10);
    EXPECT_EQ(game->getState(), kPlaceFinishing);
    EXPECT_TRUE(game->getShown().empty());
}

TEST_F(PlaceObjects, AWideCopyIsScaledIntoItsSlotAndACopyWithoutPictureIsNot) {
    for (int i = 0; i < 12; ++i) {
        for (xuiContainer* side : {leftSide, rightSide}) {
            auto* o = static_cast<Object*>(side->getChild(i));
            o->setTexture(i == 0 ? solid(150, 40) : nullptr);
            o->setFrameSize(0, 0);
        }
    }
    game->setup(12);
    // All twelve copies are checked, including the two that wait for a slot. The width decides the
    // scale: 150 into 77 is about 0.51, while a height of 40 already fits into 70. A copy without
    // a picture has no width to divide by and keeps a scale of 1.
    for (Object* copy : game->getCopies()) {
        if (copy->getTexture()) {
            EXPECT_FLOAT_EQ(copy->getScale(), 77.0f / 150.0f);
            EXPECT_EQ(copy->getTextureWidth(), 77);
        } else {
            EXPECT_FLOAT_EQ(copy->getScale(), 1.0f);
        }
    }
}

TEST_F(PlaceObjects, ReaderTakesSidesAndTheFrameOrigin) {
    auto document = load(R"(<sfx id="up"/><ost:placegame id="game" pickupsfx="up">
  <ost:placegameobjects id="level"><ost:placegameobject id="a" side="right" ox="3" oy="4"/>
  <ost:placegameobject id="b" side="Right"/></ost:placegameobjects></ost:placegame>)");
    ASSERT_TRUE(document);
    auto* a = find<Object>(document.get(), vekKindPlaceGameObject, L"a");
    EXPECT_EQ(a->getSide(), Object::kRight);
    EXPECT_EQ(a->getFrameOriginX(), 3);
    EXPECT_EQ(a->getFrameOriginY(), 4);
    // The value is case-sensitive: "Right" is not taken as "right", and the side stays left.
    EXPECT_EQ(find<Object>(document.get(), vekKindPlaceGameObject, L"b")->getSide(), Object::kLeft);
    EXPECT_NE(find<vekPlaceGameObjects>(document.get(), vekKindPlaceGameObjects, L"level"), nullptr);
}

}  // namespace
}  // namespace vek::test
