// Decodes a RIFF WAVE file in memory: integer PCM of 8, 16, 24 or 32 bits, or 32-bit float.
#pragma once

#include <cstdint>

#include "AudioDecoder.h"

namespace vek::audio {

class WavDecoder : public AudioDecoder {
public:
    // Null when the header is damaged or the format is not one of the above.
    static std::unique_ptr<WavDecoder> open(const void* data, size_t size);

    size_t read(float* out, size_t frames) override;
    bool rewind() override;

private:
    WavDecoder() = default;
    float sampleAt(const uint8_t* p) const;

    const uint8_t* samples = nullptr;
    size_t frameCount = 0;
    size_t position = 0;
    int sourceChannels = 0;
    int bytesPerSample = 0;
    bool isFloat = false;
};

}  // namespace vek::audio
