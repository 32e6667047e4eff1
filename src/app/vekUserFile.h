// The files the game keeps in the per-user folder (options, player list, saves, high scores):
// written whole to a temporary file that replaces the old one only once it is on disk, and
// read as plain documents that nothing in them can point elsewhere.
#pragma once

#include <string>

namespace vek {

class xuiDocument;

class vekUserFile {
public:
    // The file at path, as a document of the framework's and the game's element sets with no
    // string table; null when it is missing, malformed, or declares a DTD or entities.
    static xuiDocument* loadDocument(const std::wstring& path);

    // Starts the text with the XML declaration, the comment holding the version text, and "<xui>".
    vekUserFile(std::wstring path, const std::wstring& versionText);

    void line(const std::wstring& text);
    // Closes with "</xui>" and replaces the file. A failure leaves the old file as it was, is
    // reported once per run and answers false.
    bool commit();

    const std::wstring& text() const { return contents; }

    // An attribute as written: name="value" with the five XML entities in the value.
    static std::wstring attribute(const std::wstring& name, const std::wstring& value);
    // Without this a literal would take the bool overload.
    static std::wstring attribute(const std::wstring& name, const wchar_t* value) {
        return attribute(name, std::wstring(value));
    }
    static std::wstring attribute(const std::wstring& name, int value);
    static std::wstring attribute(const std::wstring& name, bool value);
    static std::wstring attribute(const std::wstring& name, float value);

private:
    std::wstring path;
    std::wstring contents;
};

}  // namespace vek
