/*
 * Lets libvorbisfile read an Ogg Vorbis file from a memory block and hands out interleaved float
 * frames. open registers the read, seek and tell callbacks, which share bytePosition as their file
 * cursor; read and rewind then work through the library, which calls back for bytes. The block is
 * not copied, so it must outlive the decoder.
 */
#include "VorbisDecoder.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace vek::audio {

std::unique_ptr<VorbisDecoder> VorbisDecoder::open(const void* data, size_t size) {
    std::unique_ptr<VorbisDecoder> d(new VorbisDecoder());
    d->bytes = static_cast<const unsigned char*>(data);
    d->byteCount = size;
    // The close callback is null because the memory belongs to the caller.
    ov_callbacks callbacks{&VorbisDecoder::readBytes, &VorbisDecoder::seekBytes, nullptr,
                           &VorbisDecoder::tellBytes};
    if (ov_open_callbacks(d.get(), &d->file, nullptr, 0, callbacks) != 0) return nullptr;
    // Set only after a successful open, so the destructor calls ov_clear only on a file that was
    // opened.
    d->fileOpen = true;
    vorbis_info* info = ov_info(&d->file, -1);
    if (!info || info->channels < 1 || info->rate < 1) return nullptr;
    d->channelCount = std::min(info->channels, kMaxDecodedChannels);
    d->sampleRate = static_cast<int>(info->rate);
    return d;
}

VorbisDecoder::~VorbisDecoder() {
    if (fileOpen) ov_clear(&file);
}

size_t VorbisDecoder::readBytes(void* dst, size_t size, size_t count, void* self) {
    auto* d = static_cast<VorbisDecoder*>(self);
    if (size == 0) return 0;
    // Like fread, counts whole items only; 0 tells the library the data has ended.
    size_t n = std::min(count, (d->byteCount - d->bytePosition) / size);
    std::memcpy(dst, d->bytes + d->bytePosition, n * size);
    d->bytePosition += n * size;
    return n;
}

int VorbisDecoder::seekBytes(void* self, ogg_int64_t offset, int whence) {
    auto* d = static_cast<VorbisDecoder*>(self);
    ogg_int64_t base = whence == SEEK_SET ? 0
                     : whence == SEEK_CUR ? static_cast<ogg_int64_t>(d->bytePosition)
                     : whence == SEEK_END ? static_cast<ogg_int64_t>(d->byteCount)
                                          : -1;
    if (base < 0) return -1;
    ogg_int64_t target = base + offset;
    if (target < 0 || target > static_cast<ogg_int64_t>(d->byteCount)) return -1;
    d->bytePosition = static_cast<size_t>(target);
    return 0;
}

long VorbisDecoder::tellBytes(void* self) {
    return static_cast<long>(static_cast<VorbisDecoder*>(self)->bytePosition);
}

size_t VorbisDecoder::read(float* out, size_t frames) {
    size_t done = 0;
    // A damaged page makes ov_read_float report a hole; a few in a row end the stream.
    int holesLeft = 8;
    while (done < frames) {
        float** pcm = nullptr;
        int link = 0;
        long got = ov_read_float(&file, &pcm, static_cast<int>(std::min<size_t>(frames - done, 4096)), &link);
        // The allowance covers one whole call of read: seven holes are skipped, the eighth falls
        // through to the break below, as OV_HOLE is negative.
        if (got == OV_HOLE && --holesLeft > 0) continue;
        if (got <= 0) break;
        // A chained file may change its channel count from link to link, while the output keeps
        // the count found by open. A mono link in a stereo stream has its channel repeated;
        // surplus channels are left out.
        vorbis_info* info = ov_info(&file, link);
        int linkChannels = info ? info->channels : channelCount;
        for (long i = 0; i < got; ++i) {
            for (int c = 0; c < channelCount; ++c) {
                float v = pcm[std::min(c, linkChannels - 1)][i];
                *out++ = std::clamp(v, -1.0f, 1.0f);
            }
        }
        done += static_cast<size_t>(got);
    }
    return done;
}

bool VorbisDecoder::rewind() {
    return ov_pcm_seek(&file, 0) == 0;
}

}  // namespace vek::audio
