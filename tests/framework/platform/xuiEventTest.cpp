// Conversion of the display library's events into the framework's.
#include <gtest/gtest.h>

#include <cstring>

#include "xuiEvent.h"

namespace vek::test {
namespace {

// Every byte except the type is 0xA5, so a field that the conversion reads from the wrong place
// comes out as an odd value and not as a believable zero.
gfEvent blank(int32_t type) {
    gfEvent e;
    std::memset(&e, 0xA5, sizeof e);  // garbage that must not leak through
    e.type = type;
    return e;
}

TEST(xuiEventTest, EveryLibraryTypeMapsToItsFrameworkType) {
    // Library types without a framework counterpart, among them the unknown values 1 and -1, have
    // to come out as xuiNoEvent and not as their own number.
    const struct {
        int32_t library, framework;
    } cases[] = {
        {gfNoEvent, xuiNoEvent},         {1, xuiNoEvent},
        {gfKeyDown, xuiKeyDown},         {gfKeyUp, xuiKeyUp},
        {gfMouseMotion, xuiMouseMotion}, {gfMouseButtonDown, xuiMouseButtonDown},
        {gfMouseButtonUp, xuiMouseButtonUp}, {gfJoyAxisMotion, xuiJoyAxis},
        {gfJoyBallMotion, xuiNoEvent},   {gfJoyHatMotion, xuiNoEvent},
        {gfJoyButtonDown, xuiJoyButtonDown}, {gfJoyButtonUp, xuiJoyButtonUp},
        {gfQuit, xuiNoEvent},            {gfSysWM, xuiNoEvent},
        {gfTick, xuiNoEvent},            {-1, xuiNoEvent},
    };
    for (const auto& c : cases) {
        gfEvent in = blank(c.library);
        xuiEvent out;
        // 99 is none of the expected results, so the check also fails when the conversion returns
        // early and leaves the type unwritten, as it might for an ignored event.
        out.type = 99;
        xuiEvent::fromDisplayEvent(&out, &in);
        EXPECT_EQ(out.type, c.framework) << "library type " << c.library;
    }
}

TEST(xuiEventTest, KeyFieldsAreCopied) {
    gfEvent in = blank(gfKeyDown);
    in.key.device = 2;
    in.key.state = 1;
    // The five inputs all differ, so two fields copied into each other's place would be noticed.
    // 273 and 0x2001 also need more than eight bits and would not survive a narrowing copy.
    in.key.sym = 273;
    in.key.mod = 0x2001;
    in.key.character = 0xE9;
    xuiEvent out;
    xuiEvent::fromDisplayEvent(&out, &in);
    EXPECT_EQ(out.device, 2);
    EXPECT_EQ(out.state, 1);
    EXPECT_EQ(out.key, 273);
    EXPECT_EQ(out.modifiers, 0x2001);
    EXPECT_EQ(out.character, 0xE9);
    EXPECT_EQ(out.x, 0) << "fields of other kinds stay clear";
}

TEST(xuiEventTest, MouseCoordinatesAreUnchanged) {
    gfEvent motion = blank(gfMouseMotion);
    motion.motion.state = 5;
    motion.motion.x = 799;
    motion.motion.y = 599;
    // The relative movement is signed: -12 must not turn into a large positive number on the way.
    motion.motion.xrel = -12;
    motion.motion.yrel = 7;
    xuiEvent out;
    xuiEvent::fromDisplayEvent(&out, &motion);
    EXPECT_EQ(out.state, 5);
    EXPECT_EQ(out.x, 799);
    EXPECT_EQ(out.y, 599);
    EXPECT_EQ(out.xrel, -12);
    EXPECT_EQ(out.yrel, 7);

    gfEvent button = blank(gfMouseButtonUp);
    button.button.button = 3;
    button.button.state = 0;
    button.button.x = 1;
    button.button.y = 65535;
    // The same output object is used again, so x, y and state still hold 799, 599 and 5 unless
    // this call overwrites them.
    xuiEvent::fromDisplayEvent(&out, &button);
    EXPECT_EQ(out.type, xuiMouseButtonUp);
    EXPECT_EQ(out.button, 3);
    EXPECT_EQ(out.state, 0);
    EXPECT_EQ(out.x, 1);
    // 65535 is the largest unsigned 16-bit value; passed through a signed 16-bit field it would
    // arrive as -1.
    EXPECT_EQ(out.y, 65535);
}

TEST(xuiEventTest, JoystickFieldsAreCopied) {
    gfEvent axis = blank(gfJoyAxisMotion);
    axis.jaxis.device = 1;
    axis.jaxis.axis = 2;
    axis.jaxis.value = -32768;
    xuiEvent out;
    xuiEvent::fromDisplayEvent(&out, &axis);
    EXPECT_EQ(out.axis, 2);
    // The lowest signed 16-bit value has no positive counterpart of that width, so negating it or
    // reading it as unsigned would show here.
    EXPECT_EQ(out.value, -32768);

    gfEvent press = blank(gfJoyButtonDown);
    press.jbutton.device = 1;
    press.jbutton.button = 9;
    press.jbutton.state = 1;
    xuiEvent::fromDisplayEvent(&out, &press);
    EXPECT_EQ(out.device, 1);
    EXPECT_EQ(out.button, 9);
    EXPECT_EQ(out.state, 1);
}

}  // namespace
}  // namespace vek::test
