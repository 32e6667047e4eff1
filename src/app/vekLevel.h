// One level of a level list: in the story the hidden-object scenes it is made of, the mini-game
// that closes it, its clue, time and map background; in the unlimited modes one location and
// how many sets of objects it holds.
#pragma once

#include <string>
#include <vector>

#include "xuiControl.h"

namespace vek {

class vekLevel : public xuiControl {
public:
    static constexpr int kObjectsPerScene = 10;

    vekLevel();

    bool isA(int kind) const override;

    int sceneCount() const { return static_cast<int>(scenes.size()); }

    // Story.
    std::vector<std::wstring> scenes;
    std::wstring minigame;
    std::wstring minigamescene;
    int time = 0;
    int clue = 0;
    int mapbg = 1;
    int objectsTarget = kObjectsPerScene;
    // Unlimited.
    std::wstring location;
    int sets = 0;
    int stdobjects = 10;
    int placeCount = 10;
};

}  // namespace vek
