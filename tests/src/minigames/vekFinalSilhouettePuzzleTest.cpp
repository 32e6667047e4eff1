// The silhouette stage played through its item box: objects taken from the row, dropped on
// their silhouettes or missed, the stage's completion, and what clear gives back.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>

#include "Random.h"
#include "miniGameFixture.h"
#include "vekFinalPuzzleScrollItemBox.h"
#include "vekFinalSilhouettePuzzle.h"
#include "vekFinalSilhouettePuzzleObject.h"
#include "vekPlayerProfile.h"
#include "xuiButton.h"
#include "xuiContainer.h"
#include "xuiImage.h"

namespace vek::test {
namespace {

// The stage as the application binds it, hearing which of its sounds play.
using ListeningStage = Listening<vekFinalSilhouettePuzzle>;

xuiEvent press(int x, int y) { return pointerEvent(xuiMouseButtonDown, x, y); }

constexpr int kItemW = 60, kItemH = 40;  // the objects' pictures; 42 x 28 in the row
constexpr xuiRect kBox{50, 360, 700, 80};

class SilhouetteStage : public MiniGameFixture {
protected:
    vekPlayerProfile profile;
    CountingApplication app;
    std::unique_ptr<xuiContainer> screen;
    ListeningStage* stage = nullptr;
    xuiContainer* level = nullptr;
    vekFinalPuzzleScrollItemBox* box = nullptr;
    std::vector<vekFinalSilhouettePuzzleObject*> objects;
    std::unique_ptr<xuiDocument> document;

    void SetUp() override {
        MiniGameFixture::SetUp();
        app.currentProfile = &profile;
        build(kBox.w);
    }
    void TearDown() override {
        app.currentProfile = nullptr;
        screen.reset();
        document.reset();
        MiniGameFixture::TearDown();
    }
    // The bound stage: the level's holder, then the item box, as the main document has them.
    void build(int boxWidth) {
        screen = std::make_unique<xuiContainer>();
        document.reset();
        objects.clear();
        stage = new ListeningStage();
        screen->addChild(stage);
        stage->setAutoLayout(false, false, false, false);
        stage->setBounds(0, 0, 800, 600, true);
        level = new xuiContainer();
        level->setAutoLayout(false, false, false, false);
        level->setBounds(0, 0, 800, 600, true);
        stage->addChild(level);
        box = new vekFinalPuzzleScrollItemBox();
        box->setId(L"finalsilhouettepuzzlescrollitembox");
        box->setAutoLayout(false, false, false, false);  // as a box given its size in the document
        box->setBounds(kBox.x, kBox.y, boxWidth, kBox.h, true);
        stage->addChild(box);
        stage->setApplication(&app);
        seedRandom(7);
    }
    // A level of n objects, each with its silhouette's picture, moved into the stage as the
    // application moves a loaded level's children.
    void loadLevel(int n) {
        std::string pictures, items;
        for (int i = 1; i <= n; ++i) {
            std::string k = std::to_string(i);
            pictures += "<image id=\"pic" + k + "\" x=\"" + std::to_string(20 + (i - 1) * 90) +
                        "\" y=\"60\" w=\"40\" h=\"40\" flags=\"traverse\"/>";
            items += "<ost:finalsilhouettepuzzleobject id=\"obj" + k + "\" placed=\"pic" + k +
                     "\" isplaceable=\"true\" itemparts=\"part" + k + "\"/>";
        }
        document = load("<ost:finalsilhouettepuzzle id=\"loaded\"><container id=\"silhouettes\" w=\"800\" h=\"600\">" +
                        pictures + "</container><container id=\"objects\" w=\"800\" h=\"600\"><image id=\"decor\"/>" +
                        items + "</container></ost:finalsilhouettepuzzle>");
        ASSERT_NE(document, nullptr);
        for (int i = 1; i <= n; ++i) {
            std::wstring k = std::to_wstring(i);
            find<xuiImage>(document.get(), xuiKindImage, (L"pic" + k).c_str())->setTexture(solid(40, 40));
            auto* object = find<vekFinalSilhouettePuzzleObject>(document.get(), vekKindFinalSilhouettePuzzleObject,
                                                                 (L"obj" + k).c_str());
            for (int look : {vekFinalPuzzleObject::kItemBoxLook, vekFinalPuzzleObject::kDraggedLook,
                             vekFinalPuzzleObject::kSceneLook})
                object->setLookTexture(look, solid(kItemW, kItemH));
            objects.push_back(object);
        }
        auto* loaded = find<xuiContainer>(document.get(), vekKindFinalSilhouettePuzzle, L"loaded");
        while (loaded->getChildCount() > 0) level->addChild(loaded->removeChildAt(0));
    }
    void start(int n) {
        loadLevel(n);
        stage->setup(nullptr);
    }
    xuiContainer* objectsHolder() { return find<xuiContainer>(level, xuiKindContainer, L"objects"); }
    static xuiImage* pictureOf(vekFinalPuzzleObject* object) { return object->getTarget(); }
    bool inRow(const vekFinalPuzzleObject* object) const {
        return std::find(box->getRow().begin(), box->getRow().end(), object) != box->getRow().end();
    }

    // A press on the object where the row shows it, scrolling the row to it first; answers
    // whether the box gave it.
    bool take(vekFinalPuzzleObject* object) {
        box->scroll(-box->getChildCount());
        for (int guard = 0; !inRow(object) && guard < box->getChildCount(); ++guard) box->scroll(1);
        xuiRect b = object->bounds();
        xuiEvent ev = press(kBox.x + b.x + b.w / 2, kBox.y + b.y + b.h / 2);
        return box->handleEvent(&ev);
    }
    void drop(vekFinalPuzzleObject* object, int x, int y) {
        xuiEvent ev = press(x, y);
        object->handleEvent(&ev);
    }
    void dropOnPicture(vekFinalPuzzleObject* object) {
        xuiRect p = pictureOf(object)->absoluteBounds();
        drop(object, p.x + p.w / 2, p.y + p.h / 2);
    }
    void place(vekFinalPuzzleObject* object) {
        ASSERT_TRUE(take(object));
        dropOnPicture(object);
        ASSERT_TRUE(object->isPlaced());
    }
    void frame() { run(screen.get(), 0.05f); }
};

// However the fades of the last drops overlap, the stage completes once, and only when every
// picture is fully in.
TEST_F(SilhouetteStage, EightPlacedCompleteTheStageOnce) {
    struct Case {
        const char* what;
        float pause;  // between two drops
    };
    for (Case c : {Case{"each picture in before the next drop", 0.5f}, Case{"the next drop while one still fades", 0.1f},
                   Case{"the next drop in the same frame", 0.0f}}) {
        SCOPED_TRACE(c.what);
        build(kBox.w);
        start(8);
        ASSERT_TRUE(stage->getProblems().empty());
        profile.finalpuzzle = 0;
        for (int i = 0; i < 8; ++i) {
            place(objects[i]);
            EXPECT_NE(stage->getSilhouetteState(), vekFinalSilhouettePuzzle::kDone);
            if (i < 7) run(screen.get(), c.pause);
        }
        int completions = 0, last = stage->getSilhouetteState();
        for (int f = 0; f < 40; ++f) {
            frame();
            int now = stage->getSilhouetteState();
            if (now == vekFinalSilhouettePuzzle::kDone && last != now) ++completions;
            last = now;
        }
        EXPECT_EQ(completions, 1);
        EXPECT_EQ(profile.finalpuzzle, 1);
        for (vekFinalPuzzleObject* object : objects) {
            EXPECT_FLOAT_EQ(pictureOf(object)->getAlpha(), 1.0f);
            EXPECT_FALSE(object->hasFlags(xuiFlagRender)) << "faded out and hidden";
        }
        profile.finalpuzzle = 0;
        run(screen.get(), 1.0f);
        EXPECT_EQ(profile.finalpuzzle, 0) << "completed a second time";
    }
}

// The faded-out object reports itself placed a second time. That report comes in the frame in
// which its picture is fully in, after the stage's own test of that frame (a container is
// updated before its children), so it cannot start the completion over.
TEST_F(SilhouetteStage, TheLastObjectsSecondReportComesBeforeTheStagesNextTest) {
    start(8);
    for (int i = 0; i < 7; ++i) place(objects[i]);
    run(screen.get(), 0.1f);
    place(objects[7]);
    ASSERT_EQ(stage->getSilhouetteState(), vekFinalSilhouettePuzzle::kAllPlaced);
    vekFinalPuzzleObject* last = objects[7];
    xuiImage* picture = pictureOf(last);
    // The second report hides the object, which stops its updates.
    for (int f = 0; f < 20 && last->hasFlags(xuiFlagUpdate); ++f) {
        EXPECT_LT(picture->getAlpha(), 1.0f);
        EXPECT_EQ(stage->getSilhouetteState(), vekFinalSilhouettePuzzle::kAllPlaced);
        frame();
    }
    ASSERT_FALSE(last->hasFlags(xuiFlagUpdate)) << "the second report came";
    EXPECT_FLOAT_EQ(picture->getAlpha(), 1.0f) << "in the frame the picture is fully in";
    EXPECT_EQ(stage->getSilhouetteState(), vekFinalSilhouettePuzzle::kAllPlaced);
    frame();
    EXPECT_EQ(stage->getSilhouetteState(), vekFinalSilhouettePuzzle::kPicturesShown);
    frame();
    EXPECT_EQ(stage->getSilhouetteState(), vekFinalSilhouettePuzzle::kDone);
}

// The placed sound of the stage is heard at the drop and again when the object has faded out.
TEST_F(SilhouetteStage, APlacementIsHeardAtTheDropAndWhenTheObjectHasFadedOut) {
    start(8);
    place(objects[0]);
    EXPECT_EQ(stage->timesPlayed(vekFinalPuzzle::kItemSound), 1);
    run(screen.get(), vekFinalSilhouettePuzzleObject::kFadeSeconds - 0.05f);
    EXPECT_EQ(stage->timesPlayed(vekFinalPuzzle::kItemSound), 1);
    frame();
    EXPECT_EQ(stage->timesPlayed(vekFinalPuzzle::kItemSound), 2);
    run(screen.get(), 1.0f);
    EXPECT_EQ(stage->timesPlayed(vekFinalPuzzle::kItemSound), 2);
}

// A miss flies back to where the object lay in the row and goes into the box at the place
// it was taken from; the box gives objects again afterwards.
TEST_F(SilhouetteStage, AMissGoesBackIntoTheBoxWhereItWasTaken) {
    start(8);
    auto* missed = static_cast<vekFinalPuzzleObject*>(box->getChild(2));
    xuiRect inRowBefore = missed->bounds();
    ASSERT_TRUE(take(missed));
    EXPECT_FALSE(box->contains(missed));
    EXPECT_EQ(missed->getParent(), stage);
    stage->played.clear();
    drop(missed, 790, 300);
    EXPECT_EQ(stage->played, std::vector<int>{vekFinalPuzzle::kMissedSound});
    EXPECT_EQ(missed->getState(), kObjectReturning);
    run(screen.get(), vekFinalPuzzleObject::kReturnSeconds + 0.05f);
    EXPECT_EQ(box->indexOfChild(missed), 2);
    EXPECT_EQ(missed->getState(), kObjectInItemBox);
    EXPECT_FALSE(missed->isPlaced());
    EXPECT_EQ(box->getBoxState(), vekFinalPuzzleScrollItemBox::kIdle);
    EXPECT_TRUE(inRow(missed));
    EXPECT_EQ(missed->bounds(), inRowBefore);
    for (vekFinalPuzzleObject* object : objects) EXPECT_NE(object->getParent(), stage) << "none left in the stage";
    place(missed);
}

// The box is filled from "objects" alone, every object in one row of pictures at 0.7 with 8
// pixels between them; a row wider than the box scrolls by one object with the arrows.
TEST_F(SilhouetteStage, TheBoxHoldsTheLevelsObjectsInOneScrollingRow) {
    const int shownW = 42, shownH = 28, step = shownW + vekFinalPuzzleScrollItemBox::kRowGap;
    struct Case {
        int boxWidth, shown;
    };
    for (Case c : {Case{700, 8}, Case{4 * step - 8, 4}, Case{4 * step - 9, 3}}) {
        SCOPED_TRACE(c.boxWidth);
        build(c.boxWidth);
        auto* up = new xuiButton();
        auto* down = new xuiButton();
        up->setBounds(4, 384, 30, 30, true);
        down->setBounds(kBox.x + c.boxWidth + 10, 384, 30, 30, true);
        for (xuiButton* arrow : {up, down}) {
            arrow->changeFlags(xuiFlagRender, true);
            stage->addChild(arrow);
        }
        box->setArrows(up, down);
        start(8);
        ASSERT_EQ(box->getChildCount(), 8);
        std::set<xuiNode*> held(box->getChildren().begin(), box->getChildren().end());
        EXPECT_EQ(held, std::set<xuiNode*>(objects.begin(), objects.end()));
        EXPECT_NE(find<xuiImage>(level, xuiKindImage, L"decor"), nullptr) << "other children stay where they are";
        for (vekFinalPuzzleObject* object : objects) {
            EXPECT_EQ(object->getState(), kObjectInItemBox);
            EXPECT_EQ(object->getOwner(), stage);
            EXPECT_FALSE(pictureOf(object)->hasFlags(xuiFlagRender));
        }
        ASSERT_EQ(static_cast<int>(box->getRow().size()), c.shown);
        for (int i = 0; i < c.shown; ++i) {
            vekFinalPuzzleObject* object = box->getRow()[i];
            EXPECT_EQ(object, box->getChild(i)) << "the row follows the box";
            EXPECT_EQ(object->bounds(), (xuiRect{i * step, (kBox.h - shownH) / 2, shownW, shownH})) << i;
            EXPECT_FLOAT_EQ(object->getScaleX(), vekFinalSilhouettePuzzle::kItemScale);
            EXPECT_TRUE(object->hasFlags(xuiFlagRender));
        }
        for (int i = c.shown; i < 8; ++i) EXPECT_FALSE(box->getChild(i)->hasFlags(xuiFlagRender)) << i;

        auto pressArrow = [&](xuiButton* arrow) {
            xuiRect b = arrow->bounds();
            xuiEvent ev = press(b.x + 5, b.y + 5);
            return box->handleEvent(&ev);
        };
        int lastFirst = 8 - c.shown;
        for (int i = 1; i <= 9; ++i) pressArrow(down);
        EXPECT_EQ(box->getFirstIndex(), lastFirst) << "stops at the last object";
        if (lastFirst > 0) {
            EXPECT_EQ(box->getRow().front(), box->getChild(lastFirst));
            EXPECT_EQ(box->getRow().back(), box->getChild(7));
            EXPECT_FALSE(box->getChild(0)->hasFlags(xuiFlagRender));
        }
        pressArrow(up);
        EXPECT_EQ(box->getFirstIndex(), std::max(0, lastFirst - 1));
    }
}

TEST_F(SilhouetteStage, UnderEightObjectsIsReportedAndNeverCompletes) {
    start(7);
    EXPECT_TRUE(stage->getProblems().mentions(L"needs 8"));
    for (vekFinalPuzzleObject* object : objects) place(object);
    run(screen.get(), 2.0f);
    EXPECT_EQ(stage->getSilhouetteState(), vekFinalSilhouettePuzzle::kPlaying);
    EXPECT_EQ(profile.finalpuzzle, 0);
}

// Whatever was placed, held or left in the box goes back to "objects", so that the level's
// own tree gives back every node it had (the leak check of the test run would name any other).
TEST_F(SilhouetteStage, ClearGivesEveryObjectBackToTheLevel) {
    start(8);
    place(objects[0]);
    place(objects[1]);
    run(screen.get(), 1.0f);
    ASSERT_TRUE(take(objects[2]));
    ASSERT_TRUE(take(objects[3]) == false) << "one object in hand at a time";
    stage->clear();
    xuiContainer* holder = objectsHolder();
    for (vekFinalPuzzleObject* object : objects) {
        EXPECT_EQ(object->getParent(), holder);
        EXPECT_FALSE(object->isPlaced());
    }
    EXPECT_EQ(box->getChildCount(), 0);
    EXPECT_TRUE(box->getRow().empty());
    // The application then deletes the level's children with the nodes they hold.
    while (level->getChildCount() > 0) delete level->removeChildAt(0);
}

}  // namespace
}  // namespace vek::test
