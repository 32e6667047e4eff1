#include <gtest/gtest.h>

#include "miniGameFixture.h"
#include "vekFinalJigSawGame.h"
#include "vekFinalPuzzle.h"
#include "vekFinalPuzzleMineObject.h"
#include "vekFinalPuzzleScrollItemBox.h"
#include "vekFinalSilhouettePuzzleObject.h"
#include "vekJigSawGamePuzzle.h"
#include "xuiImage.h"
#include "xuiImagePlayType.h"

namespace vek::test {
namespace {

class FinalPuzzle : public MiniGameFixture {};

xuiEvent press(int x, int y) { return pointerEvent(xuiMouseButtonDown, x, y); }

// A lone image under "boards" is a board without highlight: it is pried off where it is hit,
// and nothing reaches before the list's start.
TEST_F(FinalPuzzle, AnOddBoardIsPriedOffWithoutAHighlight) {
    auto doc = load(R"(<ost:finalpuzzle id="room"><container id="stage2" w="800" h="600">
        <container id="boards" w="800" h="600"><image id="b1" x="0" y="0" w="40" h="20"/></container>
        <container id="objects" w="800" h="600"><ost:finalpuzzleobject id="crowbar" x="200" y="200" isclickable="true"/></container>
        </container></ost:finalpuzzle>)");
    auto* room = find<vekFinalPuzzle>(doc.get(), vekKindFinalPuzzle, L"room");
    find<xuiImage>(doc.get(), xuiKindImage, L"b1")->setTexture(solid(40, 20));
    room->setup(nullptr);
    EXPECT_TRUE(room->getProblems().mentions(L"odd number"));
    room->setStage(kStageBoards);
    xuiEvent ev = press(10, 10);
    room->handleEvent(&ev);
    EXPECT_TRUE(room->getBoards().empty());
    EXPECT_EQ(room->getStage(), kStageTools);
    EXPECT_TRUE(room->tool(vekFinalPuzzle::kCrowbar)->isUsedUp());
}

// Without a start cell the walk never begins and nothing steps onto a missing cell.
TEST_F(FinalPuzzle, AMinefieldWithoutItsStartIsReportedAndNeverWalked) {
    auto doc = load(R"(<ost:finalpuzzle id="room"><container id="stage2" w="800" h="600">
        <container id="mappuzzle" w="800" h="600"><image id="mapbackground" x="0" y="0" w="100" h="100"/>
        <ost:finalpuzzlemineobject id="01" x="0" y="0" w="50" h="50" onpath="true" ispath="true"/></container>
        </container></ost:finalpuzzle>)");
    auto* room = find<vekFinalPuzzle>(doc.get(), vekKindFinalPuzzle, L"room");
    find<xuiImage>(doc.get(), xuiKindImage, L"mapbackground")->setTexture(solid(100, 100));
    room->setup(nullptr);
    EXPECT_TRUE(room->getProblems().mentions(L"\"00\""));
    EXPECT_TRUE(room->getTrail().empty());
    room->setStage(kStageMinefield);
    xuiEvent ev = press(10, 10);
    room->handleEvent(&ev);
    EXPECT_TRUE(room->getTrail().empty());
    EXPECT_FALSE(room->isMapSolved());
}

TEST_F(FinalPuzzle, ShufflingABoxOfNoneOrOneObjectEnds) {
    for (int count : {0, 1, 2}) {
        vekFinalPuzzleScrollItemBox box;
        for (int i = 0; i < count; ++i) {
            auto* object = new vekFinalSilhouettePuzzleObject();
            object->setLookTexture(vekFinalPuzzleObject::kItemBoxLook, solid(10, 10 + i));
            box.add(object);
        }
        box.shuffleAndReset();
        EXPECT_EQ(box.getChildCount(), count);
        EXPECT_EQ(box.getRowHeight(), count ? 9 + count : 0);
    }
}

// The reveal is done when "minelocation" is missing, stopped, or can never stop.
TEST_F(FinalPuzzle, TheRevealOfTheMineIsDoneWhenItsAnimationCannotRunOn) {
    struct Case {
        const char* what;
        int frames, type, count;
        float duration;
        bool done;
    };
    for (const Case& c : std::vector<Case>{{"single shot running", 4, xuiPlaySingleShot, 1, 0.1f, false},
                                           {"stopped", 4, xuiPlayStopped, 1, 0.1f, true},
                                           {"one frame", 1, xuiPlaySingleShot, 1, 0.1f, true},
                                           {"no frame time", 4, xuiPlaySingleShot, 1, 0.0f, true},
                                           {"endless repeat", 4, xuiPlayRepeat, xuiImage::kEndless, 0.1f, true},
                                           {"counted repeat", 4, xuiPlayRepeat, 2, 0.1f, false}}) {
        SCOPED_TRACE(c.what);
        vekFinalJigSawGame game;
        auto* puzzle = new vekJigSawGamePuzzle();
        game.addChild(puzzle);
        game.setPuzzle(puzzle);
        EXPECT_TRUE(game.isRevealDone()) << "without the image";
        auto* mine = new xuiImage();
        mine->setId(L"minelocation");
        mine->setFrameSize(10, 10);
        mine->setTexture(solid(10 * c.frames, 10));
        mine->setPlayType(c.type);
        mine->setPlayCount(c.count);
        mine->setFrameDuration(c.duration);
        puzzle->addChild(mine);
        EXPECT_EQ(game.isRevealDone(), c.done);
    }
}

}  // namespace
}  // namespace vek::test
