/*
 * Plays a puzzle room through pointer events and timed frames, and checks its stage, tools,
 * boards, trail, sounds and reported problems after each step. The first tests load tiny levels
 * and drive the room inside the loaded document, or build a single item box or jigsaw game by
 * hand. The later ones share a fixture that builds a screen, moves the children of a full sample
 * level into it, gives them plain pictures and only then calls setup(). From there a click goes in
 * at the top of the screen as a motion and a press, and frames() lets flights and animations run.
 * The steps inside a test build on each other, so their order matters.
 */
#include <gtest/gtest.h>

#include "miniGameFixture.h"
#include "vekFinalJigSawGame.h"
#include "vekFinalPuzzle.h"
#include "vekFinalPuzzleMineObject.h"
#include "vekFinalPuzzleScrollItemBox.h"
#include "vekFinalSilhouettePuzzleObject.h"
#include "vekJigSawGamePuzzle.h"
#include "xuiEventTraversal.h"
#include "xuiImage.h"
#include "xuiImagePlayType.h"

#include <functional>
#include <string>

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
    // The level names no picture file, so the board gets a plain one of its own size, 40 x 20,
    // before setup() looks at the room.
    find<xuiImage>(doc.get(), xuiKindImage, L"b1")->setTexture(solid(40, 20));
    room->setup(nullptr);
    EXPECT_TRUE(room->getProblems().mentions(L"odd number"));
    // The stage is set by hand, so the crowbar is never picked up here; the press at (10, 10)
    // alone, inside the 40 x 20 board, has to do the prying.
    room->setStage(kStageBoards);
    xuiEvent ev = press(10, 10);
    room->handleEvent(&ev);
    // With its only board gone the room behaves as after a full list: it returns to the tools
    // stage and uses up the crowbar.
    EXPECT_TRUE(room->getBoards().empty());
    EXPECT_EQ(room->getStage(), kStageTools);
    EXPECT_TRUE(room->tool(vekFinalPuzzle::kCrowbar)->isUsedUp());
}

// Without a start cell the walk never begins and nothing steps onto a missing cell.
TEST_F(FinalPuzzle, AMinefieldWithoutItsStartIsReportedAndNeverWalked) {
    // Only cell "01" exists. It is on the path and must be visited, which makes it the cell most
    // likely to be walked on by mistake when "00" is absent.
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
    // The point (10, 10) lies inside cell "01", which covers 0 to 50 both ways. The trail
    // therefore stays empty because the walk has no start, not because the press missed every
    // cell.
    xuiEvent ev = press(10, 10);
    room->handleEvent(&ev);
    EXPECT_TRUE(room->getTrail().empty());
    EXPECT_FALSE(room->isMapSolved());
}

TEST_F(FinalPuzzle, ShufflingABoxOfNoneOrOneObjectEnds) {
    // Two objects are the smallest box in which a shuffle has something to swap; none and one are
    // the counts at which a loop waiting for a changed order would never end.
    for (int count : {0, 1, 2}) {
        vekFinalPuzzleScrollItemBox box;
        for (int i = 0; i < count; ++i) {
            // The test deletes none of these objects; once added they belong to the box, which
            // goes out of scope at the end of each round.
            auto* object = new vekFinalSilhouettePuzzleObject();
            object->setLookTexture(vekFinalPuzzleObject::kItemBoxLook, solid(10, 10 + i));
            box.add(object);
        }
        box.shuffleAndReset();
        EXPECT_EQ(box.getChildCount(), count);
        // The pictures are 10, 11 and so on pixels high, so the tallest of count objects is 10 +
        // (count - 1) = 9 + count. Two objects give 11, and an empty box gives 0.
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
    // A reveal still counts as running only with several frames, a frame time above zero and an
    // end to its playing. The first and last rows have all three; each row between them takes one
    // away and must be done at once.
    for (const Case& c : std::vector<Case>{{"single shot running", 4, xuiPlaySingleShot, 1, 0.1f, false},
                                           {"stopped", 4, xuiPlayStopped, 1, 0.1f, true},
                                           {"one frame", 1, xuiPlaySingleShot, 1, 0.1f, true},
                                           {"no frame time", 4, xuiPlaySingleShot, 1, 0.0f, true},
                                           {"endless repeat", 4, xuiPlayRepeat, xuiImage::kEndless, 0.1f, true},
                                           {"counted repeat", 4, xuiPlayRepeat, 2, 0.1f, false}}) {
        SCOPED_TRACE(c.what);
        vekFinalJigSawGame game;
        auto* puzzle = new vekJigSawGamePuzzle();
        // The game gets the puzzle twice, as a child in the tree and through setPuzzle() as the
        // puzzle it asks about the reveal.
        game.addChild(puzzle);
        game.setPuzzle(puzzle);
        // Asked before the image is added, so this covers the case without "minelocation" in every
        // round, whatever the row says.
        EXPECT_TRUE(game.isRevealDone()) << "without the image";
        auto* mine = new xuiImage();
        mine->setId(L"minelocation");
        mine->setFrameSize(10, 10);
        // The strip is as many 10 pixel frames wide as the row asks for: 4 frames make 40 x 10,
        // and 1 frame makes a picture that has nothing to advance to.
        mine->setTexture(solid(10 * c.frames, 10));
        mine->setPlayType(c.type);
        mine->setPlayCount(c.count);
        mine->setFrameDuration(c.duration);
        puzzle->addChild(mine);
        EXPECT_EQ(game.isRevealDone(), c.done);
    }
}


// ---- The room played on a small level of its own ----

// The room as the application binds it, hearing which of its own sounds play.
using ListeningRoom = Listening<vekFinalPuzzle>;

// Every part of the room at the places the sample level has them: tools dropped on hit
// rectangles (keys and fuses on the fuse box, the oil can on the brake, the crowbar on the
// boards) or on placed pictures (gears, wheel).
const char* const kRoomLevel = R"(<ost:finalpuzzle id="loaded"><container id="stage2" w="800" h="600">
  <container id="boards" w="800" h="600">
    <image id="board1" x="40" y="50" w="200" h="40"/><image id="boardlight1" x="40" y="50" w="200" h="40" flags="traverse"/>
    <image id="board2" x="40" y="120" w="200" h="40"/><image id="boardlight2" x="40" y="120" w="200" h="40" flags="traverse"/>
  </container>
  <image id="fusebox" x="560" y="30" w="160" h="120" flags="traverse"/>
  <image id="placedfuse1" x="576" y="66" w="30" h="30" flags="traverse"/><image id="placedfuse2" x="612" y="66" w="30" h="30" flags="traverse"/>
  <image id="placedfuse3" x="648" y="66" w="30" h="30" flags="traverse"/><image id="placedfuse4" x="684" y="66" w="30" h="30" flags="traverse"/>
  <image id="minelight" x="360" y="20" w="60" h="60" flags="traverse"/>
  <image id="placedgear1" x="356" y="150" w="30" h="30" flags="traverse"/><image id="placedgear2" x="416" y="150" w="30" h="30" flags="traverse"/>
  <image id="placedgear3" x="476" y="150" w="30" h="30" flags="traverse"/><image id="placedwheel" x="408" y="204" w="30" h="30" flags="traverse"/>
  <image id="mapblink" x="600" y="440" w="30" h="30"/><image id="mapon" x="600" y="440" w="30" h="30" flags="traverse"/>
  <container id="objects" w="800" h="600">
    <ost:finalpuzzleobject id="keys" x="60" y="300" hx="560" hy="30" hw="160" hh="120" isclickable="true"/>
    <ost:finalpuzzleobject id="fuse1" x="100" y="300" hx="560" hy="30" hw="160" hh="120" isclickable="true"/>
    <ost:finalpuzzleobject id="fuse2" x="140" y="300" hx="560" hy="30" hw="160" hh="120" isclickable="true"/>
    <ost:finalpuzzleobject id="fuse3" x="180" y="300" hx="560" hy="30" hw="160" hh="120" isclickable="true"/>
    <ost:finalpuzzleobject id="fuse4" x="220" y="300" hx="560" hy="30" hw="160" hh="120" isclickable="true"/>
    <ost:finalpuzzleobject id="oilcan" x="260" y="300" hx="600" hy="220" hw="80" hh="80" isclickable="true"/>
    <ost:finalpuzzleobject id="brake" x="600" y="220" w="80" h="80" isclickable="true"/>
    <ost:finalpuzzleobject id="gear1" x="60" y="380" placed="placedgear1" isclickable="true"/>
    <ost:finalpuzzleobject id="gear2" x="100" y="380" placed="placedgear2" isclickable="true" disabled="true"/>
    <ost:finalpuzzleobject id="gear3" x="140" y="380" placed="placedgear3" isclickable="true" disabled="true"/>
    <ost:finalpuzzleobject id="wheel" x="180" y="380" placed="placedwheel" isclickable="true"/>
    <ost:finalpuzzleobject id="crowbar" x="340" y="400" hx="40" hy="30" hw="240" hh="220" isclickable="true"/>
    <ost:finalpuzzleobject id="map" x="600" y="340" isclickable="true"/>
  </container>
  <container id="mappuzzle" w="800" h="600" flags="traverse">
    <image id="mapbackground" x="0" y="0" w="300" h="300"/>
    <ost:finalpuzzlemineobject id="00" x="10" y="10" w="30" h="30" linked="01,10" onpath="true"/>
    <ost:finalpuzzlemineobject id="01" x="50" y="10" w="30" h="30" linked="00,02,11" onpath="true"/>
    <ost:finalpuzzlemineobject id="02" x="90" y="10" w="30" h="30" linked="01,12" onpath="true" ispath="true"/>
    <ost:finalpuzzlemineobject id="10" x="10" y="50" w="30" h="30" linked="00,11"/>
    <ost:finalpuzzlemineobject id="11" x="50" y="50" w="30" h="30" linked="01,10,12"/>
    <ost:finalpuzzlemineobject id="12" x="90" y="50" w="30" h="30" linked="02,11"/>
  </container>
</container></ost:finalpuzzle>)";

// Removes the first occurrence only. A part that is not found leaves the text as it was, so a case
// built with it must quote kRoomLevel exactly, or it would run on the complete level.
std::string without(std::string text, const std::string& part) {
    size_t at = text.find(part);
    if (at != std::string::npos) text.erase(at, part.size());
    return text;
}

// Like without(), it changes the first occurrence only and returns the text unchanged when there
// is none. Renaming an id this way keeps the element in the level but hides it from a search by
// its old name.
std::string replaced(std::string text, const std::string& part, const std::string& by) {
    size_t at = text.find(part);
    if (at != std::string::npos) text.replace(at, part.size(), by);
    return text;
}

class FinalRoom : public MiniGameFixture {
protected:
    // Owns the room, the holder and, after start(), the level's nodes; room and stages are plain
    // pointers into this tree.
    std::unique_ptr<xuiContainer> screen;
    ListeningRoom* room = nullptr;
    xuiContainer* stages = nullptr;
    // Keeps the rest of the loaded level. After start() its "loaded" element has no children left,
    // as they have moved under stages.
    std::unique_ptr<xuiDocument> document;

    // Leaves an empty room; each test then calls start() with the level it wants, after which
    // setup() has run.
    void SetUp() override {
        MiniGameFixture::SetUp();
        build();
    }
    void TearDown() override {
        dropLevel();
        MiniGameFixture::TearDown();
    }
    // The room as the main document has it: a holder for the level's children.
    void build() {
        // A test may call build() again for a fresh room, so the previous level goes first. On the
        // first call room is null and there is nothing to clear.
        dropLevel();
        screen = std::make_unique<xuiContainer>();
        room = new ListeningRoom();
        stages = new xuiContainer();
        // The braces need one common type, hence the cast of the room to its base class.
        for (xuiContainer* c : {static_cast<xuiContainer*>(room), stages}) {
            // Without automatic layout both containers keep the bounds set below. Starting at (0,
            // 0), they let the tests use the level's coordinates directly as screen positions.
            c->setAutoLayout(false, false, false, false);
            c->setBounds(0, 0, 800, 600, true);
        }
        screen->addChild(room);
        room->addChild(stages);
    }
    // As the application unloads the level: the room lets go, the level's nodes are deleted.
    void dropLevel() {
        // clear() moves taken objects back to their holder, so it has to run while the tree is
        // still alive. The null check lets dropLevel() run twice in a row, as when TearDown()
        // follows a build() that failed early.
        if (room) room->clear();
        screen.reset();
        room = nullptr;
        document.reset();
    }
    // The level's children move into the room, as the application moves them, and take
    // pictures of the sizes the level gives them.
    void start(const std::string& level = kRoomLevel, int brakeFrames = 4) {
        document = load(level);
        // A failed assertion in here leaves start() only; the test that called it goes on.
        ASSERT_NE(document, nullptr);
        auto* loaded = find<xuiContainer>(document.get(), vekKindFinalPuzzle, L"loaded");
        ASSERT_NE(loaded, nullptr);
        while (loaded->getChildCount() > 0) stages->addChild(loaded->removeChildAt(0));
        // Mine cells and tools are images too and turn up in this search, so the branches go from
        // the special to the general. The brake is tested by id before the tools, because it is
        // one of them but needs a strip of frames.
        for (xuiNode* node : xuiNodeSearchTraversal::findAll(stages, xuiKindImage)) {
            auto* image = static_cast<xuiImage*>(node);
            if (node->isA(vekKindFinalPuzzleMineObject)) {
                auto* cell = static_cast<vekFinalPuzzleMineObject*>(node);
                for (int look : {vekFinalPuzzleMineObject::kCellRed, vekFinalPuzzleMineObject::kCellGreen,
                                 vekFinalPuzzleMineObject::kCellWhite})
                    cell->setCellTexture(look, solid(30, 30));
            } else if (node->getId() == L"brake") {
                // With the default of 4 frames the strip is 320 x 80 and is cut into frames of 80
                // x 80. One frame gives the brake that cannot turn, which setup() reports. The
                // frames are counted last, when both strip and frame size are known.
                image->setTexture(solid(80 * brakeFrames, 80));
                image->setFrameSize(80, 80);
                image->updateFrameCount();
            } else if (node->isA(vekKindFinalPuzzleObject)) {
                auto* object = static_cast<vekFinalPuzzleObject*>(node);
                // The level lays these tools out 40 pixels apart, so pictures 30 wide leave gaps
                // of 10 between neighbours.
                object->setLookTexture(vekFinalPuzzleObject::kSceneLook, solid(30, 30));
                object->setLookTexture(vekFinalPuzzleObject::kDraggedLook, solid(30, 30));
                object->selectTexture(vekFinalPuzzleObject::kSceneLook);
            } else {
                image->setTexture(solid(image->bounds().w, image->bounds().h));
            }
        }
        // Comes last because setup() judges the level by what it finds: nodes not yet moved in, or
        // a brake without its strip, would be reported as problems.
        room->setup(nullptr);
    }
    // Null for a tool the level does not have, so a test that loads a reduced level has to check
    // before clicking.
    vekFinalPuzzleObject* tool(int which) { return room->tool(which); }
    xuiImage* image(const wchar_t* id) { return find<xuiImage>(stages, xuiKindImage, id); }
    vekFinalPuzzleMineObject* cell(const wchar_t* id) {
        return find<vekFinalPuzzleMineObject>(stages, vekKindFinalPuzzleMineObject, id);
    }
    static xuiPoint centre(const xuiRect& r) { return {r.x + r.w / 2, r.y + r.h / 2}; }
    // The mouse moved there and pressed, as the frame delivers it: offered to the whole screen,
    // the room first.
    void click(xuiPoint at) {
        // The motion goes first so that the room knows the pointer's new place before the button
        // goes down there.
        xuiEventTraversal(pointerEvent(xuiMouseMotion, at.x, at.y)).traverse(screen.get());
        xuiEventTraversal(press(at.x, at.y)).traverse(screen.get());
    }
    // Takes the bounds at the moment of the click and in screen coordinates, so it still hits a
    // tool that has moved or changed its parent.
    void clickOn(int which) { click(centre(tool(which)->absoluteBounds())); }
    void frames(float seconds) { run(screen.get(), seconds); }
};

// The tool chain played in order, each row on the room the rows before it left: what the
// player does, what it changes, and which of the room's sounds it plays (0 taken, 1 refused,
// 3 the fuse box complete).
TEST_F(FinalRoom, TheToolChainTakesEachToolOnlyInItsTurn) {
    start();
    // The message is evaluated only when the assertion fails, and then the list of reasons has a
    // first entry to show.
    ASSERT_TRUE(room->getProblems().empty()) << room->getProblems().getReasons().front().c_str();
    using V = vekFinalPuzzle;
    // The places are 30 wide and start at 576, 612, 648 and 684. The x of 609 falls in the gap
    // between the first two, 606 to 612, but a 30 pixel picture centred there spans 594 to 624 and
    // touches both without reaching the third. It is the picture that must cover a place, not the
    // pointer.
    const xuiPoint fuseBox{640, 90}, place1{591, 81}, places1and2{609, 81}, place3{663, 81}, place4{699, 81};
    const xuiPoint away{760, 560}, brake{640, 260};
    // These helpers return actions that run later, from the loop over the rows. The inner lambdas
    // copy their arguments, since references to them would dangle by then.
    auto take = [&](int which) { return [=, this] { clickOn(which); }; };
    auto takeAndDrop = [&](int which, xuiPoint at) {
        return [=, this] {
            clickOn(which);
            click(at);
        };
    };
    // Looks up the placed picture only when the action runs, so the drop follows whatever target
    // the tool has at that moment.
    auto dropOnTarget = [&](int which) {
        return [=, this] {
            clickOn(which);
            click(centre(tool(which)->getTarget()->absoluteBounds()));
        };
    };
    // A tool in hand is a child of the room itself instead of "objects", so both the state and the
    // parent have to agree.
    auto inHand = [&](int which) { return tool(which)->getState() == kObjectDragged && tool(which)->getParent() == room; };
    auto usedUp = [&](int which) { return tool(which)->isUsedUp() && !tool(which)->hasFlags(xuiFlagRender); };
    auto drawn = [&](const wchar_t* id) { return image(id)->hasFlags(xuiFlagRender); };
    struct Row {
        const char* what;
        std::function<void()> action;
        std::function<bool()> result;
        std::vector<int> sounds;
    };
    const std::vector<Row> rows{
        {"the brake before the oil", [&] { click(brake); },
         [&] { return !tool(V::kBrake)->isDisabled() && tool(V::kBrake)->getFrame() == 0; }, {V::kMissedSound}},
        {"a fuse before the keys stays in hand", takeAndDrop(V::kFuse1, fuseBox),
         [&] { return inHand(V::kFuse1) && !drawn(L"placedfuse1"); }, {V::kPickedSound}},
        {"dropped off it flies home", [&] { click(away), frames(0.3f); },
         [&] {
             // "keys" is child 0 and "fuse1" was child 1, so index 1 shows that the fuse went back
             // between its old neighbours and not to the end. This holds only because the keys
             // have not been used yet.
             return tool(V::kFuse1)->getParent() == room->getObjects() && room->getObjects()->indexOfChild(tool(V::kFuse1)) == 1 &&
                    tool(V::kFuse1)->getState() == kObjectClickable;
         },
         {V::kMissedSound}},
        {"the keys open the fuse box", takeAndDrop(V::kKeys, fuseBox), [&] { return usedUp(V::kKeys) && drawn(L"fusebox"); },
         {V::kPickedSound}},
        {"a fuse goes on the place it covers", takeAndDrop(V::kFuse1, place1),
         [&] { return usedUp(V::kFuse1) && drawn(L"placedfuse1") && !drawn(L"placedfuse2"); }, {V::kPickedSound}},
        {"over a taken place it goes on the next it covers", takeAndDrop(V::kFuse2, places1and2),
         [&] { return usedUp(V::kFuse2) && drawn(L"placedfuse2"); }, {V::kPickedSound}},
        {"over taken places only it stays in hand", takeAndDrop(V::kFuse3, places1and2),
         [&] { return inHand(V::kFuse3) && !drawn(L"placedfuse3"); }, {V::kPickedSound}},
        {"then over a free place it goes there", [&] { click(place3); }, [&] { return usedUp(V::kFuse3) && drawn(L"placedfuse3"); },
         {}},
        {"the fourth fuse lights the mine light", takeAndDrop(V::kFuse4, place4),
         [&] { return usedUp(V::kFuse4) && drawn(L"minelight"); }, {V::kPickedSound, V::kFuseBoxSound}},
        {"the second gear before the first is not taken", take(V::kGear2),
         [&] { return tool(V::kGear2)->getParent() == room->getObjects(); }, {}},
        {"the first gear frees the second", dropOnTarget(V::kGear1),
         [&] {
             // Gears 2 and 3 start disabled in the level. Placing one frees just the next, so the
             // third must still be disabled here.
             return usedUp(V::kGear1) && drawn(L"placedgear1") && !tool(V::kGear2)->isDisabled() &&
                    tool(V::kGear2)->getState() == kObjectClickable && tool(V::kGear3)->isDisabled();
         },
         {V::kPickedSound}},
        {"the second gear frees the third", dropOnTarget(V::kGear2),
         [&] { return usedUp(V::kGear2) && !tool(V::kGear3)->isDisabled(); }, {V::kPickedSound}},
        {"the third gear goes in", dropOnTarget(V::kGear3), [&] { return usedUp(V::kGear3); }, {V::kPickedSound}},
        {"a tool dropped beside its place flies home", takeAndDrop(V::kWheel, away),
         [&] { return tool(V::kWheel)->getState() == kObjectReturning; }, {V::kPickedSound, V::kMissedSound}},
        {"the wheel goes in", [&] { frames(0.3f), dropOnTarget(V::kWheel)(); }, [&] { return usedUp(V::kWheel); },
         {V::kPickedSound}},
        {"the oil can frees the brake", takeAndDrop(V::kOilCan, brake),
         [&] {
             // The oil moves the brake from frame 0 to frame 1, which tells an oiled brake from
             // the one pressed in the first row.
             return usedUp(V::kOilCan) && tool(V::kBrake)->getFrame() == 1 && !tool(V::kBrake)->isDisabled() &&
                    tool(V::kBrake)->getState() == kObjectClickable;
         },
         {V::kPickedSound}},
        {"the brake turns once", [&] { click(brake), frames(1.0f); },
         [&] {
             // One second is enough for the whole turn. The brake must rest on its last frame, 3
             // of 0 to 3, and take no further press.
             vekFinalPuzzleObject* b = tool(V::kBrake);
             return b->isDisabled() && b->getPlayType() == xuiPlayStopped && b->getFrame() == b->getFrameCount() - 1;
         },
         {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // Emptied before each action, so a row lists only its own sounds; an empty list in a row
        // means that the step must be silent.
        room->played.clear();
        row.action();
        EXPECT_TRUE(row.result());
        EXPECT_EQ(room->played, row.sounds);
        EXPECT_EQ(room->getStage(), kStageTools);
    }
}

// The crowbar pries the boards off from the top. A press on the mine light keeps the boards'
// stage, any other miss ends it; the crowbar itself stays in hand only over its own rectangle.
TEST_F(FinalRoom, TheCrowbarPriesTheBoardsOffFromTheTop) {
    start();
    using V = vekFinalPuzzle;
    // "Top" means last in the list, not higher on the screen: board2, at y 120 to 160, comes off
    // before board1, at y 50 to 90. Both points lie in the crowbar's rectangle, x 40 to 280 and y
    // 30 to 250, while the mine light at x 390 lies outside it.
    const xuiPoint lowerBoard{100, 70}, topBoard{100, 130}, mineLight{390, 50}, away{760, 560};
    auto highlight = [&](int n) { return image((L"boardlight" + std::to_wstring(n)).c_str()); };
    // Returns the crowbar to its holder between two attempts, since the boards' stage begins again
    // only when it is picked up anew.
    auto putBack = [&] {
        click(away);
        frames(0.3f);
        ASSERT_EQ(tool(V::kCrowbar)->getParent(), room->getObjects());
        EXPECT_EQ(room->getStage(), kStageTools);
    };
    clickOn(V::kCrowbar);
    // Nothing has cleared the list since start(), so the picked sound is expected twice for this
    // single click.
    EXPECT_EQ(room->played, (std::vector<int>{V::kPickedSound, V::kPickedSound}));
    ASSERT_EQ(room->getStage(), kStageBoards);
    xuiEventTraversal(pointerEvent(xuiMouseMotion, topBoard.x, topBoard.y)).traverse(screen.get());
    EXPECT_TRUE(highlight(2)->hasFlags(xuiFlagRender)) << "the top board lights under the mouse";
    xuiEventTraversal(pointerEvent(xuiMouseMotion, away.x, away.y)).traverse(screen.get());
    EXPECT_FALSE(highlight(2)->hasFlags(xuiFlagRender));

    click(mineLight);
    // The stage outlasts the press while the crowbar is already flying back; it ends only when the
    // crowbar arrives, which the frames below let happen.
    EXPECT_EQ(room->getStage(), kStageBoards) << "a press on the mine light";
    EXPECT_EQ(tool(V::kCrowbar)->getState(), kObjectReturning) << "outside the crowbar's rectangle";
    frames(0.3f);
    EXPECT_EQ(room->getStage(), kStageTools) << "the crowbar is home";

    clickOn(V::kCrowbar);
    click(lowerBoard);
    // Two boards with a highlight each make four entries. The press counts as a miss and ends the
    // stage, but it fell inside the crowbar's rectangle, so the crowbar stays in hand.
    EXPECT_EQ(room->getBoards().size(), 4u) << "the lower board is not taken first";
    EXPECT_EQ(room->getStage(), kStageTools);
    EXPECT_EQ(tool(V::kCrowbar)->getState(), kObjectDragged);
    putBack();

    clickOn(V::kCrowbar);
    click(topBoard);
    // A board leaves the list together with its highlight, from four entries to two.
    EXPECT_EQ(room->getBoards().size(), 2u);
    EXPECT_FALSE(image(L"board2")->hasFlags(xuiFlagRender));
    EXPECT_TRUE(image(L"board1")->hasFlags(xuiFlagRender));
    EXPECT_EQ(room->getStage(), kStageBoards);
    // No new pick is needed: after a board comes off with others left, the stage and the crowbar
    // in hand both carry on.
    click(lowerBoard);
    EXPECT_TRUE(room->getBoards().empty());
    EXPECT_TRUE(tool(V::kCrowbar)->isUsedUp());
    EXPECT_EQ(room->getStage(), kStageTools);
}

// The walk on the minefield, step by step from "00": only a white cell next to the trail can
// be stepped on; a mine turns red for good and sends the walker back to the start.
TEST_F(FinalRoom, TheMinefieldIsWalkedAlongItsSafePath) {
    start();
    room->setStage(kStageMinefield);
    // Turns the cells' states into one letter each, in the order 00, 01, 02, 10, 11, 12. The
    // state's number is the index into the letters, so 1 is H, 2 is M, 3 is T and 4 is F; a change
    // to the numbering must change this string too.
    auto states = [&] {
        std::wstring s;
        for (const wchar_t* id : {L"00", L"01", L"02", L"10", L"11", L"12"}) s += L"-HMTF"[cell(id)->getCellState()];
        return s;
    };
    struct Step {
        const wchar_t* cell;  // null: a press on the map outside every cell
        bool consumed;
        const wchar_t* after;  // 00 01 02 10 11 12: H hidden, M mine, T trail, F frontier
        bool solved;
    };
    // The walk has begun in setup(): "00" is the trail, and the two cells it links to, "01" and
    // "10", are the frontier.
    ASSERT_EQ(states(), L"TFHFHH");
    // Stepping on "01" opens its links "02" and "11". The mine at "11" then shortens the trail to
    // "00", so "01" turns from trail to frontier and "02" is hidden again, while both mines stay.
    // The walker has to take "01" once more before "02" can be reached.
    const Step steps[] = {
        {L"02", true, L"TFHFHH", false},    // hidden: not yet reachable
        {L"10", true, L"TFHMHH", false},    // off the path: a mine, back to the start
        {L"10", true, L"TFHMHH", false},    // a mine stays a mine
        {L"01", true, L"TTFMFH", false},    // on the path
        {L"11", true, L"TFHMMH", false},    // the second mine, and back again
        {nullptr, false, L"TFHMMH", false}, // the map between the cells
        {L"01", true, L"TTFMMH", false},
        {L"02", true, L"TTTMMF", true},     // the last must-visit cell
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.cell ? s.cell : L"between");
        room->played.clear();
        // The point (200, 200) is inside the 300 x 300 map but beyond the cells, which end at 120
        // and 80.
        xuiPoint at = s.cell ? centre(cell(s.cell)->bounds()) : xuiPoint{200, 200};
        // Goes straight to the room instead of through click(), because the test needs the answer
        // whether the press was consumed.
        xuiEvent ev = press(at.x, at.y);
        EXPECT_EQ(room->handleEvent(&ev), s.consumed);
        EXPECT_EQ(states(), s.after);
        EXPECT_EQ(room->isMapSolved(), s.solved);
    }
    xuiEvent outside = press(500, 500);
    EXPECT_FALSE(room->handleEvent(&outside)) << "off the map";
}

// Without any must-visit cell the first step finishes the map.
TEST_F(FinalRoom, AMapWithoutMustVisitCellsIsSolvedByTheFirstStep) {
    // Cell "02" is the only one with this attribute, so taking it out once leaves no must-visit
    // cell; "02" itself stays on the path.
    start(without(kRoomLevel, R"( ispath="true")"));
    room->setStage(kStageMinefield);
    // Having nothing to visit does not solve the map by itself; it takes a step to "01", which is
    // on the path and next to the start.
    EXPECT_FALSE(room->isMapSolved());
    xuiPoint at = centre(cell(L"01")->bounds());
    xuiEvent ev = press(at.x, at.y);
    room->handleEvent(&ev);
    EXPECT_TRUE(room->isMapSolved());
}

// A level that can never be finished is named at load, and plays as far as it goes.
TEST_F(FinalRoom, ALevelThatCanNeverFinishIsReportedAtLoad) {
    struct Case {
        const char* what;
        std::string level;
        int brakeFrames;
        const wchar_t* reported;
    };
    // Apart from the first, each row breaks one thing: a tool taken out, an id renamed so that it
    // is not found, a strip of one frame, or "02" keeping its must-visit mark while losing its
    // place on the path.
    const std::vector<Case> cases{
        {"a complete level", kRoomLevel, 4, nullptr},
        {"a missing tool", without(kRoomLevel, R"(<ost:finalpuzzleobject id="wheel" x="180" y="380" placed="placedwheel" isclickable="true"/>)"), 4,
         L"\"wheel\" is missing"},
        {"no mine light", replaced(kRoomLevel, R"(id="minelight")", R"(id="otherlight")"), 4, L"\"minelight\""},
        {"no map background", replaced(kRoomLevel, R"(id="mapbackground")", R"(id="otherground")"), 4, L"\"mapbackground\""},
        {"a brake of one frame", kRoomLevel, 1, L"single frame"},
        {"a must-visit cell off the path", replaced(kRoomLevel, R"(onpath="true" ispath="true")", R"(ispath="true")"), 4,
         L"\"02\" is off the safe path"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case needs a room of its own, since start() adds the level to whatever stages
        // already holds.
        build();
        start(c.level, c.brakeFrames);
        if (!c.reported) {
            EXPECT_TRUE(room->getProblems().empty());
        } else {
            EXPECT_TRUE(room->getProblems().mentions(c.reported));
        }
        // Nothing is expected of these presses and frames; they only have to run through on a
        // level with a part gone. The point (640, 260) is the centre of the brake, where the oil
        // can belongs and the keys do not.
        for (int which : {vekFinalPuzzle::kKeys, vekFinalPuzzle::kOilCan, vekFinalPuzzle::kBrake, vekFinalPuzzle::kMap})
            if (tool(which)) clickOn(which), click({640, 260});
        click({300, 300});
        frames(1.0f);
    }
}

// Whatever was taken into the room, in hand or used up, goes back to "objects", so that the
// level's tree gives back every node it had (the leak check of the test run names any other).
TEST_F(FinalRoom, ClearGivesEveryTakenObjectBackToTheLevel) {
    start();
    using V = vekFinalPuzzle;
    // Leaves one object of each kind for clear(): the keys used up on the fuse box, a gear used up
    // on its placed picture, and a fuse still in hand as a child of the room.
    clickOn(V::kKeys);
    click({640, 90});
    clickOn(V::kGear1);
    click(centre(tool(V::kGear1)->getTarget()->absoluteBounds()));
    clickOn(V::kFuse1);
    ASSERT_EQ(tool(V::kFuse1)->getParent(), room);
    // The tools and their holder are noted before clear(), so the checks do not rely on what the
    // room still answers afterwards. The list takes in the untouched tools as well, which must not
    // have moved.
    std::vector<vekFinalPuzzleObject*> every;
    for (int t = 0; t < V::kToolCount; ++t) every.push_back(tool(t));
    xuiContainer* objects = room->getObjects();
    room->clear();
    for (vekFinalPuzzleObject* object : every) {
        SCOPED_TRACE(std::string(object->getId().begin(), object->getId().end()));
        EXPECT_EQ(object->getParent(), objects);
        EXPECT_FALSE(object->isPlaced());
    }
    for (xuiNode* child : room->getChildren()) EXPECT_EQ(child, stages) << "nothing of the level stays in the room";
}

}  // namespace
}  // namespace vek::test
