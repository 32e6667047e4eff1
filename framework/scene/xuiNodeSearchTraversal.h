// Finds nodes by kind and id, depth first, pre-order, children in list order.
#pragma once

#include <string>
#include <vector>

namespace vek {

class xuiNode;

class xuiNodeSearchTraversal {
public:
    virtual ~xuiNodeSearchTraversal();

    static xuiNode* findFirst(xuiNode* start, int kind);
    // The id is compared exactly, case included.
    static xuiNode* findById(xuiNode* start, int kind, const std::wstring& id);
    static std::vector<xuiNode*> findAll(xuiNode* start, int kind);

private:
    enum Mode { kFirstOfKind = 0, kKindAndId = 2, kAllOfKind = 3 };

    struct Search {
        Search(Mode mode, int kind, const std::wstring* id) : mode(mode), kind(kind), id(id) {}

        Mode mode;
        int kind;
        const std::wstring* id;
        xuiNode* answer = nullptr;
        std::vector<xuiNode*> answers;
    };

    static void visit(Search& search, xuiNode* node);
};

}  // namespace vek
