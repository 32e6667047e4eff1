#include "gfvfs.h"

#include <cstdio>

#include "os.h"

namespace vek {

void* gfvfsOpen(const wchar_t* path, const char* mode) {
    if (!path || !*path) return nullptr;
    return std::fopen(os::toUtf8(path).c_str(), mode);
}

int gfvfsSeek(void* handle, long offset, int origin) {
    return handle && std::fseek(static_cast<FILE*>(handle), offset, origin) == 0 ? 0 : 1;
}

long gfvfsRead(void* buffer, long size, long count, void* handle) {
    if (!handle || !buffer || size <= 0 || count <= 0) return 0;
    return static_cast<long>(std::fread(buffer, size, count, static_cast<FILE*>(handle)));
}

long gfvfsWrite(const void* buffer, long size, long count, void* handle) {
    if (!handle || !buffer || size <= 0 || count <= 0) return 0;
    return static_cast<long>(std::fwrite(buffer, size, count, static_cast<FILE*>(handle)));
}

int gfvfsClose(void* handle) { return handle ? std::fclose(static_cast<FILE*>(handle)) : 0; }

}  // namespace vek
