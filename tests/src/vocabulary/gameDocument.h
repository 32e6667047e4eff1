// A document of the given elements read from memory with both element sets, and a look-up in it.
#pragma once

#include <memory>
#include <string>

#include "vekXMLExtension.h"
#include "xuiDocument.h"
#include "xuiNodeSearchTraversal.h"
#include "xuiXMLParser.h"
#include "xuicmnXMLExtension.h"

namespace vek::test {

inline std::unique_ptr<xuiDocument> load(const std::string& elements) {
    std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><xui>" + elements + "</xui>";
    xuiXMLParser parser;
    parser.registerExtension(new xuicmnXMLExtension());
    parser.registerExtension(new vekXMLExtension());
    return std::unique_ptr<xuiDocument>(parser.loadDocumentFromMemory(text.data(), text.size()));
}

template <typename T>
T* find(xuiDocument* document, int kind, const wchar_t* id) {
    return static_cast<T*>(xuiNodeSearchTraversal::findById(document, kind, id));
}

}  // namespace vek::test
