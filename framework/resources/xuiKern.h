// A kerning pair of a bitmap font: extra horizontal offset before second when it follows first.
#pragma once

#include "xuiNode.h"

namespace vek {

class xuiKern : public xuiNode {
public:
    xuiKern();
    xuiKern(wchar_t first, wchar_t second, float value);

    float getValue() const { return value; }
    void setValue(float v) { value = v; }
    wchar_t getFirst() const { return first; }
    void setFirst(wchar_t c) { first = c; }
    wchar_t getSecond() const { return second; }
    void setSecond(wchar_t c) { second = c; }

private:
    float value = 0.0f;
    wchar_t first = L' ';
    wchar_t second = L' ';
};

}  // namespace vek
