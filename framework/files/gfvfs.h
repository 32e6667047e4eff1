// The virtual file system: named mounts, the default mount, and the file operations on
// "mount:path" names. The five operations in the display library's callback form never throw.
#pragma once

#include <cwchar>
#include <memory>
#include <string>

#include "gfvfsFile.h"
#include "gfvfsMount.h"

namespace vek {

// Lines delivered by gfvfsReadLine hold at most this many characters before the terminator.
constexpr int kGfvfsLineChars = 255;

// A directory mount on the working directory, or on the given folder.
std::unique_ptr<gfvfsMount> gfvfsCreateDirectoryMount(const std::wstring& name);
void gfvfsMountDirectory(const std::wstring& name);
void gfvfsMountDirectory(const std::wstring& name, const std::wstring& folder);
void gfvfsMountArchive(const std::wstring& name, const std::wstring& archivePath);
void gfvfsSetDefaultMount(const std::wstring& name);
void gfvfsUnmount(const std::wstring& name);
// The mount entered under the name, null when there is none.
const gfvfsMount* gfvfsFindMount(const std::wstring& name);

// The mount a "mount:path" name (or a plain path, in the default mount) opens in, and the path
// inside it; null for an empty path or no such mount.
const gfvfsMount* gfvfsMountOf(const std::wstring& path, std::wstring* inside = nullptr);

// Null for an empty path, no mount, or a disk file that cannot be opened; a missing or
// corrupt archive entry raises IOException.
gfvfsFile* gfvfsOpenFile(const std::wstring& path, const char* mode);

void* gfvfsOpen(const wchar_t* path, const char* mode);  // as gfvfsOpenFile, null for any failure
int gfvfsSeek(void* handle, long offset, int origin);
long gfvfsRead(void* buffer, long size, long count, void* handle);
long gfvfsWrite(const void* buffer, long size, long count, void* handle);
int gfvfsClose(void* handle);
long gfvfsTell(void* handle);
bool gfvfsEof(void* handle);

// Reads one line of single-byte characters into buffer (room for kGfvfsLineChars + 1);
// null at the end of the file, with what was read so far left in the buffer.
wchar_t* gfvfsReadLine(void* handle, wchar_t* buffer);

}  // namespace vek
