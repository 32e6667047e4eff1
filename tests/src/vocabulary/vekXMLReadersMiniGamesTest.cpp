/*
 * Loads small XML bodies that hold match-three elements and checks what the nodes made from them
 * report. Each test keeps the loaded document in doc, picks nodes out of it with find by kind and
 * id, and compares their getters with the attributes written. The ids and values differ within a
 * body, so a mixed-up attribute shows. The size test also passes each board to a game object made
 * outside the document, since the board only stores its size and the game judges it.
 */
#include <gtest/gtest.h>

#include <string>

#include "gameDocument.h"
#include "vekMatchThreeGame.h"
#include "vekMatchThreeGameBoard.h"
#include "vekMatchThreeGameItemType.h"
#include "vekNodeKind.h"
#include "vekXMLExtension.h"
#include "xuiSFX.h"

namespace vek {
namespace {

using test::find;
using test::load;

TEST(MatchThreeElements, ItemTypesTakeTheirKeyFromTheirId) {
    auto doc = load(R"xml(<texture id="a"/><texture id="b"/><texture id="c"/>
<ost:matchthreegameitemtype id="item0" statictex="a" animatedtex="b" bombtex="c" framew="40" frameh="30" framedur="0.1" ox="2" oy="-3"/>
<ost:matchthreegameitemtype id="item7" statictex="a" animatedtex="b"/>
<ost:matchthreegameitemtype id="Item1"/><ost:matchthreegameitemtype id="item8"/><ost:matchthreegameitemtype id="item01"/>)xml");
    ASSERT_NE(doc, nullptr);
    struct Case {
        const wchar_t* id;
        int key;
        bool usable;
    };
    // The key is the digit of the id plus one, so "item0" gives 1 and "item7" gives 8. Key 0
    // stands for an id that fits no slot: a capital letter, a digit above 7 or a padded number.
    // "item7" has a key but still cannot make items, because it names no bomb texture and no frame
    // size.
    for (const Case& c : {Case{L"item0", 1, true}, Case{L"item7", 8, false}, Case{L"Item1", 0, false},
                          Case{L"item8", 0, false}, Case{L"item01", 0, false}}) {
        SCOPED_TRACE(std::wstring(c.id));
        auto* type = find<vekMatchThreeGameItemType>(doc.get(), vekKindMatchThreeGameItemType, c.id);
        ASSERT_NE(type, nullptr);
        EXPECT_EQ(type->getKey(), c.key);
        EXPECT_EQ(type->canMakeItems(), c.usable);
        EXPECT_TRUE(type->isA(vekKindMatchThreeGameItemType));
        // The type and the item are separate kinds, so a search for items must not return their
        // types.
        EXPECT_FALSE(type->isA(vekKindMatchThreeGameItem));
        EXPECT_EQ(type->getKind(), vekKindMatchThreeGameItemType);
    }
    auto* first = find<vekMatchThreeGameItemType>(doc.get(), vekKindMatchThreeGameItemType, L"item0");
    EXPECT_EQ(first->getFrameWidth(), 40);
    EXPECT_EQ(first->getFrameHeight(), 30);
    EXPECT_FLOAT_EQ(first->getFrameDuration(), 0.1f);
    EXPECT_EQ(first->getOffsetX(), 2);
    EXPECT_EQ(first->getOffsetY(), -3);
}

TEST(MatchThreeElements, TheBoardReadsItsSizeAsWrittenAndTheGameRefusesBadOnes) {
    vekMatchThreeGame game;
    // This game comes from no element, so its tile size has to be set by hand before it is asked
    // about a board.
    game.setTileSize(10, 10);
    struct Case {
        const char* rows;
        const char* cols;
        bool sizeAccepted;
    };
    for (const Case& c : {Case{"0", "5", false}, Case{"-1", "5", false}, Case{"65", "5", false}, Case{"5", "65", false},
                          Case{"", "5", false}, Case{"1", "1", true}, Case{"64", "64", true}}) {
        SCOPED_TRACE(std::string(c.rows) + " x " + c.cols);
        auto doc = load("<ost:matchthreegameboard id=\"b\" rows=\"" + std::string(c.rows) + "\" cols=\"" + c.cols +
                        "\" tilex=\"7\"/>");
        auto* board = find<vekMatchThreeGameBoard>(doc.get(), vekKindMatchThreeGameBoard, L"b");
        ASSERT_NE(board, nullptr);
        // The board keeps even -1 and 65 unchanged, and an empty attribute reads as 0, just as
        // atoi gives for "".
        EXPECT_EQ(board->getRows(), std::atoi(c.rows));
        EXPECT_EQ(board->getGridX(), 7);
        EXPECT_EQ(board->getGridY(), 0);
        std::wstring problem = game.levelProblem(board);
        // A board of a good size still lacks its cells here, and says so.
        EXPECT_EQ(problem.find(L"each must be 1 to 64") == std::wstring::npos, c.sizeAccepted) << std::string(problem.begin(), problem.end());
    }
}

TEST(MatchThreeElements, TheGameBindsItsSoundsByMeaning) {
    // Eight different sounds are bound, one to each attribute, so two swapped bindings cannot
    // pass.
    auto doc = load(R"xml(<sfx id="s0"/><sfx id="s1"/><sfx id="s2"/><sfx id="s3"/><sfx id="s4"/><sfx id="s5"/><sfx id="s6"/><sfx id="s7"/>
<ost:matchthreegame id="g" clickedsfx="s0" match3startsfx="s1" itemdropinsfx="s2" matchsfx="s3" matchbombsfx="s4"
    matchpowerupsfx="s5" dialogsfx="s6" lastbonuslevelsfx="s7" numbonuslevels="3"/>
<ost:matchthreegame id="bare"/>)xml");
    auto* game = find<vekMatchThreeGame>(doc.get(), vekKindMatchThreeGame, L"g");
    ASSERT_NE(game, nullptr);
    auto sound = [&](const wchar_t* id) { return find<xuiSFX>(doc.get(), xuiKindSFX, id); };
    EXPECT_EQ(game->getSound(vekMatchThreeGame::kSoundClicked), sound(L"s0"));
    EXPECT_EQ(game->getSound(vekMatchThreeGame::kSoundStart), sound(L"s1"));
    EXPECT_EQ(game->getSound(vekMatchThreeGame::kSoundDropIn), sound(L"s2"));
    EXPECT_EQ(game->getSound(vekMatchThreeGame::kSoundMatch), sound(L"s3"));
    // The names of attribute and slot differ here: matchbombsfx is played for a fired power-up,
    // matchpowerupsfx for one just made.
    EXPECT_EQ(game->getSound(vekMatchThreeGame::kSoundPowerUpFired), sound(L"s4"));
    EXPECT_EQ(game->getSound(vekMatchThreeGame::kSoundPowerUpMade), sound(L"s5"));
    EXPECT_EQ(game->getSound(vekMatchThreeGame::kSoundDialog), sound(L"s6"));
    EXPECT_EQ(game->getSound(vekMatchThreeGame::kSoundLastBonusLevel), sound(L"s7"));
    EXPECT_EQ(game->getNumBonusLevels(), 3);
    auto* bare = find<vekMatchThreeGame>(doc.get(), vekKindMatchThreeGame, L"bare");
    // Without the attribute the slot stays null, so callers have to expect a missing sound.
    EXPECT_EQ(bare->getSound(vekMatchThreeGame::kSoundLastBonusLevel), nullptr);
    EXPECT_EQ(bare->getTileWidth(), 0);
}

}  // namespace
}  // namespace vek
