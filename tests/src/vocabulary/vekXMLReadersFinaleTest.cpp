/*
 * Parses one shared piece of content and checks that the attributes of the finale elements end up
 * in the right getters. Each test loads its own document from that text, so a change to one
 * document cannot reach another test. The largest test looks up its nodes, then puts the readings
 * into two tables, one of pointers and one of numbers, and compares them row by row. The two
 * smaller tests follow a single rule each: which texture an object shows, and which ids a mine
 * cell accepts as links.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gameDocument.h"
#include "vekAllButton.h"
#include "vekClock.h"
#include "vekFinalJigSawGame.h"
#include "vekFinalPuzzle.h"
#include "vekFinalPuzzleMineObject.h"
#include "vekFinalPuzzleObject.h"
#include "vekFinalPuzzleScrollItemBox.h"
#include "vekFinalSilhouettePuzzle.h"
#include "vekFinalSilhouettePuzzleObject.h"
#include "vekNodeKind.h"
#include "vekScore.h"
#include "xuiImage.h"
#include "xuiSFX.h"
#include "xuiTexture.h"

namespace vek {
namespace {

using test::find;
using test::load;

// The final jigsaw's sounds are declared after it, as in the sample content: its second read
// finds them.
const char* const kFinale = R"xml(<texture id="t0"/><texture id="t1"/><texture id="t2"/><texture id="t3"/>
<image id="pic"/><ost:allbutton id="up"/><ost:allbutton id="down"/><ost:clock id="clock"/><ost:score id="score"/>
<ost:finaljswgame id="jig" placedsfx="s0" clickedsfx="s1" completedsfx="s2" clock="clock" scorekeeper="score"/>
<ost:finalpuzzle id="room" objectpickedsfx="s0" objectmissplacedsfx="s1" clickedsfx="s2" fuseboxcompletedsfx="s3"
    completeditemsfx="s4" completedsfx="s5" scorekeeper="score"/>
<ost:finalsilhouettepuzzle id="stage" objectpickedsfx="s5" completeditemsfx="s0"/>
<ost:finalpuzzleobject id="obj" texnorm="t0" itemtex="t1" dragtex="t2" isplaceable="true" onplacedsfx="s3" placed="pic"
    disabled="true" value="2.5" x="11" y="12" dx="1" dy="2" dw="3" dh="4" hx="5" hy="6" hw="7" hh="8" isclickable="true"/>
<ost:finalpuzzleobject id="plain"/>
<ost:finalpuzzleobject id="textured" texnorm="t0" tex="t3"/>
<ost:finalsilhouettepuzzleobject id="silobj" texnorm="t1" placed="pic" itemparts="wing,tail" isclickable="true"/>
<ost:finalpuzzlemineobject id="c1" linked="c2,pic,nowhere" onpath="true" ispath="true" texred="t0" texgreen="t1" texwhite="t2"/>
<ost:finalpuzzlemineobject id="c2" linked="c1"/>
<ost:finalpuzzlescrollitembox id="box" arrowup="up" arrowdown="down"/>
<sfx id="s0"/><sfx id="s1"/><sfx id="s2"/><sfx id="s3"/><sfx id="s4"/><sfx id="s5"/>)xml";

TEST(FinaleElements, EveryAttributeSetsWhatItNames) {
    auto doc = load(kFinale);
    ASSERT_NE(doc, nullptr);
    // Looks an id up under each listed kind in turn and returns the first hit. The int{} wrappers
    // give the braced list a single element type, which the loop needs. An id found under none of
    // the kinds gives null, so a row that uses it would then expect null; a new kind of link
    // target has to be added to this list.
    auto node = [&](const wchar_t* id) {
        for (int kind : {int{vekKindClock}, int{vekKindScore}, int{vekKindAllButton}, int{xuiKindImage}})
            if (xuiNode* found = xuiNodeSearchTraversal::findById(doc.get(), kind, id)) return found;
        return static_cast<xuiNode*>(nullptr);
    };
    // The sounds stand at the very end of the content, after the elements that name them, so the
    // rows with a sound also prove that forward references are resolved.
    auto sfx = [&](const wchar_t* id) { return find<xuiSFX>(doc.get(), xuiKindSFX, id); };
    auto tex = [&](const wchar_t* id) { return find<xuiTexture>(doc.get(), xuiKindTexture, id); };
    auto* jig = find<vekFinalJigSawGame>(doc.get(), vekKindFinalJigSawGame, L"jig");
    auto* room = find<vekFinalPuzzle>(doc.get(), vekKindFinalPuzzle, L"room");
    auto* stage = find<vekFinalSilhouettePuzzle>(doc.get(), vekKindFinalSilhouettePuzzle, L"stage");
    auto* obj = find<vekFinalPuzzleObject>(doc.get(), vekKindFinalPuzzleObject, L"obj");
    auto* plain = find<vekFinalPuzzleObject>(doc.get(), vekKindFinalPuzzleObject, L"plain");
    auto* sil = find<vekFinalSilhouettePuzzleObject>(doc.get(), vekKindFinalSilhouettePuzzleObject, L"silobj");
    auto* c1 = find<vekFinalPuzzleMineObject>(doc.get(), vekKindFinalPuzzleMineObject, L"c1");
    auto* c2 = find<vekFinalPuzzleMineObject>(doc.get(), vekKindFinalPuzzleMineObject, L"c2");
    auto* box = find<vekFinalPuzzleScrollItemBox>(doc.get(), vekKindFinalPuzzleScrollItemBox, L"box");
    // This must come before the tables, because their initialisers call getters on these nodes at
    // once. ASSERT_NE leaves the test at the first null, where an EXPECT would go on and
    // dereference it.
    for (xuiNode* n : std::vector<xuiNode*>{jig, room, stage, obj, plain, sil, c1, c2, box}) ASSERT_NE(n, nullptr);

    // The links have different pointer types, so both sides are held as plain addresses. Two
    // addresses match only if both pointers refer to the same part of the object: a class whose
    // xuiNode base did not sit at its start would need a cast to xuiNode* before it goes into a
    // row.
    struct Row {
        const char* attribute;
        const void* read;
        const void* expected;
    };
    using V = vekFinalPuzzle;
    using O = vekFinalPuzzleObject;
    // The room and the stage use the sounds differently: picked is s0 in the room but s5 on the
    // stage, and the item sound is s4 in the room but s0 on the stage. A slot filled from the
    // wrong attribute therefore shows up. Rows that expect null cover attributes left out, and
    // also the cell c1, which shows no texture although it has read three.
    const Row links[] = {
        {"finaljswgame placedsfx", jig->getSound(vekJigSawGame::kPlacedSound), sfx(L"s0")},
        {"finaljswgame clickedsfx", jig->getSound(vekJigSawGame::kClickedSound), sfx(L"s1")},
        {"finaljswgame completedsfx", jig->getSound(vekJigSawGame::kCompletedSound), sfx(L"s2")},
        {"finaljswgame clock", jig->getClock(), node(L"clock")},
        {"finaljswgame scorekeeper", jig->getScoreKeeper(), node(L"score")},
        {"finalpuzzle objectpickedsfx", room->getSound(V::kPickedSound), sfx(L"s0")},
        {"finalpuzzle objectmissplacedsfx", room->getSound(V::kMissedSound), sfx(L"s1")},
        {"finalpuzzle clickedsfx", room->getSound(V::kClickedSound), sfx(L"s2")},
        {"finalpuzzle fuseboxcompletedsfx", room->getSound(V::kFuseBoxSound), sfx(L"s3")},
        {"finalpuzzle completeditemsfx", room->getSound(V::kItemSound), sfx(L"s4")},
        {"finalpuzzle completedsfx", room->getSound(V::kCompletedSound), sfx(L"s5")},
        {"finalpuzzle scorekeeper", room->getScoreKeeper(), node(L"score")},
        {"finalsilhouettepuzzle objectpickedsfx", stage->getSound(V::kPickedSound), sfx(L"s5")},
        {"finalsilhouettepuzzle completeditemsfx", stage->getSound(V::kItemSound), sfx(L"s0")},
        {"finalsilhouettepuzzle without clickedsfx", stage->getSound(V::kClickedSound), nullptr},
        {"texnorm", obj->getLookTexture(O::kSceneLook), tex(L"t0")},
        {"itemtex", obj->getLookTexture(O::kItemBoxLook), tex(L"t1")},
        {"dragtex", obj->getLookTexture(O::kDraggedLook), tex(L"t2")},
        {"the scene look shown", obj->getTexture(), tex(L"t0")},
        {"placed", obj->getTarget(), node(L"pic")},
        {"finalsilhouettepuzzleobject texnorm", sil->getLookTexture(O::kSceneLook), tex(L"t1")},
        {"finalsilhouettepuzzleobject placed", sil->getTarget(), node(L"pic")},
        {"texred", c1->getCellTexture(vekFinalPuzzleMineObject::kCellRed), tex(L"t0")},
        {"texgreen", c1->getCellTexture(vekFinalPuzzleMineObject::kCellGreen), tex(L"t1")},
        {"texwhite", c1->getCellTexture(vekFinalPuzzleMineObject::kCellWhite), tex(L"t2")},
        {"a cell shows nothing until play", c1->getTexture(), nullptr},
        {"arrowup", box->getArrowUp(), node(L"up")},
        {"arrowdown", box->getArrowDown(), node(L"down")},
        {"plain: no scene look", plain->getTexture(), nullptr},
        {"plain: no target", plain->getTarget(), nullptr},
    };
    // EXPECT_EQ lets the loop go on after a mismatch, so one run reports every wrong row, and the
    // label tells which one it was.
    for (const Row& row : links) EXPECT_EQ(row.read, row.expected) << row.attribute;

    // One double column serves flags as 0 or 1, enumerators, coordinates and the fractional 2.5;
    // all of these are small enough to be held exactly.
    struct Value {
        const char* attribute;
        double read, expected;
    };
    // The rectangles use different numbers for each attribute, 1 to 4 for the second one and 5 to
    // 8 for the hit one, so swapped fields cannot pass unnoticed. The "plain" rows give the
    // defaults: isclickable="true" moves an object from kObjectInScene to kObjectClickable, and
    // without texnorm the look is kNoLook. A cell keeps kCellUnread and no look even when its path
    // flags and textures are set.
    const Value values[] = {
        {"isplaceable", obj->isPlaceable(), 1},       {"plain isplaceable", plain->isPlaceable(), 0},
        {"disabled", obj->isDisabled(), 1},           {"plain disabled", plain->isDisabled(), 0},
        {"value", obj->getValue(), 2.5},              {"plain value", plain->getValue(), 0},
        {"x", obj->getHome().x, 11},                  {"y", obj->getHome().y, 12},
        {"dx", obj->getSecondRect().x, 1},            {"dh", obj->getSecondRect().h, 4},
        {"hx", obj->getHitRect().x, 5},               {"hy", obj->getHitRect().y, 6},
        {"hw", obj->getHitRect().w, 7},               {"hh", obj->getHitRect().h, 8},
        {"plain has no hit rectangle", plain->hasHitRect(), 0},
        {"isclickable", obj->getState(), kObjectClickable}, {"plain state", plain->getState(), kObjectInScene},
        {"the scene look", obj->getLook(), O::kSceneLook},  {"plain look", plain->getLook(), O::kNoLook},
        {"silhouette isclickable", sil->getState(), kObjectClickable},
        {"onpath", c1->isOnPath(), 1},                {"ispath", c1->isPath(), 1},
        {"plain cell onpath", c2->isOnPath(), 0},     {"plain cell ispath", c2->isPath(), 0},
        {"a read cell's look", c1->getCellLook(), vekFinalPuzzleMineObject::kCellNoLook},
        {"a read cell's state", c1->getCellState(), kCellUnread},
    };
    for (const Value& v : values) EXPECT_DOUBLE_EQ(v.read, v.expected) << v.attribute;
    // The parts stay one string with the comma in it; reading does not split them.
    EXPECT_EQ(sil->getItemParts(), L"wing,tail");
}

// With "tex" the image shows that texture; its looks stay as read.
TEST(FinaleElements, AnObjectsTexShowsInsteadOfItsSceneLook) {
    auto doc = load(kFinale);
    auto* textured = find<vekFinalPuzzleObject>(doc.get(), vekKindFinalPuzzleObject, L"textured");
    ASSERT_NE(textured, nullptr);
    // This object has both texnorm="t0" and tex="t3": t3 is shown, while t0 is still kept as the
    // scene look. The object "obj" has no tex and so shows its t0.
    EXPECT_EQ(textured->getTexture(), find<xuiTexture>(doc.get(), xuiKindTexture, L"t3"));
    EXPECT_EQ(textured->getLookTexture(vekFinalPuzzleObject::kSceneLook), find<xuiTexture>(doc.get(), xuiKindTexture, L"t0"));
}

// "linked" keeps the cells only: a plain image or an unknown id is no neighbour.
TEST(FinaleElements, AMineCellLinksOnlyCells) {
    auto doc = load(kFinale);
    auto* c1 = find<vekFinalPuzzleMineObject>(doc.get(), vekKindFinalPuzzleMineObject, L"c1");
    auto* c2 = find<vekFinalPuzzleMineObject>(doc.get(), vekKindFinalPuzzleMineObject, L"c2");
    ASSERT_NE(c1, nullptr);
    // Three names are given, "c2,pic,nowhere", and one neighbour remains. c2 is declared after c1,
    // so the link also has to reach forward in the document.
    EXPECT_EQ(c1->getNeighbours(), std::vector<vekFinalPuzzleMineObject*>{c2});
    // Both cells name each other, yet each is listed once: a link read from one side adds no
    // second entry on the other.
    EXPECT_EQ(c2->getNeighbours(), std::vector<vekFinalPuzzleMineObject*>{c1});
}

}  // namespace
}  // namespace vek
