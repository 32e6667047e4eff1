// The engine: starting with and without a device, and slide-end notifications delivered on
// its own thread, outside its lock.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include "AudioEngine.h"
#include "SoundEncoder.h"
#include "SoundSynth.h"
#include "audio.h"

namespace vek::audio {
namespace {

using namespace std::chrono_literals;

// Runs AudioEngine with SDL's dummy driver, with no device and on a hand-driven clock, and checks
// when and on which thread slide-end callbacks arrive. A test passes the address of a Delivery as
// the callback's user value; onSlideEnd records the call there and the test thread waits on its
// counter. The request for a notification is made before the slide starts, and the Delivery must
// stay alive until no more callbacks can come.
std::vector<uint8_t> loopWav() {
    return sounds::SoundEncoder::wav(sounds::SoundSynth::tone(440, 0.2f, 1, 22050, 0.5f));
}

// Sets SDL's audio driver for one test and puts the test default back.
struct AudioDriver {
    // Must be set before the engine starts, because SDL picks its driver when audio is
    // initialised. The destructor writes "dummy" rather than whatever value was there before.
    explicit AudioDriver(const char* name) { setenv("SDL_AUDIODRIVER", name, 1); }
    ~AudioDriver() { setenv("SDL_AUDIODRIVER", "dummy", 1); }
};

struct Delivery {
    AudioEngine* engine = nullptr;
    std::atomic<int> count{0};
    // Starts true and is cleared only if a callback runs on the thread that built this Delivery,
    // so it means something only once count has risen.
    std::atomic<bool> onEngineThread{true};
    std::thread::id caller = std::this_thread::get_id();
    Handle channel = 0;
};

void onSlideEnd(Handle channel, uintptr_t user) {
    auto* d = reinterpret_cast<Delivery*>(user);
    if (std::this_thread::get_id() == d->caller) d->onEngineThread = false;
    d->channel = channel;
    // Calling back in must not deadlock: the engine's lock is not held here.
    d->engine->setVolume(channel, 30);
    // Raised last: a test that has seen the new count also sees the channel written above,
    // although that field is not atomic.
    ++d->count;
}

// Polls every millisecond for up to five seconds, so a lost notification fails the test instead of
// hanging it. The result comes from a fresh read after the loop.
bool waitFor(const std::atomic<int>& value, int wanted) {
    auto until = std::chrono::steady_clock::now() + 5s;
    while (value < wanted && std::chrono::steady_clock::now() < until) std::this_thread::sleep_for(1ms);
    return value >= wanted;
}

TEST(AudioEngineTest, StartsOnTheDummyDevice) {
    AudioEngine engine;
    ASSERT_TRUE(engine.start(Device::Default, 44100));
    EXPECT_TRUE(engine.hasDevice());
    EXPECT_GT(engine.outputRate(), 0);
    engine.stop();
    EXPECT_FALSE(engine.isStarted());
}

// The thread may not have looked at anything yet when the engine stops (the ThreadSanitizer run
// of these tests watches this one).
TEST(AudioEngineTest, StopsRightAfterStarting) {
    AudioEngine engine;
    for (int i = 0; i < 20; ++i) {
        // Even rounds use the default device and odd ones none, all on one engine, so start must
        // also work again after stop.
        ASSERT_TRUE(engine.start(i % 2 ? Device::None : Device::Default, 44100));
        engine.stop();
        EXPECT_FALSE(engine.isStarted());
    }
}

TEST(AudioEngineTest, FallsBackToNoSoundWhenNoDeviceOpens) {
    AudioDriver driver("no-such-driver");
    AudioEngine engine;
    EXPECT_FALSE(engine.start(Device::Default, 44100));
    EXPECT_FALSE(engine.isStarted());
    // This acts on the shared engine, not the local one. The local variable hides the function
    // engine(), hence the audio:: prefix below.
    EXPECT_EQ(startWithFallback(44100), Device::None);
    EXPECT_TRUE(audio::engine().isStarted());
    EXPECT_FALSE(audio::engine().hasDevice());
    // The shared engine outlives this test, so it has to be stopped by hand.
    audio::stop();
}

TEST(AudioEngineTest, NotificationsArriveOnTheEngineThreadWithAndWithoutADevice) {
    struct Case { const char* name; Device device; };
    for (Case c : {Case{"dummy device", Device::Default}, Case{"no device", Device::None}}) {
        AudioEngine engine;
        ASSERT_TRUE(engine.start(c.device, 44100)) << c.name;
        auto wav = loopWav();
        Handle s = engine.createStream(wav.data(), wav.size(), true);
        Delivery d;
        d.engine = &engine;
        engine.play(s, true);
        // Asked for before the slide begins; otherwise a 30 ms slide could end before the request
        // is in place.
        engine.notifyOnSlideEnd(s, onSlideEnd, reinterpret_cast<uintptr_t>(&d));
        engine.slideVolume(s, 0, 30);
        ASSERT_TRUE(waitFor(d.count, 1)) << c.name << ": the slide never ended";
        EXPECT_TRUE(d.onEngineThread) << c.name;
        EXPECT_EQ(d.channel, s) << c.name;
        // The count rises inside the callback, so the callback may still be returning when waitFor
        // sees it.
        engine.waitForNotifications();
        // The slide ended at 0, so 0.3 can only come from the setVolume(30) made inside the
        // callback.
        EXPECT_NEAR(engine.volume(s), 0.3f, 1e-6) << c.name;
        engine.stop();
    }
}

// An engine on the hand clock with one stream sliding to silence over 100 ms, notifying d.
class HandClockTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure here makes GoogleTest skip the test body, so the tests can assume a
        // running engine.
        ASSERT_TRUE(engine.start(Device::None, 44100, Clock::Hand));
        stream = engine.createStream(wav.data(), wav.size(), true);
        d.engine = &engine;
        engine.notifyOnSlideEnd(stream, onSlideEnd, reinterpret_cast<uintptr_t>(&d));
        engine.slideVolume(stream, 0, 100);
    }
    // Declared before the engine and so destroyed after it, which keeps the bytes valid for the
    // engine's whole life.
    std::vector<uint8_t> wav = loopWav();
    AudioEngine engine;
    Handle stream = 0;
    Delivery d;
};

TEST_F(HandClockTest, DeliversOnlyWhenTimeIsHandedOn) {
    // Longer in real time than the 100 ms slide, which must not move until advanceClock is called.
    std::this_thread::sleep_for(150ms);
    engine.waitForNotifications();
    EXPECT_EQ(d.count, 0);
    engine.advanceClock(100);
    engine.waitForNotifications();
    EXPECT_EQ(d.count, 1);
}

TEST_F(HandClockTest, FreeingAStreamDropsItsPendingNotification) {
    engine.freeStream(stream);
    // Goes well past the slide's end at 100 ms, so a request that survived the free would be
    // delivered here.
    engine.advanceClock(200);
    engine.waitForNotifications();
    EXPECT_EQ(d.count, 0);
}

TEST(AudioEngineTest, CallsBeforeStartDoNothing) {
    AudioEngine engine;
    auto wav = loopWav();
    // Handle 0 means failure. The void calls further down only have to return, including the wait,
    // which has no running engine to answer it.
    EXPECT_EQ(engine.createStream(wav.data(), wav.size(), true), 0u);
    EXPECT_EQ(engine.loadSample(wav.data(), wav.size(), false), 0u);
    EXPECT_FALSE(engine.play(1, true));
    engine.advanceClock(10);
    engine.waitForNotifications();
    engine.stop();
}

}  // namespace
}  // namespace vek::audio
