// What a level says about one jigsaw piece: where it lies in the picture, the mask that cuts
// it, its relief and its two shadows, and whether it starts in place.
#pragma once

#include <array>

#include "vekNodeKind.h"
#include "xuiResource.h"

namespace vek {

class xuiImage;
class xuiTexture;

class vekJigSawImageInfo : public xuiResource {
public:
    vekJigSawImageInfo() : xuiResource(vekKindJigSawImageInfo) {}
    bool isA(int kind) const override {
        return answersKind(kind, vekKindJigSawImageInfo, {xuiKindControl, xuiKindResource});
    }

    std::array<int, 4> margin{};
    int x = 0, y = 0;
    xuiTexture* piece = nullptr;
    xuiTexture* alpha = nullptr;
    xuiTexture* emboss = nullptr;
    xuiImage* shadow = nullptr;
    xuiImage* shadow2 = nullptr;
    bool fixed = false;
};

}  // namespace vek
