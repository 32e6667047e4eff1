// One open virtual file: a disk file, or an archive entry held whole in memory.
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>

namespace vek {

enum gfvfsFileKind { gfvfsDiskFile = 1, gfvfsMemoryFile = 2 };

struct gfvfsFile {
    int kind = gfvfsDiskFile;
    std::FILE* file = nullptr;
    std::unique_ptr<uint8_t[]> data;
    long size = 0;
    long position = 0;

    gfvfsFile() = default;
    gfvfsFile(const gfvfsFile&) = delete;
    gfvfsFile& operator=(const gfvfsFile&) = delete;
    ~gfvfsFile();

    long read(void* buffer, long elementSize, long count);
    long write(const void* buffer, long elementSize, long count);
    int seek(long offset, int origin);  // 0 success, 1 failure
    long tell() const;
    bool eof() const;
    int close();  // the runtime's close result for disk files, else 0
};

}  // namespace vek
