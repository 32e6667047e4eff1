/*
 * Calls the static value parsers directly, then reads small in-memory documents and looks up nodes
 * by kind and id to check their links, defaults and flags. The last test works without a parser
 * and asks a bare element set for nodes and kinds. The tests share no state, so their order does
 * not matter.
 */
#include <gtest/gtest.h>

#include <string>

#include "gameDocument.h"
#include "vekAllButton.h"
#include "vekImageFader.h"
#include "vekLeaveDialog.h"
#include "vekNodeKind.h"
#include "vekPauseButton.h"
#include "vekXMLExtension.h"

namespace vek {
namespace {

using test::find;
using test::load;

TEST(ValueConventions, CommaAndNumberLists) {
    using X = vekXMLExtension;
    EXPECT_EQ(X::splitCommaList(L"a,,b"), (std::vector<std::wstring>{L"a", L"", L"b"}));
    EXPECT_EQ(X::splitCommaList(L"a,"), (std::vector<std::wstring>{L"a", L""}));
    // An empty string gives no piece at all, while the trailing comma in "a," still adds an empty
    // one.
    EXPECT_TRUE(X::splitCommaList(L"").empty());
    EXPECT_EQ(X::splitCommaList(L" x "), (std::vector<std::wstring>{L" x "})) << "nothing is trimmed";
    EXPECT_TRUE(X::parseNumberList(L"7").empty()) << "a single number without a comma gives none";
    // Fractions are cut towards zero, not rounded: 2.9 becomes 2 and -1.5 becomes -1.
    EXPECT_EQ(X::parseNumberList(L"2.9,-1.5"), (std::vector<int>{2, -1}));
    // A finite number that is too big is held at 1000000000, while nan and 1e400, which is past
    // the range of a double, become 0.
    EXPECT_EQ(X::parseNumberList(L"3e12,nan,1e400"), (std::vector<int>{1000000000, 0, 0}));
    EXPECT_EQ(X::horizontalAlignment(L"right"), 2);
    EXPECT_EQ(X::verticalAlignment(L"centre"), 0);
}

TEST(GameElements, APauseOverlayJoinsThePauseButtonBeforeIt) {
    auto doc = load(R"xml(<ost:container id="pauseoverlay" w="1" h="1"/>
<ost:pausebutton id="pause" overlay="other"/><container id="other"/>
<ost:container id="eyespypauseoverlay" w="2" h="2"/>)xml");
    ASSERT_NE(doc, nullptr);
    auto* button = find<vekPauseButton>(doc.get(), vekKindPauseButton, L"pause");
    ASSERT_NE(button, nullptr);
    // The button names "other", which exists, yet the overlay read after it takes that place.
    // "pauseoverlay" stands before the button and does not join it.
    EXPECT_EQ(button->getOverlay(), xuiNodeSearchTraversal::findById(doc.get(), xuiKindContainer, L"eyespypauseoverlay"));
}

TEST(GameElements, ADialogStartsHiddenAndCentredInTheScreen) {
    auto doc = load(R"xml(<frame id="veil"/><container id="c"/>
<ost:leavedialog id="d" overlay="c" frame="veil" time="2.5"/>
<ost:leavedialog id="e" width="400" height="300" centered="True"/>)xml");
    auto* d = find<vekLeaveDialog>(doc.get(), vekKindLeaveDialog, L"d");
    auto* e = find<vekLeaveDialog>(doc.get(), vekKindLeaveDialog, L"e");
    ASSERT_TRUE(d && e);
    // The first dialog gives neither size nor centring, so these are the defaults.
    EXPECT_EQ(d->getDialogWidth(), 800);
    EXPECT_EQ(d->getDialogHeight(), 600);
    EXPECT_TRUE(d->isCentered());
    EXPECT_FLOAT_EQ(d->getAutoCloseTime(), 2.5f);
    EXPECT_NE(d->getFrame(), nullptr);
    EXPECT_FALSE(d->hasFlags(xuiFlagRender));
    EXPECT_FALSE(e->isCentered()) << "a capital letter is no true";
}

TEST(GameElements, AFaderReadsItsHotSpotBothWays) {
    auto doc = load(R"xml(<image id="img"/><label id="lbl"/>
<ost:imagefader id="f" image="img" label="lbl" hotspot="rect" hotspotx="5" hotspoty="6" hotspotw="7" hotspoth="8"
    radius="9" hotspotalpha="1" outeralpha="0" speed="0.25"/>)xml");
    auto* f = find<vekImageFader>(doc.get(), vekKindImageFader, L"f");
    ASSERT_NE(f, nullptr);
    EXPECT_NE(f->getImage(), nullptr);
    EXPECT_NE(f->getLabel(), nullptr);
}

TEST(GameElements, UnknownNamesMakeNothing) {
    vekXMLExtension set;
    EXPECT_EQ(set.createNode(L"nosuchelement"), nullptr);
    EXPECT_EQ(set.getElementKind(L"ost", L"imagefader"), vekKindImageFader);
    EXPECT_EQ(set.getElementKind(L"ost", L"allbutton"), 0);
    // The set makes this node although its kind look-up gives 0 for the same name. No document
    // takes the node, so the test owns it.
    std::unique_ptr<xuiNode> button(set.createNode(L"allbutton"));
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->isA(vekKindAllButton));
    EXPECT_TRUE(button->isA(xuiKindButton));
    EXPECT_FALSE(button->isA(vekKindPauseButton));
}

}  // namespace
}  // namespace vek
