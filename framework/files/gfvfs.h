// The virtual file system's file operations in the form the display library calls them.
// (Placeholder over plain files until the mount table exists.)
#pragma once

#include <cwchar>

namespace vek {

void* gfvfsOpen(const wchar_t* path, const char* mode);
int gfvfsSeek(void* handle, long offset, int origin);
long gfvfsRead(void* buffer, long size, long count, void* handle);
long gfvfsWrite(const void* buffer, long size, long count, void* handle);
int gfvfsClose(void* handle);

}  // namespace vek
