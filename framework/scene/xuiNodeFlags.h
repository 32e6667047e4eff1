// The flag word of a node: which passes enter it and what they do with it.
#pragma once

namespace vek {

enum xuiNodeFlags : int {
    xuiFlagTraverse = 1,  // the passes enter the node at all
    xuiFlagUpdate = 2,
    xuiFlagRender = 4,  // drawn and pickable
    xuiFlagEvents = 8,
    xuiFlagsAll = 15,
};

}  // namespace vek
