// Raised for a missing or wrong argument or value.
#pragma once

#include "Exception.h"

namespace vek {

class ArgumentNullException : public Exception {
public:
    ArgumentNullException(const wchar_t* file, int line, std::wstring message)
        : Exception(file, line, std::move(message)) {}
    ArgumentNullException(const wchar_t* file, int line, std::wstring message, std::wstring detail)
        : Exception(file, line, std::move(message), std::move(detail)) {}
    virtual const wchar_t* getClassName() const { return L"ArgumentNullException"; }
};

}  // namespace vek
