// The thin layer over the operating system: paths, the per-user folder, message boxes,
// error texts, the millisecond clock. Game and framework code reach the system only here.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vek::os {

// The running executable's full path, empty when the system cannot tell.
std::wstring executablePath();

// The per-user folder <data home>/<maker>/<product>/ (with a trailing "/"), created when missing;
// the data home is $XDG_DATA_HOME, else ~/.local/share. Empty when it cannot be made.
std::wstring userDataFolder(const std::wstring& maker, const std::wstring& product);

// An error box with a title; on stderr too, and only there where no box can be shown. While
// the box is open, SIGINT and SIGTERM end the program at once with status 0.
void showMessageBox(const std::wstring& title, const std::wstring& text);

// One line on stderr about a problem the program goes on from (content it refused, say).
void writeDiagnostic(const std::wstring& text);

// The last error of the calling thread, and the texts for error numbers.
int lastError();
std::wstring systemErrorText(int code);
std::wstring errorText(int errorNumber);

// The path shortened to at most maxChars characters, its middle replaced by "...".
std::wstring compactPath(const std::wstring& path, size_t maxChars);

// A steady millisecond clock (wraps like a 32-bit counter).
uint32_t milliseconds();

// The whole content of a regular file; false when it cannot be opened or read whole, or is no
// regular file (a pipe or a device would block or never end).
bool readFile(const std::wstring& path, std::vector<char>& bytes);

// Conversions between the program's wide strings and UTF-8 file names.
std::string toUtf8(const std::wstring& text);
std::wstring fromUtf8(const std::string& text);

}  // namespace vek::os
