/*
 * Implements the base node's copying, kind tests, flag changes and ancestor walk. Flag edits go
 * through one setter, so the virtual hook sees each new word. Destruction notifies watches through
 * a list threaded through the watches themselves.
 */
#include "xuiNode.h"

#include "xuiNodeWatch.h"

namespace vek {

xuiNode::xuiNode(int kind) : kind(kind) {}

xuiNode::xuiNode(const xuiNode& other) : kind(other.kind), parent(other.parent), flags(other.flags) {}

xuiNode& xuiNode::operator=(const xuiNode& other) {
    kind = other.kind;
    parent = other.parent;
    flags = other.flags;
    return *this;
}

xuiNode::~xuiNode() {
    // Once node is null, a watch's destructor returns early, so the links need no repair here.
    for (xuiNodeWatch* watch = watches; watch; watch = watch->next) watch->node = nullptr;
}

bool xuiNode::isA(int asked) const {
    switch (asked) {
        case xuiKindControl:
            switch (kind) {
                case xuiKindControl: case xuiKindButton: case xuiKindCheckbox:
                case xuiKindContainer: case xuiKindFrame: case xuiKindImage: case xuiKindLabel:
                case xuiKindSlider: case xuiKindUse: case xuiKindCursor:
                    return true;
                default:
                    return false;
            }
        case xuiKindContainer:
            // A variant node passes as a container, yet not as a control.
            return kind == xuiKindContainer || kind == xuiKindContainerVariant;
        case xuiKindGroup:
            return kind == xuiKindGroup || kind == xuiKindDocument;
        case xuiKindResource:
            return kind >= xuiKindResource && kind <= xuiKindTexture;
        case xuiKindContainerVariant:
            return false;
        default:
            // Exact match within 1..24 only: asking for 101 answers false even on a node of kind
            // 101, unless a subclass overrides this.
            return asked >= xuiKindClock && asked <= xuiKindTexture && kind == asked;
    }
}

void xuiNode::onParentChanged(xuiNode*) {}

void xuiNode::onFlagsChanged(int) {}

void xuiNode::setFlags(int newFlags) {
    flags = newFlags;
    onFlagsChanged(flags);
}

void xuiNode::changeFlags(int bits, bool on) {
    setFlags(on ? (flags | bits) : (flags & ~bits));
}

bool xuiNode::liesWithin(const xuiNode* ancestor) const {
    // Starts at this node, so a node lies within itself; a null ancestor answers false.
    for (const xuiNode* node = this; node; node = node->getParent())
        if (node == ancestor) return true;
    return false;
}

}  // namespace vek
