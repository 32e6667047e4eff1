// The size a picture file declares, read from its header before anything is decoded, so that a
// file claiming a huge picture is refused before the decoder allocates it.
#pragma once

#include <cstddef>
#include <cstdint>

namespace vek {

class gfPictureHeader {
public:
    enum class Format { Unknown, Png, Jpeg, Bmp };
    struct Info {
        Format format = Format::Unknown;
        int width = 0, height = 0;
    };

    // The format and size of a PNG, JPEG or BMP file; Unknown for any other format, or for a
    // header too short or damaged to tell.
    static Info read(const uint8_t* bytes, size_t size);

private:
    static bool readPng(const uint8_t* bytes, size_t size, int* width, int* height);
    static bool readJpeg(const uint8_t* bytes, size_t size, int* width, int* height);
    static bool readBmp(const uint8_t* bytes, size_t size, int* width, int* height);
};

}  // namespace vek
