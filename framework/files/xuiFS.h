// A stream over one virtual file (see gfvfs.h); closes its file when destroyed.
#pragma once

#include <string>

#include "xuiIO.h"

namespace vek {

class xuiFS : public xuiIO {
public:
    xuiFS() = default;
    // Opens at once; a missing archive entry raises IOException, other failures leave it closed.
    xuiFS(const wchar_t* path, const char* mode);
    xuiFS(const xuiFS&) = delete;
    xuiFS& operator=(const xuiFS&) = delete;
    ~xuiFS() override;

    bool eof() override;  // true also when no file is open
    int seekFrom(long offset, int origin) override;
    long tell() override;
    long read(void* buffer, long size, long count) override;
    long write(const void* buffer, long size, long count) override;
    bool open(const wchar_t* path, const char* mode) override;
    void close() override;

    bool isOpen() const { return handle != nullptr; }
    // One line without its end; the last line arrives even without a line end, and at the
    // very end of the file the line is empty. Nothing changes when no file is open.
    void readLine(std::wstring& line);

private:
    void* handle = nullptr;
};

}  // namespace vek
