#include "xmlUtf8.h"

#include <cstdint>
#include <cstring>

namespace vek {

void xmlUtf8::append(std::wstring& out, const char* text, size_t length) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(text);
    size_t i = 0;
    while (i < length) {
        unsigned char lead = bytes[i];
        if (lead < 0x80) {
            out.push_back(static_cast<wchar_t>(lead));
            ++i;
            continue;
        }
        size_t extra = lead >= 0xF0 && lead < 0xF8 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
        bool sound = extra > 0;
        uint32_t c = lead & (0x3F >> extra);
        for (size_t k = 1; sound && k <= extra; ++k) {
            if (i + k >= length || (bytes[i + k] & 0xC0) != 0x80) sound = false;
            else c = (c << 6) | (bytes[i + k] & 0x3F);
        }
        if (!sound) {
            out.push_back(L'\uFFFD');
            ++i;
            continue;
        }
        out.push_back(static_cast<wchar_t>(c));
        i += extra + 1;
    }
}

std::wstring xmlUtf8::decode(const char* text) {
    std::wstring out;
    if (text) append(out, text, std::strlen(text));
    return out;
}

}  // namespace vek
