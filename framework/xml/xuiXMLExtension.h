// An element set: makes the node for each element name it knows under its prefix and reads the
// element's attributes into it. Sets chain through their base prefix.
#pragma once

#include <string>

#include "xmlAttributes.h"

namespace vek {

class xuiNode;
class xuiXMLNodeCache;
class xuiXMLParser;

class xuiXMLExtension {
public:
    xuiXMLExtension(std::wstring prefix, std::wstring basePrefix)
        : prefix(std::move(prefix)), basePrefix(std::move(basePrefix)) {}
    virtual ~xuiXMLExtension() = default;

    // A new node for the element name, null for a name the set does not know.
    virtual xuiNode* createNode(const std::wstring& localName);
    // pass 0 at the element's start, pass 1 once the whole document is read.
    virtual void applyAttributes(xuiNode* parent, xuiNode* node, const xmlAttributes& attributes,
                                 xuiXMLNodeCache* cache, int pass);
    // The node kind of an element name, 0 when unknown.
    virtual int getElementKind(const std::wstring& prefix, const std::wstring& localName);

    const std::wstring& getPrefix() const { return prefix; }
    const std::wstring& getBasePrefix() const { return basePrefix; }

    // The loader the set is registered with, set by the loader itself.
    void setLoader(xuiXMLParser* value) { loader = value; }

protected:
    // Something in the document the load goes on from, in words that follow the document's
    // name; the loader tells it once the load ends.
    void note(std::wstring text);
    // The file being loaded; empty without a loader or for bytes without a name.
    std::wstring documentName() const;

private:
    std::wstring prefix;
    std::wstring basePrefix;
    xuiXMLParser* loader = nullptr;
};

}  // namespace vek
