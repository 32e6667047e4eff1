// The player profile the game makes, from a save file or for a new player.
#pragma once

#include "vekKesh4PlayerProfile.h"

namespace vek {

class vekOstrelPlayerProfile : public vekKesh4PlayerProfile {};

}  // namespace vek
