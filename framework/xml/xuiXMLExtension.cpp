/*
 * An element set that knows no names: it makes no node, reads nothing and answers kind 0.
 */
#include "xuiXMLExtension.h"

namespace vek {

xuiNode* xuiXMLExtension::createNode(const std::wstring&) { return nullptr; }

void xuiXMLExtension::applyAttributes(xuiNode*, xuiNode*, const xmlAttributes&, xuiXMLNodeCache*, int) {}

int xuiXMLExtension::getElementKind(const std::wstring&, const std::wstring&) { return 0; }

}  // namespace vek
