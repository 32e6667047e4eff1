/*
 * The constructor works out one scale factor and the centring offsets, and the const methods
 * convert points and rectangles with them.
 */
#include "gfPictureFit.h"

#include <cmath>

namespace vek {

gfPictureFit::gfPictureFit(int pictureW, int pictureH, int windowW, int windowH)
    : pictureW_(pictureW), pictureH_(pictureH), w_(windowW), h_(windowH) {
    // Without usable sizes scale_ stays 1 and the offsets 0, so unscaled() holds and toPicture()
    // never divides by zero.
    if (pictureW <= 0 || pictureH <= 0 || windowW <= 0 || windowH <= 0) {
        w_ = pictureW_;
        h_ = pictureH_;
        return;
    }
    const double wanted = static_cast<double>(pictureW) / pictureH;
    const double window = static_cast<double>(windowW) / windowH;
    if (wanted >= window) {  // bars above and below
        scale_ = static_cast<double>(windowW) / pictureW;
        h_ = static_cast<int>(std::floor(pictureH * scale_));
        y_ = (windowH - h_) / 2;
    } else {  // bars left and right
        // 640 x 480 in 1920 x 1080: scale 2.25, width 1440, x_ 240.
        scale_ = static_cast<double>(windowH) / pictureH;
        w_ = static_cast<int>(std::floor(pictureW * scale_));
        x_ = (windowW - w_) / 2;
    }
}

// Rounds down, not towards zero, so a point just left of the picture gives -1, not 0.
void gfPictureFit::toPicture(int* x, int* y) const {
    *x = static_cast<int>(std::floor((*x - x_) / scale_));
    *y = static_cast<int>(std::floor((*y - y_) / scale_));
}

void gfPictureFit::toWindow(int* x, int* y) const {
    *x = x_ + static_cast<int>(*x * scale_);
    *y = y_ + static_cast<int>(*y * scale_);
}

gfPixelRect gfPictureFit::windowPixelsOf(const gfPixelRect& r) const {
    if (unscaled()) return r;
    // One picture pixel is added on each side: at scale 2, columns 10 to 12 become 18 to 26.
    auto low = [&](int v, int origin) { return origin + static_cast<int>(std::floor((v - 1) * scale_)); };
    auto high = [&](int v, int origin) { return origin + static_cast<int>(std::ceil((v + 1) * scale_)); };
    return gfPixelRect{low(r.x0, x_), low(r.y0, y_), high(r.x1, x_), high(r.y1, y_)}.within(area());
}

}  // namespace vek
