#include "gfPictureHeader.h"

#include <cstdlib>
#include <cstring>

namespace vek {

namespace {

uint32_t bigEndian32(const uint8_t* p) {
    return uint32_t{p[0]} << 24 | uint32_t{p[1]} << 16 | uint32_t{p[2]} << 8 | p[3];
}
int bigEndian16(const uint8_t* p) { return p[0] << 8 | p[1]; }
int32_t littleEndian32(const uint8_t* p) {
    return static_cast<int32_t>(uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 | uint32_t{p[3]} << 24);
}
int littleEndian16(const uint8_t* p) { return p[0] | p[1] << 8; }

bool isJpegFrameStart(uint8_t marker) {
    // SOF0 to SOF15, without DHT (C4), JPG (C8) and DAC (CC), which share the range.
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

bool hasNoLength(uint8_t marker) { return marker == 0x01 || (marker >= 0xD0 && marker <= 0xD9); }

}  // namespace

gfPictureHeader::Info gfPictureHeader::read(const uint8_t* bytes, size_t size) {
    Info info;
    if (!bytes) return info;
    if (readPng(bytes, size, &info.width, &info.height)) info.format = Format::Png;
    else if (readJpeg(bytes, size, &info.width, &info.height)) info.format = Format::Jpeg;
    else if (readBmp(bytes, size, &info.width, &info.height)) info.format = Format::Bmp;
    else info = {};
    return info;
}

// The signature, then the IHDR chunk: its length, its type, width and height (big-endian).
bool gfPictureHeader::readPng(const uint8_t* bytes, size_t size, int* width, int* height) {
    static const uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (size < 24 || std::memcmp(bytes, kSignature, 8) != 0 || std::memcmp(bytes + 12, "IHDR", 4) != 0)
        return false;
    uint32_t w = bigEndian32(bytes + 16), h = bigEndian32(bytes + 20);
    if (w > INT32_MAX || h > INT32_MAX) return false;
    *width = static_cast<int>(w);
    *height = static_cast<int>(h);
    return true;
}

// Segments from the start-of-image marker on, until the first start of a frame, which holds
// the precision, then height and width (big-endian).
bool gfPictureHeader::readJpeg(const uint8_t* bytes, size_t size, int* width, int* height) {
    if (size < 4 || bytes[0] != 0xFF || bytes[1] != 0xD8) return false;
    size_t at = 2;
    while (at + 4 <= size) {
        if (bytes[at] != 0xFF) return false;
        uint8_t marker = bytes[at + 1];
        if (marker == 0xFF) {  // fill byte
            ++at;
            continue;
        }
        if (hasNoLength(marker)) {
            at += 2;
            continue;
        }
        int length = bigEndian16(bytes + at + 2);
        if (length < 2) return false;
        if (isJpegFrameStart(marker)) {
            if (length < 7 || at + 9 > size) return false;
            *height = bigEndian16(bytes + at + 5);
            *width = bigEndian16(bytes + at + 7);
            return true;
        }
        at += 2 + static_cast<size_t>(length);
    }
    return false;
}

// The file header, then the picture header: its size, then width and height, 16 bits each in
// the oldest form and 32 bits in every later one (a negative height stores rows top first).
bool gfPictureHeader::readBmp(const uint8_t* bytes, size_t size, int* width, int* height) {
    if (size < 26 || bytes[0] != 'B' || bytes[1] != 'M') return false;
    int32_t headerSize = littleEndian32(bytes + 14);
    if (headerSize == 12) {
        *width = littleEndian16(bytes + 18);
        *height = littleEndian16(bytes + 20);
        return true;
    }
    int32_t w = littleEndian32(bytes + 18), h = littleEndian32(bytes + 22);
    if (headerSize < 16 || w < 0 || h == INT32_MIN) return false;
    *width = w;
    *height = std::abs(h);
    return true;
}

}  // namespace vek
