#include "xmlParser.h"

// The library is built with DTD support; this makes its header declare the entity guards too.
#ifndef XML_DTD
#define XML_DTD
#endif
#include <expat.h>

#include <cstdio>
#include <exception>
#include <map>
#include <memory>
#include <set>

#include "Exception.h"
#include "gfvfs.h"
#include "os.h"
#include "xmlUtf8.h"

namespace vek {

namespace {

constexpr int kUnknownEncodingLine = 369;
constexpr const wchar_t* kUnreadable = L"it is missing, empty or cannot be read";
// A document that includes itself through an external entity would otherwise recurse forever.
constexpr int kMaxEntityDepth = 16;

// What one parse may bring in. The game's documents stay far inside these; hostile ones that
// nest without end or expand entities (internal or external) without end are refused with a
// reason instead of taking the stack, the memory or minutes.
constexpr int kMaxElementDepth = 100;
constexpr size_t kMaxExpandedBytes = size_t{16} << 20;
// What an element costs beyond its attributes' bytes, so that entities that expand into many
// small elements are bounded by the nodes they would make (a few hundred bytes each), not only
// by their text; and what a reference to an external entity costs beyond its file's bytes, for
// the parser it needs. The game's documents spend a few MiB at most.
constexpr size_t kBytesPerElement = 256;
constexpr size_t kBytesPerEntityReference = 4096;

struct ParseContext {
    xmlParser* receiver = nullptr;
    std::exception_ptr failure;
    std::wstring refusal;
    int entityDepth = 0;
    int elementDepth = 0;
    // Attribute and text bytes handed on, elements at their fixed cost, and each external
    // entity parsed, at its cost and its file's bytes, as often as it is referred to.
    size_t expandedBytes = 0;
    // Each external entity file is read once per parse, however often it is referred to.
    std::map<std::string, std::vector<char>> entityFiles;
    std::wstring name;
    std::vector<size_t> attributeBytes;  // scratch space, kept to spare allocations

    bool stopped() const { return failure || !refusal.empty(); }
    // Counts bytes against the bound; false (with the reason kept) once it is broken.
    bool spend(size_t bytes) {
        expandedBytes += bytes;
        if (expandedBytes <= kMaxExpandedBytes) return true;
        refuse(L"it expands to more than " + std::to_wstring(kMaxExpandedBytes >> 20) + L" MiB");
        return false;
    }
    void refuse(const std::wstring& reason) {
        if (refusal.empty()) refusal = reason;
    }
    // Each included file is told of once, however often it is referred to.
    void note(const std::wstring& text) {
        if (noted.insert(text).second) receiver->addNote(text);
    }
    std::set<std::wstring> noted;
};

ParseContext& contextOf(XML_Parser parser) { return *static_cast<ParseContext*>(XML_GetUserData(parser)); }

// Runs a handler so that no exception crosses expat's C frames: the first one stops the
// parser and is raised again once expat has returned.
template <typename Handler>
void guarded(XML_Parser parser, Handler&& handler) {
    ParseContext& context = contextOf(parser);
    if (context.stopped()) return;
    try {
        handler(context);
    } catch (...) {
        context.failure = std::current_exception();
    }
    if (context.stopped()) XML_StopParser(parser, XML_FALSE);
}

void XMLCALL onStartElement(void* parser, const XML_Char* name, const XML_Char** attributes) {
    guarded(static_cast<XML_Parser>(parser), [&](ParseContext& context) {
        if (++context.elementDepth > kMaxElementDepth)
            return context.refuse(L"its elements nest deeper than " + std::to_wstring(kMaxElementDepth));
        auto& lengths = context.attributeBytes;
        lengths.clear();
        size_t total = 0;
        for (const XML_Char** text = attributes; *text; ++text) {
            lengths.push_back(std::char_traits<char>::length(*text));
            total += lengths.back();
        }
        if (!context.spend(kBytesPerElement + total)) return;
        xmlAttributes list(context.receiver->getStringTable());
        size_t pairs = lengths.size() / 2;
        if (pairs) list.reserve(pairs, total);  // UTF-8 never has fewer bytes than characters
        for (size_t i = 0; i < pairs; ++i)
            list.addUtf8(attributes[2 * i], lengths[2 * i], attributes[2 * i + 1], lengths[2 * i + 1]);
        context.name.clear();
        xmlUtf8::append(context.name, name, std::char_traits<char>::length(name));
        context.receiver->startElement(context.name, list);
    });
}

void XMLCALL onEndElement(void* parser, const XML_Char* name) {
    guarded(static_cast<XML_Parser>(parser), [&](ParseContext& context) {
        --context.elementDepth;
        context.name.clear();
        xmlUtf8::append(context.name, name, std::char_traits<char>::length(name));
        context.receiver->endElement(context.name);
    });
}

void XMLCALL onCharacterData(void* parser, const XML_Char* text, int length) {
    if (length <= 0) return;
    guarded(static_cast<XML_Parser>(parser), [&](ParseContext& context) {
        if (!context.spend(static_cast<size_t>(length))) return;
        std::wstring& buffer = context.receiver->getTextBuffer();
        buffer.clear();
        xmlUtf8::append(buffer, text, static_cast<size_t>(length));
        context.receiver->characterData(buffer.c_str(), static_cast<int>(buffer.size()));
    });
}

int XMLCALL onUnknownEncoding(void* data, const XML_Char*, XML_Encoding*) {
    if (!data) return XML_STATUS_ERROR;
    auto& context = *static_cast<ParseContext*>(data);
    if (!context.failure)
        context.failure = std::make_exception_ptr(Exception(L"xmlParser.cpp", kUnknownEncodingLine, L"unknown encoding"));
    return XML_STATUS_ERROR;
}

struct ParserFree {
    void operator()(XML_Parser parser) const { XML_ParserFree(parser); }
};
using ParserHandle = std::unique_ptr<XML_ParserStruct, ParserFree>;

void useHandlers(XML_Parser parser, ParseContext& context, bool deliverText);

// The bytes of an external entity's file, read on its first reference only; empty when there is
// no such file.
// A relative name is looked for beside the document.
const std::vector<char>& entityFile(ParseContext& context, const char* systemId) {
    auto [entry, added] = context.entityFiles.try_emplace(systemId);
    if (added) {
        std::wstring name = xmlUtf8::decode(systemId);
        bool relative = !name.empty() && name[0] != L'/' && name.find(L':') == std::wstring::npos;
        if (relative) name = context.receiver->getBaseFolder() + name;
        readWholeFile(name, entry->second);
    }
    return entry->second;
}

// The parser's own words for why it stopped, with the line where it did.
std::wstring parserError(XML_Parser parser) {
    return xmlUtf8::decode(XML_ErrorString(XML_GetErrorCode(parser))) + L" at line " +
           std::to_wstring(XML_GetCurrentLineNumber(parser));
}

int XMLCALL onExternalEntity(XML_Parser parser, const XML_Char* entityContext, const XML_Char*,
                             const XML_Char* systemId, const XML_Char*) {
    ParseContext& context = contextOf(parser);
    if (context.stopped()) return XML_STATUS_ERROR;
    if (context.entityDepth >= kMaxEntityDepth) {
        context.refuse(L"its external entities nest deeper than " + std::to_wstring(kMaxEntityDepth));
        return XML_STATUS_ERROR;
    }
    ParserHandle sub(XML_ExternalEntityParserCreate(parser, entityContext, nullptr));
    if (!sub || !systemId) return XML_STATUS_OK;
    XML_UseParserAsHandlerArg(sub.get());
    XML_SetUnknownEncodingHandler(sub.get(), onUnknownEncoding, &context);  // its data is not inherited
    bool tooDeep = false;
    try {
        const std::vector<char>& bytes = entityFile(context, systemId);
        std::wstring name = L"\"" + xmlUtf8::decode(systemId) + L"\"";
        if (bytes.empty()) context.note(L"includes " + name + L", which is missing or empty; it is read without it");
        if (!bytes.empty() && context.spend(kBytesPerEntityReference + bytes.size())) {
            ++context.entityDepth;
            bool parsed = XML_Parse(sub.get(), bytes.data(), static_cast<int>(bytes.size()), XML_TRUE) == XML_STATUS_OK;
            --context.entityDepth;
            tooDeep = XML_GetErrorCode(sub.get()) == XML_ERROR_EXTERNAL_ENTITY_HANDLING && !context.stopped();
            if (!parsed && !tooDeep && !context.stopped())
                context.note(L"includes " + name + L", which is not well-formed (" + parserError(sub.get()) +
                             L"); what follows the error is left out");
        }
    } catch (...) {
        if (!context.failure) context.failure = std::current_exception();
    }
    // A missing entity file is no error; a failing handler, a broken bound or a runaway include is.
    return context.stopped() || tooDeep ? XML_STATUS_ERROR : XML_STATUS_OK;
}

void useHandlers(XML_Parser parser, ParseContext& context, bool deliverText) {
    XML_SetUserData(parser, &context);
    XML_UseParserAsHandlerArg(parser);
    XML_SetElementHandler(parser, onStartElement, onEndElement);
    XML_SetExternalEntityRefHandler(parser, onExternalEntity);
    XML_SetUnknownEncodingHandler(parser, onUnknownEncoding, &context);
    if (deliverText) XML_SetCharacterDataHandler(parser, onCharacterData);
}

bool readVirtualFile(const std::wstring& path, std::vector<char>& bytes) {
    // A folder's file is read in one go by the system, not through a stream.
    std::wstring inside;
    const gfvfsMount* mount = gfvfsMountOf(path, &inside);
    if (!mount) return false;
    if (mount->getKind() == gfvfsDirectoryMount) {
        std::wstring file = gfvfsMount::resolveInside(mount->getFolder(), inside);
        return !file.empty() && os::readFile(file, bytes);
    }
    gfvfsFile* opened = nullptr;
    try {
        opened = gfvfsOpenFile(path, "rb");
    } catch (const Exception&) {
        return false;  // a missing or corrupt entry reads as no file
    }
    std::unique_ptr<gfvfsFile, int (*)(void*)> file(opened, gfvfsClose);
    if (!file || file->seek(0, SEEK_END) != 0) return false;
    long size = file->tell();
    if (size <= 0 || file->seek(0, SEEK_SET) != 0) return false;
    bytes.resize(static_cast<size_t>(size));
    return file->read(bytes.data(), 1, size) == size;
}

}  // namespace

void xmlParser::startElement(const std::wstring&, const xmlAttributes&) {}
void xmlParser::endElement(const std::wstring&) {}
void xmlParser::characterData(const wchar_t*, int) {}

bool readWholeFile(const std::wstring& path, std::vector<char>& bytes) {
    bytes.clear();
    if (path.empty()) return false;
    bool read = path.front() == L'/' ? os::readFile(path, bytes) : readVirtualFile(path, bytes);
    if (!read || bytes.size() > static_cast<size_t>(INT32_MAX)) bytes.clear();
    return !bytes.empty();
}

bool parseBuffer(const char* bytes, size_t size, xmlParser& receiver, bool deliverText) {
    receiver.setRefusal({});
    receiver.setFailure({});
    receiver.clearNotes();
    if (!bytes || size == 0) {
        receiver.setFailure(kUnreadable);
        return false;
    }
    if (size > kMaxExpandedBytes) {
        receiver.setRefusal(L"it is larger than " + std::to_wstring(kMaxExpandedBytes >> 20) + L" MiB");
        receiver.setFailure(receiver.getRefusal());
        return false;
    }
    ParserHandle parser(XML_ParserCreate("UTF-8"));
    if (!parser) {
        receiver.setFailure(L"no parser could be made for it");
        return false;
    }
    ParseContext context;
    context.receiver = &receiver;
    useHandlers(parser.get(), context, deliverText);
    // Expat's own guard against entity expansion, held to the same bound: past it, a document
    // whose entities add anything at all is refused before it has been expanded.
    XML_SetBillionLaughsAttackProtectionActivationThreshold(parser.get(), kMaxExpandedBytes);
    XML_SetBillionLaughsAttackProtectionMaximumAmplification(parser.get(), 1.0f);
    bool parsed = XML_Parse(parser.get(), bytes, static_cast<int>(size), XML_TRUE) == XML_STATUS_OK;
    if (!parsed && XML_GetErrorCode(parser.get()) == XML_ERROR_AMPLIFICATION_LIMIT_BREACH)
        context.refuse(L"its entities expand to more than " + std::to_wstring(kMaxExpandedBytes >> 20) + L" MiB");
    std::wstring error = parsed ? std::wstring() : L"it is not well-formed (" + parserError(parser.get()) + L")";
    parser.reset();
    if (context.failure) std::rethrow_exception(context.failure);
    receiver.setRefusal(context.refusal);
    if (!context.refusal.empty()) receiver.setFailure(context.refusal);
    else if (!parsed) receiver.setFailure(error);
    return parsed && context.refusal.empty();
}

std::wstring xmlParser::folderOf(const std::wstring& path) {
    size_t last = path.find_last_of(L"/\\:");
    return last == std::wstring::npos ? std::wstring() : path.substr(0, last + 1);
}

bool parseFile(const std::wstring& path, xmlParser& receiver, bool deliverText) {
    std::vector<char> bytes;
    if (!readWholeFile(path, bytes)) {
        receiver.setRefusal({});
        receiver.setFailure(kUnreadable);
        receiver.clearNotes();
        return false;
    }
    receiver.setBaseFolder(xmlParser::folderOf(path));
    return parseBuffer(bytes.data(), bytes.size(), receiver, deliverText);
}

}  // namespace vek
