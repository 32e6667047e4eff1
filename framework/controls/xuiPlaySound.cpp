/*
 * Calls play on the given sound, or does nothing for null.
 */
#include "xuiPlaySound.h"

#include "xuiSFX.h"

namespace vek {

void playSound(xuiSFX* sound) {
    if (sound) sound->play();
}

}  // namespace vek
