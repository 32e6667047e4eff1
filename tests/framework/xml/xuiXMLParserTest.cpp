/*
 * Exercises the XML document loader with element sets that log what they read, then compares the
 * log and the finished tree with what is expected. Loading runs in two steps: pass 0 reads an
 * element as it is met, and pass 1 walks the finished tree along its child lists, so that
 * references may point forward. Many cases go through the fixture's load(), while others build
 * their own parser to choose the sets or to load from a mounted folder. A shared count of live
 * test nodes is compared with zero when a fixture is torn down, so a leaked node fails the test
 * that leaked it.
 */
#include "xuiXMLParser.h"

#include <gtest/gtest.h>

#include <memory>

#include "../files/vfsTestFolder.h"
#include "gfvfs.h"
#include "testElementSet.h"
#include "xuiContainer.h"
#include "xuiDocument.h"

namespace vek {
namespace {

using test::liveTestNodes;
using Log = std::vector<std::wstring>;

// Holds the log that the element sets write into. The sets receive its address, so it has to
// outlive the parsers, and since gtest builds a new fixture for each test, it starts out empty.
// TearDown runs after the locals of the test body are gone, so a document held there by a
// unique_ptr is already freed when the nodes are counted.
class xuiXMLParserTest : public ::testing::Test {
protected:
    void TearDown() override { EXPECT_EQ(liveTestNodes, 0) << "nodes left behind"; }

    // Loads with the framework-like set (empty prefix) and a game-like set "ost" on top of it.
    std::unique_ptr<xuiDocument> load(const std::string& text, xmlStringTable* table = nullptr) {
        // The parser ends with this call while the caller goes on using the document, so the
        // returned tree has to stand without its parser.
        xuiXMLParser loader;
        loader.registerExtension(new test::testElementSet(L"", L"", &log));
        loader.registerExtension(new test::testElementSet(L"ost", L"", &log));
        loader.setStringTable(table);
        return std::unique_ptr<xuiDocument>(loader.loadDocumentFromMemory(text.data(), text.size()));
    }

    // Reads a child from either kind of list owner. Other nodes give null, and so does a null
    // parent, because dynamic_cast of a null pointer yields null.
    static xuiNode* child(xuiNode* parent, int index) {
        if (auto* container = dynamic_cast<xuiContainer*>(parent)) return container->getChild(index);
        if (auto* group = dynamic_cast<xuiGroup*>(parent)) return group->getChild(index);
        return nullptr;
    }

    Log log;
};

TEST_F(xuiXMLParserTest, AttachRules) {
    auto document = load(
        "<xui id='doc'>"
        "  <container id='c'>"
        "    <control id='a'><control id='inside'/></control>"
        "    <resource id='r'/>"
        "    <group id='g'><control id='gc'/></group>"
        "    <unknown id='u'><control id='lifted'/></unknown>"
        "    <zz:control id='unregistered'><control id='alsoLifted'/></zz:control>"
        "  </container>"
        "  <control id='top'/>"
        "</xui>");
    ASSERT_NE(document, nullptr);
    ASSERT_EQ(document->getChildCount(), 2);
    auto* container = dynamic_cast<xuiContainer*>(document->getChild(0));
    ASSERT_NE(container, nullptr);
    EXPECT_EQ(container->getParent(), document.get());
    // Document order is kept when children move up: 'inside' lands right after 'a', which could
    // not take it, and the children of an unknown name or an unregistered prefix land where their
    // parent stood.
    Log ids;
    for (xuiNode* node : container->getChildren()) ids.push_back(node->getId());
    EXPECT_EQ(ids, (Log{L"a", L"inside", L"lifted", L"alsoLifted"}));  // a control never takes children
    EXPECT_EQ(document->getChild(1)->getId(), L"top");
    EXPECT_EQ(document->getAdoptedCount(), 2);  // the resource and the group join no child list
    for (const auto& line : log) {
        EXPECT_EQ(line.find(L"pass 1 r"), std::wstring::npos) << "pass 1 reached a node outside the lists";
        EXPECT_EQ(line.find(L"pass 1 gc"), std::wstring::npos);
    }
}

TEST_F(xuiXMLParserTest, ForwardReferencesResolveInTheSecondPassOnly) {
    auto document = load(
        "<xui id='doc'><container id='c' x='1'>"
        "<control id='early' ref='late'/><control id='late' ref='early'/>"
        "</container><ost:control id='game' ref='late'/></xui>");
    ASSERT_NE(document, nullptr);
    // The ref in each line shows what could be found at that moment. In pass 0 'early' is read
    // before 'late' exists and gets null, while 'late' already finds 'early'; pass 1 repeats the
    // walk with both known. The element with the prefix is read twice per pass, first by the base
    // set and then by "ost" on top of it.
    EXPECT_EQ(log, (Log{
                       L"- pass 0 doc",
                       L"- pass 0 c",
                       L"- pass 0 early ref=null",
                       L"- pass 0 late ref=early",
                       L"- pass 0 game ref=late",
                       L"ost pass 0 game ref=late",
                       L"- pass 1 doc",
                       L"- pass 1 c",
                       L"- pass 1 early ref=late",
                       L"- pass 1 late ref=early",
                       L"- pass 1 game ref=late",
                       L"ost pass 1 game ref=late",
                   }));
}

TEST_F(xuiXMLParserTest, NestedDocumentsFinishOnlyWithTheOutermost) {
    auto document = load(
        "<xui id='outer'><control id='first' text='kept'/>"
        "<xui id='inner'><control id='second' text='also'/></xui>"
        "<container id='c'><xui id='inContainer'/></container></xui>");
    ASSERT_NE(document, nullptr);
    EXPECT_EQ(document->getId(), L"outer");
    // If the end of the inner document started pass 1, 'first' would be read once then and again
    // at the end of the outer one, so the count has to be exactly one.
    int firstPassOnes = 0;
    for (const auto& line : log) {
        if (line == L"- pass 1 first text=kept") ++firstPassOnes;
        EXPECT_NE(line, L"- pass 1 first") << "attributes were wiped";
    }
    EXPECT_EQ(firstPassOnes, 1);
    EXPECT_NE(std::find(log.begin(), log.end(), L"- pass 1 second text=also"), log.end());
    // The inner document written directly in the outer one is reached by pass 1 and so sits in a
    // child list; the one adopted node is the document written inside the container.
    EXPECT_EQ(document->getAdoptedCount(), 1);
}

TEST_F(xuiXMLParserTest, IdsFlagsBoundsAndClip) {
    auto document = load(
        "<xui><container id='c' x='' y='5' w='@wide' h=' 12junk'>"
        "<control id='dup' flags='update render' x='-3' y='+4' w='99999999999' h='x' clip='false'/>"
        "<control id='dup' flags='update,render'/>"
        "<control id='empty' flags=''/>"
        "<control id='none' clip='TRUE'/>"
        "<control id='odd' flags='  events\ttraverse  ,, unknown'/>"
        "</container></xui>");
    ASSERT_NE(document, nullptr);
    auto* container = dynamic_cast<xuiContainer*>(child(document.get(), 0));
    ASSERT_NE(container, nullptr);
    // The flag words add up as bits: update is 2 and render 4, which gives 6, while events and
    // traverse together give 9. A missing attribute means 15, but an empty one means 0. Clipping
    // is on when the attribute is absent, and 'TRUE' in capitals turns it off.
    struct Case {
        int index;
        int flags;
        bool clip;
    } cases[] = {{0, 6, false}, {1, 0, true}, {2, 0, true}, {3, 15, false}, {4, 9, true}};
    for (const auto& c : cases) {
        auto* control = dynamic_cast<xuiControl*>(container->getChild(c.index));
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->getFlags(), c.flags) << c.index;
        EXPECT_EQ(control->getClip(), c.clip) << c.index;
    }
    xuiRect bounds;
    dynamic_cast<xuiControl*>(container->getChild(0))->getBounds(&bounds, false);
    // Traced from the attributes: '-3' and '+4' are read with their signs, 99999999999 stops at 1
    // << 20, which is 1048576, and 'x' holds no number and gives 0.
    EXPECT_EQ(bounds, xuiRect(-3, 4, 1 << 20, 0));  // a huge number is held in range
}

TEST_F(xuiXMLParserTest, DuplicateIdsLaterWins) {
    xuiXMLParser loader;
    loader.registerExtension(new test::testElementSet(L"", L"", &log));
    std::string text = "<xui><control id='dup' ref='dup' text='first'/><control id='dup' text='second'/></xui>";
    std::unique_ptr<xuiDocument> document(loader.loadDocumentFromMemory(text.data(), text.size()));
    ASSERT_NE(document, nullptr);
    EXPECT_EQ(log[1], L"- pass 0 dup ref=dup text=first");
    xuiXMLNodeCache cache;
    // The cache is also tried alone: a second add under one id replaces the first, and an empty id
    // is not stored, so three calls leave one entry.
    cache.add(L"x", document->getChild(0));
    cache.add(L"x", document->getChild(1));
    cache.add(L"", document.get());
    EXPECT_EQ(cache.find(L"x"), document->getChild(1));
    EXPECT_EQ(cache.find(L""), nullptr);
    EXPECT_EQ(cache.size(), 1u);
}

TEST_F(xuiXMLParserTest, AutoLayoutForEmptyContainerSizes) {
    xmlStringTable table;
    table.set(L"nothing", L"");
    table.set(L"ten", L"10");
    // The table entries are resolved before the number is read, so '@nothing' acts like an empty
    // attribute and '@ten' like 10.
    auto document = load(
        "<xui><container x='@nothing' y='@ten' w='' h='0'>"
        "<control x='10' y='10' w='20' h='20'/><control x='50' y='0' w='10' h='10'/>"
        "</container></xui>",
        &table);
    ASSERT_NE(document, nullptr);
    auto* container = dynamic_cast<xuiContainer*>(document->getChild(0));
    xuiRect bounds;
    container->getBounds(&bounds, false);
    // An empty width is taken from the children: the right edges are 10 + 20 = 30 and 50 + 10 =
    // 60, so it becomes 60. A written '0' is a real size and stays 0.
    EXPECT_EQ(bounds, xuiRect(0, 10, 60, 0));
}

TEST_F(xuiXMLParserTest, StringTableReachesTheReaders) {
    xmlStringTable table;
    table.set(L"greeting", L"hello");
    auto document = load("<xui><control id='a' text='@greeting'/><control id='b' text='@missing'/></xui>", &table);
    ASSERT_NE(document, nullptr);
    EXPECT_NE(std::find(log.begin(), log.end(), L"- pass 1 a text=hello"), log.end());
    // A key that the table lacks leaves the text as written, with its '@'.
    EXPECT_NE(std::find(log.begin(), log.end(), L"- pass 1 b text=@missing"), log.end());
}

TEST_F(xuiXMLParserTest, FailedLoadsLeaveNothingBehind) {
    // The cases fail at different moments: before a root exists, after a tree of nodes was built,
    // or behind a complete root element. Nodes made up to that point have to be freed by the load
    // itself, as the caller gets null and has nothing to delete.
    struct Case {
        const char* what;
        std::string text;
    } cases[] = {
        {"malformed", "<xui><container><control></container></xui>"},
        {"wrong root", "<container><control/><resource/><xui/></container>"},
        {"no known element", "<nothing/>"},
        {"junk after the root", "<xui><control/></xui><junk/>"},
        {"empty", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(load(c.text), nullptr) << c.what;
        EXPECT_EQ(liveTestNodes, 0) << c.what;
    }
}

TEST_F(xuiXMLParserTest, ThrowingReaderPassesItsExceptionAndFreesTheTree) {
    // The exception leaves in the middle of an open container, so the nodes read before it are
    // freed while the stack unwinds.
    EXPECT_THROW(load("<xui><container><control/><resource/><boom throw='1'/><control/></container></xui>"),
                 IOException);
    EXPECT_EQ(liveTestNodes, 0);
}

TEST_F(xuiXMLParserTest, ChainsOfSets) {
    xuiXMLParser loader;
    loader.registerExtension(new test::testElementSet(L"", L"", &log));
    loader.registerExtension(new test::testElementSet(L"loop", L"loop", &log));  // names itself
    loader.registerExtension(new test::testElementSet(L"ost", L"", nullptr));
    loader.registerExtension(new test::testElementSet(L"ost", L"", &log));  // takes over "ost"
    std::string text = "<xui><loop:control id='l'/><ost:control id='o'/></xui>";
    std::unique_ptr<xuiDocument> document(loader.loadDocumentFromMemory(text.data(), text.size()));
    ASSERT_NE(document, nullptr);
    // One line from each level shows that the later "ost" set answers alone and still hands the
    // element on to the base set once.
    EXPECT_EQ(std::count(log.begin(), log.end(), L"ost pass 0 o"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), L"- pass 0 o"), 1);
    // A set that names itself as its base must not send the loader round forever. How often it is
    // asked is left open, hence at least once.
    EXPECT_GE(std::count(log.begin(), log.end(), L"loop pass 0 l"), 1);
    EXPECT_EQ(loader.getElementKind(L"", L"container"), xuiKindContainer);
    EXPECT_EQ(loader.getElementKind(L"zz", L"container"), 0);
}

// Words are parted by blanks and compared with their case. In the long token the first ten letters
// form one unknown word and the rest, "update", is read as the next, which gives 2.
TEST(xuiXMLParserFlags, Words) {
    struct Case {
        const wchar_t* value;
        int flags;
    } cases[] = {
        {L"update render", 6},  {L"update,render", 0}, {L"", 0},
        {L"update, render", 4} /* the comma spoils "update" */, {L"traverse update render events", 15}, {L"RENDER", 0},
        {L"aaaaaaaaaaupdate", 2},  // a token ends after ten characters
    };
    for (const auto& c : cases) EXPECT_EQ(xuiXMLParser::parseFlags(c.value), c.flags) << c.value;
}

// Adds a folder mounted as "std", so that documents can be loaded by address. The folder is a
// member: it exists before SetUp mounts it and is removed after TearDown has unmounted it.
class xuiXMLParserFiles : public xuiXMLParserTest {
protected:
    void SetUp() override { gfvfsMountDirectory(L"std", folder.wide()); }
    void TearDown() override {
        gfvfsUnmount(L"std");
        // This override hides the base version, so the count of live nodes is checked here by
        // calling it.
        xuiXMLParserTest::TearDown();
    }
    test::vfsTestFolder folder;
};

TEST_F(xuiXMLParserFiles, LoadDocumentFromAFile) {
    folder.write("screen.xui", "<xui id='screen'><control/></xui>");
    xuiXMLParser loader;
    loader.registerExtension(new test::testElementSet(L"", L"", nullptr));
    std::unique_ptr<xuiDocument> document(loader.loadDocument(L"std:screen.xui"));
    ASSERT_NE(document, nullptr);
    EXPECT_EQ(document->getId(), L"screen");
    EXPECT_EQ(loader.loadDocument(L""), nullptr);
    EXPECT_EQ(loader.loadDocument(L"std:none.xui"), nullptr);
}

TEST_F(xuiXMLParserFiles, ARefusedDocumentIsNotLoadedAndTheReasonNamesTheFile) {
    // With 200 containers inside each other the text is well formed, so the depth bound of 100 is
    // what stops it, not a syntax error.
    std::string deep = "<xui>";
    for (int i = 0; i < 200; ++i) deep += "<container>";
    for (int i = 0; i < 200; ++i) deep += "</container>";
    folder.write("deep.xui", deep + "</xui>");
    xuiXMLParser loader;
    loader.registerExtension(new test::testElementSet(L"", L"", nullptr));
    testing::internal::CaptureStderr();
    std::unique_ptr<xuiDocument> document(loader.loadDocument(L"std:deep.xui"));
    std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(document, nullptr);
    EXPECT_NE(said.find("\"std:deep.xui\" is not loaded: its elements nest deeper than 100"), std::string::npos) << said;
    EXPECT_NE(loader.getRefusal(), L"");

    // A malformed document is no refusal: it fails without a word, as before.
    folder.write("broken.xui", "<xui><container></xui>");
    testing::internal::CaptureStderr();
    EXPECT_EQ(loader.loadDocument(L"std:broken.xui"), nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    // The same parser was refused a document just before, so an empty text here shows that the
    // reason is reset by the next load.
    EXPECT_EQ(loader.getRefusal(), L"");
}

// Includes nesting deeper than the bound refuse the document the same way, with its name; an
// included file that is missing is told of with the document's name, and the document loads.
TEST_F(xuiXMLParserFiles, IncludesTooDeepAreRefusedAndMissingOnesToldNamingTheDocument) {
    std::string declarations = "<!DOCTYPE xui [";
    // Seventeen files, part0 to part16, each include the next, and the last includes nothing.
    // Starting from part0 this is one level more than the 16 allowed.
    for (int i = 0; i <= 16; ++i) {
        std::string name = "part" + std::to_string(i);
        declarations += "<!ENTITY " + name + " SYSTEM '" + name + ".xml'>";
        folder.write(name + ".xml", "<container>" + (i < 16 ? "&part" + std::to_string(i + 1) + ";" : std::string()) + "</container>");
    }
    folder.write("nested.xui", declarations + "]><xui>&part0;</xui>");
    // Here part16 is included directly and is one level deep, so the missing file is the one thing
    // to report.
    folder.write("includes.xui", "<!DOCTYPE xui [<!ENTITY gone SYSTEM 'gone.xml'><!ENTITY part16 SYSTEM 'part16.xml'>]>"
                                 "<xui>&gone;&part16;</xui>");
    xuiXMLParser loader;
    loader.registerExtension(new test::testElementSet(L"", L"", nullptr));
    testing::internal::CaptureStderr();
    std::unique_ptr<xuiDocument> nested(loader.loadDocument(L"std:nested.xui"));
    std::unique_ptr<xuiDocument> included(loader.loadDocument(L"std:includes.xui"));
    std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(nested, nullptr);
    EXPECT_NE(said.find("The document \"std:nested.xui\" is not loaded: its external entities nest deeper than 16."),
              std::string::npos) << said;
    EXPECT_NE(included, nullptr);
    EXPECT_NE(said.find("The document \"std:includes.xui\" includes \"gone.xml\", which is missing or empty; it is read "
                        "without it."),
              std::string::npos) << said;
}

}  // namespace
}  // namespace vek
