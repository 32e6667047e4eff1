// A small element set for loader tests: a document, containers, groups, controls, resources,
// and a control whose reader throws. Its readers log what they see; its nodes count themselves.
#pragma once

#include <string>
#include <vector>

#include "IOException.h"
#include "xuiContainer.h"
#include "xuiControl.h"
#include "xuiDocument.h"
#include "xuiGroup.h"
#include "xuiResource.h"
#include "xuiXMLExtension.h"
#include "xuiXMLNodeCache.h"

namespace vek::test {

// One counter for the whole program, since it is inline. Nothing here resets it, so a test has to
// begin from a known value; it returns to that value once all counted nodes made since are
// destroyed.
inline int liveTestNodes = 0;

// Wraps a node type so that its lifetime shows in liveTestNodes. The destructor overrides a
// virtual one, so deleting through a base pointer is counted too.
template <typename Node>
class Counted : public Node {
public:
    Counted() { ++liveTestNodes; }
    ~Counted() override { --liveTestNodes; }
};

class testElementSet : public xuiXMLExtension {
public:
    // The log is borrowed and must outlive this object; null turns logging off.
    testElementSet(std::wstring prefix, std::wstring base, std::vector<std::wstring>* log)
        : xuiXMLExtension(std::move(prefix), std::move(base)), log(log) {}

    // The caller receives a new node to own, or null for an unknown name.
    xuiNode* createNode(const std::wstring& name) override {
        if (name == L"xui") return new Counted<xuiDocument>;
        if (name == L"container") return new Counted<xuiContainer>;
        if (name == L"group") return new Counted<xuiGroup>;
        if (name == L"control" || name == L"boom") return new Counted<xuiControl>;
        if (name == L"resource") return new Counted<xuiResource>;
        return nullptr;
    }

    // Logs "<prefix> pass <n> <id> ref=<found id or null> text=<value>".
    void applyAttributes(xuiNode*, xuiNode* node, const xmlAttributes& attributes, xuiXMLNodeCache* cache,
                         int pass) override {
        // What triggers the failure is the throw attribute, on whichever element carries it, and
        // just in pass 0. It comes before the log check, so it works without a log and leaves no
        // line.
        if (pass == 0 && hasAttribute(attributes, L"throw")) throw IOException(L"test", 1, L"reader failed");
        if (!log) return;
        // An empty prefix is written as a dash: a node with id a whose ref finds nothing in pass 1
        // logs "- pass 1 a ref=null".
        std::wstring line = (getPrefix().empty() ? L"-" : getPrefix()) + L" pass " + std::to_wstring(pass) + L" " +
                            node->getId();
        if (hasAttribute(attributes, L"ref")) {
            xuiNode* found = cache->find(getAttribute(attributes, L"ref", L""));
            line += L" ref=" + (found ? found->getId() : std::wstring(L"null"));
        }
        if (hasAttribute(attributes, L"text")) line += std::wstring(L" text=") + getAttribute(attributes, L"text", L"");
        log->push_back(line);
    }

    int getElementKind(const std::wstring&, const std::wstring& name) override {
        // Builds a node just to read its kind and deletes it at once, so the live count ends where
        // it began. Unknown names give 0.
        xuiNode* node = createNode(name);
        int kind = node ? node->getKind() : 0;
        delete node;
        return kind;
    }

private:
    std::vector<std::wstring>* log;
};

}  // namespace vek::test
