// The files the game keeps in the per-user folder (options, player list, saves, high scores):
// written whole to a temporary file that replaces the old one only once it is on disk, and
// read as plain documents that nothing in them can point elsewhere.
#pragma once

#include <string>
#include <vector>

namespace vek {

class xuiDocument;

class vekUserFile {
public:
    // The file at path, as a document of the framework's and the game's element sets with no
    // string table; null when it is missing, malformed, or declares a DTD or entities.
    static xuiDocument* loadDocument(const std::wstring& path);
    // The same from the file's bytes.
    static xuiDocument* loadDocument(const std::vector<char>& bytes);
    // Whether a file is there at all, readable or not.
    static bool exists(const std::wstring& path);
    // Renames the file to its name with the suffix, replacing an older one; false when it stays.
    static bool setAside(const std::wstring& path, const std::wstring& suffix);
    // Tells the player (and stderr) about a file the game could not use.
    static void report(const std::wstring& text);

    // Starts the text with the XML declaration, the comment holding the version text, and "<xui>".
    vekUserFile(std::wstring path, const std::wstring& versionText);

    void line(const std::wstring& text);
    // Closes with "</xui>" and replaces the file. A failure leaves the old file as it was, is
    // reported once per run and answers false.
    bool commit();

    const std::wstring& text() const { return contents; }

    // An attribute as written: name="value" with the five XML entities in the value.
    static std::wstring attribute(const std::wstring& name, const std::wstring& value);
    // A literal text stays a text (it would otherwise be taken as the flag true).
    static std::wstring attribute(const std::wstring& name, const wchar_t* value);
    static std::wstring attribute(const std::wstring& name, int value);
    static std::wstring attribute(const std::wstring& name, bool value);
    static std::wstring attribute(const std::wstring& name, float value);

private:
    std::wstring path;
    std::wstring contents;
};

}  // namespace vek
