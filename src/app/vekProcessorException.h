// Reports processor exceptions (bad memory access, division by zero and the like) by the names
// of the Windows exception codes, in a box titled "Exception".
#pragma once

#include <cstdint>

namespace vek {

// The name shown for an exception code; "Unknown" for codes not in the table.
const wchar_t* exceptionCodeName(uint32_t code);

// The exception code that a signal with its si_code stands for.
uint32_t exceptionCodeForSignal(int signal, int signalCode);

// Installs handlers for SIGSEGV, SIGBUS, SIGILL, SIGFPE and SIGTRAP: each shows the code's name,
// then lets the signal end the process as it would have.
void installProcessorExceptionTranslator();

}  // namespace vek
