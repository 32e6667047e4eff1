/*
 * Exercises the virtual file functions from mounting to closing, then the archive format itself. A
 * path is split into a mount name and a rest; the mount looks the rest up in an archive held in
 * memory or in a folder on disk, and the handle it yields serves the same read, seek and close
 * calls. Mounts and the default mount are shared by the whole process, so the fixture sets them up
 * before each test and removes them afterwards. The format tests use mount objects directly and
 * leave that shared state alone.
 */
#include "gfvfs.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <string>

#include "IOException.h"
#include "gfvfsArchiveWriter.h"
#include "vfsTestFolder.h"
#include "xuiFS.h"

namespace vek {
namespace {

using test::bytesOf;

// Reads single bytes until a read falls short, so it needs no size and works for memory and disk
// handles alike. The handle stays open for the caller.
std::string contentOf(void* handle) {
    std::string text;
    char c;
    while (gfvfsRead(&c, 1, 1, handle) == 1) text += c;
    return text;
}

// An archive "archive" (the default) over a few entries, and "std" over a folder of files.
class MountedFiles : public ::testing::Test {
protected:
    void SetUp() override {
        gfvfsArchiveWriter writer;
        writer.add(L"Images/Title.PNG", bytesOf("title picture"));
        writer.add(L"strings.xml", bytesOf(std::string(400, 'a')));
        writer.add(L"ten.bin", bytesOf("0123456789"));
        writer.add(L"empty.txt", {});
        ASSERT_TRUE(writer.write(folder.file("test.z")));
        folder.write("save.txt", "on disk");
        folder.write("sub/inner.txt", "inner");
        // The archive has to be complete on disk before this call, because a missing one would
        // mount empty without an error.
        gfvfsMountArchive(L"archive", folder.wide() + L"/test.z");
        gfvfsMountDirectory(L"std", folder.wide());
        // The mount must exist by now: choosing an unknown name leaves the default as it was.
        gfvfsSetDefaultMount(L"archive");
    }
    // Some tests have already unmounted the archive; doing it again has no effect.
    void TearDown() override {
        gfvfsUnmount(L"std");
        gfvfsUnmount(L"archive");
    }
    std::string readWhole(const std::wstring& path) {
        void* handle = gfvfsOpen(path.c_str(), "rb");
        // The marker keeps a failed open apart from an empty file, which reads as "".
        if (!handle) return "<null>";
        std::string text = contentOf(handle);
        gfvfsClose(handle);
        return text;
    }

    test::vfsTestFolder folder;
};

TEST_F(MountedFiles, PathsChooseTheMountAndTheEntry) {
    // Archive names match without regard to ASCII case or the kind of slash. An unknown mount
    // name, as in "nomount:ten.bin", falls back to the default mount with the prefix removed. An
    // empty path or a bare "std:" opens nothing.
    struct Case {
        const wchar_t* path;
        std::string expected;
    } cases[] = {
        {L"archive:Images/Title.PNG", "title picture"},
        {L"images/title.png", "title picture"},
        {L"images\\TITLE.png", "title picture"},
        {L"nomount:ten.bin", "0123456789"},
        {L"std:save.txt", "on disk"},
        {L"std:sub\\inner.txt", "inner"},
        {L"std:sub/inner.txt", "inner"},
        {L"archive:strings.xml", std::string(400, 'a')},
        {L"archive:empty.txt", ""},
        {L"", "<null>"},
        {L"std:", "<null>"},
        {L"std:missing.txt", "<null>"},
        {L"archive:missing.txt", "<null>"},
    };
    for (const auto& c : cases) EXPECT_EQ(readWhole(c.path), c.expected) << c.path;
}

TEST_F(MountedFiles, DirectoryMountsStayInsideTheirFolder) {
    // This file really exists one level above the mounted folder, so a null handle shows that the
    // climb was refused and not that the file was missing.
    folder.write("outside.txt", "secret");
    gfvfsMountDirectory(L"inner", folder.wide() + L"/sub");
    for (const wchar_t* path : {L"inner:../outside.txt", L"inner:..\\outside.txt", L"inner:a/../../outside.txt",
                                L"inner:/etc/passwd", L"inner:\\etc\\passwd"})
        EXPECT_EQ(gfvfsOpen(path, "rb"), nullptr) << path;
    EXPECT_EQ(readWhole(L"inner:inner.txt"), "inner");
    EXPECT_EQ(readWhole(L"inner:./inner.txt"), "inner");
    EXPECT_EQ(readWhole(L"inner:..name.txt"), "<null>");  // a name that merely begins with dots is no climb
    gfvfsUnmount(L"inner");
}

TEST_F(MountedFiles, MissingEntryRaisesOnlyThroughTheThrowingOpen) {
    try {
        gfvfsOpenFile(L"archive:Missing/File.PNG", "rb");
        FAIL() << "no exception";
    } catch (const IOException& error) {
        // The message keeps the case and slashes the caller wrote, without the mount name.
        EXPECT_EQ(error.getMessage(), L"Missing/File.PNG");
        // The reported line is part of the expected result, so it has to stay 214 even if the
        // throwing code moves.
        EXPECT_EQ(error.getLine(), 214);
    }
    EXPECT_EQ(gfvfsOpen(L"Missing/File.PNG", "rb"), nullptr);
}

TEST_F(MountedFiles, WithoutADefaultMountBarePathsOpenNothing) {
    // Removing the default mount also leaves bare paths without a target; mounts named in the path
    // go on working.
    gfvfsUnmount(L"archive");
    EXPECT_EQ(gfvfsOpen(L"ten.bin", "rb"), nullptr);
    EXPECT_EQ(readWhole(L"std:save.txt"), "on disk");
    gfvfsSetDefaultMount(L"std");
    EXPECT_EQ(readWhole(L"save.txt"), "on disk");
    // An unknown name is ignored, so "std" remains the default.
    gfvfsSetDefaultMount(L"unknown");
    EXPECT_EQ(readWhole(L"save.txt"), "on disk");
}

TEST_F(MountedFiles, MemoryFilesReadWholeElements) {
    void* handle = gfvfsOpen(L"ten.bin", "rb");
    ASSERT_NE(handle, nullptr);
    char buffer[16] = {};
    // Ten bytes hold two whole elements of four. The position stops at 8, and the two odd bytes
    // are left for a later read.
    EXPECT_EQ(gfvfsRead(buffer, 4, 4, handle), 2);
    EXPECT_EQ(gfvfsTell(handle), 8);
    // Only two bytes remain, too few for one element, so nothing is consumed.
    EXPECT_EQ(gfvfsRead(buffer, 4, 1, handle), 0);
    EXPECT_EQ(gfvfsTell(handle), 8);
    // A null buffer, a zero size and a negative count all read nothing, and memory files accept no
    // writes.
    EXPECT_EQ(gfvfsRead(nullptr, 1, 1, handle), 0);
    EXPECT_EQ(gfvfsRead(buffer, 0, 1, handle), 0);
    EXPECT_EQ(gfvfsRead(buffer, 1, -1, handle), 0);
    EXPECT_EQ(gfvfsWrite(buffer, 1, 1, handle), 0);
    // With elements of one byte the remaining two can be read, and asking for more than that
    // brings the end of file.
    EXPECT_EQ(gfvfsRead(buffer, 1, 16, handle), 2);
    EXPECT_TRUE(gfvfsEof(handle));
    EXPECT_EQ(gfvfsClose(handle), 0);
    EXPECT_EQ(gfvfsClose(nullptr), 0);
}

TEST_F(MountedFiles, MemoryFilesSeekWithinBounds) {
    struct Case {
        // Each case first moves to start, then applies offset from origin. Targets are held within
        // 0 and 10: 4 - 9 from the current position gives 0, and 10 + 2 from the end gives 10. The
        // unknown origin 7 returns 1 and leaves position 4. LONG_MAX from the end must also stop
        // at 10, although the plain sum would overflow a long.
        long start, offset;
        int origin;
        int result;
        long position;
    } cases[] = {
        {4, -5, SEEK_SET, 0, 0},  {4, 15, SEEK_SET, 0, 10}, {4, 3, SEEK_CUR, 0, 7},
        {4, -9, SEEK_CUR, 0, 0},  {4, -3, SEEK_END, 0, 7},  {4, 2, SEEK_END, 0, 10},
        {4, 1, 7, 1, 4},          {4, LONG_MIN, SEEK_CUR, 0, 0}, {4, LONG_MAX, SEEK_END, 0, 10},
    };
    void* handle = gfvfsOpen(L"ten.bin", "rb");
    ASSERT_NE(handle, nullptr);
    for (const auto& c : cases) {
        ASSERT_EQ(gfvfsSeek(handle, c.start, SEEK_SET), 0);
        EXPECT_EQ(gfvfsSeek(handle, c.offset, c.origin), c.result) << c.offset << " from " << c.origin;
        EXPECT_EQ(gfvfsTell(handle), c.position) << c.offset << " from " << c.origin;
    }
    EXPECT_FALSE(gfvfsEof(handle) && gfvfsTell(handle) < 10);
    gfvfsClose(handle);

    void* empty = gfvfsOpen(L"empty.txt", "rb");
    ASSERT_NE(empty, nullptr);
    // With no bytes there is no position to seek to, so even offset 0 is refused.
    EXPECT_EQ(gfvfsSeek(empty, 0, SEEK_SET), 1);
    EXPECT_TRUE(gfvfsEof(empty));
    gfvfsClose(empty);
}

TEST_F(MountedFiles, DiskFilesWriteThroughTheDirectoryMount) {
    void* handle = gfvfsOpen(L"std:written.txt", "wb");
    ASSERT_NE(handle, nullptr);
    EXPECT_EQ(gfvfsWrite("abc", 1, 3, handle), 3);
    // Closing comes before reading back, since written bytes may still be buffered until then.
    EXPECT_EQ(gfvfsClose(handle), 0);
    EXPECT_EQ(readWhole(L"std:written.txt"), "abc");
}

TEST_F(MountedFiles, UnmountForgetsTheMountAndTheDefault) {
    EXPECT_NE(gfvfsFindMount(L"archive"), nullptr);
    gfvfsUnmount(L"archive");
    // Unmounting twice, or a name that was never mounted, must do nothing.
    gfvfsUnmount(L"archive");
    gfvfsUnmount(L"never");
    EXPECT_EQ(gfvfsFindMount(L"archive"), nullptr);
    EXPECT_EQ(readWhole(L"ten.bin"), "<null>");
}

TEST_F(MountedFiles, RemountingUnderTheSameNameKeepsTheDefault) {
    gfvfsArchiveWriter writer;
    writer.add(L"other.txt", bytesOf("second archive"));
    ASSERT_TRUE(writer.write(folder.file("second.z")));
    // Mounting over a name in use replaces the old archive. The bare path below still finds the
    // new one, so the default survives the change, while the old entries are gone.
    gfvfsMountArchive(L"archive", folder.wide() + L"/second.z");
    EXPECT_EQ(readWhole(L"other.txt"), "second archive");
    EXPECT_EQ(readWhole(L"ten.bin"), "<null>");
}

TEST(gfvfsArchive, StoredEntryEqualInSizeIsNotInflated) {
    std::vector<uint8_t> zlibStream(64);
    // Goes in as the room available and comes back as the bytes used.
    uLongf length = zlibStream.size();
    std::string text(200, 'z');
    ASSERT_EQ(compress(zlibStream.data(), &length, reinterpret_cast<const Bytef*>(text.data()), text.size()), Z_OK);
    zlibStream.resize(length);
    gfvfsArchiveWriter writer;
    writer.add(L"stream.bin", zlibStream);  // compresses no further, so it is stored raw
    test::vfsTestFolder folder;
    ASSERT_TRUE(writer.write(folder.file("a.z")));
    // The test means something only for a raw entry. Its content is itself a valid zlib stream, so
    // a reader that inflated it by mistake would return 200 bytes instead of the stream.
    ASSERT_FALSE(writer.getEntries()[0].isCompressed());
    auto mount = gfvfsMount::createArchive(L"a", folder.wide() + L"/a.z");
    auto file = mount->open(L"stream.bin", "rb");
    // Must hold before the comparison below, which reads as many bytes as zlibStream has.
    ASSERT_EQ(file->size, static_cast<long>(zlibStream.size()));
    EXPECT_TRUE(std::equal(zlibStream.begin(), zlibStream.end(), file->data.get()));
}

TEST(gfvfsArchive, NamesArePaddedToAnEvenNumberOfUnits) {
    // Three units are padded to four, which gives 8 bytes after the 16 of the four numbers; four
    // units need no padding.
    EXPECT_EQ(gfvfsArchiveFormat::entryBytes(3), 16u + 8u);
    EXPECT_EQ(gfvfsArchiveFormat::entryBytes(4), 16u + 8u);
    EXPECT_EQ(gfvfsArchiveFormat::entryBytes(0), 16u);
    gfvfsArchiveWriter writer;
    writer.add(L"abc", bytesOf("x"));
    test::vfsTestFolder folder;
    ASSERT_TRUE(writer.write(folder.file("a.z")));
    auto bytes = folder.read("a.z");
    // In order: count 1, offset 0, original size 1, stored size 1, name length 3, the padded name,
    // the data. The length leaves out the padding, and the offset counts from the end of the
    // directory, so 0 means byte 28 of the file.
    const uint8_t expected[] = {1, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 3, 0, 0, 0,
                                'a', 0, 'b', 0, 'c', 0, 0, 0, 'x'};
    EXPECT_EQ(bytes, std::vector<uint8_t>(std::begin(expected), std::end(expected)));
}

TEST(gfvfsArchive, NonAsciiNamesRoundTripAsUtf16) {
    gfvfsArchiveWriter writer;
    writer.add(L"caf\u00E9/\U0001F600.txt", bytesOf("smile"));
    test::vfsTestFolder folder;
    ASSERT_TRUE(writer.write(folder.file("a.z")));
    auto bytes = folder.read("a.z");
    EXPECT_EQ(gfvfsArchiveFormat::getUint32(bytes.data() + 16), 11u);  // ten characters, the emoji taking two units
    auto mount = gfvfsMount::createArchive(L"a", folder.wide() + L"/a.z");
    auto file = mount->open(L"CAF\u00E9/\U0001F600.txt", "rb");
    EXPECT_EQ(file->size, 5);
    EXPECT_THROW(mount->open(L"caf\u00C9/\U0001F600.txt", "rb"), IOException);  // only ASCII folds
}

}  // namespace
}  // namespace vek
