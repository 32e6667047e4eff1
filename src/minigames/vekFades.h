// The image fades the mini-games share: an alpha held still, and a pulse between two alphas.
#pragma once

namespace vek {

class xuiImage;

// Sets the alpha and stops any fade (target the same alpha, no duration, no delay).
void holdAlpha(xuiImage* image, float alpha);
// One step of a pulse: an image at high or above fades to low over the time, one at low or
// below fades back to high; between the two it goes on with the fade it has. Repaints.
void pulseAlpha(xuiImage* image, float low, float high, float seconds);

}  // namespace vek
