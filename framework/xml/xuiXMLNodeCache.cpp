#include "xuiXMLNodeCache.h"

namespace vek {

xuiNode* xuiXMLNodeCache::find(const std::wstring& id) const {
    auto found = nodes.find(id);
    return found == nodes.end() ? nullptr : found->second;
}

void xuiXMLNodeCache::add(const std::wstring& id, xuiNode* node) {
    if (!id.empty()) nodes[id] = node;
}

}  // namespace vek
