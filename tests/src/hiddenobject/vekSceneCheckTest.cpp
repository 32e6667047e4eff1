/*
 * Checks the scene check, which looks through a find list before play, drops the entries that
 * cannot be played and returns a readable line for each fault, and the text records of picked
 * items. The scene tests build faulty lists on purpose, run the check and search its lines for the
 * expected words. The record test writes a record, reads it back and then tries damaged ones.
 */
#include <gtest/gtest.h>

#include "sceneFixture.h"
#include "vekInteractiveSet.h"
#include "vekInteractiveStartItem.h"
#include "vekPickedRecord.h"
#include "vekSceneCheck.h"

namespace vek {
namespace {

class SceneCheckTest : public test::SceneTest {
protected:
    // Looks for a part of a line, so the tests do not depend on the full wording or on the order
    // of the reports.
    bool mentions(const std::vector<std::wstring>& problems, const std::wstring& text) {
        for (const std::wstring& p : problems)
            if (p.find(text) != std::wstring::npos) return true;
        return false;
    }
};

TEST_F(SceneCheckTest, UnplayableEntriesAreDroppedAndEveryFaultIsNamed) {
    // Eleven sound entries with the ids obj0 to obj10, so that the list stays long after the
    // faulty ones are dropped.
    for (int i = 0; i < 11; ++i) entry({L"Fine"}, {item(L"obj" + std::to_wstring(i), 20 * i, 10)})->setId(L"fine" + std::to_wstring(i));
    entry({L"Empty"}, {})->setId(L"empty");
    entry({}, {item(L"objnameless", 10, 100)})->setId(L"nameless");
    // Uses the id obj0 again, which the first sound entry already has.
    entry({L"Twice"}, {item(L"obj0", 300, 100)})->setId(L"twice");
    entry({L"a", L"b", L"c"}, {item(L"objthree", 40, 100)})->setId(L"names");
    entry({L"pair"}, {item(L"vase", 60, 100), item(L"objpair", 80, 100)})->setId(L"bareids");
    auto* useless = item<vekInteractiveStartItem>(L"objuse", 100, 100);
    entry<vekInteractiveSet>({L"Use"}, {useless})->setId(L"notarget");
    // Once removed from the area the line is no longer part of the scene, so the pointer here
    // takes over deleting it. The area is left without a line for slot 4.
    std::unique_ptr<vekImage> missingLine(area->strikeLine(4));
    area->removeChild(missingLine.get());
    std::vector<std::wstring> problems = vekSceneCheck::check(playlist, area, L"marsh");
    for (const wchar_t* dropped : {L"'empty'", L"'nameless'", L"'twice'", L"'notarget'"})
        EXPECT_TRUE(mentions(problems, dropped)) << dropped;
    EXPECT_TRUE(mentions(problems, L"'names' has more names than items"));
    EXPECT_TRUE(mentions(problems, L"'bareids' has items without names"));
    EXPECT_TRUE(mentions(problems, L"'vase'"));
    EXPECT_TRUE(mentions(problems, L"slot 4"));
    EXPECT_TRUE(mentions(problems, L"scene marsh"));
    // 17 entries go in and four are dropped. The entry with three names for one item and the one
    // with two items for one name are reported but stay.
    EXPECT_EQ(playlist->entries().size(), 13u) << "eleven fine ones and the two that can still be played";
    EXPECT_NO_THROW(area->indexObjectIds()) << "no id is left twice";
}

TEST_F(SceneCheckTest, ListsTooShortForTheOrderingRulesAreReported) {
    vekEyeSpyImage* clue = item(L"objclue", 10, 10);
    clue->setClue(true);
    entry({L"Clue"}, {clue});
    // Ten interactive entries and one clue make a list of eleven. The start items get a target
    // because an entry without one would be dropped, as the test above shows, and would not be
    // counted here.
    for (int i = 0; i < 10; ++i) {
        auto* start = item<vekInteractiveStartItem>(L"objuse" + std::to_wstring(i), 20 * i, 100);
        start->setTarget(reinterpret_cast<vekInteractiveEndItem*>(clue));
        entry<vekInteractiveSet>({L"Use"}, {start});
    }
    std::vector<std::wstring> problems = vekSceneCheck::check(playlist, area, L"marsh");
    EXPECT_TRUE(mentions(problems, L"too few to keep its clue"));
    EXPECT_TRUE(mentions(problems, L"10 interactive entries"));
}

TEST_F(SceneCheckTest, AnEmptySceneEndsAtOnce) {
    std::vector<std::wstring> problems = vekSceneCheck::check(playlist, area, L"marsh");
    EXPECT_TRUE(mentions(problems, L"nothing to find"));
    // A missing list is answered with a report too, not with a crash.
    EXPECT_FALSE(vekSceneCheck::check(nullptr, area, L"marsh").empty());
}

// A record holds the scene with three numbers, a slot and an item id. The scene name has to match
// as a whole, the slots 4 and 9 are accepted while 10 and -1 are not, and the id must begin with
// obj.
TEST(PickedRecord, RecordsAreReadOnlyWhenWholeAndOfTheScene) {
    std::wstring record = vekPickedRecord::format(vekPickedRecord::makeHead(L"hall", 1, 2, 3), 4, L"objvase");
    EXPECT_EQ(record, L"(hall:1,2,3):4['objvase']");
    vekPickedRecord read;
    ASSERT_TRUE(vekPickedRecord::parse(record, L"hall", &read));
    EXPECT_EQ(read.head, L"(hall:1,2,3)");
    EXPECT_EQ(read.slot, 4);
    EXPECT_EQ(read.itemId, L"objvase");
    std::wstring longName(200, L'x');
    std::wstring longRecord = vekPickedRecord::format(vekPickedRecord::makeHead(longName, 1, 2, 3), 9, L"obj" + longName);
    EXPECT_TRUE(vekPickedRecord::parse(longRecord, longName, &read)) << "nothing is cut at a fixed length";
    struct Case {
        const wchar_t* record;
        const char* why;
    } refused[] = {
        {L"(hallway:1,2,3):4['objvase']", "another scene whose name begins with this one"},
        {L"(hall:1,2,3):10['objvase']", "slot 10"},
        {L"(hall:1,2,3):-1['objvase']", "a negative slot"},
        {L"(hall:1,2,3):['objvase']", "no slot"},
        {L"(hall:1,2,3):4['vase']", "an id without obj"},
        {L"(hall:1,2,3):4['obj:x']", "an id with a colon"},
        {L"(hall:1,2,3):4['obj'x']", "an id with a quote"},
        {L"(hall:1,2,3):4['objvase'", "a cut record"},
        {L"", "nothing"},
    };
    // The result pointer may be null when only the answer matters.
    for (const Case& c : refused) EXPECT_FALSE(vekPickedRecord::parse(c.record, L"hall", nullptr)) << c.why;
}

}  // namespace
}  // namespace vek
