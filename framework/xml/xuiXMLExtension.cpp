/*
 * Supplies the defaults of an element set that knows no names and reads no attributes, and passes
 * notes to the loader, dropping them when none is set.
 */
#include "xuiXMLExtension.h"

#include "xuiXMLParser.h"

namespace vek {

xuiNode* xuiXMLExtension::createNode(const std::wstring&) { return nullptr; }

void xuiXMLExtension::applyAttributes(xuiNode*, xuiNode*, const xmlAttributes&, xuiXMLNodeCache*, int) {}

int xuiXMLExtension::getElementKind(const std::wstring&, const std::wstring&) { return 0; }

void xuiXMLExtension::note(std::wstring text) {
    if (loader) loader->addNote(std::move(text));
}

std::wstring xuiXMLExtension::documentName() const { return loader ? loader->getDocumentName() : std::wstring(); }

}  // namespace vek
