// Raised when an operating-system call fails; the message is the system's text for the error.
#pragma once

#include "Exception.h"

namespace vek {

class Win32Exception : public Exception {
public:
    Win32Exception(const wchar_t* file, int line);  // the calling thread's last error
    Win32Exception(const wchar_t* file, int line, int errorCode);
    virtual const wchar_t* getClassName() const { return L"Win32Exception"; }
};

}  // namespace vek
