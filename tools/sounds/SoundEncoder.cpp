/*
 * Turns float samples into the bytes of a complete audio file held in memory, in two independent
 * ways. The PCM path writes a 44-byte header and then each sample as a rounded integer. The Vorbis
 * path feeds chunks of samples to the encoder, moves the resulting packets into an Ogg stream and
 * copies each finished page to the output. Both expect interleaved samples and keep no state
 * between calls.
 */
#include "SoundEncoder.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace vek::sounds {

namespace {

constexpr int kBitsPerSample = 16;
constexpr uint16_t kFormatPcm = 1;
// A fixed serial number keeps the output the same from build to build.
constexpr int kOggSerial = 0x56454b31;
constexpr int kEncodeFrames = 1024;

// Writes the low byte first whatever the host's byte order, so 0x1234 becomes 34 12.
void put16(std::vector<uint8_t>& out, uint32_t v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}
void put32(std::vector<uint8_t>& out, uint32_t v) {
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}
void putTag(std::vector<uint8_t>& out, const char* tag) { out.insert(out.end(), tag, tag + 4); }

// The page points into the stream's own buffers, so its bytes must be copied before the next call
// on that stream.
void appendPage(std::vector<uint8_t>& out, const ogg_page& page) {
    out.insert(out.end(), page.header, page.header + page.header_len);
    out.insert(out.end(), page.body, page.body + page.body_len);
}

}  // namespace

std::vector<uint8_t> SoundEncoder::wav(const Sound& sound) {
    uint32_t dataBytes = static_cast<uint32_t>(sound.samples.size() * 2);
    uint32_t blockAlign = static_cast<uint32_t>(sound.channels * kBitsPerSample / 8);
    std::vector<uint8_t> out;
    out.reserve(44 + dataBytes);
    putTag(out, "RIFF");
    // The RIFF size leaves out its own tag and size field, 8 bytes: 44 - 8 = 36, plus the data.
    put32(out, 36 + dataBytes);
    putTag(out, "WAVE");
    putTag(out, "fmt ");
    put32(out, 16);
    put16(out, kFormatPcm);
    put16(out, static_cast<uint32_t>(sound.channels));
    put32(out, static_cast<uint32_t>(sound.rate));
    put32(out, static_cast<uint32_t>(sound.rate) * blockAlign);
    put16(out, blockAlign);
    put16(out, kBitsPerSample);
    putTag(out, "data");
    put32(out, dataBytes);
    for (float v : sound.samples) {
        // Clamping comes first because a louder sample would not fit 16 bits. Full scale maps to
        // 32767 and -32767.
        auto s = static_cast<int16_t>(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f));
        put16(out, static_cast<uint16_t>(s));
    }
    return out;
}

std::vector<uint8_t> SoundEncoder::vorbis(const Sound& sound, float quality) {
    std::vector<uint8_t> out;
    vorbis_info info;
    vorbis_info_init(&info);
    // On refused settings the caller gets an empty vector. Only info exists by now, so only info
    // is cleared.
    if (vorbis_encode_init_vbr(&info, sound.channels, sound.rate, quality) != 0) {
        vorbis_info_clear(&info);
        return out;
    }
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_comment_add_tag(&comment, "ENCODER", "vek_sounds");
    vorbis_dsp_state dsp;
    vorbis_block block;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, kOggSerial);

    ogg_packet header, commentHeader, codeHeader;
    vorbis_analysis_headerout(&dsp, &comment, &header, &commentHeader, &codeHeader);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &commentHeader);
    ogg_stream_packetin(&stream, &codeHeader);
    // Flushing forces the headers out even when they don't fill a page, because Vorbis audio must
    // begin on a fresh page.
    ogg_page page;
    while (ogg_stream_flush(&stream, &page) != 0) appendPage(out, page);

    size_t frames = sound.frames();
    size_t position = 0;
    bool finished = false;
    while (!finished) {
        size_t n = std::min<size_t>(kEncodeFrames, frames - position);
        // Writing zero frames tells the encoder that the input has ended, which lets it release
        // its last blocks and mark the final packet. An empty sound comes here at once.
        if (n == 0) {
            vorbis_analysis_wrote(&dsp, 0);
        } else {
            float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(n));
            // The encoder wants one array per channel, so the interleaved frames are taken apart.
            for (size_t i = 0; i < n; ++i)
                for (int c = 0; c < sound.channels; ++c)
                    buffer[c][i] = sound.samples[(position + i) * sound.channels + c];
            vorbis_analysis_wrote(&dsp, static_cast<int>(n));
            position += n;
        }
        // The encoder holds samples back to overlap its blocks, so a chunk may give no block or
        // several.
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp, &packet) == 1) {
                ogg_stream_packetin(&stream, &packet);
                while (ogg_stream_pageout(&stream, &page) != 0) {
                    appendPage(out, page);
                    if (ogg_page_eos(&page)) finished = true;
                }
            }
        }
        // Ends the loop even if no page carried the end mark, after writing out what the stream
        // still holds.
        if (n == 0 && !finished) {
            while (ogg_stream_flush(&stream, &page) != 0) appendPage(out, page);
            finished = true;
        }
    }

    // Cleared in reverse order of setup, since the block refers to dsp and dsp to info.
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return out;
}

}  // namespace vek::sounds
