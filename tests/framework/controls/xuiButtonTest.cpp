/*
 * Checks how a button answers pointer events, when it delivers its click, and what it plays and
 * draws. A table covers single transitions, each starting from a state set directly, while the
 * click tests send whole gestures through handleEvent and then call render and update by hand.
 * That order matters: a release inside leaves the click pending, and it arrives in an update that
 * follows a render. The sound and drawing tests run on fixtures that supply audio and a real
 * target texture whose pixels are read back.
 */
#include <gtest/gtest.h>

#include "../resources/audioResourceFixture.h"
#include "drawingFixture.h"
#include "xuiSFX.h"
#include "xuiButton.h"
#include "xuiCharInfo.h"
#include "xuiEvent.h"
#include "xuiFont.h"

namespace vek {
namespace {

// Counts deliveries, so a test can tell one click from none or two.
class ClickCountingButton : public xuiButton {
public:
    void onClick() override { ++clicks; }
    int clicks = 0;
};

enum class Pointer { Motion, MotionHeld, Down, Up, RightDown };

// Held motion differs from plain motion by the last argument alone, and the right press by its
// button number, 3. The empty event after the switch is reached just for a value outside the
// enumerators.
xuiEvent pointerEvent(Pointer kind, int x, int y) {
    switch (kind) {
        case Pointer::Motion: return test::pointerEvent(xuiMouseMotion, x, y, 0);
        case Pointer::MotionHeld: return test::pointerEvent(xuiMouseMotion, x, y, 0, true);
        case Pointer::Down: return test::pointerEvent(xuiMouseButtonDown, x, y);
        case Pointer::Up: return test::pointerEvent(xuiMouseButtonUp, x, y);
        case Pointer::RightDown: return test::pointerEvent(xuiMouseButtonDown, x, y, 3);
    }
    return {};
}

// The button lies at (10, 20, 100, 40); (10, 20) is inside, (110, 20) just outside.
constexpr int kInX = 10, kInY = 20, kOutX = 110, kOutY = 20;

// One row of the table: starting state, event and position, then the expected state, the return
// value of handleEvent and whether a click is waiting afterwards.
struct StateCase {
    int from;
    Pointer event;
    bool inside;
    int to;
    bool consumed;
    bool clickPending;
};

class ButtonStateTable : public ::testing::TestWithParam<StateCase> {};

TEST_P(ButtonStateTable, MovesAndConsumesAsTheTableSays) {
    const StateCase& c = GetParam();
    ClickCountingButton button;
    button.setBounds(10, 20, 100, 40, false);
    // Sets the starting state directly, so a row does not depend on the events that would normally
    // lead there.
    button.setState(c.from);
    xuiEvent ev = pointerEvent(c.event, c.inside ? kInX : kOutX, c.inside ? kInY : kOutY);
    EXPECT_EQ(button.handleEvent(&ev), c.consumed);
    EXPECT_EQ(button.getState(), c.to);
    EXPECT_EQ(button.isClickPending(), c.clickPending);
    EXPECT_EQ(button.clicks, 0);  // never inside the event
}

using P = Pointer;
// An event is consumed when it changes the state, with one exception: a release inside from state
// 1 is consumed though the state stays 1. A click becomes pending in a single row, the release
// inside from state 2; releases from 0, 1 or 3 leave none.
INSTANTIATE_TEST_SUITE_P(
    Transitions, ButtonStateTable,
    ::testing::Values(
        // disabled ignores everything
        StateCase{4, P::Motion, true, 4, false, false},
        StateCase{4, P::Down, true, 4, false, false},
        StateCase{4, P::Up, true, 4, false, false},
        // hovering
        StateCase{0, P::Motion, true, 1, true, false},
        StateCase{0, P::Motion, false, 0, false, false},
        StateCase{1, P::Motion, false, 0, true, false},
        StateCase{1, P::Motion, true, 1, false, false},
        StateCase{0, P::MotionHeld, true, 0, false, false},
        // dragging with the button held
        StateCase{2, P::MotionHeld, false, 0, true, false},
        StateCase{2, P::MotionHeld, true, 2, false, false},
        StateCase{3, P::MotionHeld, true, 2, true, false},
        StateCase{3, P::MotionHeld, false, 3, false, false},
        // pressing
        StateCase{1, P::Down, true, 2, true, false},
        StateCase{1, P::Down, false, 1, false, false},
        StateCase{0, P::Down, true, 0, false, false},
        StateCase{1, P::RightDown, true, 1, false, false},
        // releasing
        StateCase{2, P::Up, true, 1, true, true},
        StateCase{2, P::Up, false, 0, true, false},
        StateCase{0, P::Up, true, 1, true, false},
        StateCase{0, P::Up, false, 0, false, false},
        StateCase{1, P::Up, true, 1, true, false},
        StateCase{3, P::Up, true, 1, true, false},
        StateCase{1, P::Up, false, 0, true, false},
        StateCase{3, P::Up, false, 0, true, false}));

TEST(ButtonClick, IsDeliveredInTheUpdateAfterTheReleasedLookWasDrawn) {
    ClickCountingButton button;
    button.setBounds(0, 0, 50, 20, false);
    // Has no target texture; the test needs the render call itself, not its pixels.
    xuiRenderContext ctx(nullptr);
    for (Pointer p : {Pointer::Motion, Pointer::Down, Pointer::Up}) {
        xuiEvent ev = pointerEvent(p, 5, 5);
        button.handleEvent(&ev);
    }
    EXPECT_EQ(button.getState(), xuiButtonHover);
    button.update(0.03f);  // not drawn yet
    EXPECT_EQ(button.clicks, 0);
    button.render(&ctx);
    EXPECT_EQ(button.clicks, 0);
    button.update(0.03f);
    EXPECT_EQ(button.clicks, 1);
    EXPECT_FALSE(button.isClickPending());
    // A second round of render and update shows that the click was used up and is not delivered
    // again.
    button.render(&ctx);
    button.update(0.03f);
    EXPECT_EQ(button.clicks, 1);
}

TEST(ButtonClick, ReleasingOutsideAfterDraggingOutGivesNone) {
    ClickCountingButton button;
    button.setBounds(0, 0, 50, 20, false);
    xuiRenderContext ctx(nullptr);
    // The button is 50 wide, so x = 5 is inside and x = 80 outside. By the table, the states run
    // 1, 2, 0, 0, 0, 0: returning with the button still held does not press again, so the final
    // release has nothing to click.
    const struct {
        Pointer kind;
        int x;
    } steps[] = {{Pointer::Motion, 5}, {Pointer::Down, 5}, {Pointer::MotionHeld, 80},
                 {Pointer::MotionHeld, 5}, {Pointer::MotionHeld, 80}, {Pointer::Up, 80}};
    for (const auto& step : steps) {
        xuiEvent ev = pointerEvent(step.kind, step.x, 5);
        button.handleEvent(&ev);
    }
    button.render(&ctx);
    button.update(0.03f);
    EXPECT_EQ(button.clicks, 0);
    EXPECT_EQ(button.getState(), xuiButtonNormal);
}

TEST(ButtonState, DisabledDimsTheCaptionAndOtherStatesRestoreIt) {
    xuiButton button;
    button.setState(xuiButtonDisabled);
    EXPECT_FLOAT_EQ(button.getTextAlpha(), 0.6f);
    button.setState(xuiButtonNormal);
    EXPECT_FLOAT_EQ(button.getTextAlpha(), 1.0f);
}

TEST(ButtonState, IndexedSettersIgnoreIndicesPastTheStates) {
    xuiButton button;
    button.setStateTexture(5, reinterpret_cast<xuiTexture*>(&button));
    button.setStateOffset(-1, 3, 3);
    EXPECT_EQ(button.getStateTexture(5), nullptr);
    EXPECT_EQ(button.getStateOffset(-1), (xuiPoint{}));
}

class ButtonSounds : public test::AudioResourceTest {};

TEST_F(ButtonSounds, EnteringPlaysTheRolloverAndPressingTheClick) {
    xuiSFX click, rollover;
    click.load(L"click.wav");
    rollover.load(L"a.wav");
    xuiButton button;
    button.setBounds(0, 0, 50, 20, false);
    button.setSound(xuiButton::kClickSound, &click);
    button.setSound(xuiButton::kRolloverSound, &rollover);
    xuiEvent enter = pointerEvent(Pointer::Motion, 5, 5);
    button.handleEvent(&enter);
    // A channel of 0 means the sound has not been started, so entering must change the rollover's
    // channel and leave the click's alone.
    EXPECT_NE(rollover.getChannel(), 0u);
    EXPECT_EQ(click.getChannel(), 0u);
    xuiEvent press = pointerEvent(Pointer::Down, 5, 5);
    button.handleEvent(&press);
    EXPECT_EQ(state(click.getChannel()), audio::ChannelState::Playing);
}

class ButtonDrawing : public test::DrawingTest {
protected:
    void SetUp() override {
        // The base must run first: it loads the display library, which makeBlockFont needs to
        // create the glyph's texture.
        DrawingTest::SetUp();
        makeBlockFont(font, 8, 16);
    }
    xuiFont font;
};

TEST_F(ButtonDrawing, DrawsTheStateTextureAndCentresTheCaption) {
    xuiButton button;
    button.setBounds(100, 100, 40, 20, false);
    // Deliberately larger than the 40 x 20 button, so the checks at x = 140 and y = 120 would find
    // ink if the texture were not cut off.
    button.setStateTexture(xuiButtonHover, makeTexture(60, 30, 0xFF202020u));
    button.setDefaultFont(&font);
    button.setCaption(L"A");
    button.setCaptionOffset(2, 1);
    button.setState(xuiButtonHover);
    button.render(ctx.get());
    // Only the top-left 40 x 20 of the texture is drawn.
    EXPECT_EQ(pixel(100, 100), 0xFF202020u);
    EXPECT_EQ(pixel(139, 119), 0xFF202020u);
    EXPECT_EQ(alphaAt(140, 100), 0);
    EXPECT_EQ(alphaAt(100, 120), 0);
    // Caption centre: (40 / 2 + 100 - 1 + 2, 20 / 2 + 100 - 1 + 1) = (121, 110); the glyph is
    // 8 wide and 16 high around it.
    EXPECT_EQ(pixel(117, 102), 0xFFFFFFFFu);
    EXPECT_EQ(pixel(124, 117), 0xFFFFFFFFu);
    // One pixel beyond either side of the glyph, which covers x from 117 to 124, the button's
    // texture shows again.
    EXPECT_EQ(pixel(116, 102), 0xFF202020u);
    EXPECT_EQ(pixel(125, 117), 0xFF202020u);
}

TEST_F(ButtonDrawing, DisabledCaptionIsDrawnAtSixtyPercent) {
    xuiButton button;
    button.setBounds(100, 100, 40, 20, false);
    button.setStateFont(xuiButtonDisabled, &font);
    button.setCaption(L"A");
    button.setState(xuiButtonDisabled);
    button.render(ctx.get());
    // Without a caption offset the centre is (40 / 2 + 100 - 1, 20 / 2 + 100 - 1) = (119, 109).
    // The white glyph lies there on a transparent target with no state texture beneath, so its
    // alpha is 0.6 x 255 = 153.
    EXPECT_EQ(alphaAt(119, 109), 153);
}

}  // namespace
}  // namespace vek
