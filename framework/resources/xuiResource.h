// The base of non-visual nodes looked up by id (textures, fonts, sounds); the passes skip them.
#pragma once

#include "xuiControl.h"

namespace vek {

class xuiResource : public xuiControl {
public:
    explicit xuiResource(int kind = xuiKindResource);
};

}  // namespace vek
