/*
 * Searches the gathered reasons by substring and writes them out as diagnostics, emptying the list
 * so that a second report repeats nothing.
 */
#include "vekLevelProblems.h"

#include "os.h"

namespace vek {

bool vekLevelProblems::mentions(const std::wstring& part) const {
    for (const std::wstring& reason : reasons)
        if (reason.find(part) != std::wstring::npos) return true;
    return false;
}

void vekLevelProblems::report(const std::wstring& file) {
    for (const std::wstring& reason : reasons) os::writeDiagnostic(L"Vellmarsh: level \"" + file + L"\": " + reason);
    reasons.clear();
}

}  // namespace vek
