/*
 * Checks a pair of sliding doors by opening it, feeding it time steps and comparing image
 * positions, state and flags with fixed numbers. The fixture adds one image per door as a child,
 * registers it with setDoor() and later reads x from that same image. No time passes except
 * through update(), so open() alone shows the starting position.
 */
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "vekMiniGameDoors.h"
#include "xuiImage.h"

namespace vek {
namespace {

class Doors : public testing::Test {
protected:
    vekMiniGameDoors doors;
    std::vector<xuiImage*> leaves;
    void SetUp() override {
        for (int i = 0; i < vekMiniGameDoors::kDoorCount; ++i) {
            auto* leaf = new xuiImage();
            doors.addChild(leaf);
            doors.setDoor(i, leaf);
            leaves.push_back(leaf);
        }
    }
    int x(int door) { return leaves[door]->bounds().x; }
};

TEST_F(Doors, SlideApartOverTheDuration) {
    struct Case {
        float duration;
        std::vector<float> steps;
        int leftX, rightX, state;
    };
    // One doors object runs through all the cases, so open() has to restart after a finished
    // slide. Over 5 seconds the left door goes from 144 to -256, 80 pixels a second: after 2.5
    // seconds it has moved 200 and stands at -56. A duration of zero, below zero or NaN opens at
    // once, without an update().
    for (const Case& c : {Case{5.0f, {}, 144, 428, vekMiniGameDoors::kOpening},
                          Case{5.0f, {2.5f}, -56, 628, vekMiniGameDoors::kOpening},
                          Case{5.0f, {1.0f, 1.0f, 3.0f}, -256, 828, vekMiniGameDoors::kOpen},
                          Case{5.0f, {9.0f}, -256, 828, vekMiniGameDoors::kOpen},
                          Case{0.0f, {}, -256, 828, vekMiniGameDoors::kOpen},
                          Case{-1.0f, {}, -256, 828, vekMiniGameDoors::kOpen},
                          Case{std::numeric_limits<float>::quiet_NaN(), {}, -256, 828, vekMiniGameDoors::kOpen}}) {
        SCOPED_TRACE(c.duration);
        doors.open(c.duration);
        for (float dt : c.steps) doors.update(dt);
        EXPECT_EQ(x(vekMiniGameDoors::kLeft), c.leftX);
        EXPECT_EQ(x(vekMiniGameDoors::kRight), c.rightX);
        EXPECT_EQ(x(vekMiniGameDoors::kLeftShadow), c.leftX - 7);
        EXPECT_EQ(doors.getState(), c.state);
        EXPECT_EQ(doors.hasFlags(xuiFlagRender), c.state != vekMiniGameDoors::kOpen);
    }
}

TEST_F(Doors, OpeningAgainStartsFromClosed) {
    doors.open(5.0f);
    doors.update(6.0f);
    doors.open(5.0f);
    EXPECT_EQ(x(vekMiniGameDoors::kLeft), 144);
    EXPECT_EQ(doors.getState(), vekMiniGameDoors::kOpening);
    EXPECT_TRUE(doors.hasFlags(xuiFlagUpdate | xuiFlagRender));
}

// No setDoor() call is made here, so the timing must not depend on images being present.
TEST(DoorsWithoutImages, StillRunToOpen) {
    vekMiniGameDoors doors;
    doors.open(1.0f);
    doors.update(1.5f);
    EXPECT_EQ(doors.getState(), vekMiniGameDoors::kOpen);
}

}  // namespace
}  // namespace vek
