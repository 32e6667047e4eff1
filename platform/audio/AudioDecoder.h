// A source of PCM frames decoded from a WAV or Ogg Vorbis file held in memory.
#pragma once

#include <cstddef>
#include <memory>

namespace vek::audio {

// Channel counts above this are cut to their first channels; the mixer is stereo.
inline constexpr int kMaxDecodedChannels = 2;

class AudioDecoder {
public:
    virtual ~AudioDecoder() = default;

    // A decoder for the bytes (which must outlive it), or null when they are neither a sound
    // WAV nor Ogg Vorbis file.
    static std::unique_ptr<AudioDecoder> open(const void* data, size_t size);

    int channels() const { return channelCount; }
    int rate() const { return sampleRate; }

    // Up to frames interleaved float frames (channels() values each, -1..1); fewer only at
    // the end of the data, 0 once there.
    virtual size_t read(float* out, size_t frames) = 0;
    // Back to the first frame; false when the data cannot be read again.
    virtual bool rewind() = 0;

protected:
    int channelCount = 0;
    int sampleRate = 0;
};

}  // namespace vek::audio
