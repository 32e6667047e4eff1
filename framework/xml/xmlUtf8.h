// Decoding of the UTF-8 text expat hands out into the program's wide strings.
#pragma once

#include <cstddef>
#include <string>

namespace vek {

class xmlUtf8 {
public:
    // Appends the characters of text; a malformed sequence becomes U+FFFD.
    static void append(std::wstring& out, const char* text, size_t length);
    // Writes the characters of text to out, which has room for length characters; answers how
    // many it wrote.
    static size_t decode(const char* text, size_t length, wchar_t* out);
    static std::wstring decode(const char* text);
};

}  // namespace vek
