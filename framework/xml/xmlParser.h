// The receiver of one XML parse over expat: element starts with their attributes, element ends,
// and character data when asked for.
#pragma once

#include <string>
#include <vector>

#include "xmlAttributes.h"
#include "xmlStringTable.h"

namespace vek {

class xmlParser {
public:
    virtual ~xmlParser() = default;
    virtual void startElement(const std::wstring& name, const xmlAttributes& attributes);
    virtual void endElement(const std::wstring& name);
    virtual void characterData(const wchar_t* text, int length);

    // Placed into every attribute list this receiver is handed.
    void setStringTable(xmlStringTable* table) { stringTable = table; }
    xmlStringTable* getStringTable() const { return stringTable; }
    // The current chunk of character data.
    std::wstring& getTextBuffer() { return text; }
    // Where the document being read lies, with its mount ("archive:envs/"); external entities
    // with a relative name are looked for there.
    void setBaseFolder(const std::wstring& folder) { baseFolder = folder; }
    const std::wstring& getBaseFolder() const { return baseFolder; }
    // The folder part of a path, up to and including its last "/", "\" or mount ":".
    static std::wstring folderOf(const std::wstring& path);
    // Why the last parse into this receiver was refused for breaking one of the bounds on what
    // a document may bring in (nesting depth, bytes after expanding entities, size); empty when
    // it was not.
    const std::wstring& getRefusal() const { return refusal; }
    void setRefusal(std::wstring reason) { refusal = std::move(reason); }
    // Why the last parse into this receiver failed, in words that follow the file's name ("it
    // is missing, empty or cannot be read", the refusal, or the parser's error and its line);
    // empty after a parse that succeeded or a receiver's exception.
    const std::wstring& getFailure() const { return failure; }
    void setFailure(std::wstring reason) { failure = std::move(reason); }
    // What the last parse went on from, each in words that follow the document's name ("includes
    // ..., which is missing"); the reader of the document decides how to tell them.
    const std::vector<std::wstring>& getNotes() const { return notes; }
    void addNote(std::wstring note) { notes.push_back(std::move(note)); }
    void clearNotes() { notes.clear(); }

private:
    std::wstring text;
    std::wstring baseFolder;
    std::wstring refusal;
    std::wstring failure;
    std::vector<std::wstring> notes;
    xmlStringTable* stringTable = nullptr;
};

// Reads the file whole and parses it into the receiver; false for an empty path, a missing,
// unreadable or empty file, a malformed document, or one refused for breaking a bound (the
// receiver then tells why). An included file that is missing or malformed is no failure; the
// receiver's notes name it. A path beginning with "/" is a file of
// the operating system, any other goes through the virtual file system. Exceptions raised by
// the receiver's handlers (and "unknown encoding") leave after the parser has been freed.
bool parseFile(const std::wstring& path, xmlParser& receiver, bool deliverText);
// The same over bytes already in memory.
bool parseBuffer(const char* bytes, size_t size, xmlParser& receiver, bool deliverText);
// The whole content of a file by the rule above; false when there is nothing to parse.
bool readWholeFile(const std::wstring& path, std::vector<char>& bytes);

}  // namespace vek
