// Drawing a whole texture at a point, which every mini-game's own render does.
#pragma once

#include "xuiRenderContext.h"
#include "xuiTexture.h"

namespace vek {

inline void drawWholeTexture(xuiRenderContext* ctx, const xuiTexture* texture, int x, int y) {
    if (ctx && texture) ctx->drawTexture({0, 0, texture->getWidth(), texture->getHeight()}, texture, x, y);
}

}  // namespace vek
