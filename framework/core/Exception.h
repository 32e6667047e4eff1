// The root of the program's exceptions: a message, an optional detail, the raising file and line.
#pragma once

#include <string>
#include <utility>

namespace vek {

class Exception {
public:
    Exception(const wchar_t* file, int line, std::wstring message);
    // detail: a further text after the message, such as the file a fault is about and why.
    Exception(const wchar_t* file, int line, std::wstring message, std::wstring detail);
    virtual ~Exception() = default;

    // "Exception : 'message' [detail] in <compacted file> line N", whatever the subclass.
    virtual std::wstring toString() const;

    const std::wstring& getMessage() const { return message; }
    const std::wstring& getDetail() const { return detail; }
    const wchar_t* getFile() const { return file; }
    int getLine() const { return line; }

protected:
    std::wstring message;
    std::wstring detail;  // empty when there is none
    const wchar_t* file;
    int line;
};

}  // namespace vek
