// Draws one axis-aligned quad into a texture, cut by the texture's clip rectangle.
//
// Pixel coverage: a pixel is covered when its centre lies inside [x0, x1) x [y0, y1), so a quad
// from (x, y) to (x + w, y + h) covers exactly w x h pixels (texture copies, raw clears). Solid
// fills name their far corner as the last pixel they cover (x + w - 1), so for them the far edge
// is taken one pixel further out and a fill of w x h also covers exactly w x h pixels.
//
// Colours: untextured quads take the colour word red << 24 | green << 16 | blue << 8 | alpha,
// except raw writes, which store the word itself as an ARGB pixel.
#pragma once

#include <cstdint>
#include <vector>

#include "gfApi.h"
#include "gfTextures.h"

namespace vek {

class gfRasterizer {
public:
    // Draws the quad into target; source is the bound texture or null. features is the set of
    // gfFeature bits that are on. Answers the pixels written, empty when none were.
    gfPixelRect draw(gfTexture* target, const gfTexture* source, const gfGeometry& quad, int features);

private:
    struct Span {
        int x0, y0, x1, y1;  // covered target pixels, right and bottom outside
    };

    void drawSolid(gfTexture* target, const Span& span, uint32_t colour, bool blend);
    void drawTextured(gfTexture* target, const gfTexture* source, const Span& span,
                      const gfGeometry& quad, uint32_t opacity, bool blend);
    // Source column of every covered target column, kept inside the source.
    void mapColumns(const Span& span, const gfGeometry& quad, int sourceWidth);
    int sourceRow(int y, const gfGeometry& quad, int sourceHeight) const;

    std::vector<int> columns_;
    std::vector<uint32_t> scratch_;
};

}  // namespace vek
