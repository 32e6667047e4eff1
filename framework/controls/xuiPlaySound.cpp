#include "xuiPlaySound.h"

namespace vek {

void playSound(xuiSFX*) {}

}  // namespace vek
