// Decodes the input as a picture file the way the display library does: header first, then
// the decoder only for a picture of an acceptable size.
#include <SDL.h>

#include <cstdint>
#include <vector>

#include "gfImageFiles.h"
#include "gfTextures.h"

// SDL keeps one error text per thread, made on the first error and kept for good: made here,
// it is not taken for a leak of the first input that fails to decode.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    SDL_SetError("none yet");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<uint8_t> bytes(data, data + size);
    if (gfTexture* texture = vek::gfImageFiles::decode(bytes)) vek::gfTextures::release(texture);
    return 0;
}
