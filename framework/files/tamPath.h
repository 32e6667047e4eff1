// Small helpers on file paths: extension, folder, joining, the working directory.
#pragma once

#include <string>

namespace vek {

class tamPath {
public:
    static std::wstring getExtension(const std::wstring& path);
    static std::wstring getDirectory(const std::wstring& path);
    // An empty folder gives the name alone.
    static std::wstring combine(const std::wstring& folder, const std::wstring& name);
    // Raises IOException with the system's text when the folder cannot be entered.
    static void setCurrentDirectory(const std::wstring& path);
};

}  // namespace vek
