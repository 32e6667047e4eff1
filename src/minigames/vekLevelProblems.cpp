#include "vekLevelProblems.h"

#include <cstdio>

#include "os.h"

namespace vek {

bool vekLevelProblems::mentions(const std::wstring& part) const {
    for (const std::wstring& reason : reasons)
        if (reason.find(part) != std::wstring::npos) return true;
    return false;
}

void vekLevelProblems::report(const std::wstring& file) {
    for (const std::wstring& reason : reasons) {
        std::string line = os::toUtf8(L"Vellmarsh: level \"" + file + L"\": " + reason);
        std::fprintf(stderr, "%s\n", line.c_str());
    }
    reasons.clear();
}

}  // namespace vek
