// Raised for a missing or wrong argument or value.
#pragma once

#include "Exception.h"

namespace vek {

class ArgumentException : public Exception {
public:
    ArgumentException(const wchar_t* file, int line, std::wstring message)
        : Exception(file, line, std::move(message)) {}
    virtual const wchar_t* getClassName() const { return L"ArgumentException"; }
};

}  // namespace vek
