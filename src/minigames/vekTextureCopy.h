// A private copy of a texture's pixels, for pieces that change their own picture's alpha or
// transform it without touching the shared texture of the document.
#pragma once

namespace vek {

class xuiTexture;

// A new texture (owned by the caller) made from the same pixels; null without a picture.
xuiTexture* copyTexture(const xuiTexture* source);

}  // namespace vek
