// The pair of doors that covers a mini-game's play area and slides open, with a sound, when
// the game is entered.
#pragma once

#include <array>

#include "xuiContainer.h"

namespace vek {

class xuiImage;
class xuiSFX;

class vekMiniGameDoors : public xuiContainer {
public:
    enum State { kIdle = 0, kOpening = 1, kOpen = 3 };
    enum Door { kLeft = 0, kLeftShadow = 1, kRight = 2, kRightShadow = 3, kDoorCount = 4 };
    static constexpr int kTravel = 400;
    static constexpr float kSoundDelay = 0.1f;

    vekMiniGameDoors();

    bool isA(int kind) const override;
    void update(float dt) override;

    // Closes the doors and slides them apart over the duration; a duration that is not a
    // positive number opens them at once.
    void open(float duration);

    int getState() const { return state; }
    void setDoor(int which, xuiImage* image);
    xuiImage* getDoor(int which) const;
    void setOpenSound(xuiSFX* sound) { openSound = sound; }

private:
    void moveLeaves(int target);
    void finish();

    xuiSFX* openSound = nullptr;
    std::array<xuiImage*, kDoorCount> doors{};
    float elapsed = 0.0f;
    float duration = 0.0f;
    int offset = 0;
    bool soundPlayed = false;
    int state = kIdle;
};

}  // namespace vek
