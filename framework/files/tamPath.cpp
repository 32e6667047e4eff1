/*
 * Splits and joins path strings without touching the disk, and changes the process-wide working
 * directory. Both slash styles count as separators.
 */
#include "tamPath.h"

#include <filesystem>

#include "IOException.h"
#include "os.h"

namespace vek {

namespace {
constexpr int kSetDirectoryFailureLine = 83;
}

std::wstring tamPath::getExtension(const std::wstring& path) {
    // The last dot decides, so "a.tar.gz" gives "gz" without the dot.
    size_t dot = path.rfind(L'.');
    return dot == std::wstring::npos ? std::wstring() : path.substr(dot + 1);
}

std::wstring tamPath::getDirectory(const std::wstring& path) {
    size_t slash = path.find_last_of(L"\\/");
    // The separator stays in the result: "a/b.txt" gives "a/", to which combine adds no second
    // one.
    return slash == std::wstring::npos ? std::wstring() : path.substr(0, slash + 1);
}

std::wstring tamPath::combine(const std::wstring& folder, const std::wstring& name) {
    if (folder.empty()) return name;
    wchar_t last = folder.back();
    return last == L'\\' || last == L'/' ? folder + name : folder + L"\\" + name;
}

void tamPath::setCurrentDirectory(const std::wstring& path) {
    std::error_code error;
    // Passing an error code keeps the filesystem library from throwing its own exception, so
    // callers see IOException.
    std::filesystem::current_path(std::filesystem::path(os::toUtf8(path)), error);
    if (error) throw IOException(L"tamPath.cpp", kSetDirectoryFailureLine, os::errorText(error.value()));
}

}  // namespace vek
