// The mixer on a hand-driven clock: volumes, slides, notifications, playbacks and streams.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "AudioMixer.h"
#include "SoundEncoder.h"
#include "SoundSynth.h"

namespace vek::audio {
namespace {

using sounds::SoundEncoder;
using sounds::SoundSynth;

// Drives AudioMixer directly, without a thread or device, so each result depends only on the calls
// made. Time moves in two ways: advance adds milliseconds, and mix adds the duration of the frames
// it produces. Volumes are set in percent and read back as 0 to 1. Ended slides gather in a queue
// that the tests inspect with hasSlideEnds and empty with takeSlideEnds. GoogleTest builds a new
// fixture, and so a new mixer, for each test.
constexpr int kRate = 44100;

// Does nothing, because the tests read the queued slide ends instead of having callbacks called.
void record(Handle, uintptr_t) {}

class AudioMixerTest : public ::testing::Test {
protected:
    AudioMixer mixer{kRate};
    // Half a second, mono. The Vorbis tone below lasts one second in stereo, and the tests on
    // looping and on samples ending count on these lengths.
    std::vector<uint8_t> toneWav = SoundEncoder::wav(SoundSynth::tone(440, 0.5f, 1, 22050, 0.5f));
    std::vector<uint8_t> toneOgg = SoundEncoder::vorbis(SoundSynth::tone(440, 1.0f, 2, 22050, 0.5f), 0.0f);

    // The stream loops and starts out stopped at full volume; a test that wants sound must call
    // play.
    Handle stream() { return mixer.createStream(toneWav.data(), toneWav.size(), true); }

    // Returns the loudest absolute value over both output channels. It also moves the mixer's
    // clock by the frames mixed, so slides progress during a call. Even 256 frames hold about 2.5
    // cycles of the 440 Hz tone, enough to reach its peak.
    float peak(size_t frames) {
        std::vector<float> out(frames * 2);
        mixer.mix(out.data(), frames);
        float p = 0;
        for (float v : out) p = std::max(p, std::fabs(v));
        return p;
    }
};

TEST_F(AudioMixerTest, SlideRampsLinearlyWithTime) {
    Handle s = stream();
    ASSERT_NE(s, 0u);
    mixer.setVolume(s, 0);
    mixer.slideVolume(s, 100, 1000);
    struct Step { double ms; float volume; };
    // The steps add up: 250, 500, 900 and 1000 ms give 0.25, 0.5, 0.9 and 1.0. The last step runs
    // on to 1500 ms and must not go past the target.
    for (Step step : {Step{250, 0.25f}, Step{250, 0.5f}, Step{400, 0.9f}, Step{100, 1.0f}, Step{500, 1.0f}}) {
        mixer.advance(step.ms);
        EXPECT_NEAR(mixer.volume(s), step.volume, 1e-4);
    }
}

TEST_F(AudioMixerTest, MixingMovesTheClockByTheFramesDuration) {
    Handle s = stream();
    mixer.slideVolume(s, 0, 100);
    // 44100 / 20 is 2205 frames, or 50 ms, with two floats per frame. That is half of the 100 ms
    // slide, although the stream is not playing.
    std::vector<float> out(kRate / 20 * 2);
    mixer.mix(out.data(), kRate / 20);  // 50 ms
    EXPECT_NEAR(mixer.volume(s), 0.5f, 0.01f);
}

TEST_F(AudioMixerTest, FadeOutToMinusTwoStopsAtTheEnd) {
    Handle s = stream();
    mixer.play(s, true);
    mixer.slideVolume(s, kFadeOutAndStop, 200);
    mixer.advance(100);
    EXPECT_EQ(mixer.state(s), ChannelState::Playing);
    // The special target fades towards 0. Taken as a plain -2 percent it would give 0.49 here,
    // outside the tolerance.
    EXPECT_NEAR(mixer.volume(s), 0.5f, 1e-4);
    mixer.advance(100);
    EXPECT_EQ(mixer.state(s), ChannelState::Stopped);
    EXPECT_EQ(mixer.volume(s), 0.0f);
}

TEST_F(AudioMixerTest, ZeroMillisecondSlidesEndAtOnceAndNotifyOnce) {
    struct Case { int target; ChannelState after; float volume; };
    for (Case c : {Case{40, ChannelState::Playing, 0.4f}, Case{kFadeOutAndStop, ChannelState::Stopped, 0.0f}}) {
        Handle s = stream();
        mixer.play(s, true);
        mixer.notifyOnSlideEnd(s, record, 7);
        // With no duration the slide finishes inside this call; the clock is never moved before
        // the checks.
        mixer.slideVolume(s, c.target, 0);
        EXPECT_EQ(mixer.state(s), c.after);
        EXPECT_EQ(mixer.volume(s), c.volume);
        auto ends = mixer.takeSlideEnds();
        ASSERT_EQ(ends.size(), 1u);
        EXPECT_EQ(ends[0].channel, s);
        EXPECT_EQ(ends[0].user, 7u);
        mixer.freeStream(s);
    }
}

TEST_F(AudioMixerTest, NotificationFiresOnceAtTheEndOfTheNextSlide) {
    Handle s = stream();
    mixer.notifyOnSlideEnd(s, record, 1);
    mixer.slideVolume(s, 0, 100);
    // One millisecond short of the end nothing may be queued; the next one completes the slide.
    mixer.advance(99);
    EXPECT_FALSE(mixer.hasSlideEnds());
    mixer.advance(1);
    EXPECT_EQ(mixer.takeSlideEnds().size(), 1u);
    // The first slide used up the request, so this second one ends without queueing anything.
    mixer.slideVolume(s, 100, 100);
    mixer.advance(200);
    EXPECT_FALSE(mixer.hasSlideEnds()) << "one notification per request";
}

TEST_F(AudioMixerTest, ReplacedSlideDoesNotNotify) {
    Handle s = stream();
    mixer.notifyOnSlideEnd(s, record, 1);
    mixer.slideVolume(s, 0, 100);
    mixer.advance(50);
    // The new slide starts at 50 ms and ends at 350. The check after the next advance is at 150,
    // past the old end at 100, and the last advance reaches exactly 350. The request carries over
    // to the new slide.
    mixer.slideVolume(s, 100, 300);
    mixer.advance(100);
    EXPECT_FALSE(mixer.hasSlideEnds()) << "the first slide's end time has passed";
    mixer.advance(200);
    EXPECT_EQ(mixer.takeSlideEnds().size(), 1u);
    EXPECT_NEAR(mixer.volume(s), 1.0f, 1e-6);
}

TEST_F(AudioMixerTest, SetVolumeEndsASlideWithoutNotifying) {
    Handle s = stream();
    mixer.notifyOnSlideEnd(s, record, 1);
    mixer.slideVolume(s, 0, 100);
    mixer.setVolume(s, 80);
    // Far beyond the cancelled slide's end, so a slide still running would have queued an end and
    // pulled the volume to 0.
    mixer.advance(500);
    EXPECT_FALSE(mixer.hasSlideEnds());
    EXPECT_NEAR(mixer.volume(s), 0.8f, 1e-6);
}

TEST_F(AudioMixerTest, LaterRequestReplacesAnEarlierOne) {
    Handle s = stream();
    mixer.notifyOnSlideEnd(s, record, 1);
    // A channel holds one request at a time, so only user value 2 comes back.
    mixer.notifyOnSlideEnd(s, record, 2);
    mixer.slideVolume(s, 0, 10);
    mixer.advance(10);
    auto ends = mixer.takeSlideEnds();
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0].user, 2u);
}

TEST_F(AudioMixerTest, SlidesGoOnWhilePausedOrStopped) {
    Handle playing = stream(), paused = stream(), stopped = stream();
    mixer.play(playing, true);
    mixer.play(paused, true);
    ASSERT_TRUE(mixer.pause(paused));
    // The third stream was never played. Slides follow the clock and not the channel's state, so
    // all three end together.
    for (Handle s : {playing, paused, stopped}) {
        mixer.notifyOnSlideEnd(s, record, s);
        mixer.slideVolume(s, 0, 100);
    }
    peak(kRate / 10);  // 100 ms mixed
    EXPECT_EQ(mixer.takeSlideEnds().size(), 3u);
    EXPECT_EQ(mixer.state(paused), ChannelState::Paused);
    EXPECT_EQ(mixer.volume(paused), 0.0f);
}

TEST_F(AudioMixerTest, PauseAndResumeKeepThePlace) {
    Handle s = stream();
    EXPECT_FALSE(mixer.pause(s)) << "nothing to pause before it plays";
    mixer.play(s, true);
    EXPECT_GT(peak(256), 0.1f);
    mixer.pause(s);
    // Exactly 0: a paused channel adds nothing to the mix, not even a fading tail.
    EXPECT_EQ(peak(256), 0.0f);
    mixer.play(s, false);
    EXPECT_EQ(mixer.state(s), ChannelState::Playing);
    EXPECT_GT(peak(256), 0.1f);
}

TEST_F(AudioMixerTest, EachSampleHasAtMostOnePlayback) {
    Handle sample = mixer.loadSample(toneWav.data(), toneWav.size(), false);
    ASSERT_NE(sample, 0u);
    // A sample is only the loaded sound. Each sampleChannel call makes a separate playback with
    // its own handle, and that handle is what play and state take.
    Handle first = mixer.sampleChannel(sample);
    mixer.play(first, true);
    float single = peak(512);
    Handle second = mixer.sampleChannel(sample);
    mixer.play(second, true);
    EXPECT_NE(first, second);
    // The replaced playback is gone, so its handle is Unknown. Stopping through the sample, as
    // below, leaves the current handle valid and merely Stopped.
    EXPECT_EQ(mixer.state(first), ChannelState::Unknown) << "the new playback replaces the old";
    EXPECT_NEAR(peak(512), single, 0.05f) << "not two playbacks summed";
    mixer.stopSample(sample);
    EXPECT_EQ(mixer.state(second), ChannelState::Stopped);
}

TEST_F(AudioMixerTest, SampleWithoutLoopStopsAtItsEndAndLoopingOneGoesOn) {
    struct Case { bool loop; ChannelState after; };
    for (Case c : {Case{false, ChannelState::Stopped}, Case{true, ChannelState::Playing}}) {
        Handle sample = mixer.loadSample(toneWav.data(), toneWav.size(), c.loop);
        Handle ch = mixer.sampleChannel(sample);
        mixer.play(ch, true);
        peak(kRate);  // one second, twice the sample's length
        EXPECT_EQ(mixer.state(ch), c.after) << "loop " << c.loop;
        mixer.freeSample(sample);
        // Freeing the sample also ends its playback, whether it was still looping or had already
        // stopped.
        EXPECT_EQ(mixer.state(ch), ChannelState::Unknown);
    }
}

TEST_F(AudioMixerTest, VorbisStreamLoopsPastItsEnd) {
    ASSERT_FALSE(toneOgg.empty());
    Handle s = mixer.createStream(toneOgg.data(), toneOgg.size(), true);
    ASSERT_NE(s, 0u);
    mixer.play(s, true);
    // One and a half seconds of a one-second stream, so the mix crosses the end once. The peak
    // check then shows that sound really continues after the wrap.
    peak(kRate * 3 / 2);
    EXPECT_EQ(mixer.state(s), ChannelState::Playing);
    EXPECT_GT(peak(1024), 0.1f);
}

TEST_F(AudioMixerTest, GlobalVolumesScaleTheirKindOnly) {
    Handle s = stream();
    mixer.play(s, true);
    float full = peak(1024);
    mixer.setStreamVolume(50);
    // Samples are muted while only a stream plays; the level must follow the stream volume alone
    // and drop to half.
    mixer.setSampleVolume(0);
    EXPECT_NEAR(peak(1024), full / 2, 0.02f);
    mixer.setStreamVolume(0);
    EXPECT_EQ(peak(1024), 0.0f);
}

TEST_F(AudioMixerTest, ResamplesToTheOutputRate) {
    // A 441 Hz tone at 22050 Hz mixed at 44100 Hz crosses zero 882 times a second.
    auto wav = SoundEncoder::wav(SoundSynth::tone(441, 1.0f, 1, 22050, 0.5f));
    Handle s = mixer.createStream(wav.data(), wav.size(), true);
    mixer.play(s, true);
    std::vector<float> out(kRate * 2);
    mixer.mix(out.data(), kRate);
    int crossings = 0;
    // Looks at the left channel only, stepping two floats at a time, and counts sign changes
    // between neighbouring frames. Without resampling the tone would run at double speed and give
    // about 1764.
    for (size_t i = 2; i < out.size(); i += 2) crossings += (out[i - 2] < 0) != (out[i] < 0);
    EXPECT_NEAR(crossings, 882, 4);
}

TEST_F(AudioMixerTest, FreedAndUnknownHandlesAreIgnored) {
    Handle s = stream();
    mixer.notifyOnSlideEnd(s, record, 1);
    // The zero-length slide ends at once, which leaves an end in the queue for the free to remove.
    mixer.slideVolume(s, 0, 0);
    ASSERT_TRUE(mixer.hasSlideEnds());
    mixer.freeStream(s);
    EXPECT_FALSE(mixer.hasSlideEnds()) << "freeing drops pending notifications";
    Handle again = stream();
    EXPECT_NE(again, s) << "a reused slot has a new generation";
    // Zero, a freed handle, all bits set, and a sample handle that was never given out. Each call
    // must refuse them by returning false, 0 or Unknown.
    const Handle unknown[] = {0u, s, 0xFFFFFFFFu, makeHandle(HandleKind::Sample, 0, 0)};
    for (Handle h : unknown) {
        EXPECT_FALSE(mixer.play(h, true));
        EXPECT_FALSE(mixer.pause(h));
        EXPECT_FALSE(mixer.setVolume(h, 10));
        EXPECT_FALSE(mixer.slideVolume(h, 10, 10));
        EXPECT_FALSE(mixer.notifyOnSlideEnd(h, record, 0));
        EXPECT_FALSE(mixer.freeStream(h));
        EXPECT_EQ(mixer.sampleChannel(h), 0u);
        EXPECT_EQ(mixer.state(h), ChannelState::Unknown);
    }
    // The new stream is untouched: had the old handle still reached its slot, the play call above
    // would have started it.
    EXPECT_EQ(mixer.state(again), ChannelState::Stopped);
}

TEST_F(AudioMixerTest, UndecodableDataMakesNoObject) {
    // No bytes at all, each file type's opening tag with too little behind it, and bytes with no
    // known tag. Both loaders must answer with handle 0.
    const std::vector<uint8_t> inputs[] = {{}, {'R', 'I', 'F', 'F'}, {'O', 'g', 'g', 'S', 0, 0, 0}, {1, 2, 3, 4, 5}};
    for (const auto& bytes : inputs) {
        EXPECT_EQ(mixer.loadSample(bytes.data(), bytes.size(), false), 0u);
        EXPECT_EQ(mixer.createStream(bytes.data(), bytes.size(), true), 0u);
    }
}

}  // namespace
}  // namespace vek::audio
