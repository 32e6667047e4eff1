// Decoding image files into textures and writing textures as PNG files.
#pragma once

#include <cstdint>
#include <vector>

#include "gfApi.h"
#include "gfFileCallbacks.h"

namespace vek {

class gfImageFiles {
public:
    // A new texture decoded from the named file (PNG, JPEG or BMP), null when the file cannot
    // be read or decoded, or declares a picture larger than gfTextures::kMaxPicturePixels.
    static gfTexture* load(const gfFileCallbacks& files, const wchar_t* name);
    // The same from the file's bytes.
    static gfTexture* decode(const std::vector<uint8_t>& bytes);

    // Writes the texture as a PNG file; answers whether it was written.
    static bool savePng(const gfFileCallbacks& files, const gfTexture* texture,
                        const wchar_t* name);
};

}  // namespace vek
