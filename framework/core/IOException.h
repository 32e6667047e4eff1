// Raised when reading or writing a file fails.
#pragma once

#include "Exception.h"

namespace vek {

class IOException : public Exception {
public:
    IOException(const wchar_t* file, int line);  // the current C runtime error number
    IOException(const wchar_t* file, int line, int errorNumber);
    IOException(const wchar_t* file, int line, std::wstring message)
        : Exception(file, line, std::move(message)) {}
    virtual const wchar_t* getClassName() const { return L"IOException"; }
};

}  // namespace vek
