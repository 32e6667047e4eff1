/*
 * Checks how a checkbox reacts to pointer events, where it can be hit, which sounds it plays and
 * where it draws its picture. Events go straight to handleEvent, whose result tells whether the
 * box consumed them. The states are 0 off, 1 off and hovered, 2 on and hovered, 3 on. A press
 * inside ends in 3 or 0, even from a hovered state.
 */
#include <gtest/gtest.h>

#include "../resources/audioResourceFixture.h"
#include "drawingFixture.h"
#include "xuiSFX.h"
#include "xuiCheckbox.h"
#include "xuiEvent.h"

namespace vek {
namespace {

xuiEvent motionAt(int x, int y) { return test::pointerEvent(xuiMouseMotion, x, y, 0); }
xuiEvent pressAt(int x, int y) { return test::pointerEvent(xuiMouseButtonDown, x, y); }

struct CheckboxCase {
    int from;
    bool press;  // else a motion
    bool inside;
    int to;
    bool consumed;
};

class CheckboxEvents : public ::testing::TestWithParam<CheckboxCase> {};

TEST_P(CheckboxEvents, FollowTheHoverAndToggleRules) {
    const CheckboxCase& c = GetParam();
    xuiCheckbox box;
    box.setBounds(50, 50, 20, 20, true);
    box.setState(c.from);
    // The box covers 50 to 69 on both axes, so 55 is inside and 75 lies past its right edge.
    const int x = c.inside ? 55 : 75, y = 55;
    xuiEvent ev = c.press ? pressAt(x, y) : motionAt(x, y);
    EXPECT_EQ(box.handleEvent(&ev), c.consumed);
    EXPECT_EQ(box.getState(), c.to);
}

// A motion inside is consumed even when the state stays the same (1 to 1). Leaving the box drops
// the hover (1 to 0, 2 to 3) but does not consume the motion.
INSTANTIATE_TEST_SUITE_P(
    Transitions, CheckboxEvents,
    ::testing::Values(CheckboxCase{0, false, true, 1, true}, CheckboxCase{3, false, true, 2, true},
                      CheckboxCase{1, false, true, 1, true}, CheckboxCase{1, false, false, 0, false},
                      CheckboxCase{2, false, false, 3, false}, CheckboxCase{0, false, false, 0, false},
                      CheckboxCase{0, true, true, 3, true}, CheckboxCase{1, true, true, 3, true},
                      CheckboxCase{2, true, true, 0, true}, CheckboxCase{3, true, true, 0, true},
                      CheckboxCase{1, true, false, 1, false}));

TEST(CheckboxHitArea, FollowsTheBoundsUntilSetExplicitly) {
    xuiCheckbox box;
    box.setBounds(100, 100, 30, 10, true);
    EXPECT_EQ(box.getHitArea(), (xuiRect{0, 0, 30, 10}));
    EXPECT_FALSE(box.hasCustomHitArea());

    // A hit area wider than the picture, e.g. to take in the box's caption.
    box.setHitArea({-5, 0, 80, 10});
    // Moving the box must not reset a custom area. The area is relative to the box's corner, so on
    // screen it now runs from 200 - 5 = 195 to 274.
    box.setBounds(200, 100, 30, 10, true);
    EXPECT_EQ(box.getHitArea(), (xuiRect{-5, 0, 80, 10}));
    struct Case {
        int x;
        bool inside;
    } cases[] = {{195, true}, {194, false}, {274, true}, {275, false}};
    for (const Case& c : cases) {
        // A press toggles the box, so a fresh one is used for each point; otherwise isOn would
        // depend on the points tried before.
        xuiCheckbox probe;
        probe.setBounds(200, 100, 30, 10, true);
        probe.setHitArea({-5, 0, 80, 10});
        xuiEvent ev = pressAt(c.x, 105);
        EXPECT_EQ(probe.handleEvent(&ev), c.inside) << c.x;
        EXPECT_EQ(probe.isOn(), c.inside) << c.x;
    }
}

TEST(CheckboxHitArea, EmptyAreaNeverHits) {
    xuiCheckbox box;
    box.setBounds(0, 0, 20, 20, true);
    // An empty area still counts as set: the box does not fall back to its bounds, which do
    // contain (5, 5).
    box.setHitArea({0, 0, 0, 0});
    xuiEvent ev = pressAt(5, 5);
    EXPECT_FALSE(box.handleEvent(&ev));
    EXPECT_EQ(box.getState(), xuiCheckboxOff);
}

class CheckboxSounds : public test::AudioResourceTest {
protected:
    void SetUp() override {
        AudioResourceTest::SetUp();
        click.load(L"click.wav");
        switchOn.load(L"a.wav");
        box.setBounds(0, 0, 20, 20, true);
        box.setClickSound(&click);
        box.setSwitchOnSound(&switchOn);
    }
    bool playing(const xuiSFX& sound) const {
        // Channel 0 stands for a sound that has not been played, so it is ruled out before the
        // channel's state is asked for.
        return sound.getChannel() != 0 && state(sound.getChannel()) == audio::ChannelState::Playing;
    }
    xuiSFX click, switchOn;
    xuiCheckbox box;
};

TEST_F(CheckboxSounds, SwitchingOnPlaysBothSoundsAndOffOnlyTheClick) {
    xuiEvent hover = motionAt(5, 5), press = pressAt(5, 5);
    box.handleEvent(&hover);
    EXPECT_FALSE(playing(click));
    box.handleEvent(&press);
    EXPECT_EQ(box.getState(), xuiCheckboxOn);
    EXPECT_TRUE(playing(switchOn));
    EXPECT_TRUE(playing(click));

    // Without these stops, a sound still playing from the first press would be taken for an effect
    // of the second.
    switchOn.stop();
    click.stop();
    box.handleEvent(&press);
    EXPECT_EQ(box.getState(), xuiCheckboxOff);
    EXPECT_FALSE(playing(switchOn));
    EXPECT_TRUE(playing(click));
}

class CheckboxDrawing : public test::DrawingTest {};

TEST_F(CheckboxDrawing, DrawsTheStateTextureAtItsOffset) {
    xuiCheckbox box;
    box.setBounds(10, 10, 8, 8, true);
    box.setStateTexture(xuiCheckboxOn, makeTexture(8, 8, 0xFF00FF00u));
    box.setStateOffset(xuiCheckboxOn, 3, 4);
    box.setState(xuiCheckboxOn);
    box.render(ctx.get());
    EXPECT_EQ(inkBounds(), (xuiRect{13, 14, 8, 8}));
}

}  // namespace
}  // namespace vek
