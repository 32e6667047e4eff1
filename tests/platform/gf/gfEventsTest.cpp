// The event queue, the tick timer and the translation of system events into the library's.
#include <SDL.h>

#include <atomic>
#include <csignal>
#include <cstring>
#include <thread>
#include <vector>

#include "gfLibraryFixture.h"

namespace vek::test {
namespace {

using namespace std::chrono_literals;

using gfEventsTest = gfLibraryTest;

// Fills the library's queue from several sides and checks what the program takes out: events
// pushed directly, ticks pushed by timer callbacks, and SDL events that the library translates.
// The helpers wrap gfSDLPollEvents, whose action selects taking, peeking or adding and whose last
// argument picks one type, with gfNoEvent letting all through. Timer callbacks do their work while
// the test sleeps, so what they share with it is atomic. The translation tests open a window and
// empty the queue first, so that leftovers from opening it are not counted.
constexpr uint32_t kTickInterval = 33;
// Limits one call, not a whole drain: the helpers repeat until a call takes nothing.
constexpr int kDrainBatch = 10;

gfEvent event(int32_t type) {
    gfEvent e;
    // Clears the whole event, so fields a test does not set read 0 whichever kind of event it is.
    std::memset(&e, 0, sizeof e);
    e.type = type;
    return e;
}

gfEvent tick() {
    gfEvent e = event(gfTick);
    // A mark that shows in the peek test that the tick's contents, and not just its type, went
    // through the queue.
    e.user.code = 1;
    return e;
}

// What the program's loop does after every event it takes.
int drainTicks() {
    gfEvent buffer[kDrainBatch];
    // A backlog of 23 ticks goes in batches of 10, 10 and 3, and a fourth call that takes nothing
    // ends the loop. Other events are passed over and stay queued.
    int total = 0;
    while (int n = gfSDLPollEvents(buffer, kDrainBatch, gfGetEvents, gfTick)) total += n;
    return total;
}

// Keeps the queue's order and leaves it empty, which is why tests also call it just to discard
// what has gathered. Only the n events filled by each call are appended, not the rest of the
// buffer.
std::vector<gfEvent> takeAll() {
    std::vector<gfEvent> all;
    gfEvent buffer[kDrainBatch];
    while (int n = gfSDLPollEvents(buffer, kDrainBatch, gfGetEvents, gfNoEvent))
        all.insert(all.end(), buffer, buffer + n);
    return all;
}

// Peeks, so counting does not change the queue. The answer cannot exceed 64, the size of the
// buffer.
int queuedTicks() {
    gfEvent buffer[64];
    return gfSDLPollEvents(buffer, 64, gfPeekEvents, gfTick);
}

TEST_F(gfEventsTest, DrainTakesTicksOnlyAndLeavesInputInOrder) {
    // Five ticks alternate with five kinds of input, so a drain that stops at the first other
    // event, or takes it along, is noticed.
    const int32_t sequence[] = {gfTick, gfKeyUp, gfTick, gfMouseMotion, gfTick, gfMouseButtonDown,
                                gfTick, gfMouseButtonUp, gfTick, gfKeyDown};
    for (int32_t type : sequence) {
        gfEvent e = type == gfTick ? tick() : event(type);
        ASSERT_EQ(gfSDLPushEvent(&e), 1);
    }
    EXPECT_EQ(drainTicks(), 5);
    std::vector<int32_t> left;
    for (const gfEvent& e : takeAll()) left.push_back(e.type);
    EXPECT_EQ(left, (std::vector<int32_t>{gfKeyUp, gfMouseMotion, gfMouseButtonDown,
                                          gfMouseButtonUp, gfKeyDown}));
}

TEST_F(gfEventsTest, PeekLeavesEventsAndAddQueuesThem) {
    gfEvent added[2] = {event(gfKeyDown), tick()};
    EXPECT_EQ(gfSDLPollEvents(added, 2, gfAddEvents, 0), 2);
    gfEvent seen[4];
    EXPECT_EQ(gfSDLPollEvents(seen, 4, gfPeekEvents, gfNoEvent), 2);
    EXPECT_EQ(gfSDLPollEvents(seen, 4, gfPeekEvents, gfTick), 1);
    EXPECT_EQ(seen[0].user.code, 1);
    // Takes the older event, the key press, which leaves just the tick for the last check.
    EXPECT_EQ(gfSDLPollEvents(seen, 1, gfGetEvents, gfNoEvent), 1) << "count limits the take";
    EXPECT_EQ(seen[0].type, gfKeyDown);
    EXPECT_EQ(gfSDLPollEvents(seen, 4, 9, gfNoEvent), 0) << "unknown action";
    EXPECT_EQ(gfSDLPollEvents(seen, 0, gfGetEvents, gfNoEvent), 0);
    EXPECT_EQ(takeAll().size(), 1u);
}

TEST_F(gfEventsTest, WaitWakesForAnEventPushedFromAnotherThread) {
    // The delay gives the main thread time to be waiting already when the event comes.
    std::thread pusher([] {
        std::this_thread::sleep_for(50ms);
        gfEvent e = tick();
        gfSDLPushEvent(&e);
    });
    gfEvent got = event(gfNoEvent);
    // This must not be an ASSERT: returning before the join would destroy a joinable thread, and
    // that terminates the program.
    EXPECT_EQ(gfSDLWaitEvent(&got), 1);
    pusher.join();
    EXPECT_EQ(got.type, gfTick);
}

std::atomic<int> callbackCalls{0};

// Answers its own interval, which keeps the timer going at the same pace; an answer of 0 would end
// it.
uint32_t pushTick(uint32_t, uint32_t interval) {
    ++callbackCalls;
    gfEvent e = tick();
    gfSDLPushEvent(&e);
    return interval;
}

TEST_F(gfEventsTest, TickTimerRunsAboutThirtyTimesASecond) {
    // The counter is shared with the other tests that use pushTick, so it has to be reset before
    // the timer starts.
    callbackCalls = 0;
    int id = gfSDLSetTimer(kTickInterval, pushTick, nullptr, 2);
    ASSERT_GT(id, 0);
    std::this_thread::sleep_for(1000ms);
    EXPECT_EQ(gfSDLRemoveTimer(id), 1);
    // Read after the removal, so a callback that still came later would break the comparison
    // below.
    const int calls = callbackCalls;
    // 1000 / 33 is about 30 calls. The lower bound allows for late wake-ups; the upper one catches
    // a timer that runs ahead of its interval.
    EXPECT_GE(calls, 20);
    EXPECT_LE(calls, 32);
    std::this_thread::sleep_for(100ms);
    EXPECT_EQ(callbackCalls, calls) << "removed timers stay quiet";
    EXPECT_EQ(gfSDLRemoveTimer(id), 0);
}

TEST_F(gfEventsTest, AfterAStallOneDrainLeavesNoTickQueued) {
    int id = gfSDLSetTimer(kTickInterval, pushTick, nullptr, 2);
    std::this_thread::sleep_for(300ms);  // the game thread is busy
    // Removed before the queue is looked at, as another tick could otherwise arrive between the
    // drain and the final count. About 300 / 33 = 9 ticks have gathered by then.
    gfSDLRemoveTimer(id);
    EXPECT_GT(queuedTicks(), 3);
    gfEvent got;
    // Follows the program's loop: one tick is taken by waiting, and the drain discards the rest.
    ASSERT_EQ(gfSDLWaitEvent(&got), 1);
    EXPECT_EQ(got.type, gfTick);
    drainTicks();
    EXPECT_EQ(queuedTicks(), 0) << "one frame for the whole backlog";
}

TEST_F(gfEventsTest, TimerStopsWhenItsCallbackAnswersZeroOrRemovesItself) {
    // Static because the callbacks are plain function pointers and cannot capture. Static values
    // outlive a run of the test, hence the reset that follows.
    static std::atomic<int> calls{0};
    static std::atomic<int> selfId{0};
    calls = 0;
    // The comma expression counts the call and then answers 0, so this timer fires once.
    gfSDLSetTimer(5, [](uint32_t, uint32_t) -> uint32_t { return ++calls, 0; }, nullptr, 0);
    selfId = gfSDLSetTimer(
        5, [](uint32_t, uint32_t interval) -> uint32_t {
            ++calls;
            // Removal from inside the callback has to win over the interval returned next, which
            // would otherwise keep the timer alive.
            gfSDLRemoveTimer(selfId);
            return interval;
        },
        reinterpret_cast<void*>(uintptr_t{7}), 0);
    std::this_thread::sleep_for(100ms);
    // One call from each timer, although 100 ms would have room for about twenty periods of 5 ms.
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(gfSDLSetTimer(0, pushTick, nullptr, 0), 0);
    EXPECT_EQ(gfSDLSetTimer(10, nullptr, nullptr, 0), 0);
}

TEST_F(gfEventsTest, TimerPassesItsParamAsA32BitValue) {
    static std::atomic<uint32_t> seen{0};
    int id = gfSDLSetTimer(
        5, [](uint32_t param, uint32_t) -> uint32_t { return seen = param, 0; },
        reinterpret_cast<void*>(uintptr_t{1234}), 0);
    std::this_thread::sleep_for(60ms);
    gfSDLRemoveTimer(id);
    EXPECT_EQ(seen, 1234u);
}

TEST_F(gfEventsTest, FiltersDropSystemEvents) {
    ASSERT_NE(openWindow(), nullptr);
    takeAll();
    // A filter answers 0 to drop an event and anything else to let it pass.
    gfEventFilter dropQuit = [](void*, const gfEvent* e) { return e->type == gfQuit ? 0 : 1; };
    gfSDLAddEventFilter(dropQuit, nullptr);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    EXPECT_TRUE(takeAll().empty());
    gfSDLRemoveEventFilter(dropQuit, nullptr);
    // The same event sent again now arrives, which shows that the filter was what held it back
    // before.
    SDL_PushEvent(&quit);
    EXPECT_EQ(takeAll().size(), 1u);
}

// System events pushed into SDL, as the window system would send them.
class gfTranslationTest : public gfLibraryTest {
public:
    // The base runs first because the window needs the fixture's set-up. A failed ASSERT here
    // makes the test framework skip the test body.
    void SetUp() override {
        gfLibraryTest::SetUp();
        ASSERT_NE(openWindow(), nullptr);
        takeAll();  // whatever opening the window sent
    }

    static void key(uint32_t type, SDL_Keycode sym, uint16_t mod = 0) {
        SDL_Event e{};
        e.type = type;
        // Derived from the type, so a pushed event cannot claim to be a press and a release at
        // once.
        e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.key.keysym.sym = sym;
        e.key.keysym.mod = mod;
        SDL_PushEvent(&e);
    }
    static void text(const char* utf8) {
        SDL_Event e{};
        e.type = SDL_TEXTINPUT;
        // Copies at most one byte less than the array holds; the event was zeroed, so the text
        // stays terminated.
        std::strncpy(e.text.text, utf8, sizeof e.text.text - 1);
        SDL_PushEvent(&e);
    }
    static void window(SDL_WindowEventID id) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = id;
        SDL_PushEvent(&e);
    }
    // Leaves out mouse motion and system messages, which the window may cause on its own and which
    // would upset the exact counts.
    static std::vector<gfEvent> inputEvents() {
        std::vector<gfEvent> input;
        for (const gfEvent& e : takeAll())
            if (e.type != gfMouseMotion && e.type != gfSysWM) input.push_back(e);
        return input;
    }
};

TEST_F(gfTranslationTest, KeysCarryLegacySymbolsModifiersAndTheirCharacter) {
    const struct {
        // Letters and digits keep their character code, while keys without one get numbers from
        // 256 up. Runs are consecutive: keypad 0 to 9 give 256 to 265, and F1 is 282, so F12 is
        // 282 + 11 = 293.
        SDL_Keycode key;
        int32_t legacy;
    } keys[] = {
        {SDLK_a, 'a'},       {SDLK_1, '1'},        {SDLK_BACKSPACE, 8},   {SDLK_TAB, 9},
        {SDLK_RETURN, 13},   {SDLK_ESCAPE, 27},    {SDLK_SPACE, 32},      {SDLK_DELETE, 127},
        {SDLK_KP_0, 256},    {SDLK_KP_9, 265},     {SDLK_KP_PERIOD, 266}, {SDLK_KP_DIVIDE, 267},
        {SDLK_KP_PLUS, 270}, {SDLK_KP_ENTER, 271}, {SDLK_UP, 273},        {SDLK_DOWN, 274},
        {SDLK_RIGHT, 275},   {SDLK_LEFT, 276},     {SDLK_INSERT, 277},    {SDLK_HOME, 278},
        {SDLK_END, 279},     {SDLK_PAGEUP, 280},   {SDLK_PAGEDOWN, 281},  {SDLK_F1, 282},
        {SDLK_F12, 293},     {SDLK_RSHIFT, 303},   {SDLK_LSHIFT, 304},    {SDLK_RCTRL, 305},
        {SDLK_LCTRL, 306},   {SDLK_RALT, 307},     {SDLK_LALT, 308},
    };
    for (const auto& k : keys) key(SDL_KEYUP, k.key);
    std::vector<gfEvent> got = inputEvents();
    // Results are matched to the table by index, so the counts must agree before anything is
    // compared.
    ASSERT_EQ(got.size(), std::size(keys));
    for (size_t i = 0; i < got.size(); ++i) {
        EXPECT_EQ(got[i].type, gfKeyUp);
        EXPECT_EQ(got[i].key.sym, keys[i].legacy) << "SDL key " << keys[i].key;
        EXPECT_EQ(got[i].key.state, 0);
    }

    const struct {
        // Modifiers combine bit by bit: left shift 0x1 and caps lock 0x2000 together give 0x2001.
        uint16_t modern;
        int32_t legacy;
    } mods[] = {{KMOD_LSHIFT, 0x1},  {KMOD_RSHIFT, 0x2},   {KMOD_LCTRL, 0x40},
                {KMOD_RCTRL, 0x80},  {KMOD_LALT, 0x100},   {KMOD_RALT, 0x200},
                {KMOD_NUM, 0x1000},  {KMOD_CAPS, 0x2000},
                {KMOD_LSHIFT | KMOD_CAPS, 0x2001}};
    for (const auto& m : mods) key(SDL_KEYDOWN, SDLK_x, m.modern);
    got = inputEvents();
    ASSERT_EQ(got.size(), std::size(mods));
    for (size_t i = 0; i < got.size(); ++i) {
        EXPECT_EQ(got[i].key.mod, mods[i].legacy);
        EXPECT_EQ(got[i].key.state, 1);
        EXPECT_EQ(got[i].key.character, 0) << "no text followed";
    }
}

TEST_F(gfTranslationTest, TheTextAfterAKeyPressIsItsCharacter) {
    const struct {
        const char* text;
        // The character is a single byte. The two bytes C3 A9 decode to 0xE9, which fits; the euro
        // is 0x20AC, which does not, and gives 0.
        uint8_t character;
    } cases[] = {{"A", 'A'}, {"\xC3\xA9", 0xE9}, {"\xE2\x82\xAC", 0}};  // A, e acute, euro
    for (const auto& c : cases) {
        // All three are queued before anything is taken, so the library has to join the text to
        // the press ahead of it and not to the release.
        key(SDL_KEYDOWN, SDLK_a, KMOD_LSHIFT);
        text(c.text);
        key(SDL_KEYUP, SDLK_a);
        std::vector<gfEvent> got = inputEvents();
        ASSERT_EQ(got.size(), 2u) << "the text is not an event of its own";
        EXPECT_EQ(got[0].key.character, c.character) << c.text;
        EXPECT_EQ(got[0].key.mod, 0x1);
        EXPECT_EQ(got[1].type, gfKeyUp);
    }
}

TEST_F(gfTranslationTest, TextWithoutAKeyPressTypesEachOfItsCharacters) {
    text("\xC3\xABo\xE2\x82\xAC");  // e diaeresis, o, euro
    std::vector<gfEvent> got = inputEvents();
    // Two characters of one byte each make 2 * 2 = 4 events.
    ASSERT_EQ(got.size(), 4u) << "a press and a release per Latin character, nothing for the euro";
    EXPECT_EQ(got[0].type, gfKeyDown);
    EXPECT_EQ(got[0].key.state, 1);
    // No key is known for such text, so only the character field tells what was typed.
    EXPECT_EQ(got[0].key.sym, 0);
    EXPECT_EQ(got[0].key.character, 0xEB);
    EXPECT_EQ(got[1].type, gfKeyUp);
    EXPECT_EQ(got[2].key.character, 'o');
}

TEST_F(gfTranslationTest, MouseButtonsMotionAndWheel) {
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_RIGHT;
    e.button.state = SDL_PRESSED;
    e.button.x = 120;
    e.button.y = 450;
    SDL_PushEvent(&e);
    // Clears the event before reuse, since the members of SDL_Event share storage and the button's
    // values would otherwise show through as motion.
    e = {};
    e.type = SDL_MOUSEMOTION;
    e.motion.state = SDL_BUTTON_LMASK | SDL_BUTTON_RMASK;
    e.motion.x = 5000;  // outside the picture
    e.motion.y = 10;
    e.motion.xrel = -3;
    e.motion.yrel = 4;
    SDL_PushEvent(&e);
    e = {};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.y = -1;
    SDL_PushEvent(&e);

    std::vector<gfEvent> got = takeAll();
    // Three SDL events become four: a wheel step turns into a press and a release of button 5.
    ASSERT_EQ(got.size(), 4u);
    EXPECT_EQ(got[0].type, gfMouseButtonDown);
    EXPECT_EQ(got[0].button.button, 3);
    EXPECT_EQ(got[0].button.state, 1);
    EXPECT_EQ(got[0].button.x, 120);
    EXPECT_EQ(got[0].button.y, 450);
    EXPECT_EQ(got[1].type, gfMouseMotion);
    // The left button is bit 0 and the right one bit 2, so 1 + 4 = 5.
    EXPECT_EQ(got[1].motion.state, 0x5);
    // 5000 is held to the last column, 800 - 1 = 799, while the relative movement below passes
    // through unchanged.
    EXPECT_EQ(got[1].motion.x, 799);
    EXPECT_EQ(got[1].motion.y, 10);
    EXPECT_EQ(got[1].motion.xrel, -3);
    EXPECT_EQ(got[1].motion.yrel, 4);
    EXPECT_EQ(got[2].type, gfMouseButtonDown);
    EXPECT_EQ(got[2].button.button, 5);
    EXPECT_EQ(got[3].type, gfMouseButtonUp);
    EXPECT_EQ(got[3].button.button, 5);
}

TEST_F(gfTranslationTest, WindowStateArrivesAsSystemMessages) {
    const struct {
        SDL_WindowEventID id;
        // Both focus changes use the same message and differ only in param, 1 for gained and 0 for
        // lost.
        int32_t message, param;
    } cases[] = {{SDL_WINDOWEVENT_FOCUS_GAINED, 0x86, 1},
                 {SDL_WINDOWEVENT_FOCUS_LOST, 0x86, 0},
                 {SDL_WINDOWEVENT_MAXIMIZED, 0x112, 0xF030}};
    for (const auto& c : cases) {
        window(c.id);
        std::vector<gfEvent> got = takeAll();
        ASSERT_EQ(got.size(), 1u);
        EXPECT_EQ(got[0].type, gfSysWM);
        EXPECT_EQ(got[0].syswm.message, c.message);
        EXPECT_EQ(got[0].syswm.param, c.param);
    }
}

TEST_F(gfTranslationTest, QuitAndInterruptArriveAsQuit) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    // The default action of SIGINT ends the process, so the test gets past this line only if a
    // handler is in place.
    std::raise(SIGINT);
    std::vector<gfEvent> got = takeAll();
    ASSERT_GE(got.size(), 1u);
    for (const gfEvent& e : got) EXPECT_EQ(e.type, gfQuit);
    // One for each cause; the two are not merged.
    EXPECT_EQ(got.size(), 2u);
}

}  // namespace
}  // namespace vek::test
