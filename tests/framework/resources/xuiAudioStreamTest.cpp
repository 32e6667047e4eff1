// Audio streams: opening from the archive, volumes, slides with their one callback, pause.
#include "audioResourceFixture.h"
#include "xuiAudioStream.h"

namespace vek {
namespace {

using audio::ChannelState;

// A plain int is enough because the tests read it after advance() or waitForNotifications() has
// returned, or after a call that runs the callback itself.
struct Calls {
    int count = 0;
};

// The context is the pointer handed to slideVolume as its last argument, so the Calls object has
// to live until the slide has ended or been dropped.
void countCall(void* context) {
    auto* calls = static_cast<Calls*>(context);
    ++calls->count;
}

class xuiAudioStreamTest : public test::AudioResourceTest {};

// Entry names are found whatever their case, and bytes that are no sound give no handle. The file
// on disk holds the same tone as a.wav, so it is refused for its mount and not for its contents.
TEST_F(xuiAudioStreamTest, OnlyNonEmptyArchiveEntriesGiveAStream) {
    struct Case { const wchar_t* path; bool plays; };
    for (Case c : {Case{L"a.wav", true}, Case{L"archive:A.WAV", true}, Case{L"empty.wav", false},
                   Case{L"junk.wav", false}, Case{L"missing.wav", false}, Case{L"std:disk.wav", false}}) {
        xuiAudioStream stream;
        stream.open(c.path);
        // The message prints the length of the path. The six lengths all differ (5, 13, 9, 8, 11
        // and 12), so the number tells which case failed.
        EXPECT_EQ(stream.getHandle() != 0, c.plays) << std::wstring(c.path).size();
    }
}

TEST_F(xuiAudioStreamTest, VolumeIsTheWholePartOfAHundredfoldClamped) {
    xuiAudioStream stream;
    stream.open(L"a.wav");
    struct Case { float v; float expected; };
    // 0.999 becomes 99.9, whose whole part is 99, so the channel gets 0.99 and not 1. Likewise 1.7
    // gives 170, which is cut to 100, and -1 is raised to 0.
    for (Case c : {Case{0.5f, 0.5f}, Case{0.999f, 0.99f}, Case{1.7f, 1.0f}, Case{-1.0f, 0.0f}, Case{0.0f, 0.0f}}) {
        stream.setVolume(c.v);
        EXPECT_NEAR(volume(stream.getHandle()), c.expected, 1e-6) << c.v;
    }
}

TEST_F(xuiAudioStreamTest, SlideCallsItsCallbackOnceAtTheEnd) {
    xuiAudioStream stream;
    stream.open(L"a.wav");
    Calls calls;
    stream.slideVolume(countCall, 0.5f, 0.2f, &calls);
    EXPECT_TRUE(stream.hasCallback());
    // The slide lasts 200 ms on the hand-driven clock. The first 100 ms leave it half way and the
    // second 100 ms reach its end exactly.
    advance(0.1f);
    EXPECT_EQ(calls.count, 0);
    advance(0.1f);
    EXPECT_EQ(calls.count, 1);
    EXPECT_FALSE(stream.hasCallback());
    EXPECT_NEAR(volume(stream.getHandle()), 0.5f, 1e-6);
    // A slide without a callback must not fall back on the one registered before it, so the count
    // stays at 1 after this slide has ended.
    stream.slideVolume(nullptr, 1.0f, 0.1f, nullptr);
    advance(0.2f);
    EXPECT_EQ(calls.count, 1);
}

TEST_F(xuiAudioStreamTest, NewSlideReplacesTheRegisteredCallback) {
    xuiAudioStream stream;
    stream.open(L"a.wav");
    Calls first, second, none;
    stream.slideVolume(countCall, 0.0f, 0.2f, &first);
    stream.slideVolume(countCall, 1.0f, 0.3f, &second);
    // Half a second is longer than both slides, so the first callback would have had time to run
    // if the second slide had not replaced it.
    advance(0.5f);
    EXPECT_EQ(first.count, 0);
    EXPECT_EQ(second.count, 1);

    stream.slideVolume(countCall, 0.0f, 0.2f, &none);
    stream.play(0, 1, 0.1f);  // a slide without a callback clears it
    advance(0.5f);
    EXPECT_EQ(none.count, 0);
}

TEST_F(xuiAudioStreamTest, StaleEndOfAReplacedSlideIsIgnored) {
    xuiAudioStream stream;
    stream.open(L"a.wav");
    Calls stale, fresh;
    {
        // As the game thread does: both changes under the lock, so the end of the first
        // (zero-length) slide is delivered only after the second slide has replaced it.
        xuiAudioLock::Guard lock;
        stream.slideVolume(countCall, 0.0f, 0.0f, &stale);
        stream.slideVolume(countCall, 1.0f, 0.3f, &fresh);
    }
    // No time passes here, but the call still waits for pending notifications. The end of the
    // zero-length slide has therefore been delivered, and turned away, before the counts are read.
    advance(0.0f);
    EXPECT_EQ(stale.count + fresh.count, 0) << "the slide running now has not ended";
    advance(0.3f);
    EXPECT_EQ(fresh.count, 1);
}

TEST_F(xuiAudioStreamTest, FadeOutAndStopStopsTheStream) {
    xuiAudioStream stream;
    stream.open(L"a.wav");
    stream.play(1, 1, 0);
    stream.pause();
    stream.fadeOutAndStop(0.2f);
    // The pause is lifted as soon as the fade begins, before the clock has moved. The stop itself
    // waits for the end of the slide.
    EXPECT_FALSE(stream.isPaused());
    advance(0.2f);
    EXPECT_EQ(state(stream.getHandle()), ChannelState::Stopped);
}

TEST_F(xuiAudioStreamTest, PauseAndResume) {
    xuiAudioStream stream;
    stream.open(L"a.wav");
    stream.play(0, 1, 0.1f);
    EXPECT_EQ(state(stream.getHandle()), ChannelState::Playing);
    // The clock has not moved since play(), so the volume is still exactly the starting value and
    // can be compared without a tolerance.
    EXPECT_EQ(volume(stream.getHandle()), 0.0f) << "play starts from the given volume";
    stream.pause();
    EXPECT_TRUE(stream.isPaused());
    EXPECT_EQ(state(stream.getHandle()), ChannelState::Paused);
    stream.resume();
    EXPECT_FALSE(stream.isPaused());
    EXPECT_EQ(state(stream.getHandle()), ChannelState::Playing);
}

TEST_F(xuiAudioStreamTest, StreamWithoutAHandleDoesNothingButEndsItsSlidesAtOnce) {
    xuiAudioStream stream;
    stream.open(L"empty.wav");
    Calls calls;
    stream.setVolume(1);
    stream.play(0, 1, 1);
    stream.pause();
    stream.resume();
    stream.fadeOutAndStop(1);
    stream.slideVolume(countCall, 1, 5, &calls);
    // The slide was to take 5 seconds, yet its callback has run without any advance(). Code that
    // waits for the end of a slide thus goes on even when its sound could not be opened.
    EXPECT_EQ(calls.count, 1);
    EXPECT_FALSE(stream.hasCallback());
}

TEST_F(xuiAudioStreamTest, StreamClosedDuringItsSlideNeverCallsBack) {
    Calls calls;
    auto stream = std::make_unique<xuiAudioStream>();
    stream->open(L"a.wav");
    stream->slideVolume(countCall, 0, 0.1f, &calls);
    // The counter outlives the stream, so a callback arriving late would be seen as a count of 1.
    stream.reset();
    advance(0.2f);
    EXPECT_EQ(calls.count, 0);

    xuiAudioStream reopened;
    reopened.open(L"a.wav");
    reopened.slideVolume(countCall, 0, 0.1f, &calls);
    reopened.open(L"b.wav");  // opening again closes the first stream
    advance(0.2f);
    EXPECT_EQ(calls.count, 0);
}

}  // namespace
}  // namespace vek

namespace vek {
namespace {

TEST_F(xuiAudioStreamTest, GameThreadHoldingTheLockWhileCallbacksArriveDoesNotDeadlock) {
    xuiAudioStream stream;
    stream.open(L"a.wav");
    Calls calls;
    for (int i = 0; i < 500; ++i) {
        // The guard is released at the end of each pass, which lets pending slide ends in between
        // passes. If the two threads took their locks in opposite orders, this loop could hang.
        xuiAudioLock::Guard lock;
        stream.slideVolume(countCall, (i % 2) ? 1.0f : 0.0f, 0.0f, &calls);
        stream.setVolume(0.5f);
    }
    // The wait comes after the last guard is gone. Delivering a slide's end needs the audio lock,
    // so waiting while holding it would not finish.
    audio::engine().waitForNotifications();
    // The exact count depends on timing, since the end of a slide that was already replaced is
    // dropped. Anything from 1 to 500 is right.
    EXPECT_GE(calls.count, 1) << "the last slide's callback always arrives";
    EXPECT_FALSE(stream.hasCallback());
}

TEST_F(xuiAudioStreamTest, StreamOutlivingTheLayerAndTheLockClosesQuietly) {
    // As at exit: documents owned by static objects are destroyed after the teardown.
    auto stream = std::make_unique<xuiAudioStream>();
    stream->open(L"a.wav");
    stream->slideVolume(countCall, 0, 1, nullptr);
    // The slide of one second is still running at this point. The fixture's TearDown repeats this
    // call and the next, so both have to bear being called twice.
    audio::stop();
    xuiAudioLock::destroy();
    stream->play(0, 1, 1);
    stream.reset();
}

}  // namespace
}  // namespace vek
