/*
 * Routes file access through named mounts, each a directory or an archive. Mount calls fill one
 * table; an open splits the path at its first colon, picks a mount and returns a file that the
 * caller owns as an opaque handle. The read, write, seek and tell functions forward to that file
 * and accept null, and gfvfsClose ends its life.
 */
#include "gfvfs.h"

#include <filesystem>
#include <map>

namespace vek {

namespace {

struct MountTable {
    std::map<std::wstring, std::unique_ptr<gfvfsMount>> mounts;
    // Points at a mount owned by the map, so it must be changed before that mount is destroyed.
    gfvfsMount* defaultMount = nullptr;
};

// Built before the program's entry runs, so that it outlives the exit teardown that unmounts.
MountTable mountTable;

MountTable& table() { return mountTable; }

void enter(std::unique_ptr<gfvfsMount> mount) {
    auto& mounts = table();
    auto& slot = mounts.mounts[mount->getName()];
    // Mounting under a name in use replaces the old mount. The default moves to the new one first,
    // because the assignment below destroys the old.
    if (slot && mounts.defaultMount == slot.get()) mounts.defaultMount = mount.get();
    slot = std::move(mount);
}

std::wstring workingDirectory() {
    // With an error code, a failure yields an empty path instead of an exception.
    std::error_code error;
    return std::filesystem::current_path(error).wstring();
}

gfvfsFile* asFile(void* handle) { return static_cast<gfvfsFile*>(handle); }

}  // namespace

std::unique_ptr<gfvfsMount> gfvfsCreateDirectoryMount(const std::wstring& name) {
    return gfvfsMount::createDirectory(name, workingDirectory());
}

void gfvfsMountDirectory(const std::wstring& name) { enter(gfvfsCreateDirectoryMount(name)); }

void gfvfsMountDirectory(const std::wstring& name, const std::wstring& folder) {
    enter(gfvfsMount::createDirectory(name, folder));
}

void gfvfsMountArchive(const std::wstring& name, const std::wstring& archivePath) {
    enter(gfvfsMount::createArchive(name, archivePath));
}

void gfvfsSetDefaultMount(const std::wstring& name) {
    auto found = table().mounts.find(name);
    // An unknown name leaves the current default in place.
    if (found != table().mounts.end()) table().defaultMount = found->second.get();
}

void gfvfsUnmount(const std::wstring& name) {
    auto found = table().mounts.find(name);
    if (found == table().mounts.end()) return;
    if (table().defaultMount == found->second.get()) table().defaultMount = nullptr;
    table().mounts.erase(found);
}

const gfvfsMount* gfvfsFindMount(const std::wstring& name) {
    auto found = table().mounts.find(name);
    return found == table().mounts.end() ? nullptr : found->second.get();
}

// "data:maps/a.txt" gives the mount "data" and the inside path "maps/a.txt". Without a colon the
// default mount gets the whole path; with an unknown prefix it gets the part after the colon. The
// result is null when nothing follows the colon or there is no default to fall back on.
const gfvfsMount* gfvfsMountOf(const std::wstring& path, std::wstring* inside) {
    const gfvfsMount* mount = table().defaultMount;
    size_t colon = path.find(L':');
    size_t start = colon == std::wstring::npos ? 0 : colon + 1;
    if (colon != std::wstring::npos)
        if (const gfvfsMount* named = gfvfsFindMount(path.substr(0, colon))) mount = named;
    if (start >= path.size()) return nullptr;
    if (inside) inside->assign(path, start);
    return mount;
}

gfvfsFile* gfvfsOpenFile(const std::wstring& path, const char* mode) {
    std::wstring inside;
    const gfvfsMount* mount = gfvfsMountOf(path, &inside);
    return mount ? mount->open(inside, mode).release() : nullptr;
}

void* gfvfsOpen(const wchar_t* path, const char* mode) {
    if (!path) return nullptr;
    // Called from the display library's C frames: no exception may leave.
    try {
        return gfvfsOpenFile(path, mode);
    } catch (...) {
        return nullptr;
    }
}

// Null gives 1, nonzero like a failed fseek.
int gfvfsSeek(void* handle, long offset, int origin) { return handle ? asFile(handle)->seek(offset, origin) : 1; }

long gfvfsRead(void* buffer, long size, long count, void* handle) {
    return handle ? asFile(handle)->read(buffer, size, count) : 0;
}

long gfvfsWrite(const void* buffer, long size, long count, void* handle) {
    return handle ? asFile(handle)->write(buffer, size, count) : 0;
}

int gfvfsClose(void* handle) {
    if (!handle) return 0;
    // The object is deleted whatever close returns, so the handle must not be used again even
    // after a failure.
    int result = asFile(handle)->close();
    delete asFile(handle);
    return result;
}

long gfvfsTell(void* handle) { return handle ? asFile(handle)->tell() : -1; }

// Null counts as the end, so a read loop on it stops.
bool gfvfsEof(void* handle) { return !handle || asFile(handle)->eof(); }

// The buffer needs kGfvfsLineChars + 1 elements. Bytes are widened one by one without decoding. At
// the end of the data the result is null, yet the buffer holds the text read so far: a final "abc"
// without a line break arrives that way.
wchar_t* gfvfsReadLine(void* handle, wchar_t* buffer) {
    if (!buffer) return nullptr;
    for (int used = 0; used < kGfvfsLineChars; ++used) {
        unsigned char byte = 0;
        if (gfvfsRead(&byte, 1, 1, handle) != 1) {
            buffer[used] = L'\0';
            return nullptr;
        }
        // Either character ends a line, so "\r\n" yields the line and then an empty one.
        if (byte == '\r' || byte == '\n') {
            buffer[used] = L'\0';
            return buffer;
        }
        buffer[used] = static_cast<wchar_t>(byte);
    }
    // A longer line is cut here, and the next call continues with its rest.
    buffer[kGfvfsLineChars] = L'\0';
    return buffer;
}

}  // namespace vek
