// A step of the profile's class hierarchy that adds nothing.
#pragma once

#include "vekPlayerProfile.h"

namespace vek {

class vekKesh4PlayerProfile : public vekPlayerProfile {};

}  // namespace vek
