// Reads an XML document into a tree of nodes through the registered element sets. Attributes
// are applied twice: at each element's start, and again over the finished tree so that
// references by id may point forward.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "xmlParser.h"
#include "xuiXMLExtension.h"
#include "xuiXMLNodeCache.h"

namespace vek {

class xuiContainer;
class xuiDocument;
class xuiGroup;
class xuiNode;

class xuiXMLParser : public xmlParser {
public:
    xuiXMLParser() = default;
    xuiXMLParser(const xuiXMLParser&) = delete;
    xuiXMLParser& operator=(const xuiXMLParser&) = delete;
    ~xuiXMLParser() override;

    // Takes ownership; a later set with the same prefix takes over the lookup.
    void registerExtension(xuiXMLExtension* set);

    // The document, owned by the caller, or null when the file is missing or malformed, its
    // outermost element is no document, or it breaks a bound on what a document may bring in
    // (getRefusal tells which; the reason and the file's name also go to stderr). getFailure
    // tells why any of these failed. Exceptions
    // of the element sets pass through; either way nothing made during a failed load is left
    // behind.
    xuiDocument* loadDocument(const std::wstring& path);
    // name: the file the bytes came from, for the message about a refused document.
    xuiDocument* loadDocumentFromMemory(const char* bytes, size_t size, const std::wstring& name = {});

    void startElement(const std::wstring& name, const xmlAttributes& attributes) override;
    void endElement(const std::wstring& name) override;

    virtual xuiNode* createNode(const std::wstring& prefix, const std::wstring& localName);
    virtual void initNode(const std::wstring& prefix, xuiNode* parent, xuiNode* node, const xmlAttributes& attributes);
    virtual int getElementKind(const std::wstring& prefix, const std::wstring& localName);

    xuiXMLNodeCache* getNodeCache() { return &cache; }
    // The file being loaded, as the caller named it (empty for bytes without a name).
    const std::wstring& getDocumentName() const { return documentName; }

    // The flag word of a "flags" value: the words traverse, update, render and events.
    static int parseFlags(std::wstring_view value);
    // A decimal number as the C library reads one, 0 for anything else, held to a range no
    // screen comes near so that rectangle arithmetic cannot overflow.
    static int parseInteger(const wchar_t* value);

private:
    // One node the load made, with the element's attributes kept for the second pass.
    struct CreatedNode {
        xuiNode* node;
        bool inChildList;
        xmlAttributes attributes;
        std::wstring prefix;
    };

    template <typename Parse>
    xuiDocument* load(const std::wstring& name, Parse&& parse);
    xuiXMLExtension* findSet(const std::wstring& prefix) const;
    void applyAttributeChain(xuiXMLExtension* set, xuiNode* parent, xuiNode* node, const xmlAttributes& attributes,
                             int pass, size_t depth = 0);
    void finishDocument(xuiDocument* document);
    void applyStoredAttributes(xuiNode* node);
    void keepResult(xuiDocument* document);
    void discardAll();
    void resetState();

    xuiDocument* root = nullptr;
    // An open document, group or container, with the class it was found to have.
    struct OpenParent {
        xuiNode* node;
        xuiContainer* container;
        xuiGroup* group;
    };
    void attach(const OpenParent& parent, xuiNode* node);

    std::vector<OpenParent> openParents;
    std::vector<xuiNode*> openElements;  // the node of every open element, null for skipped ones
    xuiXMLNodeCache cache;
    std::map<std::wstring, std::wstring> basePrefixes;
    std::map<std::wstring, xuiXMLExtension*> sets;
    std::vector<std::unique_ptr<xuiXMLExtension>> ownedSets;
    const CreatedNode* findCreated(xuiNode* node);

    std::vector<CreatedNode> created;
    // The second pass meets the nodes mostly in the order they were made; the index is built
    // only for the first node met out of that order.
    size_t nextInOrder = 0;
    std::unordered_map<xuiNode*, size_t> createdIndex;
    bool attributesKept = false;  // until the document element ends
    std::wstring localName;  // scratch space for element names
    std::wstring documentName;
};

}  // namespace vek
