// The root of the program's exceptions: a message, an optional detail, the raising file and line.
#pragma once

#include <string>
#include <utility>

namespace vek {

class Exception {
public:
    Exception(const wchar_t* file, int line, std::wstring message);
    virtual ~Exception() = default;

    // "Exception : 'message' [detail] in <compacted file> line N", whatever the subclass.
    virtual std::wstring toString() const;

    const std::wstring& getMessage() const { return message; }
    const wchar_t* getFile() const { return file; }
    int getLine() const { return line; }

protected:
    std::wstring message;
    const wchar_t* detail = nullptr;
    const wchar_t* file;
    int line;
};

}  // namespace vek
