// A content file opened for the audio layer, which plays archive entries straight from the
// memory the virtual file system holds them in; files of directory mounts are not played.
#pragma once

#include <cstddef>
#include <string>

#include "gfvfsFile.h"

namespace vek {

class xuiAudioFile {
public:
    xuiAudioFile() = default;
    ~xuiAudioFile();
    xuiAudioFile(const xuiAudioFile&) = delete;
    xuiAudioFile& operator=(const xuiAudioFile&) = delete;

    // Opens the path in mode "rb"; false when it cannot be opened (a missing entry included)
    // or lies in a directory mount.
    bool open(const std::wstring& path);
    void close();
    bool isOpen() const { return file != nullptr; }

    // The file's bytes when it is held in memory with a size above 0, else null and 0. They
    // stay valid until the file is closed.
    const void* memoryData() const;
    size_t memorySize() const;

private:
    gfvfsFile* file = nullptr;
};

}  // namespace vek
