/*
 * Picks the WAV or Ogg Vorbis decoder by the first four bytes, RIFF or OggS; null data, fewer than
 * four bytes or another signature give null.
 */
#include "AudioDecoder.h"

#include <cstring>

#include "VorbisDecoder.h"
#include "WavDecoder.h"

namespace vek::audio {

std::unique_ptr<AudioDecoder> AudioDecoder::open(const void* data, size_t size) {
    if (!data || size < 4) return nullptr;
    const char* bytes = static_cast<const char*>(data);
    if (std::memcmp(bytes, "RIFF", 4) == 0) return WavDecoder::open(data, size);
    if (std::memcmp(bytes, "OggS", 4) == 0) return VorbisDecoder::open(data, size);
    return nullptr;
}

}  // namespace vek::audio
