#include "Exception.h"

#include <sstream>
#include <utility>

#include "os.h"

namespace vek {

namespace {
// The file name shows in at most this many characters, its middle replaced by an ellipsis.
constexpr size_t kShownFileChars = 29;
}  // namespace

Exception::Exception(const wchar_t* file, int line, std::wstring message)
    : message(std::move(message)), file(file), line(line) {}

Exception::Exception(const wchar_t* file, int line, std::wstring message, std::wstring detail)
    : message(std::move(message)), detail(std::move(detail)), file(file), line(line) {}

std::wstring Exception::toString() const {
    std::wostringstream text;
    text << L"Exception" << L" : '" << message << L"'";
    if (!detail.empty()) text << L" " << detail;
    text << L" in " << os::compactPath(file ? file : L"", kShownFileChars);
    text << L" line " << line;
    return text.str();
}

}  // namespace vek
