/*
 * Builds messages from system error codes; the last error is read on construction, before another
 * call can replace it.
 */
#include "Win32Exception.h"

#include "os.h"

namespace vek {

Win32Exception::Win32Exception(const wchar_t* file, int line)
    : Exception(file, line, os::systemErrorText(os::lastError())) {}

Win32Exception::Win32Exception(const wchar_t* file, int line, int errorCode)
    : Exception(file, line, os::systemErrorText(errorCode)) {}

}  // namespace vek
