// The places of the loaders that their games' own work fills.
#include "vekApplication.h"

namespace vek {

void vekApplication::loadSpotDiffGame(const std::wstring&) {}
void vekApplication::loadPlaceGame(const std::wstring&) {}

}  // namespace vek
