#include "xuiNodeWatch.h"

#include "xuiNode.h"

namespace vek {

xuiNodeWatch::xuiNodeWatch(xuiNode* watched) : node(watched) {
    if (!node) return;
    next = node->watches;
    node->watches = this;
}

// Watches come and go in nested order, so this one is nearly always the first in the list.
xuiNodeWatch::~xuiNodeWatch() {
    if (!node) return;
    for (xuiNodeWatch** link = &node->watches; *link; link = &(*link)->next) {
        if (*link == this) {
            *link = next;
            return;
        }
    }
}

}  // namespace vek
