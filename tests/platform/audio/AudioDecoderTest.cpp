// Decoding WAV and Ogg Vorbis files from memory, and refusing damaged ones safely.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "AudioDecoder.h"
#include "SoundEncoder.h"
#include "SoundSynth.h"

namespace vek::audio {
namespace {

using sounds::SoundEncoder;
using sounds::SoundSynth;

// Builds WAV files byte by byte and Vorbis files through SoundEncoder, opens them from memory with
// AudioDecoder and checks the frames that come back. The little-endian writers feed wavFile, whose
// fixed layout the damage tests rely on when they cut or patch bytes at set offsets. Intact files
// are read, rewound and read again. Damaged ones must either fail to open or give a bounded number
// of frames.
void put16(std::vector<uint8_t>& b, uint32_t v) { b.push_back(v & 0xFF); b.push_back((v >> 8) & 0xFF); }
void put32(std::vector<uint8_t>& b, uint32_t v) { put16(b, v & 0xFFFF); put16(b, v >> 16); }
void tag(std::vector<uint8_t>& b, const char* t) { b.insert(b.end(), t, t + 4); }

// A WAV file with the given format and sample bytes, with an extra chunk before "data".
std::vector<uint8_t> wavFile(uint16_t format, uint16_t channels, uint32_t rate, uint16_t bits,
                             const std::vector<uint8_t>& data) {
    std::vector<uint8_t> b;
    tag(b, "RIFF");
    // The RIFF size stays 0 and the tests still expect such files to open, so the decoder must not
    // depend on it.
    put32(b, 0);
    tag(b, "WAVE");
    tag(b, "LIST");
    // The chunk claims 3 bytes but takes 4, so a reader that steps by the bare size lands one byte
    // short of "fmt ". Header and chunk take 12 bytes each, which puts "fmt " at offset 24.
    put32(b, 3);
    b.insert(b.end(), {'a', 'b', 'c', 0});  // odd size, padded
    tag(b, "fmt ");
    put32(b, 16);
    put16(b, format);
    put16(b, channels);
    put32(b, rate);
    // Bytes per second, then bytes per frame: 16-bit stereo at 22050 gives 88200 and 4.
    put32(b, rate * channels * bits / 8);
    put16(b, channels * bits / 8);
    put16(b, bits);
    tag(b, "data");
    put32(b, static_cast<uint32_t>(data.size()));
    b.insert(b.end(), data.begin(), data.end());
    return b;
}

TEST(AudioDecoderTest, WavSampleFormats) {
    float half = 0.5f;
    uint8_t floatBytes[4];
    std::memcpy(floatBytes, &half, 4);
    struct Case {
        const char* name;
        uint16_t format, channels, bits;
        std::vector<uint8_t> data;
        std::vector<float> expected;  // decoded frames, interleaved
    };
    // 8-bit samples are unsigned around 128, so 192 gives (192 - 128) / 128 = 0.5 and 0 gives -1.
    // The wider integer formats are signed and little-endian: 00 40 is 0x4000, or 16384 / 32768 =
    // 0.5.
    const Case cases[] = {
        {"8-bit", 1, 1, 8, {128, 192, 0}, {0.0f, 0.5f, -1.0f}},
        {"16-bit stereo", 1, 2, 16, {0x00, 0x40, 0x00, 0xC0}, {0.5f, -0.5f}},
        {"24-bit", 1, 1, 24, {0x00, 0x00, 0x40}, {0.5f}},
        {"32-bit", 1, 1, 32, {0x00, 0x00, 0x00, 0xC0}, {-0.5f}},
        {"float", 3, 1, 32, {floatBytes[0], floatBytes[1], floatBytes[2], floatBytes[3]}, {0.5f}},
        {"three channels keep two", 1, 3, 16, {0x00, 0x40, 0x00, 0xC0, 0xFF, 0x7F}, {0.5f, -0.5f}},
    };
    for (const Case& c : cases) {
        auto file = wavFile(c.format, c.channels, 22050, c.bits, c.data);
        auto d = AudioDecoder::open(file.data(), file.size());
        ASSERT_TRUE(d) << c.name;
        EXPECT_EQ(d->rate(), 22050) << c.name;
        std::vector<float> out(c.expected.size() + 4);
        // 100 frames is more than any case holds, so the count returned is the length of the whole
        // file.
        size_t frames = d->read(out.data(), 100);
        // read counts frames, not floats. The three-channel case gives one frame of two channels,
        // matching its two expected values.
        ASSERT_EQ(frames * d->channels(), c.expected.size()) << c.name;
        for (size_t i = 0; i < c.expected.size(); ++i) EXPECT_NEAR(out[i], c.expected[i], 1e-3) << c.name;
        EXPECT_EQ(d->read(out.data(), 100), 0u) << c.name;
        EXPECT_TRUE(d->rewind());
        EXPECT_EQ(d->read(out.data(), 100), frames) << c.name;
    }
}

TEST(AudioDecoderTest, DamagedWavFilesAreRefusedOrCut) {
    auto good = wavFile(1, 1, 22050, 16, std::vector<uint8_t>(200, 0));
    struct Case { const char* name; std::vector<uint8_t> bytes; bool opens; size_t frames; };
    auto truncated = good;
    // The samples start at byte 56 of 256. Cutting 101 bytes leaves 99 of them, which is 49 whole
    // 16-bit frames and one stray byte.
    truncated.resize(good.size() - 101);
    auto hugeData = good;
    hugeData[good.size() - 204] = 0xFF;  // data chunk size's low byte: 255 bytes asked, 200 there
    auto noFormat = good;
    // Offset 24 is the "fmt " tag, so the chunk is still well formed but has an unknown name.
    std::memcpy(noFormat.data() + 24, "junk", 4);
    const Case cases[] = {
        {"truncated data is cut to whole frames", truncated, true, 49},
        {"a data size past the end is cut", hugeData, true, 100},
        {"no fmt chunk", noFormat, false, 0},
        {"compressed format", wavFile(2, 1, 22050, 4, {1, 2}), false, 0},
        {"zero channels", wavFile(1, 0, 22050, 16, {1, 2}), false, 0},
        {"zero rate", wavFile(1, 1, 0, 16, {1, 2}), false, 0},
        {"odd bit depth", wavFile(1, 1, 22050, 12, {1, 2}), false, 0},
        {"header only", std::vector<uint8_t>(good.begin(), good.begin() + 12), false, 0},
    };
    for (const Case& c : cases) {
        auto d = AudioDecoder::open(c.bytes.data(), c.bytes.size());
        ASSERT_EQ(d != nullptr, c.opens) << c.name;
        if (!d) continue;
        std::vector<float> out(1000);
        EXPECT_EQ(d->read(out.data(), 1000), c.frames) << c.name;
    }
}

TEST(AudioDecoderTest, VorbisRoundTrip) {
    auto tone = SoundSynth::tone(440, 0.5f, 2, 22050, 0.5f);
    auto ogg = SoundEncoder::vorbis(tone, 0.2f);
    auto d = AudioDecoder::open(ogg.data(), ogg.size());
    ASSERT_TRUE(d);
    EXPECT_EQ(d->channels(), 2);
    EXPECT_EQ(d->rate(), 22050);
    // The 2048 spare floats let the read ask for 1024 frames too many, so a decoder that returns
    // extra frames fails the count below.
    std::vector<float> out(tone.samples.size() + 2048);
    size_t frames = d->read(out.data(), out.size() / 2);
    EXPECT_EQ(frames, tone.frames());
    float peak = 0;
    for (float v : out) peak = std::max(peak, std::fabs(v));
    EXPECT_NEAR(peak, 0.5f, 0.1f);
    ASSERT_TRUE(d->rewind());
    EXPECT_EQ(d->read(out.data(), 100), 100u);
}

TEST(AudioDecoderTest, DamagedVorbisNeverCrashes) {
    auto ogg = SoundEncoder::vorbis(SoundSynth::tone(440, 0.5f, 1, 22050, 0.5f), 0.0f);
    // The fixed cut at 40 bytes needs a file longer than that, and this size also gives the loop
    // below at least two bytes to flip.
    ASSERT_GT(ogg.size(), 200u);
    std::vector<std::vector<uint8_t>> variants;
    variants.emplace_back(ogg.begin(), ogg.begin() + ogg.size() / 2);  // truncated
    variants.emplace_back(ogg.begin(), ogg.begin() + 40);              // headers cut
    auto flipped = ogg;
    // The first third stays intact. XOR with a nonzero value changes each byte it touches.
    for (size_t i = ogg.size() / 3; i < ogg.size(); i += 97) flipped[i] ^= 0x5A;
    variants.push_back(flipped);
    for (const auto& bytes : variants) {
        auto d = AudioDecoder::open(bytes.data(), bytes.size());
        if (!d) continue;
        std::vector<float> out(4096);
        size_t total = 0;
        for (int i = 0; i < 100; ++i) {
            // Dividing by the channel count keeps each read to 2048 floats at most, within the
            // buffer.
            size_t n = d->read(out.data(), 2048 / d->channels());
            if (n == 0) break;
            total += n;
        }
        // The tone is half a second, 11025 frames, so the limit is twice its real length.
        EXPECT_LE(total, 22050u);
    }
}

}  // namespace
}  // namespace vek::audio
