// The map's, the scene buttons', the mission dialogs' and the level lists' elements.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "vekLevel.h"
#include "vekLevels.h"
#include "vekMap.h"
#include "vekMission.h"
#include "vekMissionDialog.h"
#include "vekMissions.h"
#include "vekNodeKind.h"
#include "vekOstrelSceneButton.h"
#include "vekPda.h"
#include "vekXMLExtension.h"
#include "xuiButton.h"
#include "xuiDocument.h"
#include "xuiLabel.h"
#include "xuiNodeSearchTraversal.h"
#include "xuiXMLParser.h"
#include "xuicmnXMLExtension.h"

namespace vek {
namespace {

// The single root element lets a test pass several elements side by side. Both element sets have
// to be registered before the parse, since the texts mix plain elements with those of the ost
// prefix. The parser ends with this function, while the document lives on with the caller.
std::unique_ptr<xuiDocument> load(const std::string& elements) {
    std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><xui>" + elements + "</xui>";
    xuiXMLParser parser;
    parser.registerExtension(new xuicmnXMLExtension());
    parser.registerExtension(new vekXMLExtension());
    return std::unique_ptr<xuiDocument>(parser.loadDocumentFromMemory(text.data(), text.size()));
}

// The cast is unchecked, so T must be the class that belongs to the kind. If nothing is found,
// null comes back as null.
template <typename T>
T* first(xuiNode* root, int kind) {
    return static_cast<T*>(xuiNodeSearchTraversal::findFirst(root, kind));
}

// Carries the attributes of both kinds of level at once. The mode of the list around it decides
// which half is read, so the same text serves two tests with opposite results.
constexpr const char* kLevel =
    R"xml(<ost:level scenes="marsh,mill,lake" time="450" clue="3" mapbg="2" minigame="w.wsg" minigamescene="mill"
                     location="lake" sets="7" stdobjects="4"/>)xml";

TEST(LevelElements, AStoryLevelReadsItsScenesAndIgnoresTheLocation) {
    auto doc = load(std::string("<ost:levels mode=\"seekfind\">") + kLevel + "</ost:levels>");
    ASSERT_NE(doc, nullptr);
    auto* levels = first<vekLevels>(doc.get(), vekKindLevels);
    ASSERT_NE(levels, nullptr);
    EXPECT_EQ(levels->mode, vekLevels::kStory);
    vekLevel* level = levels->levelAt(0);
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->scenes, (std::vector<std::wstring>{L"marsh", L"mill", L"lake"}));
    // The target is not an attribute but follows from the scenes: three scenes give 30 here, and
    // two give 20 in the mission test below.
    EXPECT_EQ(level->objectsTarget, 30);
    EXPECT_EQ(level->time, 450);
    EXPECT_EQ(level->clue, 3);
    EXPECT_EQ(level->mapbg, 2);
    EXPECT_EQ(level->minigame, L"w.wsg");
    EXPECT_EQ(level->minigamescene, L"mill");
    // The text does hold location="lake" and sets="7"; a story level leaves both at their empty
    // values.
    EXPECT_TRUE(level->location.empty());
    EXPECT_EQ(level->sets, 0);
}

TEST(LevelElements, AnUnlimitedLevelReadsItsLocationAndIgnoresTheStory) {
    auto doc = load(std::string("<ost:levels mode=\"unlimited\">") + kLevel + "</ost:levels>");
    vekLevel* level = first<vekLevels>(doc.get(), vekKindLevels)->levelAt(0);
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->location, L"lake");
    EXPECT_EQ(level->sets, 7);
    EXPECT_EQ(level->stdobjects, 4);
    EXPECT_TRUE(level->scenes.empty());
    // The text says 450, but an unlimited level does not read the time. The minimum of one second
    // for story levels is not applied here either.
    EXPECT_EQ(level->time, 0);
}

TEST(LevelElements, LevelDataIsHeldToWhatTheFlowCanPlay) {
    auto doc = load(R"xml(<ost:levels><ost:level scenes="a" time="-20" clue="-1" mapbg="-3"/><ost:level scenes="b"/></ost:levels>
<ost:levels mode="unlimited"><ost:level location="x" sets="-4" stdobjects="-2"/></ost:levels>)xml");
    auto all = xuiNodeSearchTraversal::findAll(doc.get(), vekKindLevel);
    // The search covers both lists in document order, so 0 and 1 are the story levels and 2 is the
    // unlimited one. The size is asserted because the indexes below rely on it.
    ASSERT_EQ(all.size(), 3u);
    auto* bad = static_cast<vekLevel*>(all[0]);
    EXPECT_EQ(bad->time, 1) << "a level lasts at least a second";
    EXPECT_EQ(bad->clue, 0);
    EXPECT_EQ(bad->mapbg, 0);
    EXPECT_EQ(static_cast<vekLevel*>(all[1])->time, 1) << "an absent time too";
    // Negative counts are raised to 0, not turned positive: -4 sets and -2 objects both become 0.
    EXPECT_EQ(static_cast<vekLevel*>(all[2])->sets, 0);
    EXPECT_EQ(static_cast<vekLevel*>(all[2])->stdobjects, 0);
}

TEST(LevelElements, ModesOfListsAndMissions) {
    auto doc = load(R"xml(<ost:missions mode="unlimited"><ost:mission><ost:level scenes="a,b"/></ost:mission></ost:missions>
<ost:levels mode="other"/>)xml");
    auto* missions = first<vekMissions>(doc.get(), vekKindMissions);
    ASSERT_NE(missions, nullptr);
    EXPECT_EQ(missions->mode, 1);
    auto* mission = first<vekMission>(doc.get(), vekKindMission);
    ASSERT_NE(mission, nullptr);
    // The list of missions is unlimited, yet the level in it still reads its scenes, and "a,b"
    // gives two times ten objects.
    EXPECT_EQ(mission->levelAt(0)->objectsTarget, 20) << "a mission's level is a story level";
    EXPECT_EQ(first<vekLevels>(doc.get(), vekKindLevels)->mode, 0) << "another word leaves the mode";
    EXPECT_TRUE(mission->isA(xuiKindContainer));
    // A mission offers levelAt just as a list of levels does, but it is not of that kind, so code
    // that searches by vekKindLevels must not count on finding missions.
    EXPECT_FALSE(mission->isA(vekKindLevels));
}

TEST(LevelElements, TheMapItsButtonsAndTheMissionDialog) {
    auto doc = load(R"xml(<sfx id="s1"/><label id="r1"/><label id="r15"/>
<ost:allbutton id="left"/><ost:allbutton id="right"/><container id="over"/><container id="under"/>
<ost:map id="map" rank1="r1" rank15="r15" unlimitedmaparrowleft="left" unlimitedmaparrowright="right"
         titlescreensfx="s1" mapiconoffsetx="3" mapiconoffsety="-2">
  <container id="scenes"><ost:scenebutton name="Marsh" caption="The marsh"/></container>
</ost:map>
<ost:missiondialog id="md" overlay="over" underlay="under"/>)xml");
    auto* map = first<vekMap>(doc.get(), vekKindMap);
    ASSERT_NE(map, nullptr);
    // The flag picks the side: false is the left arrow and true the right one. The arrows are
    // ost:allbutton elements and are found here as plain buttons, since their class is a kind of
    // button.
    EXPECT_EQ(map->getArrow(false), xuiNodeSearchTraversal::findById(doc.get(), xuiKindButton, L"left"));
    EXPECT_EQ(map->getArrow(true), xuiNodeSearchTraversal::findById(doc.get(), xuiKindButton, L"right"));
    // The scene button is not a direct child of the map but sits in the container "scenes", so the
    // map has to look below its first level.
    std::vector<vekSceneButton*> buttons = map->sceneButtons();
    ASSERT_EQ(buttons.size(), 1u);
    // Names are compared with their case, so the caption look-up below also uses "Marsh" as
    // written.
    EXPECT_TRUE(buttons[0]->isNamed(L"Marsh"));
    EXPECT_FALSE(buttons[0]->isNamed(L"marsh"));
    // The list holds the base type, so only a run-time cast can show that ost:scenebutton made the
    // derived class.
    EXPECT_NE(dynamic_cast<vekOstrelSceneButton*>(buttons[0]), nullptr);
    EXPECT_EQ(map->sceneButtonCaption(L"Marsh"), L"The marsh");
    auto* dialog = first<vekMissionDialog>(doc.get(), vekKindMissionDialog);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getOverlay(), xuiNodeSearchTraversal::findById(doc.get(), xuiKindContainer, L"over"));
    EXPECT_EQ(dialog->getUnderlay(), xuiNodeSearchTraversal::findById(doc.get(), xuiKindContainer, L"under"));
}

TEST(LevelElements, TheDevicePanelsSolveButtonIsReadLikeItsSiblings) {
    auto doc = load(R"xml(<ost:pda id="pda" solvebutton="solve" skipbutton="skip">
  <ost:allbutton id="solve" value="pdaSolveBtn"/><ost:allbutton id="skip"/></ost:pda>)xml");
    auto* pda = first<vekPda>(doc.get(), vekKindPda);
    ASSERT_NE(pda, nullptr);
    // The panel names its buttons in its opening tag, before its children have been read, so the
    // ids must be resolved later. "solve" goes to the slot kPdaButton2.
    EXPECT_EQ(pda->getButton(kPdaButton2), xuiNodeSearchTraversal::findById(doc.get(), xuiKindButton, L"solve"));
    // The skip button has a slot of its own; this would fail if both attributes filled the same
    // one.
    EXPECT_NE(pda->getButton(kPdaSkipButton), pda->getButton(kPdaButton2));
}

}  // namespace
}  // namespace vek
