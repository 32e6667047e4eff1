// A textured mouse pointer declared in a document: its name, picture and hot spot.
#pragma once

#include <string>
#include <utility>

#include "xuiNode.h"
#include "xuiPoint.h"

namespace vek {

class xuiTexture;

class xuiCursorShape : public xuiNode {
public:
    xuiCursorShape();

    const std::wstring& getName() const { return name; }
    void setName(std::wstring value) { name = std::move(value); }
    xuiTexture* getTexture() const { return texture; }
    void setTexture(xuiTexture* value) { texture = value; }
    xuiPoint getHotSpot() const { return {hotX, hotY}; }
    void setHotSpot(int x, int y) {
        hotX = x;
        hotY = y;
    }

private:
    std::wstring name;
    xuiTexture* texture = nullptr;  // not owned
    int hotX = 0, hotY = 0;
};

}  // namespace vek
