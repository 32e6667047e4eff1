/*
 * Finds the format and the samples of a WAVE file in memory and converts them to float while
 * reading. open walks the chunks until it reaches the data chunk, which must come after a
 * supported format chunk, and keeps a pointer into the caller's memory, so that memory must
 * outlive the decoder. read converts from the current frame position onwards, and rewind sets that
 * position back to 0.
 */
#include "WavDecoder.h"

#include <algorithm>
#include <cstring>

namespace vek::audio {

namespace {

constexpr uint16_t kFormatPcm = 1;
constexpr uint16_t kFormatFloat = 3;
constexpr uint16_t kFormatExtensible = 0xFFFE;
constexpr uint32_t kMaxSampleRate = 384000;
constexpr size_t kRiffHeaderSize = 12;
constexpr size_t kChunkHeaderSize = 8;
constexpr size_t kFmtMinSize = 16;
constexpr size_t kFmtExtensibleSize = 40;
constexpr size_t kSubFormatOffset = 24;

uint16_t le16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
uint32_t le32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
           (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

struct Format {
    uint16_t tag = 0;
    uint16_t channels = 0;
    uint32_t rate = 0;
    uint16_t bits = 0;
};

// The extensible tag only says that the real one is elsewhere: it is in the first two bytes of the
// sub-format field, so the longer chunk size is required before reading there.
bool readFormat(const uint8_t* chunk, size_t size, Format& f) {
    if (size < kFmtMinSize) return false;
    f.tag = le16(chunk);
    f.channels = le16(chunk + 2);
    f.rate = le32(chunk + 4);
    f.bits = le16(chunk + 14);
    if (f.tag == kFormatExtensible) {
        if (size < kFmtExtensibleSize) return false;
        f.tag = le16(chunk + kSubFormatOffset);
    }
    return true;
}

bool supported(const Format& f) {
    if (f.channels < 1 || f.rate < 1 || f.rate > kMaxSampleRate) return false;
    if (f.tag == kFormatPcm) return f.bits == 8 || f.bits == 16 || f.bits == 24 || f.bits == 32;
    return f.tag == kFormatFloat && f.bits == 32;
}

}  // namespace

std::unique_ptr<WavDecoder> WavDecoder::open(const void* data, size_t size) {
    const uint8_t* bytes = static_cast<const uint8_t*>(data);
    if (size < kRiffHeaderSize || std::memcmp(bytes, "RIFF", 4) != 0 ||
        std::memcmp(bytes + 8, "WAVE", 4) != 0)
        return nullptr;

    Format format;
    bool haveFormat = false;
    size_t offset = kRiffHeaderSize;
    // offset never exceeds size, thanks to the size check above and the step check below, so the
    // unsigned subtraction cannot wrap.
    while (size - offset >= kChunkHeaderSize) {
        const uint8_t* header = bytes + offset;
        size_t available = size - offset - kChunkHeaderSize;
        // A chunk that claims more than the file holds is cut to what is there, so a truncated
        // file still plays as far as it goes.
        size_t chunkSize = std::min<size_t>(le32(header + 4), available);
        const uint8_t* body = header + kChunkHeaderSize;
        if (std::memcmp(header, "fmt ", 4) == 0) {
            haveFormat = readFormat(body, chunkSize, format);
            if (!haveFormat) return nullptr;
        } else if (std::memcmp(header, "data", 4) == 0) {
            if (!haveFormat || !supported(format)) return nullptr;
            std::unique_ptr<WavDecoder> d(new WavDecoder());
            d->sourceChannels = format.channels;
            d->bytesPerSample = format.bits / 8;
            d->isFloat = format.tag == kFormatFloat;
            d->channelCount = std::min<int>(format.channels, kMaxDecodedChannels);
            d->sampleRate = static_cast<int>(format.rate);
            d->samples = body;
            // A partial frame at the end is dropped: 1002 bytes of 16-bit stereo make 250 frames
            // of 4 bytes.
            d->frameCount = chunkSize / (static_cast<size_t>(d->bytesPerSample) * format.channels);
            return d;
        }
        // Chunks are padded to an even size.
        size_t step = kChunkHeaderSize + chunkSize + (chunkSize & 1);
        // An odd last chunk without its padding byte gives a step one past the end; stopping here
        // keeps offset within size.
        if (step > size - offset) break;
        offset += step;
    }
    return nullptr;
}

float WavDecoder::sampleAt(const uint8_t* p) const {
    switch (bytesPerSample) {
        // 8-bit samples are unsigned with silence at 128: 0 becomes -1.0 and 255 about 0.992.
        case 1: return (static_cast<int>(p[0]) - 128) / 128.0f;
        // The signed cast must come before the division: 0xC000 is -16384 and gives -0.5, not 1.5.
        case 2: return static_cast<int16_t>(le16(p)) / 32768.0f;
        case 3: {
            // The three bytes go into the upper 24 bits so that their sign bit becomes the sign of
            // the int32: 00 00 C0 becomes 0xC0000000, which is -0.5.
            int32_t v = static_cast<int32_t>((p[0] << 8) | (p[1] << 16) | (static_cast<uint32_t>(p[2]) << 24));
            return static_cast<float>(v / 2147483648.0);
        }
        default: {
            uint32_t bits = le32(p);
            if (isFloat) {
                float f;
                // Copies the bit pattern; a cast would convert the integer's value instead.
                std::memcpy(&f, &bits, sizeof f);
                return std::clamp(f, -1.0f, 1.0f);
            }
            return static_cast<float>(static_cast<int32_t>(bits) / 2147483648.0);
        }
    }
}

size_t WavDecoder::read(float* out, size_t frames) {
    // At the end this becomes 0, which callers take as the end of the source.
    size_t n = std::min(frames, frameCount - position);
    size_t frameBytes = static_cast<size_t>(bytesPerSample) * sourceChannels;
    for (size_t i = 0; i < n; ++i) {
        // The stride counts all channels in the file, though only the first channelCount of them
        // are converted.
        const uint8_t* frame = samples + (position + i) * frameBytes;
        for (int c = 0; c < channelCount; ++c) *out++ = sampleAt(frame + c * bytesPerSample);
    }
    position += n;
    return n;
}

bool WavDecoder::rewind() {
    position = 0;
    return true;
}

}  // namespace vek::audio
