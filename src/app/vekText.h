// Texts from documents and string tables that carry one slot for a value ("Level %d",
// "Welcome, %s"). Content is never used as a format: the one value goes into the first slot
// and every other "%" sequence stays as written.
#pragma once

#include <initializer_list>
#include <string>

namespace vek {

// The first "%s", "%d", "%i" or "%u" (with optional flags, width and precision) becomes value;
// "%%" becomes "%".
std::wstring substituteText(const std::wstring& format, const std::wstring& value);
// The same with a number; a width with a "0" flag pads it with zeros.
std::wstring substituteNumber(const std::wstring& format, long value);
// The values into the first slots in order ("%d of %d").
std::wstring substituteNumbers(const std::wstring& format, std::initializer_list<long> values);

}  // namespace vek
