// The sound maker: every sound is audible, short, and decodes back as it was made.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "AudioDecoder.h"
#include "SoundEncoder.h"
#include "SoundSynth.h"

namespace vek::sounds {
namespace {

// Takes the largest absolute value, so negative swings count as much as positive ones. An empty
// vector gives 0, which fails the audibility check below.
float peak(const std::vector<float>& samples) {
    float p = 0;
    for (float v : samples) p = std::max(p, std::fabs(v));
    return p;
}

// One row of the table that the first two tests walk. The loops flag also chooses the encoder and
// the level tolerance in the decoding test.
struct Made {
    const char* name;
    std::function<Sound()> make;
    float minSeconds, maxSeconds;
    bool loops;
};

const Made kSounds[] = {
    {"click", SoundSynth::click, 0.01f, 0.5f, false},
    {"hover", SoundSynth::hoverTick, 0.01f, 0.5f, false},
    {"success", SoundSynth::successChime, 0.3f, 2.0f, false},
    {"wrong", SoundSynth::wrongBuzz, 0.1f, 1.0f, false},
    {"meadow", SoundSynth::meadowTrack, 10.0f, 20.0f, true},
    {"marsh", SoundSynth::marshTrack, 10.0f, 20.0f, true},
};

TEST(SoundMakerTest, SoundsAreAudibleShortAndEndQuietly) {
    for (const Made& m : kSounds) {
        Sound s = m.make();
        // The cast comes before the division, so that fractions of a second survive.
        float seconds = static_cast<float>(s.frames()) / s.rate;
        EXPECT_GE(seconds, m.minSeconds) << m.name;
        EXPECT_LE(seconds, m.maxSeconds) << m.name;
        EXPECT_GT(peak(s.samples), 0.3f) << m.name;
        EXPECT_LE(peak(s.samples), 1.0f) << m.name;
        // A quiet last frame: no click at the end, nor at the seam of a looping track.
        for (int c = 0; c < s.channels; ++c)
            EXPECT_LT(std::fabs(s.samples[s.samples.size() - s.channels + c]), 0.05f) << m.name;
    }
}

TEST(SoundMakerTest, EncodedSoundsDecodeToTheirLengthAndLevel) {
    for (const Made& m : kSounds) {
        Sound s = m.make();
        // Looping tracks go through Vorbis, which is lossy, and the rest through WAV. That is why
        // the peak may differ by 0.15 for the former but only by 0.001 for the latter.
        auto bytes = m.loops ? SoundEncoder::vorbis(s, 0.0f) : SoundEncoder::wav(s);
        auto decoder = audio::AudioDecoder::open(bytes.data(), bytes.size());
        // An assertion rather than an expectation, because the decoder is dereferenced right after
        // it.
        ASSERT_TRUE(decoder) << m.name;
        EXPECT_EQ(decoder->channels(), s.channels) << m.name;
        EXPECT_EQ(decoder->rate(), s.rate) << m.name;
        // Leaves room for 4096 frames too many, so that a decoder returning extra audio is caught
        // by the frame count. The unused tail stays zero and cannot raise the peak.
        std::vector<float> decoded((s.frames() + 4096) * s.channels);
        size_t frames = decoder->read(decoded.data(), decoded.size() / s.channels);
        EXPECT_EQ(frames, s.frames()) << m.name;
        EXPECT_NEAR(peak(decoded), peak(s.samples), m.loops ? 0.15f : 0.001f) << m.name;
    }
}

TEST(SoundMakerTest, OutputIsTheSameEveryTime) {
    // Both sides synthesise and encode from scratch, so unseeded noise or a varying stream serial
    // would make them differ.
    EXPECT_EQ(SoundEncoder::vorbis(SoundSynth::marshTrack(), 0.0f), SoundEncoder::vorbis(SoundSynth::marshTrack(), 0.0f));
    EXPECT_EQ(SoundEncoder::wav(SoundSynth::click()), SoundEncoder::wav(SoundSynth::click()));
}

}  // namespace
}  // namespace vek::sounds
