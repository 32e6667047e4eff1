// An element set: makes the node for each element name it knows under its prefix and reads the
// element's attributes into it. Sets chain through their base prefix.
#pragma once

#include <string>

#include "xmlAttributes.h"

namespace vek {

class xuiNode;
class xuiXMLNodeCache;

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

private:
    std::wstring prefix;
    std::wstring basePrefix;
};

}  // namespace vek
