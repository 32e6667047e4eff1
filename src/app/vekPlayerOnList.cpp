/*
 * Builds and copies a player-list record that lives in the node tree as plain data.
 */
#include "vekPlayerOnList.h"

#include "vekNodeKind.h"

namespace vek {

vekPlayerOnList::vekPlayerOnList() : xuiControl(vekKindPlayerOnList) {
    // A record in the tree, never drawn.
    setFlags(xuiFlagTraverse);
}

// The control base is built afresh, so only the four fields carry over from the source.
vekPlayerOnList::vekPlayerOnList(const vekPlayerOnList& other)
    : xuiControl(vekKindPlayerOnList), name(other.name), file(other.file), gender(other.gender),
      isDefault(other.isDefault) {
    setFlags(xuiFlagTraverse);
}

bool vekPlayerOnList::isA(int kind) const { return answersKind(kind, vekKindPlayerOnList, {xuiKindControl}); }

}  // namespace vek
