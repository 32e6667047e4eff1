// Rotated and scaled copies of textures. The copy is sized to the bounding box of the
// transformed picture and transparent outside it; a positive angle turns counter-clockwise.
#pragma once

#include "gfApi.h"

namespace vek {

class gfTransformer {
public:
    // Null when the texture is missing, the scales are not positive and finite, or the copy
    // would have more than gfTextures::kMaxPicturePixels.
    static gfTexture* transform(const gfTexture* source, float angleDegrees, float scaleX,
                                float scaleY, bool smooth);
};

}  // namespace vek
