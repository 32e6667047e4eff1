/*
 * Builds messages from C error numbers; errno is read on construction, so throw before other calls
 * change it.
 */
#include "IOException.h"

#include <cerrno>

#include "os.h"

namespace vek {

IOException::IOException(const wchar_t* file, int line)
    : Exception(file, line, os::errorText(errno)) {}

IOException::IOException(const wchar_t* file, int line, int errorNumber)
    : Exception(file, line, os::errorText(errorNumber)) {}

}  // namespace vek
