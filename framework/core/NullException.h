// Raised for a missing or wrong argument or value.
#pragma once

#include "Exception.h"

namespace vek {

class NullException : public Exception {
public:
    NullException(const wchar_t* file, int line, std::wstring message)
        : Exception(file, line, std::move(message)) {}
    virtual const wchar_t* getClassName() const { return L"NullException"; }
};

}  // namespace vek
