// One entry of the player list: the player's name and gender, the save file that holds the
// player, and whether this is the player loaded at start.
#pragma once

#include <string>

#include "xuiControl.h"

namespace vek {

class vekPlayerOnList : public xuiControl {
public:
    vekPlayerOnList();
    vekPlayerOnList(const vekPlayerOnList& other);
    vekPlayerOnList& operator=(const vekPlayerOnList&) = delete;

    bool isA(int kind) const override;

    std::wstring name;
    std::wstring file;
    int gender = 0;
    bool isDefault = false;
};

}  // namespace vek
