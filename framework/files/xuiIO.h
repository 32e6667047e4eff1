// A byte stream the readers of content files work through.
#pragma once

namespace vek {

class xuiIO {
public:
    virtual ~xuiIO() = default;
    virtual bool eof() = 0;
    virtual int seek(long offset) { return seekFrom(offset, 0); }
    virtual int seekFrom(long offset, int origin) = 0;
    virtual long tell() = 0;
    virtual long read(void* buffer, long size, long count) = 0;
    virtual long write(const void* buffer, long size, long count) = 0;
    virtual bool open(const wchar_t* path, const char* mode) = 0;
    virtual void close() = 0;
};

}  // namespace vek
