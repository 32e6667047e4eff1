/*
 * Puts values into the slots of a text without ever using the text as a printf format. The public
 * functions share substitute, which copies the text, turns "%%" into "%" and asks a fill function
 * for the words of each slot that slotAt recognises. Slots beyond the number of values, and "%"
 * sequences that are no slot, are copied as written.
 */
#include "vekText.h"

#include <cwchar>
#include <cwctype>

namespace vek {

namespace {

struct Slot {
    size_t length = 0;  // 0: not a slot
    bool zeroPad = false;
    int width = 0;
};

// Measures the slot that starts at the "%" at position at. In "%03d" the flag 0 sets zeroPad, the
// width is 3 and the length 4; a precision is skipped over and has no effect.
Slot slotAt(const std::wstring& text, size_t at) {
    size_t i = at + 1;
    Slot slot;
    while (i < text.size() && std::wcschr(L"-+ #0", text[i])) {
        if (text[i] == L'0') slot.zeroPad = true;
        ++i;
    }
    while (i < text.size() && std::iswdigit(text[i])) slot.width = slot.width * 10 + (text[i++] - L'0');
    if (i < text.size() && text[i] == L'.') {
        ++i;
        while (i < text.size() && std::iswdigit(text[i])) ++i;
    }
    while (i < text.size() && (text[i] == L'l' || text[i] == L'h')) ++i;
    if (i < text.size() && std::wcschr(L"sdiu", text[i])) slot.length = i + 1 - at;
    return slot;
}

// Fills the first slots, up to slots of them, with fill(slot, index).
template <typename Fill>
std::wstring substitute(const std::wstring& format, Fill fill, size_t slots = 1) {
    std::wstring out;
    size_t filled = 0;
    for (size_t i = 0; i < format.size(); ++i) {
        if (format[i] != L'%') {
            out += format[i];
            continue;
        }
        if (i + 1 < format.size() && format[i + 1] == L'%') {
            out += L'%';
            ++i;
            continue;
        }
        Slot slot = slotAt(format, i);
        if (slot.length == 0 || filled == slots) {
            out += format[i];
            continue;
        }
        out += fill(slot, filled);
        ++filled;
        // The loop's own ++i covers the last character of the slot.
        i += slot.length - 1;
    }
    return out;
}

// The sign counts towards the width: -7 in "%03d" gives "-07", and 7 in "%3d" gives two spaces and
// "7".
std::wstring numberInSlot(const Slot& slot, long value) {
    std::wstring digits = std::to_wstring(value < 0 ? -value : value);
    size_t width = static_cast<size_t>(slot.width) - (value < 0 ? 1 : 0);
    if (slot.zeroPad && slot.width > 0 && digits.size() < width) digits.insert(0, width - digits.size(), L'0');
    std::wstring text = (value < 0 ? L"-" : L"") + digits;
    if (!slot.zeroPad && text.size() < static_cast<size_t>(slot.width))
        text.insert(0, static_cast<size_t>(slot.width) - text.size(), L' ');
    return text;
}

}  // namespace

std::wstring substituteText(const std::wstring& format, const std::wstring& value) {
    return substitute(format, [&](const Slot&, size_t) { return value; });
}

std::wstring substituteNumber(const std::wstring& format, long value) {
    return substitute(format, [&](const Slot& slot, size_t) { return numberInSlot(slot, value); });
}

std::wstring substituteNumbers(const std::wstring& format, std::initializer_list<long> values) {
    const long* first = values.begin();
    // first[index] stays in range because substitute stops filling after values.size() slots.
    return substitute(format, [&](const Slot& slot, size_t index) { return numberInSlot(slot, first[index]); },
                      values.size());
}

}  // namespace vek
