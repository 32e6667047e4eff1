/*
 * Turns a fatal processor signal into the matching Windows exception code, shows that code's name
 * and then lets the process die. Nothing is reported until installProcessorExceptionTranslator has
 * run; from then on the system enters onProcessorException, which passes the signal through the
 * two lookup functions.
 */
#include "vekProcessorException.h"

#include <csignal>

#include "os.h"

namespace vek {

namespace {

struct CodeName {
    uint32_t code;
    const wchar_t* name;
};

constexpr CodeName kCodeNames[] = {
    {0x80000001, L"EXCEPTION_GUARD_PAGE"},
    {0x80000002, L"EXCEPTION_DATATYPE_MISALIGNMENT"},
    {0x80000003, L"EXCEPTION_BREAKPOINT"},
    {0x80000004, L"EXCEPTION_SINGLE_STEP"},
    {0xC0000005, L"EXCEPTION_ACCESS_VIOLATION"},
    {0xC0000006, L"EXCEPTION_IN_PAGE_ERROR"},
    {0xC0000008, L"EXCEPTION_INVALID_HANDLE"},
    {0xC000001D, L"EXCEPTION_ILLEGAL_INSTRUCTION"},
    {0xC0000025, L"EXCEPTION_NONCONTINUABLE_EXCEPTION"},
    {0xC0000026, L"EXCEPTION_INVALID_DISPOSITION"},
    {0xC000008C, L"EXCEPTION_ARRAY_BOUNDS_EXCEEDED"},
    {0xC000008D, L"EXCEPTION_FLT_DENORMAL_OPERAND"},
    {0xC000008E, L"EXCEPTION_FLT_DIVIDE_BY_ZERO"},
    {0xC000008F, L"EXCEPTION_FLT_INEXACT_RESULT"},
    {0xC0000090, L"EXCEPTION_FLT_INVALID_OPERATION"},
    {0xC0000091, L"EXCEPTION_FLT_OVERFLOW"},
    {0xC0000092, L"EXCEPTION_FLT_STACK_CHECK"},
    {0xC0000093, L"EXCEPTION_FLT_UNDERFLOW"},
    {0xC0000094, L"EXCEPTION_INT_DIVIDE_BY_ZERO"},
    {0xC0000095, L"EXCEPTION_INT_OVERFLOW"},
    {0xC0000096, L"EXCEPTION_PRIV_INSTRUCTION"},
    {0xC00000FD, L"EXCEPTION_STACK_OVERFLOW"},
    {0xC000013A, L"CONTROL_C_EXIT"},
};

// Each signal here has its case in exceptionCodeForSignal; one added without a case would be shown
// as "Unknown".
constexpr int kHandledSignals[] = {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGTRAP};

// Room for the handler to run when the fault was a stack overflow.
alignas(16) char alternateStack[64 * 1024];

void onProcessorException(int signal, siginfo_t* info, void*) {
    // Last resort: the process is already broken, so report and end as the signal would.
    os::showMessageBox(L"Exception", exceptionCodeName(exceptionCodeForSignal(signal, info->si_code)));
    // With the default action in place, raising the signal again ends the process by that same
    // signal, so a parent process sees the true cause.
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

}  // namespace

// The result points to a string literal, so it stays valid and must not be freed.
const wchar_t* exceptionCodeName(uint32_t code) {
    for (const CodeName& entry : kCodeNames)
        if (entry.code == code) return entry.name;
    return L"Unknown";
}

// An integer division by zero arrives as SIGFPE with FPE_INTDIV and gives 0xC0000094, named
// EXCEPTION_INT_DIVIDE_BY_ZERO. A floating-point cause not listed counts as an invalid operation,
// and an unlisted signal gives 0.
uint32_t exceptionCodeForSignal(int signal, int signalCode) {
    switch (signal) {
    case SIGSEGV:
        return 0xC0000005;
    case SIGBUS:
        return signalCode == BUS_ADRALN ? 0x80000002 : 0xC0000006;
    case SIGILL:
        return signalCode == ILL_PRVOPC || signalCode == ILL_PRVREG ? 0xC0000096 : 0xC000001D;
    case SIGTRAP:
        return signalCode == TRAP_TRACE ? 0x80000004 : 0x80000003;
    case SIGFPE:
        switch (signalCode) {
        case FPE_INTDIV: return 0xC0000094;
        case FPE_INTOVF: return 0xC0000095;
        case FPE_FLTDIV: return 0xC000008E;
        case FPE_FLTOVF: return 0xC0000091;
        case FPE_FLTUND: return 0xC0000093;
        case FPE_FLTRES: return 0xC000008F;
        case FPE_FLTINV: return 0xC0000090;
        case FPE_FLTSUB: return 0xC000008C;
        default: return 0xC0000090;
        }
    default:
        return 0;
    }
}

void installProcessorExceptionTranslator() {
    stack_t stack{};
    stack.ss_sp = alternateStack;
    stack.ss_size = sizeof alternateStack;
    // The alternate stack applies to the calling thread only, so call this on the thread whose
    // stack overflows should be reported.
    sigaltstack(&stack, nullptr);
    struct sigaction action {};
    action.sa_sigaction = onProcessorException;
    // SA_SIGINFO supplies the si_code that the lookup needs, SA_ONSTACK selects the alternate
    // stack, and SA_RESETHAND restores the default action on entry, so a second fault of the same
    // kind inside the handler ends the process.
    action.sa_flags = SA_SIGINFO | SA_ONSTACK | SA_RESETHAND;
    sigemptyset(&action.sa_mask);
    for (int signal : kHandledSignals) sigaction(signal, &action, nullptr);
}

}  // namespace vek
