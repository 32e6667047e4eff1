// The byte layout of the content archive, shared by the reader (archive mounts) and the packer.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace vek {

// One directory entry: where the stored bytes lie and how big they are stored and inflated.
struct gfvfsArchiveEntry {
    std::wstring name;
    uint32_t offset = 0;        // from the end of the directory
    uint32_t originalSize = 0;
    uint32_t storedSize = 0;

    bool isCompressed() const { return storedSize != originalSize; }
};

class gfvfsArchiveFormat {
public:
    // Every integer of the archive is a 32-bit little-endian number.
    static constexpr uint32_t kCountBytes = 4;
    static constexpr uint32_t kEntryHeaderBytes = 16;
    // zlib cannot inflate one byte into more than about 1032; a larger claim is damage.
    static constexpr uint64_t kMaxInflateRatio = 1032;
    static constexpr uint64_t kMaxInflateSlack = 64;

    // Bytes one entry occupies in the directory: the header and the name padded to an even
    // number of UTF-16 units.
    static uint64_t entryBytes(uint64_t nameUnits) { return kEntryHeaderBytes + 2 * ((nameUnits + 1) & ~uint64_t{1}); }

    // Reads the directory of an archive of fileSize bytes. Entries whose data would lie outside
    // the file are dropped; a directory that runs past the end of the file gives no entries.
    // Answers the offset where entry data begins (0 when the directory is unreadable).
    static uint64_t readDirectory(std::FILE* file, uint64_t fileSize, std::vector<gfvfsArchiveEntry>& entries);

    // Writes the count and the directory; entry data follows at the returned position.
    static bool writeDirectory(std::FILE* file, const std::vector<gfvfsArchiveEntry>& entries);

    // Names are UTF-16LE on disk and wide strings in the program.
    static std::u16string toUtf16(const std::wstring& text);
    static std::wstring fromUtf16(const std::u16string& text);

    // Entry names are found without regard to the case of ASCII letters.
    static std::wstring lowerAscii(std::wstring text);
    // The key an entry is found by: ASCII letters lower-cased and "\" taken as "/", so that
    // names joined with either separator find the same entry.
    static std::wstring lookupKey(const std::wstring& name);

    static void putUint32(std::vector<uint8_t>& out, uint32_t value);
    static uint32_t getUint32(const uint8_t* bytes);
};

}  // namespace vek
