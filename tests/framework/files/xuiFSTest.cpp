/*
 * Checks the stream class over the virtual file functions, above all how it splits bytes into
 * lines. The fixture mounts a scratch folder as "std" and sets no default, so paths name their
 * mount. A file missing from a folder leaves the stream closed, whereas one missing from an
 * archive makes the constructor throw.
 */
#include "xuiFS.h"

#include <gtest/gtest.h>

#include "IOException.h"
#include "gfvfs.h"
#include "gfvfsArchiveWriter.h"
#include "vfsTestFolder.h"

namespace vek {
namespace {

std::vector<std::wstring> linesOf(const std::wstring& path, int calls) {
    xuiFS file(path.c_str(), "rb");
    std::vector<std::wstring> lines;
    for (int i = 0; i < calls; ++i) {
        // Shows up in the result if readLine leaves its argument alone, so an expected empty
        // string means it was really set.
        std::wstring line = L"unchanged";
        file.readLine(line);
        lines.push_back(line);
    }
    return lines;
}

class xuiFSLines : public ::testing::Test {
protected:
    void SetUp() override { gfvfsMountDirectory(L"std", folder.wide()); }
    void TearDown() override { gfvfsUnmount(L"std"); }
    test::vfsTestFolder folder;
};

TEST_F(xuiFSLines, LineEndsAndTheLastLine) {
    using Lines = std::vector<std::wstring>;
    // A line holds at most 255 characters, so these 300 arrive as 255 and then 45.
    std::string longLine(300, 'x');
    // A carriage return and a line feed each end a line, so "a\r\nb" has an empty line between its
    // two letters. Calls past the end give empty lines.
    struct Case {
        std::string bytes;
        int calls;
        Lines expected;
    } cases[] = {
        {"a\r\nb", 4, {L"a", L"", L"b", L""}},
        {"a\nb\n", 3, {L"a", L"b", L""}},
        {"", 1, {L""}},
        {"\xE9t\xE9", 1, {L"\u00E9t\u00E9"}},  // bytes become the characters 0-255
        {longLine + "\n", 2, {std::wstring(255, L'x'), std::wstring(45, L'x')}},
    };
    for (const auto& c : cases) {
        folder.write("lines.txt", c.bytes);
        EXPECT_EQ(linesOf(L"std:lines.txt", c.calls), c.expected) << c.bytes;
    }
}

TEST_F(xuiFSLines, ReadLineReportsTheEndOfTheFile) {
    folder.write("lines.txt", "ab");
    void* handle = gfvfsOpen(L"std:lines.txt", "rb");
    wchar_t buffer[kGfvfsLineChars + 1];
    // Null means the file ended before a line end did. The buffer still holds the last characters,
    // so a caller must use it before stopping.
    EXPECT_EQ(gfvfsReadLine(handle, buffer), nullptr);
    EXPECT_STREQ(buffer, L"ab");
    folder.write("lines.txt", "ab\n");
    gfvfsClose(handle);
    // A fresh handle starts at the beginning of the rewritten file.
    handle = gfvfsOpen(L"std:lines.txt", "rb");
    EXPECT_EQ(gfvfsReadLine(handle, buffer), buffer);
    gfvfsClose(handle);
}

TEST_F(xuiFSLines, ClosedStreamAnswersSafely) {
    xuiFS file(L"std:none.txt", "rb");
    EXPECT_FALSE(file.isOpen());
    EXPECT_TRUE(file.eof());  // a read-until-end loop must end
    EXPECT_EQ(file.tell(), -1);
    EXPECT_EQ(file.seek(0), 1);
    char c;
    EXPECT_EQ(file.read(&c, 1, 1), 0);
    EXPECT_EQ(file.write(&c, 1, 1), 0);
    std::wstring line = L"kept";
    file.readLine(line);
    // Unlike a read at the end of an open file, a closed stream does not touch the string.
    EXPECT_EQ(line, L"kept");
}

TEST_F(xuiFSLines, StreamOverADiskFile) {
    folder.write("data.bin", "0123456789");
    xuiFS file(L"std:data.bin", "rb");
    ASSERT_TRUE(file.isOpen());
    EXPECT_EQ(file.seekFrom(-4, SEEK_END), 0);
    EXPECT_EQ(file.tell(), 6);
    char buffer[8];
    // Reading starts at 6, so only four of the eight bytes asked for exist, and the short read
    // sets the end of file.
    EXPECT_EQ(file.read(buffer, 1, 8), 4);
    EXPECT_TRUE(file.eof());
    file.close();
    EXPECT_TRUE(file.eof());
    EXPECT_TRUE(file.open(L"std:data.bin", "rb"));
    // Opening again clears the end state that the closed stream reported.
    EXPECT_FALSE(file.eof());
}

TEST(xuiFS, MissingArchiveEntryRaises) {
    test::vfsTestFolder folder;
    // A writer without entries still makes an archive that can be mounted, so the lookup fails and
    // not the mount.
    gfvfsArchiveWriter().write(folder.file("empty.z"));
    gfvfsMountArchive(L"archive", folder.wide() + L"/empty.z");
    EXPECT_THROW(xuiFS(L"archive:none.txt", "rb"), IOException);
    gfvfsUnmount(L"archive");
}

}  // namespace
}  // namespace vek
