/*
 * Drives a spot-the-difference game through clicks, hints and stepped time, and checks its
 * objects, score and end of play. The fixture builds two layouts of twin objects on two pictures
 * standing side by side. A test then seeds the random numbers, sets up a round, lets it play and
 * sends pointer events at places worked out from the objects' bounds. Results are read from the
 * game, the score, the app and the number of animation copies added to the frame. Other tests
 * rebuild a round from saved entries, or clear one while its objects are still moving.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Random.h"
#include "puzzleTest.h"
#include "pointerEvent.h"
#include "vekEyeSpyAnimation.h"
#include "vekNodeKind.h"
#include "vekPda.h"
#include "vekPlayerProfile.h"
#include "vekScore.h"
#include "vekSpotDiffGame.h"
#include "vekSpotDiffObject.h"
#include "vekSpotDiffObjects.h"

namespace vek {
namespace {

constexpr int kPairs = 4;
constexpr int kSize = 40;
// Also the distance from a twin to its partner, so expected mirror positions are found by adding
// or subtracting it.
constexpr int kPictureWidth = 400;

// Fixture whose game holds two children, the frame with the animations and the level's content.
// The tests compute positions from this geometry, so a change to sizes or child order here must be
// carried into them.
class SpotDiff : public test::PlayTest<vekSpotDiffGame> {
protected:
    // Starts with four children, the crosshair and three animations; copiesShown() relies on that
    // number.
    xuiContainer* frame = new xuiContainer();
    vekSpotDiffObjects* content = nullptr;
    // Index 0 is the layout "left" and index 1 the layout "right", in the order makeContent()
    // builds them.
    std::vector<xuiContainer*> leftSides, rightSides;  // per layout
    vekEyeSpyAnimation* wrong = new vekEyeSpyAnimation();

    void SetUp() override {
        PlayTest::SetUp();
        game->addChild(frame);
        auto* crosshair = new xuiImage();
        crosshair->setId(L"crosshairs");
        frame->addChild(crosshair);
        for (const wchar_t* id : {L"eyespyanimhint", L"eyespyanimsucess", L"eyespyanimwrong"}) {
            // The comparison goes through std::wstring because two wchar_t pointers would compare
            // addresses, not text.
            auto* animation = id == std::wstring(L"eyespyanimwrong") ? wrong : new vekEyeSpyAnimation();
            animation->setId(id);
            // A strip 80 wide and 20 high, which makes four frames of 20 by 20.
            animation->setTexture(solid(4 * 20, 20));
            animation->setFrameSize(20, 20);
            animation->changeFlags(xuiFlagUpdate | xuiFlagRender | xuiFlagEvents, false);
            frame->addChild(animation);
        }
        content = makeContent();
        game->addChild(content);
        // Runs once the animations have their ids and hang below the game, so that a search of the
        // tree can meet them.
        game->findAnimations();
        game->setContent(content);
    }

    // Both layouts: pictures 400 wide side by side, four pairs of twins sharing their ids, the
    // twins of "ring" with a transparent hole; in the right layout the third place of the right
    // picture holds a plain image, so that only three pairs are differences there.
    vekSpotDiffObjects* makeContent() {
        // Each holder gets its children in a fixed order: background at index 0, the places k = 0
        // to 3 at indexes 1 to 4, foreground at 5. RestoreFromGoodAndBadEntries fetches twins by
        // these indexes.
        auto* objects = new vekSpotDiffObjects();
        for (const wchar_t* layoutId : {L"left", L"right"}) {
            auto* layout = new xuiContainer();
            layout->setId(layoutId);
            objects->addChild(layout);
            for (int side = 0; side < 2; ++side) {
                auto* holder = new xuiContainer();
                holder->setId(side == 0 ? L"leftside" : L"rightside");
                layout->addChild(holder);
                (side == 0 ? leftSides : rightSides).push_back(holder);
                auto* background = new xuiImage();
                background->setId(side == 0 ? L"backgroundleft" : L"backgroundright");
                holder->addChild(background);
                for (int k = 0; k < kPairs; ++k) {
                    if (layoutId == std::wstring(L"right") && side == 1 && k == 2) {
                        // Takes up the index of the missing twin, so the holder still has six
                        // children. Its partner on the left picture remains, but without a twin it
                        // forms no pair.
                        holder->addChild(new xuiImage());
                        continue;
                    }
                    auto* twin = new vekSpotDiffObject();
                    twin->setId(k == 0 ? L"ring" : L"item" + std::to_wstring(k));
                    twin->setSide(side);
                    twin->setTexture(k == 0 ? ring() : solid(kSize, kSize));
                    // Twins differ by 400 in x alone. For k = 1 the left one covers x 140 to 179
                    // and the right one 540 to 579, both at y 200 to 239.
                    twin->setBounds(side * kPictureWidth + 60 + k * 80, 200, kSize, kSize, false);
                    holder->addChild(twin);
                }
                auto* foreground = new xuiImage();
                foreground->setId(side == 0 ? L"foregroundleft" : L"foregroundright");
                // The foregrounds cover y 40 to 539 and together x 0 to 799; the margin clicks of
                // the tests lie just beyond these limits.
                foreground->setBounds(side * kPictureWidth, 40, kPictureWidth, 500, false);
                holder->addChild(foreground);
            }
        }
        return objects;
    }
    xuiTexture* ring() {
        return picture(kSize, kSize, [](int x, int y) {
            // Both limits are exclusive, so the hole spans 11 to 29 each way. The centre at 20 is
            // transparent, while the offset 4 used by clickObject() is solid.
            bool hole = x > 10 && x < 30 && y > 10 && y < 30;
            return hole ? 0x00000000u : 0xFF8040A0u;
        });
    }

    void start(int count, int layout = vekSpotDiffGame::kLayoutLeft, uint32_t seed = 1) {
        // Seeding must precede setup() for the choice of differences to be repeatable.
        seedRandom(seed);
        game->setup(count, layout);
        game->setPlaying(1);
    }
    bool click(int x, int y) {
        xuiEvent ev = test::pointerEvent(xuiMouseButtonDown, x, y);
        return game->handleEvent(&ev);
    }
    // A point on the solid part of the object, on its own picture or mirrored on the other one.
    bool clickObject(const vekSpotDiffObject* object, bool mirrored = false) {
        // The cast drops const only to read the bounds; the object is not changed here.
        xuiRect b = const_cast<vekSpotDiffObject*>(object)->bounds();
        int x = b.x + 4;
        // Shifts towards the other picture, to the right from the left one and back from the right
        // one. A left object at x 140 is clicked at 144, or at 544 when mirrored.
        if (mirrored) x += object->getSide() == vekSpotDiffObject::kLeft ? kPictureWidth : -kPictureWidth;
        return click(x, b.y + 4);
    }
    size_t copiesShown() { return static_cast<size_t>(frame->getChildCount()) - 4; }
};

TEST_F(SpotDiff, CountAgainstPairs) {
    struct Case {
        int count, layout, total, pairs;
    };
    // The total is the requested count held between 0 and the pairs of the layout: 10 gives 4 in
    // layout 0 but 3 in layout 1, and -3 gives 0. The pair count does not depend on the request.
    for (const Case& c : {Case{2, 0, 2, 4}, Case{4, 0, 4, 4}, Case{10, 0, 4, 4}, Case{0, 0, 0, 4}, Case{-3, 0, 0, 4},
                          Case{10, 1, 3, 3}}) {
        SCOPED_TRACE(std::to_string(c.count) + " in layout " + std::to_string(c.layout));
        game->clear();
        start(c.count, c.layout);
        EXPECT_EQ(game->getLayout(), c.layout);
        EXPECT_EQ(game->getTotal(), c.total);
        EXPECT_EQ(game->getPairCount(), c.pairs);
        ASSERT_EQ(game->getObjects().size(), static_cast<size_t>(c.total));
        for (vekSpotDiffObject* shown : game->getObjects()) {
            EXPECT_TRUE(shown->hasFlags(xuiFlagRender));
            // Whichever twin pointer is set leads to the partner, which must stay hidden while the
            // chosen object is drawn.
            vekSpotDiffObject* twin = shown->getLeftTwin() ? shown->getLeftTwin() : shown->getRightTwin();
            ASSERT_NE(twin, nullptr);
            EXPECT_EQ(twin->getId(), shown->getId());
            EXPECT_FALSE(twin->hasFlags(xuiFlagRender));
        }
        EXPECT_EQ(game->getMirrorOffset(), kPictureWidth);
        EXPECT_EQ(game->getSplit(), kPictureWidth);
        EXPECT_EQ(game->countRemaining(), c.total);
    }
}

TEST_F(SpotDiff, InputWaitsForPlaying) {
    seedRandom(1);
    // Called directly and not through start(), which would also switch playing on. A click on a
    // shown object must then neither find it nor count as a miss.
    game->setup(4, 0);
    EXPECT_EQ(game->getPlaying(), 0);
    EXPECT_FALSE(clickObject(game->getObjects()[1]));
    EXPECT_EQ(score.getMissCount(), 0);
}

TEST_F(SpotDiff, HitsOnEitherPictureAndMisses) {
    start(4);
    vekSpotDiffObject* ringObject = nullptr;
    // All four pairs are in play, so the ring is among the objects whatever the seed; its side may
    // vary, hence the look-up by id.
    for (vekSpotDiffObject* o : game->getObjects())
        if (o->getId() == L"ring") ringObject = o;
    ASSERT_NE(ringObject, nullptr);
    xuiRect ringAt = ringObject->bounds();
    // A transparent pixel inside the rectangle is a miss.
    EXPECT_FALSE(click(ringAt.x + 20, ringAt.y + 20));
    EXPECT_EQ(score.getMissCount(), 1);
    EXPECT_EQ(copiesShown(), 1u);
    // The margins count as nothing at all.
    for (xuiPoint outside : {xuiPoint{100, 37}, xuiPoint{100, 20}, xuiPoint{100, 578}, xuiPoint{800, 200}}) {
        // The first three points lie above or below the pictures, and x = 800 is the first column
        // past the right one. The miss count must stay at the 1 left by the click in the hole.
        EXPECT_FALSE(click(outside.x, outside.y));
        EXPECT_EQ(score.getMissCount(), 1);
    }
    // Found on its own picture, then another on the mirrored place of the other picture.
    EXPECT_TRUE(clickObject(ringObject));
    EXPECT_TRUE(ringObject->isFound());
    EXPECT_EQ(ringObject->getParent(), game);  // above both pictures
    EXPECT_EQ(test::counts(score).awards, 1);
    EXPECT_EQ(copiesShown(), 3u);  // the wrong one and a success on each picture
    vekSpotDiffObject* other = game->getObjects()[0] == ringObject ? game->getObjects()[1] : game->getObjects()[0];
    EXPECT_TRUE(clickObject(other, true));
    EXPECT_TRUE(other->isFound());
    EXPECT_EQ(test::counts(score).awards, 2);
    EXPECT_FALSE(clickObject(other));  // a found difference is not found again
    EXPECT_EQ(test::counts(score).awards, 2);
}

TEST_F(SpotDiff, TheEndComesAfterEveryAnimation) {
    start(2);
    for (vekSpotDiffObject* o : game->getObjects()) clickObject(o);
    // An object stops counting as remaining when its animation is over, not when it is clicked.
    EXPECT_EQ(game->countRemaining(), 2);  // found, but still pulsing
    float waited = 0.0f;
    // Time advances in steps of 0.05; the limit of 20 keeps a round that never ends from hanging
    // the test.
    while (app.won == 0 && waited < 20.0f) {
        if (game->countRemaining() > 0) {
            EXPECT_EQ(app.won, 0);
        }
        run(&root, 0.05f);
        waited += 0.05f;
    }
    EXPECT_EQ(app.won, 1);
    EXPECT_EQ(app.objectsLeft, 2);
    EXPECT_EQ(game->countRemaining(), 0);
    EXPECT_EQ(game->getAnimationCount(), 0u);
    EXPECT_EQ(game->getPlaying(), 0);
    for (int b = 0; b < kPdaButtonCount; ++b) EXPECT_FALSE(test::buttonEnabled(panel, b)) << "every panel button is off";
    for (vekSpotDiffObject* o : game->getObjects()) {
        EXPECT_FALSE(o->hasFlags(xuiFlagRender));
        // After the flight the objects must have left the game node, which was their parent while
        // they moved above the pictures.
        EXPECT_NE(o->getParent(), game);
    }
    // More time must not report the win a second time.
    run(&root, 1.0f);
    EXPECT_EQ(app.won, 1);
}

TEST_F(SpotDiff, HintCostsOnlyWhileADifferenceIsLeft) {
    start(1);
    game->showHint();
    EXPECT_EQ(test::counts(score).hints, 1);
    EXPECT_TRUE(game->isHintShowing());
    clickObject(game->getObjects()[0]);
    // The single difference has just been found, so this request has nothing to point at and the
    // hint count stays at 1.
    game->showHint();
    EXPECT_EQ(test::counts(score).hints, 1);
}

TEST_F(SpotDiff, TheHintAFindAndAMissShowOneFrameWhereTheyBelong) {
    for (const wchar_t* id : {L"eyespyanimhint", L"eyespyanimsucess", L"eyespyanimwrong"})
        giveStrip(find<xuiImage>(frame, vekKindEyeSpyAnimation, id), 20, 4);
    auto middle = [](const xuiRect& r) { return xuiPoint{r.x + r.w / 2, r.y + r.h / 2}; };
    struct Case {
        const char* what;
        std::function<std::vector<xuiPoint>()> play;  // answers where the frames' middles belong
    };
    const Case cases[] = {
        {"the hint, on the difference left", [&] {
             game->showHint();
             return std::vector{middle(game->getObjects()[0]->bounds())};
         }},
        {"a find, on the difference found and on its place in the other picture", [&] {
             // The middle is read before the click, because a found object starts to animate and
             // its bounds may no longer tell its place.
             xuiPoint at = middle(game->getObjects()[0]->bounds());
             clickObject(game->getObjects()[0]);
             return std::vector{at, xuiPoint{at.x < kPictureWidth ? at.x + kPictureWidth : at.x - kPictureWidth, at.y}};
         }},
        {"a miss, at the click", [&] {
             // Inside the left picture but above the objects, which start at y 200, so it is a
             // miss and not a margin click.
             click(300, 100);
             return std::vector{xuiPoint{300, 100}};
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        start(1);
        std::vector<xuiPoint> wanted = c.play();
        // With one wanted point both iterators refer to it; with two they give the outer ones. The
        // vector must outlive them.
        auto [left, right] = std::minmax_element(wanted.begin(), wanted.end(), [](xuiPoint a, xuiPoint b) { return a.x < b.x; });
        xuiRect drawn = drawnFirstFrames(&root);
        EXPECT_EQ(drawn.h, 20) << "one frame of the strip";
        // Half a frame is 10. For a find with middles at x 160 and 560 the drawn box runs from 150
        // to 570, so both edges lead back to the middles.
        EXPECT_EQ(drawn.x + 10, left->x);
        EXPECT_EQ(drawn.right() - 10, right->x);
        EXPECT_EQ(drawn.y + 10, left->y);
        // Lets the animations run out before the next case measures what is drawn.
        run(&root, 3.0f);
    }
}

TEST_F(SpotDiff, RestoreFromGoodAndBadEntries) {
    seedRandom(1);
    // An entry reads id:side,found. Three of the six are dropped: "broken" has no side,
    // "item2:left" has no found mark and "nothing" matches no object. The ring, item1 and item3
    // remain in that order, and with the ring already found two are left to find.
    game->restore({L"ring:left,1", L"item1:right,0", L"broken", L"item2:left", L"nothing:left,0", L"item3:up,0"}, 0);
    ASSERT_EQ(game->getObjects().size(), 3u);
    EXPECT_EQ(game->getTotal(), 3);
    EXPECT_EQ(game->getPairCount(), 4);
    EXPECT_EQ(game->countRemaining(), 2);
    const auto& objects = game->getObjects();
    EXPECT_EQ(objects[0]->getParent(), leftSides[0]);
    EXPECT_FALSE(objects[0]->hasFlags(xuiFlagRender));  // found before: stays hidden
    EXPECT_EQ(objects[1]->getParent(), rightSides[0]);
    EXPECT_TRUE(objects[1]->hasFlags(xuiFlagRender));
    EXPECT_EQ(objects[2]->getParent(), rightSides[0]);  // a side other than "left" is the right one
    // The partners of the ring and of item1, at indexes 1 and 2 because the background comes
    // first.
    for (vekSpotDiffObject* twin : {static_cast<vekSpotDiffObject*>(rightSides[0]->getChild(1)),
                                    static_cast<vekSpotDiffObject*>(leftSides[0]->getChild(2))})
        EXPECT_FALSE(twin->hasFlags(xuiFlagRender));
}

TEST_F(SpotDiff, ARoundKeptInTheProfileResumesAsItWas) {
    start(3, 0, 5);
    // Saved right after the click with no time run, so a find must be kept even while its
    // animation has not finished.
    clickObject(game->getObjects()[1]);
    vekPlayerProfile profile;
    profile.putStdList(game, L"marsh", false);
    std::vector<std::wstring> saved = profile.stdList(L"marsh", false);
    ASSERT_EQ(saved.size(), 3u);
    std::vector<bool> wasLeft;
    // Remembers which picture each object was chosen on, by whether it has a left twin. The
    // restored round must repeat both the sides and the order.
    for (vekSpotDiffObject* o : game->getObjects()) wasLeft.push_back(o->getLeftTwin() == nullptr);
    game->clear();
    profile.putStdList(game, L"", false);  // no scene: nothing kept
    EXPECT_EQ(profile.stdScenes(false).size(), 1u);
    game->restore(saved, 0);
    ASSERT_EQ(game->getObjects().size(), 3u);
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(game->getObjects()[i]->getLeftTwin() == nullptr, wasLeft[i]);
    EXPECT_TRUE(game->getObjects()[1]->isFound());
    EXPECT_EQ(game->countRemaining(), 2);
}

TEST_F(SpotDiff, ClearMidFlightPutsTheObjectsHome) {
    start(2);
    // Parent, index and bounds are noted before the click, since the flight moves the object under
    // the game node and clear() has to undo that.
    vekSpotDiffObject* object = game->getObjects()[0];
    int homeIndex = object->getParent() == leftSides[0] ? leftSides[0]->indexOfChild(object)
                                                        : rightSides[0]->indexOfChild(object);
    xuiNode* home = object->getParent();
    xuiRect before = object->bounds();
    clickObject(object);
    run(&root, 0.1f);  // pulsing
    // Puts a second object in motion, so clear() meets two unfinished finds.
    clickObject(game->getObjects()[1]);
    run(&root, 1.0f);  // the first is flying
    ASSERT_EQ(object->getParent(), game);
    game->clear();
    EXPECT_EQ(object->getParent(), home);
    // The old index matters as well as the parent: the object has to return to its place between
    // the background and the foreground.
    EXPECT_EQ(static_cast<xuiContainer*>(home)->indexOfChild(object), homeIndex);
    EXPECT_FALSE(object->hasFlags(xuiFlagRender));
    EXPECT_EQ(object->bounds().y, before.y);
    EXPECT_EQ(copiesShown(), 0u);
    EXPECT_EQ(game->getAnimationCount(), 0u);
    EXPECT_EQ(game->getChildCount(), 2);  // the frame and the level's content
}

TEST_F(SpotDiff, WithoutTheLayoutNothingIsSetUp) {
    // Without content, setup() and setPlaying() must still be callable and leave the object list
    // empty.
    game->setContent(nullptr);
    start(3);
    EXPECT_TRUE(game->getObjects().empty());
}

}  // namespace
}  // namespace vek
