/*
 * Gathers entries in memory, choosing raw or deflated bytes for each, and then writes the
 * directory followed by the data. The entries and stored vectors run in parallel, and dataBytes is
 * the offset of the next entry. Data must therefore be written in the order it was added.
 */
#include "gfvfsArchiveWriter.h"

#include <zlib.h>

#include <cstdio>
#include <limits>
#include <memory>

namespace vek {

namespace {

// An empty result means zlib failed, and add then stores the raw bytes.
std::vector<uint8_t> compress(const std::vector<uint8_t>& bytes) {
    uLongf length = compressBound(static_cast<uLong>(bytes.size()));
    std::vector<uint8_t> out(length);
    // length goes in as the buffer's capacity and comes back as the compressed size.
    if (compress2(out.data(), &length, bytes.data(), static_cast<uLong>(bytes.size()), Z_BEST_COMPRESSION) != Z_OK)
        return {};
    out.resize(length);
    return out;
}

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

}  // namespace

void gfvfsArchiveWriter::add(const std::wstring& name, const std::vector<uint8_t>& bytes) {
    std::vector<uint8_t> packed = bytes.empty() ? std::vector<uint8_t>{} : compress(bytes);
    // A compressed entry is told from a raw one only by its sizes differing.
    bool useCompressed = !packed.empty() && packed.size() < bytes.size();
    gfvfsArchiveEntry entry;
    entry.name = name;
    entry.offset = static_cast<uint32_t>(dataBytes);
    entry.originalSize = static_cast<uint32_t>(bytes.size());
    entry.storedSize = static_cast<uint32_t>(useCompressed ? packed.size() : bytes.size());
    dataBytes += entry.storedSize;
    entries.push_back(std::move(entry));
    stored.push_back(useCompressed ? std::move(packed) : bytes);
}

bool gfvfsArchiveWriter::write(const std::string& path) const {
    // Offsets are 32-bit in the directory, so a larger data total is refused before the file is
    // created.
    if (dataBytes > std::numeric_limits<uint32_t>::max()) return false;
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "wb"));
    if (!file || !gfvfsArchiveFormat::writeDirectory(file.get(), entries)) return false;
    for (const auto& bytes : stored)
        if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), file.get()) != bytes.size()) return false;
    // Buffered bytes may fail to reach the disk only at closing, so that result counts too.
    // release keeps the deleter from closing twice.
    return std::fclose(file.release()) == 0;
}

}  // namespace vek
