#include "ContentProblems.h"

#include <set>

#include "os.h"

namespace vek {

void reportProblemOnce(const std::wstring& text) {
    // The game thread is the only one that loads and draws content.
    static std::set<std::wstring> written;
    if (written.insert(text).second) os::writeDiagnostic(text);
}

}  // namespace vek
