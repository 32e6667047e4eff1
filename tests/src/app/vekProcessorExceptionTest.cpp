/*
 * Checks how processor exceptions get their codes and names: numeric codes against a table of
 * names, POSIX signals with their detail codes against the same numbers, and a raised signal that
 * must print its exception name before the process dies.
 */
#include <gtest/gtest.h>

#include <csignal>

#include "vekProcessorException.h"

namespace vek {
namespace {

TEST(ProcessorException, CodesHaveTheirNames) {
    const std::pair<uint32_t, std::wstring> cases[] = {
        {0xC0000005, L"EXCEPTION_ACCESS_VIOLATION"},
        {0xC0000094, L"EXCEPTION_INT_DIVIDE_BY_ZERO"},
        {0x80000001, L"EXCEPTION_GUARD_PAGE"},
        {0xC00000FD, L"EXCEPTION_STACK_OVERFLOW"},
        {0xC000013A, L"CONTROL_C_EXIT"},
        {0x12345678, L"Unknown"},
        {0, L"Unknown"},
    };
    for (const auto& [code, name] : cases) EXPECT_EQ(exceptionCodeName(code), name) << std::hex << code;
}

TEST(ProcessorException, SignalsMapToCodes) {
    EXPECT_EQ(exceptionCodeForSignal(SIGSEGV, SEGV_MAPERR), 0xC0000005u);
    EXPECT_EQ(exceptionCodeForSignal(SIGFPE, FPE_INTDIV), 0xC0000094u);
    EXPECT_EQ(exceptionCodeForSignal(SIGFPE, FPE_FLTDIV), 0xC000008Eu);
    EXPECT_EQ(exceptionCodeForSignal(SIGILL, ILL_ILLOPC), 0xC000001Du);
    EXPECT_EQ(exceptionCodeForSignal(SIGBUS, BUS_ADRALN), 0x80000002u);
    EXPECT_EQ(exceptionCodeForSignal(SIGTRAP, TRAP_BRKPT), 0x80000003u);
}

TEST(ProcessorExceptionDeathTest, AFaultIsReportedByNameBeforeTheProcessEnds) {
    // The threadsafe style starts the test binary afresh for the child instead of relying on a
    // bare fork, so threads left by earlier tests cannot disturb it. The translator is installed
    // inside the statement, so it exists in that child only.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(
        {
            installProcessorExceptionTranslator();
            std::raise(SIGILL);
        },
        "Exception: EXCEPTION_ILLEGAL_INSTRUCTION");
}

}  // namespace
}  // namespace vek
