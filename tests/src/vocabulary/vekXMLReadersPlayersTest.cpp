// The players' elements of the game's vocabulary: each makes its class and reads its attributes.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "vekEditBox.h"
#include "vekHScoreRow.h"
#include "vekHScoreTable.h"
#include "vekListBox.h"
#include "vekNodeKind.h"
#include "vekOstrelPlayerProfile.h"
#include "vekPlayerOnList.h"
#include "vekUserFile.h"
#include "xuiDocument.h"
#include "xuiNodeSearchTraversal.h"
#include "xuiTexture.h"
#include "xuiXMLExtension.h"
#include "vekXMLExtension.h"

namespace vek {
namespace {

// Wraps the body in the root element and sends its bytes through vekUserFile::loadDocument, the
// route for the player's own files. That route matters to the tests below, for instance for names
// that begin with "@". The returned pointer owns the document, and the nodes found in it are used
// only while it lives.
std::unique_ptr<xuiDocument> load(const std::string& body) {
    std::string text = "<xui>" + body + "</xui>";
    return std::unique_ptr<xuiDocument>(vekUserFile::loadDocument(std::vector<char>(text.begin(), text.end())));
}

// Finds a node by kind and id, or the first of its kind when no id is given. The dynamic_cast
// yields null both for a missing node and for one of another class, so a single null check in the
// test covers both.
template <typename T>
T* find(xuiDocument* document, int kind, const wchar_t* id = nullptr) {
    xuiNode* node = id ? xuiNodeSearchTraversal::findById(document, kind, id) : xuiNodeSearchTraversal::findFirst(document, kind);
    return dynamic_cast<T*>(node);
}

TEST(PlayerElements, EachNameMakesItsClass) {
    // The extension is asked directly here, without a parser, so the names carry no "ost:" prefix.
    vekXMLExtension set;
    const struct {
        const wchar_t* name;
        int kind;
    } cases[] = {{L"playerprofile", vekKindPlayerProfile}, {L"playeronlist", vekKindPlayerOnList},
                 {L"hscorerow", vekKindHScoreRow},         {L"hscoretable", vekKindHScoreTable},
                 {L"listbox", vekKindListBox},             {L"editbox", vekKindEditBox}};
    for (const auto& c : cases) {
        // No document takes this node, so the test has to own it.
        std::unique_ptr<xuiNode> node(set.createNode(c.name));
        ASSERT_NE(node, nullptr) << c.name;
        // The kind number and the class are separate answers: isA is checked for every name, and
        // the C++ class itself only for the profile below.
        EXPECT_TRUE(node->isA(c.kind)) << c.name;
        EXPECT_TRUE(node->isA(xuiKindControl));
    }
    std::unique_ptr<xuiNode> profile(set.createNode(L"playerprofile"));
    EXPECT_NE(dynamic_cast<vekOstrelPlayerProfile*>(profile.get()), nullptr);
    EXPECT_FALSE(profile->isA(vekKindPlayerOnList)) << "a game class answers no other game kind";
}

TEST(PlayerElements, PlayerListEntriesReadNameFileGenderAndDefault) {
    // Entry "a" has every attribute in its accepted form, "b" has values that differ only in case,
    // and "c" leaves out the name, file and default.
    auto document = load(
        "<ost:playeronlist id=\"a\" name=\"Zo&amp;e\" file=\"save1.qde\" gender=\"female\" default=\"true\"/>"
        "<ost:playeronlist id=\"b\" name=\"@title\" gender=\"MALE\" default=\"True\"/>"
        "<ost:playeronlist id=\"c\" gender=\"male\"/>");
    ASSERT_NE(document, nullptr);
    auto* a = find<vekPlayerOnList>(document.get(), vekKindPlayerOnList, L"a");
    auto* b = find<vekPlayerOnList>(document.get(), vekKindPlayerOnList, L"b");
    auto* c = find<vekPlayerOnList>(document.get(), vekKindPlayerOnList, L"c");
    ASSERT_TRUE(a && b && c);
    EXPECT_EQ(a->name, L"Zo&e");
    EXPECT_EQ(a->file, L"save1.qde");
    // Gender is kept as a number: 1 for "male", 2 for "female" and 0 for anything else.
    EXPECT_EQ(a->gender, 2);
    EXPECT_TRUE(a->isDefault);
    EXPECT_EQ(b->name, L"@title") << "no string table for the player's own files";
    // The match is case-sensitive, so "MALE" falls back to 0, and "True" below likewise does not
    // count as true.
    EXPECT_EQ(b->gender, 0);
    EXPECT_FALSE(b->isDefault);
    EXPECT_EQ(c->gender, 1);
    EXPECT_TRUE(c->file.empty());
}

TEST(PlayerElements, HighScoreRowsReadTheirGameAndTheirSize) {
    // The first row has sound values in each attribute; the row "bad" has numbers out of range and
    // an unknown gender, which must be pulled into range rather than make the load fail.
    auto document = load(
        "<ost:hscorerow w=\"700\" h=\"30\" name=\"Ada\" score=\"1234\" rank=\"5\" time=\"61.5\" specialitem1=\"1\" "
        "specialitem2=\"2\" hiddenitem=\"3\" maxspecialitem1=\"25\" gamesplayed=\"4\" gender=\"male\" />"
        "<ost:hscorerow id=\"bad\" score=\"-9\" rank=\"77\" time=\"-1\" gender=\"robot\"/>");
    ASSERT_NE(document, nullptr);
    // No id is passed, so this is the first row in the document, which has none.
    auto* row = find<vekHScoreRow>(document.get(), vekKindHScoreRow);
    ASSERT_NE(row, nullptr);
    // Only w and h are written, so the position stays at 0, 0.
    EXPECT_EQ(row->bounds(), (xuiRect{0, 0, 700, 30}));
    EXPECT_EQ(row->name, L"Ada");
    EXPECT_EQ(row->score, 1234);
    EXPECT_EQ(row->rank, 5);
    EXPECT_FLOAT_EQ(row->time, 61.5f);
    // The three counts are 1, 2 and 3, so one left at zero would lower the sum.
    EXPECT_EQ(row->specialitem1 + row->specialitem2 + row->hiddenitem, 6);
    EXPECT_EQ(row->maxspecialitem1, 25);
    EXPECT_EQ(row->gamesplayed, 4);
    EXPECT_EQ(row->gender, 1);
    auto* bad = find<vekHScoreRow>(document.get(), vekKindHScoreRow, L"bad");
    ASSERT_NE(bad, nullptr);
    // Negative numbers are raised to 0: the score from -9 here and the time from -1 below.
    EXPECT_EQ(bad->score, 0);
    // The rank is capped at 14, so 77 becomes 14 while the 5 of the first row passes unchanged.
    EXPECT_EQ(bad->rank, 14);
    EXPECT_EQ(bad->time, 0.0f);
    EXPECT_EQ(bad->gender, 0);
}

TEST(PlayerElements, TheWidgetsFindWhatTheirAttributesName) {
    // The textures, labels and buttons stand before the widgets that refer to them by id. The
    // attribute labelscore names a texture on purpose, to see that a reference of the wrong kind
    // is dropped.
    auto document = load(
        "<texture id=\"t1\"/><texture id=\"t2\"/><texture id=\"t3\"/><texture id=\"t4\"/>"
        "<label id=\"h1\"/><label id=\"h2\"/><button id=\"up\"/><button id=\"down\"/>"
        "<ost:allbutton id=\"lup\"/><ost:allbutton id=\"ldown\"/>"
        "<ost:hscoretable rowheight=\"31\" string=\"%d of %d\" genic=\"t1\" maleic=\"t2\" femaleic=\"t3\" "
        "labelname=\"h1\" labelhiddenitem=\"h2\" labelscore=\"t1\" uparrowbutton=\"up\" downarrowbutton=\"down\">"
        "  <ost:hscorerow name=\"Ada\"/></ost:hscoretable>"
        "<ost:listbox highlight=\"t4\" generic=\"t1\" male=\"t2\" female=\"t3\" offset=\"56\" uparrow=\"lup\" "
        "downarrow=\"up\"/>"
        "<ost:editbox caption=\"Bo\" caretcursor=\"t2\"/>");
    ASSERT_NE(document, nullptr);
    auto* table = find<vekHScoreTable>(document.get(), vekKindHScoreTable);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->getRowHeight(), 31);
    // The text is stored as a pattern with its placeholders still in it; nothing is filled in at
    // load time.
    EXPECT_EQ(table->getCountFormat(), L"%d of %d");
    auto* t1 = find<xuiTexture>(document.get(), xuiKindTexture, L"t1");
    // The icon index is the same number as a row's gender: 0 takes genic, here t1, and 2 takes
    // femaleic, here t3.
    EXPECT_EQ(table->getGenderIcon(0), t1);
    EXPECT_EQ(table->getGenderIcon(2), find<xuiTexture>(document.get(), xuiKindTexture, L"t3"));
    EXPECT_NE(table->getColumn(vekHScoreTable::Column::kName), nullptr);
    EXPECT_NE(table->getColumn(vekHScoreTable::Column::kHiddenItem), nullptr);
    EXPECT_EQ(table->getColumn(vekHScoreTable::Column::kScore), nullptr) << "a texture is no header";
    EXPECT_EQ(table->rows().size(), 1u) << "rows inside the table are its rows";

    auto* list = find<vekListBox>(document.get(), vekKindListBox);
    ASSERT_NE(list, nullptr);
    // The offset attribute is read as the list's scroll offset.
    EXPECT_EQ(list->getScrollOffset(), 56);

    auto* box = find<vekEditBox>(document.get(), vekKindEditBox);
    ASSERT_NE(box, nullptr);
    // The shown text and the typed text are kept apart, so a caption never counts as input from
    // the player.
    EXPECT_EQ(box->getShownText(), L"Bo");
    EXPECT_TRUE(box->getText().empty()) << "the caption is only what the box shows at first";
}

}  // namespace
}  // namespace vek
