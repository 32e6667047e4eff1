#include "xmlUtf8.h"

#include <cstdint>
#include <cstring>

namespace vek {

namespace {

// The length of the sequence a lead byte starts, 0 for a byte that cannot start one.
size_t sequenceLength(unsigned char lead) {
    if (lead >= 0xC0 && lead < 0xE0) return 2;
    if (lead >= 0xE0 && lead < 0xF0) return 3;
    if (lead >= 0xF0 && lead < 0xF8) return 4;
    return 0;
}

}  // namespace

size_t xmlUtf8::decode(const char* text, size_t length, wchar_t* out) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(text);
    wchar_t* write = out;
    size_t i = 0;
    while (i < length) {
        // Runs of plain ASCII, nearly all of a document, go without a branch per kind of byte.
        while (i < length && bytes[i] < 0x80) *write++ = static_cast<wchar_t>(bytes[i++]);
        if (i == length) break;
        unsigned char lead = bytes[i];
        size_t count = sequenceLength(lead);
        bool sound = count > 0 && i + count <= length;
        uint32_t c = lead & (0xFF >> (count + 1));
        for (size_t k = 1; sound && k < count; ++k) {
            if ((bytes[i + k] & 0xC0) != 0x80) sound = false;
            else c = (c << 6) | (bytes[i + k] & 0x3F);
        }
        *write++ = sound ? static_cast<wchar_t>(c) : L'\uFFFD';
        i += sound ? count : 1;
    }
    return static_cast<size_t>(write - out);
}

void xmlUtf8::append(std::wstring& out, const char* text, size_t length) {
    size_t start = out.size();
    out.resize(start + length);  // never more characters than bytes
    out.resize(start + decode(text, length, out.data() + start));
}

std::wstring xmlUtf8::decode(const char* text) {
    std::wstring out;
    if (text) append(out, text, std::strlen(text));
    return out;
}

}  // namespace vek
