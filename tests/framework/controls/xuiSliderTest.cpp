/*
 * Checks how a slider turns values into knob positions and drags into values, along with its knob
 * looks, click sound and drawing. The track is the back's width minus the knob's, and both
 * directions scale between it and the range, rounding halves up. Most tests share a rig that
 * builds a slider from size-only pictures. Its drag helper sends a press, a motion and a release
 * in that order, since a motion moves the knob only after a press has grabbed it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "../resources/audioResourceFixture.h"
#include "drawingFixture.h"
#include "xuiSFX.h"
#include "xuiEvent.h"
#include "xuiSlider.h"

namespace vek {
namespace {

// Counts value notifications, so a test can tell how often a drag reports.
class CountingSlider : public xuiSlider {
public:
    void onValueChanged() override { ++changes; }
    int changes = 0;
};

// Size-only picture records: the slider only asks for widths and heights.
struct SizedPicture {
    SizedPicture(int w, int h) {
        record.width = w;
        record.height = h;
    }
    gfTexture record{};
};

using test::pointerEvent;

// A slider at (100, 50) whose back is 210 wide and knob 10 wide: the knob travels 200 pixels.
struct SliderRig {
    SizedPicture back{210, 20}, knob{10, 20};
    xuiTexture backTexture{&back.record}, knobTexture{&knob.record};
    CountingSlider slider;

    SliderRig(int minimum, int maximum, int mode = xuiSlider::kSmooth) {
        slider.setBounds(100, 50, 210, 20, false);
        slider.setBackTexture(&backTexture);
        // Every look gets the same texture, so the knob's width, and with it the track, does not
        // change when the look does.
        for (int look = 0; look < xuiSlider::kKnobStateCount; ++look)
            slider.setKnobTexture(look, &knobTexture);
        slider.setRange(minimum, maximum);
        slider.setMode(mode);
        // Comes last because the knob's place depends on the textures and the range set above.
        slider.setValue(minimum);
    }

    // Grabs the knob at its left edge and drags that edge to knob position u.
    void dragTo(int u) {
        // Pressing on the very left edge makes the grab distance 0, so moving the pointer to 100 +
        // u asks for knob position u exactly.
        xuiEvent down = pointerEvent(xuiMouseButtonDown, 100 + slider.getKnobX(), 55);
        // If the knob is not grabbed, the rest of the drag has no meaning, so the helper returns
        // here.
        ASSERT_TRUE(slider.handleEvent(&down));
        xuiEvent move = pointerEvent(xuiMouseMotion, 100 + u, 55);
        EXPECT_TRUE(slider.handleEvent(&move));
        xuiEvent up = pointerEvent(xuiMouseButtonUp, 100 + u, 55);
        EXPECT_TRUE(slider.handleEvent(&up));
    }
};

TEST(SliderRounding, HalvesRoundUp) {
    // 2.5 goes to 3 and not to the even neighbour 2, and 2.4999 shows that nothing below a half is
    // lifted.
    struct Case {
        double x;
        int rounded;
    } cases[] = {{0.0, 0}, {0.49, 0}, {0.5, 1}, {2.5, 3}, {2.4999, 2}, {99.99, 100}};
    for (const Case& c : cases) EXPECT_EQ(xuiSlider::roundHalfUp(c.x), c.rounded) << c.x;
}

TEST(SliderValue, PlacesTheKnobProportionally) {
    // The knob sits at (value - minimum) / (maximum - minimum) * 200: for 3 in 2..6 that is 1/4 of
    // the track, 50. Values beyond an end are limited to it first.
    struct Case {
        int minimum, maximum, value, expectedValue, knobX;
    } cases[] = {
        {0, 100, 50, 50, 100},  {0, 100, 1, 1, 2},     {0, 100, 100, 100, 200},
        {0, 100, -5, 0, 0},     {0, 100, 500, 100, 200}, {2, 6, 3, 3, 50},
        {0, 3, 1, 1, 67},  // 66.67 rounds up
    };
    for (const Case& c : cases) {
        SliderRig rig(c.minimum, c.maximum);
        rig.slider.setValue(c.value);
        EXPECT_EQ(rig.slider.getValue(), c.expectedValue) << c.minimum << ".." << c.maximum;
        EXPECT_EQ(rig.slider.getKnobX(), c.knobX) << c.minimum << ".." << c.maximum;
    }
}

TEST(SliderValue, WithoutARangeOrATrackItStaysAtTheMinimum) {
    {
        // The range has no length, so there is nothing to divide by; neither setting a value nor
        // dragging may move it off the minimum.
        SliderRig rig(0, 0);  // what a document without "min" and "max" makes
        rig.slider.setValue(40);
        EXPECT_EQ(rig.slider.getValue(), 0);
        EXPECT_EQ(rig.slider.getKnobX(), 0);
        rig.dragTo(120);
        EXPECT_EQ(rig.slider.getValue(), 0);
    }
    {
        SliderRig rig(10, 5);  // ends the wrong way round
        // 7 lies between the two ends, but a reversed range counts as none, so the value goes to
        // the minimum.
        rig.slider.setValue(7);
        EXPECT_EQ(rig.slider.getValue(), 10);
        EXPECT_EQ(rig.slider.getKnobX(), 0);
    }
    {
        CountingSlider bare;  // no textures: no track to travel
        bare.setRange(0, 10);
        bare.setValue(5);
        // The value does not depend on the track: it is kept even though the knob has nowhere to
        // go.
        EXPECT_EQ(bare.getValue(), 5);
        EXPECT_EQ(bare.getKnobX(), 0);
    }
}

TEST(SliderDrag, SmoothFollowsThePointerWithinTheTrack) {
    // At 199 the knob stays where it was dragged while the value, 99.5, rounds to 100; a smooth
    // knob is not moved back to match its value.
    struct Case {
        int u, knobX, value;
    } cases[] = {{100, 100, 50}, {2, 2, 1}, {-30, 0, 0}, {260, 200, 100}, {199, 199, 100}};
    for (const Case& c : cases) {
        SliderRig rig(0, 100);
        rig.dragTo(c.u);
        EXPECT_EQ(rig.slider.getKnobX(), c.knobX) << c.u;
        EXPECT_EQ(rig.slider.getValue(), c.value) << c.u;
        // One report for the whole drag, and none from the setValue call in the rig. The drag to
        // -30 also reports once, although the value was 0 before and after.
        EXPECT_EQ(rig.slider.changes, 1);
    }
}

TEST(SliderDrag, DiscreteSnapsToItsSteps) {
    // 2..6 has five positions over the 200-pixel track: 0, 50, 100, 150, 200.
    struct Case {
        int u, knobX, value;
    } cases[] = {{0, 0, 2}, {24, 0, 2}, {25, 50, 3}, {90, 100, 4}, {160, 150, 5}, {300, 200, 6}};
    for (const Case& c : cases) {
        SliderRig rig(2, 6, xuiSlider::kDiscrete);
        rig.dragTo(c.u);
        EXPECT_EQ(rig.slider.getKnobX(), c.knobX) << c.u;
        EXPECT_EQ(rig.slider.getValue(), c.value) << c.u;
    }
}

TEST(SliderDrag, DiscreteWithoutStepsStaysAtTheStart) {
    // Equal ends give a single position and no step width, so the drag must not divide by the
    // number of steps.
    SliderRig rig(4, 4, xuiSlider::kDiscrete);
    rig.dragTo(120);
    EXPECT_EQ(rig.slider.getKnobX(), 0);
    EXPECT_EQ(rig.slider.getValue(), 4);
}

TEST(SliderDrag, KnobWiderThanTheBackHasNoTrack) {
    SliderRig rig(0, 100);
    // The back is 210 wide, so the track would be -90; it has to be treated as having no length.
    SizedPicture wide(300, 20);
    xuiTexture wideKnob(&wide.record);
    for (int look = 0; look < xuiSlider::kKnobStateCount; ++look)
        rig.slider.setKnobTexture(look, &wideKnob);
    rig.dragTo(50);
    EXPECT_EQ(rig.slider.getKnobX(), 0);
    EXPECT_EQ(rig.slider.getValue(), 0);
}

TEST(SliderEvents, KnobLooksFollowThePointer) {
    SliderRig rig(0, 100);
    rig.slider.setValue(50);  // knob at 200..209 on screen
    // The steps run on one slider and build on each other, so their order matters. The release at
    // 400 is consumed because a drag is under way, wherever the pointer is; the second release
    // finds no drag and is ignored.
    struct Step {
        int type, x;
        bool consumed;
        int knobState;
    } steps[] = {
        {xuiMouseMotion, 150, false, xuiSlider::kKnobNormal},
        {xuiMouseMotion, 205, true, xuiSlider::kKnobHover},
        {xuiMouseButtonDown, 150, false, xuiSlider::kKnobHover},  // press off the knob
        {xuiMouseButtonDown, 204, true, xuiSlider::kKnobDragging},
        {xuiMouseMotion, 250, true, xuiSlider::kKnobDragging},
        {xuiMouseButtonUp, 400, true, xuiSlider::kKnobNormal},
        {xuiMouseButtonUp, 400, false, xuiSlider::kKnobNormal},
    };
    for (const Step& s : steps) {
        xuiEvent ev = pointerEvent(s.type, s.x, 55);
        EXPECT_EQ(rig.slider.handleEvent(&ev), s.consumed) << s.type << " at " << s.x;
        EXPECT_EQ(rig.slider.getKnobState(), s.knobState) << s.type << " at " << s.x;
    }
    // Grabbed 4 pixels into the knob and moved to 250: the knob's left edge is at 246.
    EXPECT_EQ(rig.slider.getKnobX(), 146);
    EXPECT_EQ(rig.slider.getValue(), 73);
}

class SliderSounds : public test::AudioResourceTest {};

TEST_F(SliderSounds, GrabbingTheKnobPlaysTheClick) {
    xuiSFX click;
    click.load(L"click.wav");
    SliderRig rig(0, 100);
    rig.slider.setClickSound(&click);
    // The knob covers 100 to 109 on screen, so 250 is on the back only and must stay silent.
    xuiEvent offKnob = pointerEvent(xuiMouseButtonDown, 250, 55);
    rig.slider.handleEvent(&offKnob);
    EXPECT_EQ(click.getChannel(), 0u);
    xuiEvent onKnob = pointerEvent(xuiMouseButtonDown, 102, 55);
    rig.slider.handleEvent(&onKnob);
    EXPECT_EQ(state(click.getChannel()), audio::ChannelState::Playing);
}

class SliderDrawing : public test::DrawingTest {};

TEST_F(SliderDrawing, DrawsTheBackThenTheKnobAtTheirOffsets) {
    xuiSlider slider;
    slider.setBounds(100, 100, 110, 10, false);
    slider.setBackTexture(makeTexture(110, 10, 0xFF303030u));
    xuiTexture* knob = makeTexture(10, 14, 0xFFFFFFFFu);
    slider.setKnobTexture(xuiSlider::kKnobNormal, knob);
    slider.setRange(0, 10);
    // The track is 110 - 10 = 100 pixels, and 5 is half of the range.
    slider.setValue(5);  // knob x 50
    slider.setKnobOffset(0, -2);
    slider.render(ctx.get());
    EXPECT_EQ(pixel(100, 105), 0xFF303030u);
    EXPECT_EQ(pixel(150, 98), 0xFFFFFFFFu);
    EXPECT_EQ(pixel(159, 111), 0xFFFFFFFFu);
    EXPECT_EQ(pixel(149, 105), 0xFF303030u);
    // The back fills rows 100 to 109; the knob, 14 high and raised by 2, reaches from 98 to 111
    // and so sets the height of the ink.
    EXPECT_EQ(inkBounds(), (xuiRect{100, 98, 110, 14}));
}

}  // namespace
}  // namespace vek
