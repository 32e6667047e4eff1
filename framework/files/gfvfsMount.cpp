/*
 * Opens files from a folder or from a packed archive behind one open call. Creating an archive
 * mount reads its directory once into a map keyed by normalised name. Opening an entry then finds
 * it there, reads its stored bytes through the shared archive handle, and inflates them if needed.
 * Each opened file owns its own buffer or FILE, so it does not depend on the mount staying open.
 */
#include "gfvfsMount.h"

#include <zlib.h>

#include <new>
#include <vector>

#include "IOException.h"
#include "OutOfMemoryException.h"
#include "gfvfsArchiveFormat.h"
#include "os.h"

namespace vek {

namespace {

// These labels travel in the exceptions and tell which step failed; they are fixed values, not
// positions in this file.
constexpr const wchar_t* kSource = L"gfvfs.cpp";
constexpr int kStoredAllocationLine = 195;
constexpr int kCorruptEntryLine = 200;
constexpr int kEntryAllocationLine = 210;
constexpr int kMissingEntryLine = 214;

// nothrow turns a failed allocation into OutOfMemoryException, with line naming the caller's step.
std::unique_ptr<uint8_t[]> allocate(uint32_t bytes, int line) {
    // One spare byte so that an empty entry still has a buffer.
    std::unique_ptr<uint8_t[]> buffer(new (std::nothrow) uint8_t[size_t{bytes} + 1]);
    if (!buffer) throw OutOfMemoryException(kSource, line);
    return buffer;
}

// Matches a segment that is exactly two dots, so names such as "..." or "..a" pass.
bool isParentStep(const std::wstring& path, size_t start, size_t end) {
    return end - start == 2 && path[start] == L'.' && path[start + 1] == L'.';
}

}  // namespace

std::unique_ptr<gfvfsMount> gfvfsMount::createDirectory(const std::wstring& name, const std::wstring& folder) {
    std::unique_ptr<gfvfsMount> mount(new gfvfsMount(gfvfsDirectoryMount, name));
    mount->folder = folder;
    // resolveInside simply appends the path, so the separator must be present. An empty folder
    // stays empty, which keeps paths relative to the working directory.
    if (!mount->folder.empty() && mount->folder.back() != L'/') mount->folder += L'/';
    return mount;
}

std::unique_ptr<gfvfsMount> gfvfsMount::createArchive(const std::wstring& name, const std::wstring& archivePath) {
    std::unique_ptr<gfvfsMount> mount(new gfvfsMount(gfvfsArchiveMount, name));
    mount->folder = archivePath;
    mount->archive = std::fopen(os::toUtf8(archivePath).c_str(), "rb");
    // The mount is still returned, with no entries, so opening a path in it reports a missing
    // entry.
    if (!mount->archive) return mount;
    long fileSize = -1;
    if (std::fseek(mount->archive, 0, SEEK_END) == 0) fileSize = std::ftell(mount->archive);
    // Rewinding after measuring is required because readDirectory reads from the current position.
    if (fileSize < 0 || std::fseek(mount->archive, 0, SEEK_SET) != 0) return mount;
    std::vector<gfvfsArchiveEntry> directory;
    mount->dataStart = gfvfsArchiveFormat::readDirectory(mount->archive, static_cast<uint64_t>(fileSize), directory);
    mount->entries.reserve(directory.size());
    // Offsets become absolute here: data starting at 200 with an entry offset of 50 gives 250.
    // Names with equal keys, such as "A.txt" and "a.txt", share a slot and the later one wins.
    for (const auto& entry : directory)
        mount->entries[gfvfsArchiveFormat::lookupKey(entry.name)] =
            Entry{mount->dataStart + entry.offset, entry.originalSize, entry.storedSize};
    return mount;
}

gfvfsMount::~gfvfsMount() { close(); }

void gfvfsMount::close() {
    if (archive) std::fclose(archive);
    archive = nullptr;
    entries.clear();
}

std::wstring gfvfsMount::resolveInside(const std::wstring& folder, const std::wstring& path) {
    std::wstring relative = path;
    // Separators are unified first so that the checks below also catch "..\" steps and a leading
    // backslash.
    for (auto& c : relative)
        if (c == L'\\') c = L'/';
    if (relative.empty() || relative.front() == L'/') return {};
    // Walks the segments between slashes. "a/../b" is refused at its second segment even though it
    // would end up inside the folder; after the last segment, start becomes size + 1 and the loop
    // stops.
    for (size_t start = 0; start <= relative.size();) {
        size_t end = relative.find(L'/', start);
        if (end == std::wstring::npos) end = relative.size();
        if (isParentStep(relative, start, end)) return {};
        start = end + 1;
    }
    return folder + relative;
}

std::unique_ptr<gfvfsFile> gfvfsMount::open(const std::wstring& path, const char* mode) const {
    // Archive entries ignore mode.
    return kind == gfvfsArchiveMount ? openEntry(path) : openDiskFile(path, mode);
}

std::unique_ptr<gfvfsFile> gfvfsMount::openDiskFile(const std::wstring& path, const char* mode) const {
    std::wstring resolved = resolveInside(folder, path);
    if (resolved.empty() || !mode) return nullptr;
    std::FILE* file = std::fopen(os::toUtf8(resolved).c_str(), mode);
    if (!file) return nullptr;
    auto handle = std::make_unique<gfvfsFile>();
    handle->kind = gfvfsDiskFile;
    handle->file = file;
    return handle;
}

std::unique_ptr<uint8_t[]> gfvfsMount::readStored(const Entry& entry, const std::wstring& path, int allocationLine) const {
    auto stored = allocate(entry.storedSize, allocationLine);
    // Opens share one archive handle, so each read must seek first. An entry of zero stored bytes
    // succeeds, as fread then answers the expected 0.
    bool read = archive && std::fseek(archive, static_cast<long>(entry.offset), SEEK_SET) == 0 &&
                std::fread(stored.get(), 1, entry.storedSize, archive) == entry.storedSize;
    if (!read) throw IOException(kSource, kCorruptEntryLine, path);
    return stored;
}

std::unique_ptr<gfvfsFile> gfvfsMount::openEntry(const std::wstring& path) const {
    auto found = entries.find(gfvfsArchiveFormat::lookupKey(path));
    if (found == entries.end()) throw IOException(kSource, kMissingEntryLine, path);
    const Entry& entry = found->second;
    auto handle = std::make_unique<gfvfsFile>();
    handle->kind = gfvfsMemoryFile;
    // Equal sizes mark raw data: 300 stored of 300 is used as read, while 120 of 300 is inflated.
    if (entry.storedSize == entry.originalSize) {
        handle->data = readStored(entry, path, kEntryAllocationLine);
        handle->size = entry.originalSize;
        return handle;
    }
    auto stored = readStored(entry, path, kStoredAllocationLine);
    handle->data = allocate(entry.originalSize, kEntryAllocationLine);
    // Goes in as the capacity and comes back as the bytes produced; an entry that inflates to
    // fewer than recorded is rejected as corrupt.
    uLongf length = entry.originalSize;
    int result = uncompress(handle->data.get(), &length, stored.get(), entry.storedSize);
    if (result != Z_OK || length != entry.originalSize) throw IOException(kSource, kCorruptEntryLine, path);
    handle->size = static_cast<long>(length);
    return handle;
}

}  // namespace vek
