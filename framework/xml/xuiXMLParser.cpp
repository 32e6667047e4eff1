/*
 * Builds a node tree from an XML document in two passes and hands it over as a document. While
 * expat reports elements, startElement asks the set of the element's prefix for a node, links it
 * to the open parent on top and applies its attributes with pass 0. When the outermost document
 * closes, finishDocument walks the tree and applies the kept attributes with pass 1, so that ids
 * of later elements can be found too. The created list records what a load made until keepResult
 * hands it to the document or discardAll deletes it.
 */
#include "xuiXMLParser.h"

#include <cwchar>
#include <iterator>

#include "ContentProblems.h"
#include "os.h"
#include "xuiContainer.h"
#include "xuiDocument.h"
#include "xuiGroup.h"
#include "xuiNode.h"

namespace vek {

namespace {

constexpr size_t kMaxFlagTokenChars = 10;
// Used for reservations only: a wrong guess costs memory or regrowth, not correctness. A document
// of 6400 bytes reserves room for 100 elements.
constexpr size_t kBytesPerElementGuess = 64;
// Far beyond any screen, and small enough that rectangle sums over deep trees stay in range.
constexpr long kMaxCoordinate = 1L << 20;

// The enumerators index both kNodeAttributeNames and the found array in initNode, so a new
// attribute goes at the same position in both.
enum NodeAttribute { kIdAttribute, kFlagsAttribute, kXAttribute, kYAttribute, kWAttribute, kHAttribute, kClipAttribute };
constexpr std::wstring_view kNodeAttributeNames[] = {L"id", L"flags", L"x", L"y", L"w", L"h", L"clip"};

// White space as the C library's default locale knows it.
bool isFlagSpace(wchar_t c) { return c == L' ' || (c >= L'\t' && c <= L'\r'); }

}  // namespace

// Documents already returned by load survive this, because keepResult empties created.
xuiXMLParser::~xuiXMLParser() { discardAll(); }

// A null set is ignored. A later set with the same prefix takes over the lookups, while the
// earlier one stays in ownedSets.
void xuiXMLParser::registerExtension(xuiXMLExtension* set) {
    if (!set) return;
    ownedSets.emplace_back(set);
    set->setLoader(this);
    sets[set->getPrefix()] = set;
    basePrefixes[set->getPrefix()] = set->getBasePrefix();
}

xuiXMLExtension* xuiXMLParser::findSet(const std::wstring& prefix) const {
    auto found = sets.find(prefix);
    return found == sets.end() ? nullptr : found->second;
}

xuiNode* xuiXMLParser::createNode(const std::wstring& prefix, const std::wstring& localName) {
    xuiXMLExtension* set = findSet(prefix);
    return set ? set->createNode(localName) : nullptr;
}

int xuiXMLParser::getElementKind(const std::wstring& prefix, const std::wstring& localName) {
    xuiXMLExtension* set = findSet(prefix);
    return set ? set->getElementKind(prefix, localName) : 0;
}

// The name splits at its first colon: "a:b" gives prefix "a" and local name "b", and "b" alone
// gives an empty prefix.
void xuiXMLParser::startElement(const std::wstring& name, const xmlAttributes& attributes) {
    xuiNode* parent = openParents.empty() ? nullptr : openParents.back().node;
    size_t colon = name.find(L':');
    std::wstring prefix = colon == std::wstring::npos ? std::wstring() : name.substr(0, colon);
    localName.assign(name, colon == std::wstring::npos ? 0 : colon + 1);
    xuiNode* node = createNode(prefix, localName);
    // Null is pushed for an unknown element too, so that endElement pops one entry per end.
    // Children of an unknown element attach to the nearest open parent above it.
    openElements.push_back(node);
    if (!node) return;
    // Recorded before initNode runs, so that discardAll still finds the node if reading its
    // attributes throws. The attribute copy is what pass 1 reads.
    created.push_back({node, false, attributes, prefix});
    attributesKept = true;
    initNode(prefix, parent, node, attributes);
}

// Joining a child list also decides ownership: inChildList tells keepResult and discardAll that
// the owner takes care of the node.
void xuiXMLParser::attach(const OpenParent& parent, xuiNode* node) {
    bool joins = false;
    if (parent.container) {
        if (node->isA(xuiKindControl) || node->isA(xuiKindContainer)) {
            parent.container->addChild(node);
            joins = true;
        }
    } else if (parent.group) {
        parent.group->addChild(node);
        joins = true;
    }
    if (joins) {
        // The node is normally the one startElement has just recorded; the search serves a caller
        // that attaches another.
        if (!created.empty() && created.back().node == node) created.back().inChildList = true;
        else
            for (auto& made : created)
                if (made.node == node) made.inChildList = true;
        return;
    }
    // Groups and resources inside a container keep the link but join no child list.
    node->setParent(parent.node);
    node->onParentChanged(parent.node);
}

void xuiXMLParser::initNode(const std::wstring& prefix, xuiNode* parent, xuiNode* node,
                            const xmlAttributes& attributes) {
    if (parent) {
        // The parent of a new element is the open one on top, unless a subclass says otherwise.
        if (!openParents.empty() && openParents.back().node == parent) {
            attach(openParents.back(), node);
        } else {
            auto* container = parent->isA(xuiKindContainer) ? dynamic_cast<xuiContainer*>(parent) : nullptr;
            auto* group = parent->isA(xuiKindGroup) ? dynamic_cast<xuiGroup*>(parent) : nullptr;
            attach({parent, container, group}, node);
        }
    }
    // The attributes every node reads, found in one pass: each element has them.
    int found[std::size(kNodeAttributeNames)];
    findAttributes(attributes, kNodeAttributeNames, found);
    auto has = [&](NodeAttribute which) { return found[which] >= 0; };
    auto value = [&](NodeAttribute which) { return has(which) ? getResolvedValue(attributes, found[which]) : L""; };
    // The id is registered before the sets see the element, so pass 0 can already find this node
    // and those before it.
    node->setId(value(kIdAttribute));
    cache.add(node->getId(), node);
    // Without the attribute the node keeps the flags it was made with, whereas an empty value
    // clears them to 0.
    if (has(kFlagsAttribute)) node->setFlags(parseFlags(value(kFlagsAttribute)));
    auto* container = node->isA(xuiKindContainer) ? dynamic_cast<xuiContainer*>(node) : nullptr;
    if (container) {
        auto isEmpty = [&](NodeAttribute which) { return *value(which) == L'\0'; };
        // A missing attribute and an empty one both count as automatic here, yet setBounds below
        // reads both as 0.
        container->setAutoLayout(isEmpty(kXAttribute), isEmpty(kYAttribute), isEmpty(kWAttribute), isEmpty(kHAttribute));
        // Pushed only after the node has been attached, or it would become its own parent.
        openParents.push_back({node, container, nullptr});
    }
    if (auto* control = node->isA(xuiKindControl) ? dynamic_cast<xuiControl*>(node) : nullptr) {
        auto number = [&](NodeAttribute which) { return parseInteger(value(which)); };
        control->setBounds(number(kXAttribute), number(kYAttribute), number(kWAttribute), number(kHAttribute), true);
        if (has(kClipAttribute)) control->setClip(std::wcscmp(value(kClipAttribute), L"true") == 0);
    }
    // A node that is both container and group is pushed once, as a container, to match the single
    // pop in endElement.
    if (!container && node->isA(xuiKindGroup)) {
        auto* group = dynamic_cast<xuiGroup*>(node);
        openParents.push_back({node, nullptr, group});
    }
    applyAttributeChain(findSet(prefix), parent, node, attributes, 0);
}

// Applies the base set before the set itself, so that the more specific set has the last word on
// an attribute both read. A set whose prefix and base prefix are both empty ends the chain.
void xuiXMLParser::applyAttributeChain(xuiXMLExtension* set, xuiNode* parent, xuiNode* node,
                                       const xmlAttributes& attributes, int pass, size_t depth) {
    // A chain longer than the registered sets can only be a set naming itself as its base.
    if (!set || depth > ownedSets.size()) return;
    if (!set->getPrefix().empty() || !set->getBasePrefix().empty()) {
        auto base = basePrefixes.find(set->getPrefix());
        if (base != basePrefixes.end())
            applyAttributeChain(findSet(base->second), parent, node, attributes, pass, depth + 1);
    }
    set->applyAttributes(parent, node, attributes, &cache, pass);
}

void xuiXMLParser::endElement(const std::wstring&) {
    if (openElements.empty()) return;
    xuiNode* node = openElements.back();
    openElements.pop_back();
    if (!node) return;
    bool isDocument = node->isA(xuiKindDocument);
    // Has to pop for the same elements initNode pushed for, or the following siblings would get
    // the wrong parent.
    if ((isDocument || node->isA(xuiKindGroup) || node->isA(xuiKindContainer)) && !openParents.empty())
        openParents.pop_back();
    // Only the outermost document is finished; a nested one is part of it.
    if (isDocument && openParents.empty()) {
        root = dynamic_cast<xuiDocument*>(node);
        if (root) finishDocument(root);
    }
}

// Walks parents before children with an explicit stack. Children are pushed in reverse, so the
// first is taken next and the walk follows document order, which findCreated relies on for its
// quick path.
void xuiXMLParser::finishDocument(xuiDocument* document) {
    std::vector<xuiNode*> pending{document};
    while (!pending.empty()) {
        xuiNode* node = pending.back();
        pending.pop_back();
        applyStoredAttributes(node);
        // Read after the node's own pass 1, so children added during that pass are visited as
        // well.
        const std::vector<xuiNode*>* children = nullptr;
        if (auto* container = node->isA(xuiKindContainer) ? dynamic_cast<xuiContainer*>(node) : nullptr)
            children = &container->getChildren();
        else if (auto* group = node->isA(xuiKindGroup) ? dynamic_cast<xuiGroup*>(node) : nullptr)
            children = &group->getChildren();
        if (children) pending.insert(pending.end(), children->rbegin(), children->rend());
    }
    attributesKept = false;
}

// Tries the next record in creation order first. The position stays put on a miss, so a node the
// parser did not make does not lose the place.
const xuiXMLParser::CreatedNode* xuiXMLParser::findCreated(xuiNode* node) {
    if (nextInOrder < created.size() && created[nextInOrder].node == node) return &created[nextInOrder++];
    // Built at the first miss and then kept; it holds positions in created, which therefore must
    // not be reordered while it is in use.
    if (createdIndex.empty())
        for (size_t i = 0; i < created.size(); ++i) createdIndex.emplace(created[i].node, i);
    auto found = createdIndex.find(node);
    return found == createdIndex.end() ? nullptr : &created[found->second];
}

void xuiXMLParser::applyStoredAttributes(xuiNode* node) {
    const CreatedNode* made = attributesKept ? findCreated(node) : nullptr;
    if (!made) {
        // A node made by a constructor or a reader: the framework's reader sees no attributes.
        xmlAttributes none(getStringTable());
        applyAttributeChain(findSet(L""), node->getParent(), node, none, 1);
        return;
    }
    applyAttributeChain(findSet(made->prefix), node->getParent(), node, made->attributes, 1);
}

// Runs parse between clearing the old state and handing over the result. An exception from parse
// discards the partial tree and goes on to the caller; other failures return null, with the reason
// in getFailure.
template <typename Parse>
xuiDocument* xuiXMLParser::load(const std::wstring& name, Parse&& parse) {
    discardAll();
    bool parsed = false;
    try {
        parsed = parse();
    } catch (...) {
        discardAll();
        throw;
    }
    std::wstring shownName = L"The document \"" + (name.empty() ? std::wstring(L"in memory") : name) + L"\"";
    // Told before the result is checked, so a load that fails without an exception reports its
    // notes too.
    for (const std::wstring& note : getNotes()) reportProblemOnce(shownName + L" " + note + L".");
    if (!parsed || !root) {
        // parseBuffer leaves the failure empty after a successful parse, so this case needs its
        // own reason.
        if (parsed) setFailure(L"its outermost element is not a document");
        discardAll();
        if (!getRefusal().empty()) os::writeDiagnostic(shownName + L" is not loaded: " + getRefusal() + L".");
        return nullptr;
    }
    xuiDocument* document = root;
    keepResult(document);
    return document;
}

xuiDocument* xuiXMLParser::loadDocument(const std::wstring& path) {
    std::vector<char> bytes;
    if (path.empty()) return nullptr;
    // A file that cannot be read is parsed as no bytes at all, so that getFailure says so.
    readWholeFile(path, bytes);
    // Must be set before parsing, since external entities with relative names are looked up there.
    setBaseFolder(folderOf(path));
    return loadDocumentFromMemory(bytes.data(), bytes.size(), path);
}

xuiDocument* xuiXMLParser::loadDocumentFromMemory(const char* bytes, size_t size, const std::wstring& name) {
    // Set before the parse because element sets ask for it through documentName while they read
    // attributes.
    documentName = name;
    return load(name, [&] {
        // Room for about one id per element, so that the cache does not rehash as it fills.
        cache.reserve(size / kBytesPerElementGuess);
        created.reserve(size / kBytesPerElementGuess);
        return parseBuffer(bytes, size, *this, false);
    });
}

// Adoption has to come before created is cleared, as that list is the only record of nodes outside
// child lists.
void xuiXMLParser::keepResult(xuiDocument* document) {
    // Every node the load made is in a child list or becomes the document's own.
    for (const auto& made : created)
        if (!made.inChildList && made.node != document) document->adoptNode(made.node);
    created.clear();
    resetState();
}

void xuiXMLParser::discardAll() {
    // Nodes in a child list go with their owner; the others are the roots of what was made.
    for (const auto& made : created)
        if (!made.inChildList) delete made.node;
    created.clear();
    resetState();
}

// Deletes no nodes, so callers settle ownership first. nextInOrder and createdIndex refer to
// positions in created and are reset along with it.
void xuiXMLParser::resetState() {
    root = nullptr;
    openParents.clear();
    openElements.clear();
    attributesKept = false;
    nextInOrder = 0;
    createdIndex.clear();
    cache.clear();
}

// Words combine by or, so order and repeats do not matter: "update render" sets both bits. An
// unknown word adds nothing.
int xuiXMLParser::parseFlags(std::wstring_view value) {
    int flags = 0;
    size_t i = 0;
    while (i < value.size()) {
        while (i < value.size() && isFlagSpace(value[i])) ++i;
        size_t start = i;
        while (i < value.size() && !isFlagSpace(value[i]) && i - start < kMaxFlagTokenChars) ++i;
        std::wstring_view token = value.substr(start, i - start);
        if (token == L"traverse") flags |= xuiFlagTraverse;
        else if (token == L"update") flags |= xuiFlagUpdate;
        else if (token == L"render") flags |= xuiFlagRender;
        else if (token == L"events") flags |= xuiFlagEvents;
        while (i < value.size() && (isFlagSpace(value[i]) || value[i] == L',')) ++i;
    }
    return flags;
}

// Reads a leading decimal number and clamps it to kMaxCoordinate either way: "12px" gives 12,
// "2000000" gives 1048576, and null or text without a number gives 0.
int xuiXMLParser::parseInteger(const wchar_t* value) {
    if (!value) return 0;
    long number = std::wcstol(value, nullptr, 10);
    if (number > kMaxCoordinate) return static_cast<int>(kMaxCoordinate);
    if (number < -kMaxCoordinate) return static_cast<int>(-kMaxCoordinate);
    return static_cast<int>(number);
}

}  // namespace vek
