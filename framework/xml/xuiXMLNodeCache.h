// The nodes of the document being read, by id, for references between elements.
#pragma once

#include <string>
#include <unordered_map>

namespace vek {

class xuiNode;

class xuiXMLNodeCache {
public:
    virtual ~xuiXMLNodeCache() = default;

    xuiNode* find(const std::wstring& id) const;
    // An empty id is ignored; a later node with the same id replaces the earlier one.
    void add(const std::wstring& id, xuiNode* node);
    void clear() { nodes.clear(); }
    void reserve(size_t count) { nodes.reserve(count); }
    size_t size() const { return nodes.size(); }

private:
    std::unordered_map<std::wstring, xuiNode*> nodes;
};

}  // namespace vek
