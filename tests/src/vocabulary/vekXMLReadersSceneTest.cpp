/*
 * Loads scene elements through a parser that has both vocabularies registered, then checks how
 * references between nodes were resolved. The tests vary the order of declaration and the kind of
 * the node named, since these decide whether a reference is bound. A set takes only items that
 * stand before it, while an area also finds its clock and score when they come later. A reference
 * of the wrong kind is left empty and the load still succeeds.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "vekClock.h"
#include "vekEyeSpyArea.h"
#include "vekEyeSpyImage.h"
#include "vekEyeSpySet.h"
#include "vekInteractiveEndItem.h"
#include "vekInteractiveSet.h"
#include "vekInteractiveStartItem.h"
#include "vekNodeKind.h"
#include "vekPda.h"
#include "vekScore.h"
#include "vekSpecialItem1.h"
#include "vekXMLExtension.h"
#include "xuiDocument.h"
#include "xuiNodeSearchTraversal.h"
#include "xuiXMLParser.h"
#include "xuicmnXMLExtension.h"

namespace vek {
namespace {

// Both extensions are registered before the load, because the parser needs them to make the
// elements it meets. The returned pointer owns the document and with it the nodes that find hands
// out.
std::unique_ptr<xuiDocument> load(const std::string& body) {
    std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><xui>" + body + "</xui>";
    xuiXMLParser parser;
    parser.registerExtension(new xuicmnXMLExtension());
    parser.registerExtension(new vekXMLExtension());
    return std::unique_ptr<xuiDocument>(parser.loadDocumentFromMemory(text.data(), text.size()));
}

// The kind given must belong to T: the search filters by kind, and the static_cast itself checks
// nothing. A node that is not found stays null.
template <typename T>
T* find(xuiDocument* doc, const wchar_t* id, int kind) {
    return static_cast<T*>(xuiNodeSearchTraversal::findById(doc, kind, id));
}

TEST(SceneReaders, AnEntryTakesTheItemsDeclaredBeforeIt) {
    // Of the three ids in the list, only objbefore names an eye-spy image that is already
    // declared. The id objafter comes too late, and setother is a set rather than an image, so one
    // item remains.
    auto doc = load(
        "<ost:eyespyimage id='objbefore' isclue='true'/>"
        "<ost:eyespyset id='set' itemnamelist='Vase,Lamp' objects='objbefore,objafter,setother'/>"
        "<ost:eyespyset id='setother' itemnamelist='X' objects='objbefore'/>"
        "<ost:eyespyimage id='objafter'/>");
    ASSERT_TRUE(doc);
    auto* set = find<vekEyeSpySet>(doc.get(), L"set", vekKindEyeSpySet);
    auto* before = find<vekEyeSpyImage>(doc.get(), L"objbefore", vekKindEyeSpyImage);
    ASSERT_TRUE(set && before);
    ASSERT_EQ(set->getItems().size(), 1u) << "an item after the entry, or a node of another kind, is skipped";
    EXPECT_EQ(set->getItems()[0], before);
    // The names are split at the comma and do not depend on the items: both stay although only one
    // item was bound.
    EXPECT_EQ(set->getNames(), (std::vector<std::wstring>{L"Vase", L"Lamp"}));
    EXPECT_TRUE(before->isClue());
}

TEST(SceneReaders, ASingleStepSetNamesEachOfItsObjects) {
    // The three sets name the same two objects, so their differences come from the names and the
    // multistep flag alone.
    auto doc = load(
        "<ost:interactiveend id='objend'/>"
        "<ost:interactivestart id='obja' refers='objend' onactivedisplayon='false'/>"
        "<ost:interactivestart id='objb' refers='obja'/>"
        "<ost:interactiveset id='one' itemnamelist='Use' objects='obja,objb'/>"
        "<ost:interactiveset id='multi' ismultistep='true' itemnamelist='First,Second' objects='obja,objb'/>"
        "<ost:interactiveset id='nameless' objects='obja,objb'/>");
    ASSERT_TRUE(doc);
    auto* one = find<vekInteractiveSet>(doc.get(), L"one", vekKindInteractiveSet);
    // A single-step set repeats its one name for each object: "Use" with two objects gives two
    // entries. A multistep set keeps its list as written, and without a name there is nothing to
    // repeat.
    EXPECT_EQ(one->getNames(), (std::vector<std::wstring>{L"Use", L"Use"}));
    auto* multi = find<vekInteractiveSet>(doc.get(), L"multi", vekKindInteractiveSet);
    EXPECT_TRUE(multi->isMultistep());
    EXPECT_EQ(multi->getNames().size(), 2u);
    EXPECT_TRUE(find<vekInteractiveSet>(doc.get(), L"nameless", vekKindInteractiveSet)->getNames().empty());
    auto* a = find<vekInteractiveStartItem>(doc.get(), L"obja", vekKindInteractiveStartItem);
    auto* b = find<vekInteractiveStartItem>(doc.get(), L"objb", vekKindInteractiveStartItem);
    EXPECT_EQ(a->getTarget(), find<vekInteractiveEndItem>(doc.get(), L"objend", vekKindInteractiveEndItem));
    EXPECT_FALSE(a->getDisplayOnUse());
    // The start item obja is declared before objb, so order is not the reason for the null; its
    // kind is.
    EXPECT_EQ(b->getTarget(), nullptr) << "a target must be an end item";
    // The attribute is absent here, so displaying on use is the default and only 'false' turns it
    // off.
    EXPECT_TRUE(b->getDisplayOnUse());
}

TEST(SceneReaders, CollectiblesTakeClicksAndTheAreaReadsItsParts) {
    // The label stands first, so a clock reference to it can fail only by its kind. The real clock
    // and score stand after the area that names them, which shows that these references may point
    // forward.
    auto doc = load(
        "<label id='notaclock'/>"
        "<ost:lock id='lock' flags='traverse|update|render'/>"
        "<ost:eyespyarea id='bare' clockeyespy='notaclock'/>"
        "<ost:eyespyarea id='full' px='4' py='5' pw='600' ph='300' clockeyespy='clock' scorekeeper='score'/>"
        "<ost:clock id='clock'/><ost:score id='score'/>"
        "<ost:pda id='pda' clock='notaclock' score='score' slidebarydown='148' hintbutton='lock'/>");
    ASSERT_TRUE(doc);
    // The flags written for the lock leave out events, yet the node has them, as it must to be
    // clicked.
    EXPECT_TRUE(find<vekSpecialItem1>(doc.get(), L"lock", vekKindSpecialItem1)->hasFlags(xuiFlagEvents));
    auto* bare = find<vekEyeSpyArea>(doc.get(), L"bare", vekKindEyeSpyArea);
    // With none of px, py, pw and ph written, the click area is empty.
    EXPECT_TRUE(bare->getClickRect().isEmpty());
    EXPECT_EQ(bare->getClock(), nullptr) << "a reference of the wrong kind leaves the part off";
    auto* full = find<vekEyeSpyArea>(doc.get(), L"full", vekKindEyeSpyArea);
    EXPECT_EQ(full->getClickRect(), (xuiRect{4, 5, 600, 300}));
    EXPECT_EQ(full->getClock(), find<vekClock>(doc.get(), L"clock", vekKindClock));
    EXPECT_EQ(full->getScoreKeeper(), find<vekScore>(doc.get(), L"score", vekKindScore));
    auto* pda = find<vekPda>(doc.get(), L"pda", vekKindPda);
    EXPECT_EQ(pda->getClock(), nullptr);
    // Area and pda name the same id and must share one score node, or they would show different
    // totals.
    EXPECT_EQ(pda->getScoreKeeper(), full->getScoreKeeper());
    EXPECT_EQ(pda->getButton(kPdaHintButton), nullptr) << "a lock is no button";
    EXPECT_EQ(pda->getSlideHeight(vekPda::kDown), 148);
}

}  // namespace
}  // namespace vek
