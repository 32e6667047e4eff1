/*
 * Checks that xmlStringParser fills an xmlStringTable from one named section of an XML document
 * read through the gfvfs layer. The fixture mounts a temporary folder as "std" and makes it the
 * default mount, so a bare "strings.xml" resolves to what the test has just written. load() starts
 * from an empty table on each call, while the merging test prepares its own. The last test reads
 * the project's own string table through a second mount.
 */
#include "xmlStringParser.h"

#include <gtest/gtest.h>

#include "../files/vfsTestFolder.h"
#include "gfvfs.h"
#include "os.h"
#include "testPaths.h"

namespace vek {
namespace {

class xmlStringParserFiles : public ::testing::Test {
protected:
    void SetUp() override {
        gfvfsMountDirectory(L"std", folder.wide());
        gfvfsSetDefaultMount(L"std");
    }
    void TearDown() override { gfvfsUnmount(L"std"); }

    xmlStringTable::Texts load(const std::wstring& section, const std::string& document) {
        folder.write("strings.xml", document);
        xmlStringTable table;
        EXPECT_TRUE(xmlStringParser(&table).loadSection(section, L"strings.xml"));
        return table.getTexts();
    }

    test::vfsTestFolder folder;
};

using Texts = xmlStringTable::Texts;

TEST_F(xmlStringParserFiles, CollectsOnlyTheWantedSections) {
    const std::string document =
        "<strings>\n"
        "  <text id='outside'>not stored</text>\n"
        "  <section name='main'>\n"
        "    <text id='title'>Vellmarsh</text>\n"
        "    <text id='spaced'>  two\n lines  </text>\n"
        "    <text>no id</text>\n"
        "    <text id='amp'>a &amp; b &#x263A; \xC3\xA9</text>\n"
        "    <text id='empty'></text>\n"
        "  </section>\n"
        "  <text id='after'>not stored</text>\n"
        "  <section name='wordsearch'><text id='title'>other</text></section>\n"
        "  <section name='main'><text id='title'>replaced</text></section>\n"
        "</strings>\n";
    // Both "main" sections are read in document order, so the later "replaced" overwrites
    // "Vellmarsh". A text without an id is kept under the empty key, and white space survives as
    // written.
    EXPECT_EQ(load(L"main", document), (Texts{{L"title", L"replaced"},
                                              {L"spaced", L"  two\n lines  "},
                                              {L"", L"no id"},
                                              {L"amp", L"a & b \u263A \u00E9"},
                                              {L"empty", L""}}));
    EXPECT_EQ(load(L"wordsearch", document), (Texts{{L"title", L"other"}}));
    // A section that does not occur still counts as a successful load, because load() expects
    // true; it only yields no entries.
    EXPECT_EQ(load(L"none", document), Texts{});
}

TEST_F(xmlStringParserFiles, ExistingEntriesAreReplacedOthersKept) {
    folder.write("strings.xml", "<s><section name='main'><text id='a'>new</text></section></s>");
    xmlStringTable table;
    table.set(L"a", L"old");
    table.set(L"b", L"kept");
    EXPECT_TRUE(xmlStringParser(&table).loadSection(L"main", L"strings.xml"));
    EXPECT_EQ(table.getTexts(), (Texts{{L"a", L"new"}, {L"b", L"kept"}}));
    // A file that cannot be found is what makes loadSection return false.
    EXPECT_FALSE(xmlStringParser(&table).loadSection(L"main", L"missing.xml"));
}

TEST_F(xmlStringParserFiles, TheShippedStringTableHasTheMainSection) {
    gfvfsMountDirectory(L"content", os::fromUtf8(std::string(test::kSourceFolder) + "/content/archive"));
    xmlStringTable table;
    EXPECT_TRUE(xmlStringParser(&table).loadSection(L"main", L"content:strings.xml"));
    EXPECT_NE(table.lookup(L"title"), nullptr);
    gfvfsUnmount(L"content");
}

}  // namespace
}  // namespace vek
