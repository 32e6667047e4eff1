/*
 * Runs the archive tool inside the test process and reads its archives back, both through the
 * tool's own commands and through the mount that serves archives to other code. Pack, list and
 * extract work on files in temporary test folders, so pack has to succeed before the later steps
 * mean anything. The last test opens the packed game content and expects it to be in place
 * already.
 */
#include "vekArchiveTool.h"

#include <gtest/gtest.h>

#include <sstream>

#include "../../framework/files/vfsTestFolder.h"
#include "gfvfsArchiveFormat.h"
#include "gfvfsMount.h"
#include "os.h"
#include "testPaths.h"

namespace vek {
namespace {

// Returns the tool's exit status: 0 for success, 1 when the work fails and 2 for a wrong command
// line. Error text is collected but not handed on.
int runTool(std::vector<std::string> arguments, std::string* output = nullptr) {
    std::ostringstream out, errors;
    int status = vekArchiveTool::run(arguments, out, errors);
    if (output) *output = out.str();
    return status;
}

// The entry has to exist, since the opened file is used without a check. The size is passed along
// so that bytes of any value survive.
std::string entryText(const gfvfsMount& mount, const std::wstring& name) {
    auto file = mount.open(name, "rb");
    return std::string(reinterpret_cast<const char*>(file->data.get()), static_cast<size_t>(file->size));
}

TEST(vekArchiveTool, PackedEntriesReadBackThroughTheMount) {
    test::vfsTestFolder source, generated, out;
    const std::string compressible(2000, 'q');
    const std::string incompressible = "\x01\x9f\x33";
    source.write("abc.txt", compressible);           // odd name length, compressed
    source.write("abcd", incompressible);            // even name length, raw
    source.write("Images/Title.PNG", "from source");
    source.write(".keep", "");
    generated.write("images/title.png", "generated");  // the generated folder wins
    generated.write("empty.bin", "");
    ASSERT_EQ(runTool({"pack", out.file("c.z"), source.path, generated.path}), 0);

    std::string listing;
    ASSERT_EQ(runTool({"list", out.file("c.z")}, &listing), 0);
    // The columns are name, full size, stored size and method. The compressed size is left open,
    // as it depends on zlib.
    EXPECT_NE(listing.find("abc.txt\t2000\t"), std::string::npos) << listing;
    EXPECT_NE(listing.find("\tzlib\n"), std::string::npos) << listing;
    EXPECT_NE(listing.find("abcd\t3\t3\traw\n"), std::string::npos) << listing;
    EXPECT_NE(listing.find("empty.bin\t0\t0\traw\n"), std::string::npos) << listing;
    EXPECT_EQ(listing.find(".keep"), std::string::npos) << listing;
    EXPECT_EQ(listing.find("Images/Title.PNG"), std::string::npos) << listing;

    auto mount = gfvfsMount::createArchive(L"c", out.wide() + L"/c.z");
    // Six files were written; .keep is left out and the two titles, equal but for case, become one
    // entry, which leaves four.
    EXPECT_EQ(mount->getEntries().size(), 4u);
    EXPECT_EQ(entryText(*mount, L"abc.txt"), compressible);
    // Lookup ignores case, and the next line shows that a backslash works as a separator too.
    EXPECT_EQ(entryText(*mount, L"ABCD"), incompressible);
    EXPECT_EQ(entryText(*mount, L"images\\title.png"), "generated");
    EXPECT_EQ(entryText(*mount, L"empty.bin"), "");
}

TEST(vekArchiveTool, ExtractWritesTheEntry) {
    test::vfsTestFolder source, out;
    source.write("sub/story.txt", std::string(500, 's'));
    ASSERT_EQ(runTool({"pack", out.file("c.z"), source.path}), 0);
    ASSERT_EQ(runTool({"extract", out.file("c.z"), "SUB/story.txt", out.file("story.txt")}), 0);
    EXPECT_EQ(out.read("story.txt"), test::bytesOf(std::string(500, 's')));
    // A missing entry is a failure of the work, not of the command line, hence 1.
    EXPECT_EQ(runTool({"extract", out.file("c.z"), "none.txt", out.file("none.txt")}), 1);
}

TEST(vekArchiveTool, BadCommandLines) {
    test::vfsTestFolder out;
    // Status 2 covers no command, too few arguments and an unknown command; a missing folder,
    // archive or target directory gives 1.
    EXPECT_EQ(runTool({}), 2);
    EXPECT_EQ(runTool({"pack", out.file("c.z")}), 2);
    EXPECT_EQ(runTool({"shrink", "a"}), 2);
    EXPECT_EQ(runTool({"pack", out.file("c.z"), out.file("no-folder")}), 1);
    EXPECT_EQ(runTool({"list", out.file("none.z")}), 1);
    EXPECT_EQ(runTool({"pack", "/no/such/dir/c.z", out.path}), 1);
}

TEST(vekArchiveTool, TheBuildPacksTheSampleContent) {
    auto mount = gfvfsMount::createArchive(L"archive", os::fromUtf8(std::string(test::kGameFolder) + "/Vellmarsh.z"));
    EXPECT_NE(mount->getEntries().count(L"strings.xml"), 0u);
}

}  // namespace
}  // namespace vek
