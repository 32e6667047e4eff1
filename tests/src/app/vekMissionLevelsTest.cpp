// Level lists: the story's order, the bonus game's shuffled order, levels by name and missions.
#include <gtest/gtest.h>

#include <algorithm>

#include "Random.h"
#include "vekLevel.h"
#include "vekLevels.h"
#include "vekMission.h"
#include "xuiContainer.h"

namespace vek {
namespace {

// A list of levels named by their locations, with the given times.
void fill(vekMissionLevels& list, std::initializer_list<const wchar_t*> names, int time = 0) {
    for (const wchar_t* name : names) {
        // Levels are appended in the order of the names, so a level's index equals its name's
        // position, also when fill is called twice on one list.
        auto* level = new vekLevel();
        level->location = name;
        level->time = time;
        list.addChild(level);
    }
}

// Asking for the next level moves the current index: from 0 it goes to 1 (b), then 2 (c). The call
// after the last level returns null and sets the index back to 0, so the null marks the end of one
// pass.
TEST(MissionLevels, TheStoryOrderWrapsToItsStartAfterTheLastLevel) {
    vekLevels list;
    fill(list, {L"a", L"b", L"c"});
    EXPECT_EQ(list.currentLevel()->location, L"a");
    EXPECT_EQ(list.nextLevel()->location, L"b");
    EXPECT_TRUE(list.hasNextLevel());
    EXPECT_EQ(list.nextLevel()->location, L"c");
    EXPECT_FALSE(list.hasNextLevel());
    EXPECT_EQ(list.nextLevel(), nullptr);
    EXPECT_EQ(list.getCurrentIndex(), 0);
    EXPECT_EQ(list.levelAt(-1), nullptr);
    EXPECT_EQ(list.levelAt(3), nullptr);
    list.addChild(new xuiContainer());
    EXPECT_EQ(list.levelAt(3), nullptr) << "a child that is no level is never taken for one";
}

TEST(MissionLevels, EmptyAndSingleLists) {
    vekLevels empty;
    EXPECT_FALSE(empty.hasNextLevel());
    EXPECT_EQ(empty.nextLevel(), nullptr);
    EXPECT_EQ(empty.currentLevel(), nullptr);
    EXPECT_EQ(empty.levelByName(L"a"), nullptr);
    empty.shuffleOrder();
    EXPECT_TRUE(empty.getPlayOrder().empty());
    // The name is an output argument. It starts with a value of its own to show that a failed
    // lookup leaves it untouched.
    std::wstring name = L"kept";
    EXPECT_FALSE(empty.levelNameInOrder(0, name));
    EXPECT_EQ(name, L"kept");
    vekLevels one;
    fill(one, {L"a"});
    EXPECT_FALSE(one.hasNextLevel());
    one.shuffleOrder();
    EXPECT_EQ(one.getPlayOrder(), std::vector<int>{0});
}

TEST(MissionLevels, ALevelIsFoundByItsExactName) {
    vekLevels list;
    fill(list, {L"mill", L"Lake", L"lake"});
    // "Lake" stands before "lake", so a search that ignored case would stop at index 1 instead of
    // 2.
    EXPECT_EQ(list.levelByName(L"lake"), list.levelAt(2));
    EXPECT_EQ(list.levelByName(L"Mill"), nullptr);
    EXPECT_EQ(list.levelByName(L"mil"), nullptr);
}

TEST(MissionLevels, OnlyLevelsOfTheListAreSelected) {
    vekLevels list;
    fill(list, {L"a", L"b"});
    EXPECT_TRUE(list.selectLevel(1));
    EXPECT_EQ(list.currentLevel()->location, L"b");
    // A refused index does not keep the previous selection: the list stood at 1 before the first
    // round and falls back to 0.
    for (int outside : {2, -1, 40}) {
        EXPECT_FALSE(list.selectLevel(outside));
        EXPECT_EQ(list.getCurrentIndex(), 0);
    }
}

TEST(MissionLevels, TheShuffledOrderHoldsEveryLevelOnceAndIsReadRoundTheList) {
    vekLevels list;
    fill(list, {L"a", L"b", L"c", L"d", L"e"});
    // The order depends on the shared random generator, so it is seeded right before the shuffle
    // to make the result repeatable.
    seedRandom(7);
    list.shuffleOrder();
    std::vector<int> order = list.getPlayOrder();
    std::vector<int> sorted = order;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{0, 1, 2, 3, 4}));
    std::wstring seventh, second;
    ASSERT_TRUE(list.levelNameInOrder(7, seventh));
    ASSERT_TRUE(list.levelNameInOrder(2, second));
    EXPECT_EQ(seventh, second) << "position 7 of five is position 2";
    EXPECT_EQ(second, list.levelAt(order[2])->location);
    std::wstring negative;
    // As a 32-bit unsigned number, -1 is 4294967295, whose remainder by 5 is 0, so a negative
    // position still lands inside the order.
    EXPECT_TRUE(list.levelNameInOrder(-1, negative)) << "taken as unsigned, never outside the order";
    // The first shuffle has used up random numbers, so the seed is set again. An equal result also
    // means that the second shuffle does not build on the order left by the first.
    seedRandom(7);
    list.shuffleOrder();
    EXPECT_EQ(list.getPlayOrder(), order) << "the same seed gives the same order";
}

TEST(MissionLevels, TotalTimeAndMissionValues) {
    vekMission mission;
    fill(mission, {L"a"}, 300);
    fill(mission, {L"b"}, 450);
    EXPECT_FLOAT_EQ(mission.totalTime(), 750.0f);
    // Empty pieces between commas are skipped. "a:3" gives 3 and "b:x:12" gives 12, while
    // "nowhere" names no level and adds nothing, so the sum is 15 and not 20.
    mission.setLevelValues(L",a:3,,b:x:12,nowhere:5,");
    EXPECT_EQ(mission.levelByName(L"a")->sets, 3);
    EXPECT_EQ(mission.levelByName(L"b")->sets, 12) << "the name ends at the first colon, the value starts after the last";
    EXPECT_EQ(mission.sumLevelValues(), 15);
    vekLevels list;
    fill(list, {L"a"});
    // The same call on the base list is accepted without effect, so keeping values is the
    // mission's own behaviour.
    list.setLevelValues(L"a:9");
    EXPECT_EQ(list.levelAt(0)->sets, 0) << "a plain list keeps no values";
    EXPECT_EQ(list.sumLevelValues(), 0);
}

}  // namespace
}  // namespace vek
