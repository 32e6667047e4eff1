/*
 * Builds the per-user XML files in memory, replaces them on disk in one step and reads them back.
 * A writer constructs the object, adds text with line and the attribute helpers, and ends with
 * commit, which writes a temporary file and renames it over the target. Reading turns away bytes
 * that declare a DTD before the parser sees them.
 */
#include "vekUserFile.h"

#include <cerrno>
#include <cstdio>
#include <cwchar>
#include <filesystem>
#include <string_view>
#include <vector>

#include <unistd.h>

#include "os.h"
#include "vekApplication.h"
#include "vekPlayerFiles.h"
#include "vekXMLExtension.h"
#include "xmlParser.h"
#include "xuiXMLParser.h"
#include "xuicmnXMLExtension.h"

namespace vek {

namespace {

// Files the game wrote itself never declare a DTD, so a declaration means the file came from
// elsewhere; refusing it keeps entities (and their expansion) out of the per-user files.
bool declaresDtd(const std::vector<char>& bytes) {
    std::string_view text(bytes.data(), bytes.size());
    return text.find("<!DOCTYPE") != std::string_view::npos || text.find("<!ENTITY") != std::string_view::npos;
}

// The flag is shared by all files, so after the first failure later ones show no box, whatever
// their path; commit still answers false.
void reportOnce(const std::wstring& path, int error) {
    static bool reported = false;
    if (reported) return;
    reported = true;
    vekUserFile::report(L"Unable to save " + path + L": " + os::errorText(error) +
                                         L". The game goes on with what it has.");
}

// Sets created once the file has been opened, so that commit removes only a temporary file this
// call made or emptied.
bool writeAll(const std::string& file, const std::string& bytes, int& error, bool& created) {
    std::FILE* out = std::fopen(file.c_str(), "wb");
    if (!out) {
        error = errno;
        return false;
    }
    created = true;
    // fflush empties the stdio buffer and fsync waits for the disk. Both must succeed before
    // commit renames, or a power cut could leave the final name on incomplete data.
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size() && std::fflush(out) == 0 &&
              ::fsync(fileno(out)) == 0;
    if (!ok) error = errno;
    if (std::fclose(out) != 0 && ok) {
        error = errno;
        ok = false;
    }
    return ok;
}

}  // namespace

xuiDocument* vekUserFile::loadDocument(const std::wstring& path) {
    std::vector<char> bytes;
    if (path.empty() || !readWholeFile(path, bytes)) return nullptr;
    return loadDocument(bytes);
}

xuiDocument* vekUserFile::loadDocument(const std::vector<char>& bytes) {
    if (bytes.empty() || declaresDtd(bytes)) return nullptr;
    xuiXMLParser parser;
    parser.registerExtension(new xuicmnXMLExtension());
    parser.registerExtension(new vekXMLExtension());
    return parser.loadDocumentFromMemory(bytes.data(), bytes.size());
}

bool vekUserFile::exists(const std::wstring& path) {
    std::error_code error;
    // The error_code form answers false on a failed lookup instead of throwing.
    return !path.empty() && std::filesystem::exists(os::toUtf8(path), error);
}

bool vekUserFile::setAside(const std::wstring& path, const std::wstring& suffix) {
    return std::rename(os::toUtf8(path).c_str(), os::toUtf8(path + suffix).c_str()) == 0;
}

void vekUserFile::report(const std::wstring& text) { os::showMessageBox(L"Vellmarsh", text); }

vekUserFile::vekUserFile(std::wstring path, const std::wstring& versionText) : path(std::move(path)) {
    line(L"<?xml version=\"1.0\" encoding=\"utf-8\"?>");
    // XML forbids "--" inside a comment, so the version text must not contain it.
    line(L"<!-- " + versionText + L" -->");
    line(L"<xui>");
}

void vekUserFile::line(const std::wstring& text) {
    contents += text;
    contents += L'\n';
}

// Call it once per object, since each call appends another closing tag.
bool vekUserFile::commit() {
    line(L"</xui>");
    std::string target = os::toUtf8(path);
    // Beside the target, so the rename stays within one file system and can replace the old file
    // in one step.
    std::string temporary = target + ".tmp";
    int error = 0;
    bool created = false;
    bool ok = writeAll(temporary, os::toUtf8(contents), error, created);
    if (ok && std::rename(temporary.c_str(), target.c_str()) != 0) {
        error = errno;
        ok = false;
    }
    if (!ok) {
        if (created) std::remove(temporary.c_str());
        reportOnce(path, error);
    }
    return ok;
}

// Only the value is encoded; the name must already be a valid XML name.
std::wstring vekUserFile::attribute(const std::wstring& name, const std::wstring& value) {
    return name + L"=\"" + vekApplication::encodeXmlText(value) + L"\"";
}

std::wstring vekUserFile::attribute(const std::wstring& name, const wchar_t* value) {
    return attribute(name, std::wstring(value ? value : L""));
}

std::wstring vekUserFile::attribute(const std::wstring& name, int value) {
    return attribute(name, std::to_wstring(value));
}

std::wstring vekUserFile::attribute(const std::wstring& name, bool value) {
    return attribute(name, std::wstring(value ? L"true" : L"false"));
}

std::wstring vekUserFile::attribute(const std::wstring& name, float value) {
    return attribute(name, vekPlayerFiles::formatFloat(value));
}

}  // namespace vek
