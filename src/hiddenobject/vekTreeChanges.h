// Moves and deletions of nodes asked for while a pass walks the tree, carried out once the pass
// is over, so that no pass visits a freed node or skips one that left its list.
#pragma once

#include <functional>

namespace vek {

class xuiNode;

class vekTreeChanges {
public:
    using Change = std::function<void()>;

    // The change runs at the next apply; subject is the node it moves or deletes.
    static void defer(xuiNode* subject, Change change);
    // Runs every waiting change in the order asked, also those asked for while it runs.
    static void apply();
    // Drops the changes of a subject that is being destroyed.
    static void forget(xuiNode* subject);
    static bool pending();

    // The child goes into a container or a group; false (and nothing taken) for anything else.
    static bool addToParent(xuiNode* parent, xuiNode* child);
    static void removeFromParent(xuiNode* child);
};

}  // namespace vek
