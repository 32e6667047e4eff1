// The sizes picture files declare, read before decoding.
#include "gfPictureHeader.h"

#include <gtest/gtest.h>

#include <vector>

namespace vek {
namespace {

using Bytes = std::vector<uint8_t>;

// The signature, the chunk length 13 and IHDR take 16 bytes; width and height follow, high byte
// first, for 24 in all. Cut to 20 bytes, the header keeps its width and loses its height.
Bytes pngHeader(uint32_t w, uint32_t h) {
    Bytes b = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    for (uint32_t v : {w, h})
        for (int shift : {24, 16, 8, 0}) b.push_back(static_cast<uint8_t>(v >> shift));
    return b;
}

// Start of image, an APP0 segment, a fill byte, a restart marker, then the start of a frame.
Bytes jpegHeader(int w, int h, uint8_t frameMarker = 0xC2) {
    // A segment's length counts its own two bytes, so 6 covers the length and the four letters.
    // The frame adds 13 bytes to these 13 and stores height before width, so a cut at 20 ends just
    // after the height.
    Bytes b = {0xFF, 0xD8, 0xFF, 0xE0, 0, 6, 'J', 'F', 'I', 'F', 0xFF, 0xFF, 0xD0};
    Bytes frame = {0xFF, frameMarker, 0, 11, 8, static_cast<uint8_t>(h >> 8), static_cast<uint8_t>(h),
                   static_cast<uint8_t>(w >> 8), static_cast<uint8_t>(w), 1, 1, 0x11, 0};
    b.insert(b.end(), frame.begin(), frame.end());
    return b;
}

Bytes bmpHeader(int32_t headerSize, int32_t w, int32_t h) {
    Bytes b(54, 0);
    b[0] = 'B';
    b[1] = 'M';
    auto put32 = [&](size_t at, int32_t v) {
        // Going through unsigned keeps the two's complement bytes: -200 is 0xFFFFFF38 and is
        // stored as 38 FF FF FF.
        for (int i = 0; i < 4; ++i) b[at + i] = static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i));
    };
    put32(14, headerSize);
    // The 12-byte header holds both sides as 16-bit values at 18 and 20; the 40-byte one holds
    // signed 32-bit values at 18 and 22.
    if (headerSize == 12) {
        b[18] = static_cast<uint8_t>(w);
        b[19] = static_cast<uint8_t>(w >> 8);
        b[20] = static_cast<uint8_t>(h);
        b[21] = static_cast<uint8_t>(h >> 8);
    } else {
        put32(18, w);
        put32(22, h);
    }
    return b;
}

Bytes cut(Bytes b, size_t size) {
    b.resize(size);
    return b;
}

TEST(gfPictureHeader, ReadsTheFormatAndTheDeclaredSize) {
    using Format = gfPictureHeader::Format;
    // Refused input must give Unknown with both sides 0, not a half-read size. In a bmp a negative
    // height only marks the row order, so -200 reads as 200, while a width of -3 is refused.
    // Marker 0xC4 lies among the frame markers but introduces Huffman tables, so the bytes after
    // it are no size.
    struct Case {
        const char* what;
        Bytes bytes;
        Format format;
        int w, h;
    } cases[] = {
        {"png", pngHeader(640, 480), Format::Png, 640, 480},
        {"png declaring 65535 x 65535", pngHeader(65535, 65535), Format::Png, 65535, 65535},
        {"png beyond int", pngHeader(0x80000000u, 1), Format::Unknown, 0, 0},
        {"png cut in its header", cut(pngHeader(640, 480), 20), Format::Unknown, 0, 0},
        {"jpeg cut in its frame header", cut(jpegHeader(640, 480), 20), Format::Unknown, 0, 0},
        {"progressive jpeg", jpegHeader(1024, 768), Format::Jpeg, 1024, 768},
        {"baseline jpeg declaring 65535 x 65535", jpegHeader(65535, 65535, 0xC0), Format::Jpeg, 65535, 65535},
        {"jpeg whose only frame marker is a table", jpegHeader(10, 10, 0xC4), Format::Unknown, 0, 0},
        {"bmp", bmpHeader(40, 300, 200), Format::Bmp, 300, 200},
        {"bmp stored top row first", bmpHeader(40, 300, -200), Format::Bmp, 300, 200},
        {"oldest bmp", bmpHeader(12, 30, 20), Format::Bmp, 30, 20},
        {"bmp with a negative width", bmpHeader(40, -3, 2), Format::Unknown, 0, 0},
        {"gif", Bytes{'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0, 0, 0, 0}, Format::Unknown, 0, 0},
        {"nothing", Bytes{}, Format::Unknown, 0, 0},
    };
    for (const Case& c : cases) {
        gfPictureHeader::Info info = gfPictureHeader::read(c.bytes.data(), c.bytes.size());
        EXPECT_EQ(info.format, c.format) << c.what;
        EXPECT_EQ(info.width, c.w) << c.what;
        EXPECT_EQ(info.height, c.h) << c.what;
    }
}

}  // namespace
}  // namespace vek
