// Where a window shows the picture: scaled by one factor to fill the window's width or height,
// centred, with black bars on the other sides (letterboxing), as SDL's renderer places a
// picture of a logical size.
#pragma once

#include "gfTextures.h"

namespace vek {

class gfPictureFit {
public:
    gfPictureFit() = default;
    gfPictureFit(int pictureW, int pictureH, int windowW, int windowH);

    bool unscaled() const { return x_ == 0 && y_ == 0 && w_ == pictureW_ && h_ == pictureH_; }
    // The picture's place in window pixels.
    gfPixelRect area() const { return {x_, y_, x_ + w_, y_ + h_}; }
    double scale() const { return scale_; }
    int pictureWidth() const { return pictureW_; }
    int pictureHeight() const { return pictureH_; }

    // A window point in picture pixels (not kept inside the picture), and back.
    void toPicture(int* x, int* y) const;
    void toWindow(int* x, int* y) const;
    // The window pixels whose look depends on the picture pixels inside r: with smooth scaling
    // each window pixel blends the picture pixels around it, so a pixel's neighbours change too.
    gfPixelRect windowPixelsOf(const gfPixelRect& r) const;

private:
    int pictureW_ = 0, pictureH_ = 0;
    int x_ = 0, y_ = 0, w_ = 0, h_ = 0;
    double scale_ = 1.0;
};

}  // namespace vek
