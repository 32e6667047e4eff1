// Decodes an Ogg Vorbis file in memory as it plays (libvorbisfile over memory callbacks).
#pragma once

#include <vorbis/vorbisfile.h>

#include "AudioDecoder.h"

namespace vek::audio {

class VorbisDecoder : public AudioDecoder {
public:
    // Null when the bytes are not a readable Vorbis stream.
    static std::unique_ptr<VorbisDecoder> open(const void* data, size_t size);
    ~VorbisDecoder() override;

    size_t read(float* out, size_t frames) override;
    bool rewind() override;

private:
    VorbisDecoder() = default;
    static size_t readBytes(void* dst, size_t size, size_t count, void* self);
    static int seekBytes(void* self, ogg_int64_t offset, int whence);
    static long tellBytes(void* self);

    const unsigned char* bytes = nullptr;
    size_t byteCount = 0;
    size_t bytePosition = 0;
    OggVorbis_File file{};
    bool fileOpen = false;
};

}  // namespace vek::audio
