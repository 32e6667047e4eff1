/*
 * Converts an archive directory between file bytes and gfvfsArchiveEntry records. readDirectory
 * parses a count and that many variable-length entries, then filters them against the file size;
 * writeDirectory emits the same layout. Both rely on the same integer order and name padding, so a
 * change to one side needs its match in the other. The lookup helpers shape search keys and leave
 * stored names alone.
 */
#include "gfvfsArchiveFormat.h"

namespace vek {

namespace {

// An empty name asks for zero bytes, and its vector may hand over a null pointer that must not
// reach fread.
bool readExactly(std::FILE* file, void* buffer, size_t bytes) {
    return bytes == 0 || std::fread(buffer, 1, bytes, file) == bytes;
}

bool entryIsSound(const gfvfsArchiveEntry& entry, uint64_t dataStart, uint64_t fileSize) {
    // dataStart makes the sum 64-bit, so large 32-bit fields cannot wrap it. Data ending exactly
    // at fileSize is accepted.
    if (dataStart + entry.offset + entry.storedSize > fileSize) return false;
    if (!entry.isCompressed()) return true;
    // Ten stored bytes may claim at most 10 * 1032 + 64 = 10384 inflated bytes.
    uint64_t inflateLimit = uint64_t{entry.storedSize} * gfvfsArchiveFormat::kMaxInflateRatio +
                            gfvfsArchiveFormat::kMaxInflateSlack;
    return entry.originalSize <= inflateLimit;
}

}  // namespace

uint64_t gfvfsArchiveFormat::readDirectory(std::FILE* file, uint64_t fileSize,
                                           std::vector<gfvfsArchiveEntry>& entries) {
    entries.clear();
    uint8_t word[kCountBytes];
    if (!file || fileSize < kCountBytes || !readExactly(file, word, sizeof word)) return 0;
    uint64_t count = getUint32(word);
    uint64_t position = kCountBytes;
    // Bounds the count before it sizes the reserve: a 100-byte file fits at most (100 - 4) / 16 =
    // 6 headers, so 7 is refused.
    if (count > (fileSize - position) / kEntryHeaderBytes) return 0;
    // A local vector keeps the caller's entries empty when a later read fails halfway.
    std::vector<gfvfsArchiveEntry> found;
    found.reserve(static_cast<size_t>(count));
    std::vector<uint8_t> nameBytes;
    for (uint64_t i = 0; i < count; ++i) {
        uint8_t header[kEntryHeaderBytes];
        if (position + kEntryHeaderBytes > fileSize || !readExactly(file, header, sizeof header)) return 0;
        gfvfsArchiveEntry entry;
        entry.offset = getUint32(header);
        entry.originalSize = getUint32(header + 4);
        entry.storedSize = getUint32(header + 8);
        uint64_t units = getUint32(header + 12);
        uint64_t length = entryBytes(units);
        // Checked before the resize, so a damaged name length cannot demand more memory than the
        // file has bytes.
        if (position + length > fileSize) return 0;
        nameBytes.resize(static_cast<size_t>(length - kEntryHeaderBytes));
        if (!readExactly(file, nameBytes.data(), nameBytes.size())) return 0;
        std::u16string name(static_cast<size_t>(units), u'\0');
        for (size_t k = 0; k < name.size(); ++k)
            name[k] = static_cast<char16_t>(nameBytes[2 * k] | (nameBytes[2 * k + 1] << 8));
        entry.name = fromUtf16(name);
        found.push_back(std::move(entry));
        position += length;
    }
    // Filtering waits until here because offsets count from the directory's end, which position
    // reaches only after the last entry.
    for (auto& entry : found)
        if (entryIsSound(entry, position, fileSize)) entries.push_back(std::move(entry));
    return position;
}

bool gfvfsArchiveFormat::writeDirectory(std::FILE* file, const std::vector<gfvfsArchiveEntry>& entries) {
    std::vector<uint8_t> out;
    putUint32(out, static_cast<uint32_t>(entries.size()));
    for (const auto& entry : entries) {
        std::u16string name = toUtf16(entry.name);
        putUint32(out, entry.offset);
        putUint32(out, entry.originalSize);
        putUint32(out, entry.storedSize);
        // The length goes out before padding: a three-unit name is recorded as 3 but followed by
        // four units, matching entryBytes(3) = 16 + 8 = 24.
        putUint32(out, static_cast<uint32_t>(name.size()));
        if (name.size() % 2) name.push_back(u'\0');
        for (char16_t unit : name) {
            out.push_back(static_cast<uint8_t>(unit & 0xFF));
            out.push_back(static_cast<uint8_t>(unit >> 8));
        }
    }
    return std::fwrite(out.data(), 1, out.size(), file) == out.size();
}

std::u16string gfvfsArchiveFormat::toUtf16(const std::wstring& text) {
    std::u16string out;
    out.reserve(text.size());
    for (wchar_t wide : text) {
        auto c = static_cast<uint32_t>(wide);
        // Splits into a surrogate pair: 0x1F600 less 0x10000 is 0xF600, which gives 0xD83D and
        // 0xDE00.
        if (c >= 0x10000 && c <= 0x10FFFF) {
            c -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (c >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (c & 0x3FF)));
        } else {
            out.push_back(c > 0x10FFFF ? u'\uFFFD' : static_cast<char16_t>(c));
        }
    }
    return out;
}

std::wstring gfvfsArchiveFormat::fromUtf16(const std::u16string& text) {
    std::wstring out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        uint32_t c = text[i];
        // An unpaired surrogate fails this test and is kept as a character of its own.
        bool pair = c >= 0xD800 && c < 0xDC00 && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
                    text[i + 1] < 0xE000;
        if (pair) c = 0x10000 + ((c - 0xD800) << 10) + (text[++i] - 0xDC00);
        out.push_back(static_cast<wchar_t>(c));
    }
    return out;
}

std::wstring gfvfsArchiveFormat::lowerAscii(std::wstring text) {
    for (auto& c : text)
        if (c >= L'A' && c <= L'Z') c = static_cast<wchar_t>(c - L'A' + L'a');
    return text;
}

std::wstring gfvfsArchiveFormat::lookupKey(const std::wstring& name) {
    std::wstring key = lowerAscii(name);
    for (auto& c : key)
        if (c == L'\\') c = L'/';
    return key;
}

void gfvfsArchiveFormat::putUint32(std::vector<uint8_t>& out, uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<uint8_t>(value >> shift));
}

uint32_t gfvfsArchiveFormat::getUint32(const uint8_t* bytes) {
    // Each byte is widened to unsigned first, since shifting a promoted int left by 24 could
    // overflow it.
    return uint32_t{bytes[0]} | uint32_t{bytes[1]} << 8 | uint32_t{bytes[2]} << 16 | uint32_t{bytes[3]} << 24;
}

}  // namespace vek
