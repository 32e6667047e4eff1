/*
 * Answers three queries with one recursive walk: each fills a Search record, lets visit test a
 * node before its children, and reads the result back from the record. Node flags are not
 * consulted, so a node that is kept from drawing is still found. Containers and groups are
 * descended into; other nodes are leaves.
 */
#include "xuiNodeSearchTraversal.h"

#include "xuiContainer.h"
#include "xuiGroup.h"

namespace vek {

xuiNodeSearchTraversal::~xuiNodeSearchTraversal() = default;

xuiNode* xuiNodeSearchTraversal::findFirst(xuiNode* start, int kind) {
    Search search(kFirstOfKind, kind, nullptr);
    visit(search, start);
    return search.answer;
}

xuiNode* xuiNodeSearchTraversal::findById(xuiNode* start, int kind, const std::wstring& id) {
    Search search(kKindAndId, kind, &id);
    visit(search, start);
    return search.answer;
}

std::vector<xuiNode*> xuiNodeSearchTraversal::findAll(xuiNode* start, int kind) {
    Search search(kAllOfKind, kind, nullptr);
    visit(search, start);
    return search.answers;
}

void xuiNodeSearchTraversal::visit(Search& search, xuiNode* node) {
    if (!node) return;
    if (node->isA(search.kind)) {
        if (search.mode == kAllOfKind)
            search.answers.push_back(node);
        else if (search.mode == kFirstOfKind || node->getId() == *search.id)
            search.answer = node;
        // Stays null while collecting, so findAll goes on into the children of a match.
        if (search.answer) return;
    }
    if (node->isA(xuiKindContainer)) {
        for (xuiNode* child : static_cast<xuiContainer*>(node)->getChildren()) {
            visit(search, child);
            if (search.answer) return;
        }
    } else if (node->isA(xuiKindGroup)) {
        for (xuiNode* child : static_cast<xuiGroup*>(node)->getChildren()) {
            visit(search, child);
            if (search.answer) return;
        }
    }
}

}  // namespace vek
