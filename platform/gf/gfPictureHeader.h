// The size a picture file declares, read from its header before anything is decoded, so that a
// file claiming a huge picture is refused before the decoder allocates it.
#pragma once

#include <cstddef>
#include <cstdint>

namespace vek {

class gfPictureHeader {
public:
    // The width and height of a PNG, JPEG or BMP file; false for any other format, or a header
    // too short or damaged to tell.
    static bool readSize(const uint8_t* bytes, size_t size, int* width, int* height);

private:
    static bool readPng(const uint8_t* bytes, size_t size, int* width, int* height);
    static bool readJpeg(const uint8_t* bytes, size_t size, int* width, int* height);
    static bool readBmp(const uint8_t* bytes, size_t size, int* width, int* height);
};

}  // namespace vek
