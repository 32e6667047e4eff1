// Decoding of the UTF-8 text expat hands out into the program's wide strings.
#pragma once

#include <cstddef>
#include <string>

namespace vek {

class xmlUtf8 {
public:
    // Appends the characters of text; a malformed sequence becomes U+FFFD.
    static void append(std::wstring& out, const char* text, size_t length);
    static std::wstring decode(const char* text);
};

}  // namespace vek
