/*
 * Wraps one gfvfs handle as an xuiIO stream and forwards each operation to the matching gfvfs
 * function. A null handle means closed.
 */
#include "xuiFS.h"

#include "gfvfs.h"

namespace vek {

xuiFS::xuiFS(const wchar_t* path, const char* mode) { open(path, mode); }

xuiFS::~xuiFS() { close(); }

bool xuiFS::eof() { return !handle || gfvfsEof(handle); }

int xuiFS::seekFrom(long offset, int origin) { return handle ? gfvfsSeek(handle, offset, origin) : 1; }

long xuiFS::tell() { return gfvfsTell(handle); }

long xuiFS::read(void* buffer, long size, long count) { return handle ? gfvfsRead(buffer, size, count, handle) : 0; }

long xuiFS::write(const void* buffer, long size, long count) {
    return handle ? gfvfsWrite(buffer, size, count, handle) : 0;
}

bool xuiFS::open(const wchar_t* path, const char* mode) {
    // Closing first releases any earlier file and leaves the handle null if gfvfsOpenFile throws.
    close();
    if (path) handle = gfvfsOpenFile(path, mode);
    return handle != nullptr;
}

void xuiFS::close() {
    gfvfsClose(handle);
    handle = nullptr;
}

void xuiFS::readLine(std::wstring& line) {
    if (!handle) return;
    wchar_t buffer[kGfvfsLineChars + 1];
    // The null result at the end of the file can be ignored, because the buffer still holds the
    // last unterminated line.
    gfvfsReadLine(handle, buffer);
    line = buffer;
}

}  // namespace vek
