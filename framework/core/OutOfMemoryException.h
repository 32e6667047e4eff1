// Raised when an allocation fails.
#pragma once

#include "Exception.h"

namespace vek {

class OutOfMemoryException : public Exception {
public:
    OutOfMemoryException(const wchar_t* file, int line) : Exception(file, line, L"Out of memory!") {}
    virtual const wchar_t* getClassName() const { return L"OutOfMemoryException"; }
};

}  // namespace vek
