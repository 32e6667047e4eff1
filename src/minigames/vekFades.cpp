/*
 * Steers an image's own fade by giving it new targets; a null image is ignored, and a pulse lasts
 * only while pulseAlpha is called again.
 */
#include "vekFades.h"

#include "xuiImage.h"

namespace vek {

void holdAlpha(xuiImage* image, float alpha) {
    if (!image) return;
    image->setAlpha(alpha);
    image->fadeTo(image->getAlpha(), 0.0f, 0.0f);
}

void pulseAlpha(xuiImage* image, float low, float high, float seconds) {
    if (!image) return;
    if (image->getAlpha() >= high)
        image->fadeTo(low, seconds, 0.0f);
    else if (image->getAlpha() <= low)
        image->fadeTo(high, seconds, 0.0f);
    image->invalidate();
}

}  // namespace vek
