// The level a game view plays: the empty content node the main document holds, the content
// node loaded in its place, and the loaded document that owns the rest of the level file.
#pragma once

#include <string>

namespace vek {

class xuiDocument;
class xuiNode;

struct vekGameContent {
    xuiNode* bound = nullptr;      // in the main document; back in place while nothing is loaded
    xuiNode* loaded = nullptr;     // owned while it stands in the main document
    xuiDocument* document = nullptr;  // owned
    std::wstring file;                // the level file loaded, to name it when it cannot be played
};

}  // namespace vek
