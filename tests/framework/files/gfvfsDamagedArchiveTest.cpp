/*
 * Builds a good two-entry archive in memory, damages chosen bytes, writes it to a scratch folder
 * and mounts it. Damage to the directory as a whole leaves no entries, while an entry whose own
 * numbers cannot be true is dropped alone. Damage that shows only while inflating passes the mount
 * and raises IOException when that entry is opened.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "IOException.h"
#include "gfvfsArchiveWriter.h"
#include "gfvfsMount.h"
#include "vfsTestFolder.h"

namespace vek {
namespace {

using test::bytesOf;
using Bytes = std::vector<uint8_t>;

// Stores the lowest byte first, so 3 becomes 03 00 00 00. The caller must keep at + 4 within the
// size, as nothing is checked here.
void setUint32(Bytes& bytes, size_t at, uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<uint8_t>(value >> (8 * i));
}

// Two entries: "a.txt" raw ("hello", directory entry at 4) and "b.txt" compressed (entry at 4 + 28).
Bytes soundArchive() {
    // The archive goes through a real file; its bytes are read back before the scratch folder is
    // removed on return.
    gfvfsArchiveWriter writer;
    writer.add(L"a.txt", bytesOf("hello"));
    writer.add(L"b.txt", bytesOf(std::string(300, 'b')));
    test::vfsTestFolder folder;
    writer.write(folder.file("a.z"));
    return folder.read("a.z");
}

constexpr size_t kFirstEntry = 4;
// The count takes 4 bytes, the first entry's four numbers 16, and "a.txt" 12: five units padded to
// six, two bytes each. That gives 32. Within an entry the numbers are offset, original size,
// stored size and name length, at +0, +4, +8 and +12.
constexpr size_t kSecondEntry = 4 + 16 + 12;

struct Damage {
    const char* what;
    std::function<void(Bytes&)> apply;
    // List these in sorted order, since the mounted names are sorted before the comparison.
    std::vector<std::wstring> survivors;
};

TEST(gfvfsDamagedArchive, MountsOnlyTheSoundEntries) {
    const Damage cases[] = {
        {"intact", [](Bytes&) {}, {L"a.txt", L"b.txt"}},
        {"empty file", [](Bytes& b) { b.clear(); }, {}},
        {"count only", [](Bytes& b) { b.resize(4); }, {}},
        {"huge count", [](Bytes& b) { setUint32(b, 0, 0xFFFFFFFF); }, {}},
        {"count one too many", [](Bytes& b) { setUint32(b, 0, 3); }, {}},
        {"truncated directory", [](Bytes& b) { b.resize(kSecondEntry + 8); }, {}},
        {"huge name length", [](Bytes& b) { setUint32(b, kFirstEntry + 12, 0x7FFFFFFF); }, {}},
        {"offset past the end", [](Bytes& b) { setUint32(b, kFirstEntry, 0x7FFFFFF0); }, {L"b.txt"}},
        {"stored size past the end", [](Bytes& b) {
             // Both sizes get the same value, which marks the entry as raw, so it is the reach
             // past the end that rules it out and not the ratio of the sizes.
             setUint32(b, kSecondEntry + 4, 100000);
             setUint32(b, kSecondEntry + 8, 100000);
         }, {L"a.txt"}},
        {"truncated data", [](Bytes& b) { b.resize(b.size() - 1); }, {L"a.txt"}},
        {"impossible inflate ratio", [](Bytes& b) { setUint32(b, kSecondEntry + 4, 0xFFFFFFF0); }, {L"a.txt"}},
    };
    for (const auto& c : cases) {
        Bytes bytes = soundArchive();
        c.apply(bytes);
        test::vfsTestFolder folder;
        folder.write("a.z", std::string(bytes.begin(), bytes.end()));
        auto mount = gfvfsMount::createArchive(L"a", folder.wide() + L"/a.z");
        std::vector<std::wstring> names;
        for (const auto& [name, entry] : mount->getEntries()) names.push_back(name);
        std::sort(names.begin(), names.end());
        EXPECT_EQ(names, c.survivors) << c.what;
        for (const auto& name : names) EXPECT_NE(mount->open(name, "rb"), nullptr) << c.what;
    }
}

TEST(gfvfsDamagedArchive, MissingArchiveMountsEmpty) {
    auto mount = gfvfsMount::createArchive(L"a", L"/nonexistent/folder/none.z");
    // Mounting a file that does not exist succeeds with no entries; the error comes only on open.
    EXPECT_TRUE(mount->getEntries().empty());
    EXPECT_THROW(mount->open(L"a.txt", "rb"), IOException);
}

TEST(gfvfsDamagedArchive, CorruptCompressedEntryRaises) {
    // Sizes of 301 and 299 against the true 300 are believable enough to mount, so only inflating
    // can expose them. The garbled bytes are the last eight of the file, which belong to b.txt, so
    // a.txt must still open.
    const std::pair<const char*, std::function<void(Bytes&)>> cases[] = {
        {"garbled stream", [](Bytes& b) { std::memset(b.data() + b.size() - 8, 0x55, 8); }},
        {"original size too large", [](Bytes& b) { setUint32(b, kSecondEntry + 4, 301); }},
        {"original size too small", [](Bytes& b) { setUint32(b, kSecondEntry + 4, 299); }},
    };
    for (const auto& [what, apply] : cases) {
        Bytes bytes = soundArchive();
        apply(bytes);
        test::vfsTestFolder folder;
        folder.write("a.z", std::string(bytes.begin(), bytes.end()));
        auto mount = gfvfsMount::createArchive(L"a", folder.wide() + L"/a.z");
        EXPECT_THROW(mount->open(L"b.txt", "rb"), IOException) << what;
        EXPECT_NE(mount->open(L"a.txt", "rb"), nullptr) << what;
    }
}

}  // namespace
}  // namespace vek
