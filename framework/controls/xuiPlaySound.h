// Plays a control's sound when it has one; controls keep unowned links that may be null.
#pragma once

namespace vek {

class xuiSFX;

void playSound(xuiSFX* sound);

}  // namespace vek
