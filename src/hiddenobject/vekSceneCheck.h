// Checks a loaded scene's find list before it is played: entries that cannot be played are
// dropped, and everything wrong is described with the scene and the entry, so that a faulty
// scene is reported and still loads.
#pragma once

#include <string>
#include <vector>

namespace vek {

class vekEyeSpyArea;
class vekEyeSpyPlaylist;

class vekSceneCheck {
public:
    // area gives the strike lines of the slots; either may be null.
    static std::vector<std::wstring> check(vekEyeSpyPlaylist* list, vekEyeSpyArea* area, const std::wstring& scene);
};

}  // namespace vek
