// The four games that place and pair things: place objects, match two, the jigsaw and the
// sliding blocks. Their loaders, entries, unloads and how-to-play dialogs.
#include "vekApplication.h"
#include "vekMatchTwoGameBoard.h"

namespace vek {

void vekApplication::rankAfterMatchTwo() {
    if (currentProfile) updateRank();
}

vekMatchTwoGameBoard* vekApplication::matchTwoBoard() const {
    return static_cast<vekMatchTwoGameBoard*>(matchTwoContent.bound);
}

void vekApplication::rankAfterJigSaw() {
    if (currentProfile) updateRank();
}

}  // namespace vek
