// Loads the real display library for tests that look at pixels, and reads pixels back.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "gf.h"
#include "testPaths.h"
#include "texturePixels.h"
#include "xuiRect.h"
#include "xuiTexture.h"

namespace vek::test {

class DisplayTest : public testing::Test {
protected:
    // What the application switches on once after initialising the library.
    static constexpr int kStartFeatures = gfFeatureBlend | gfFeatureTextureAlpha;

    void SetUp() override {
        gfLoadLibrary(kDisplayLibrary);
        ASSERT_TRUE(gfInitialize("BESTPERF"));
        gfSDLEnable(kStartFeatures);
    }
    void TearDown() override { gfUnloadLibrary(); }

    static uint32_t& pixel(const xuiTexture& t, int x, int y) { return pixelAt(t.getTexture(), x, y); }

    static void paint(const xuiTexture& t, const xuiRect& r, uint32_t argb) {
        for (int y = r.y; y < r.bottom(); ++y)
            for (int x = r.x; x < r.right(); ++x) pixel(t, x, y) = argb;
    }

    // The smallest rectangle holding every pixel of the colour; empty when there is none.
    static xuiRect boxOf(const xuiTexture& t, uint32_t argb) {
        xuiRect box;
        for (int y = 0; y < t.getHeight(); ++y)
            for (int x = 0; x < t.getWidth(); ++x)
                if (pixel(t, x, y) == argb) box.unite({x, y, 1, 1});
        return box;
    }

    static int count(const xuiTexture& t, uint32_t argb) {
        int n = 0;
        for (int y = 0; y < t.getHeight(); ++y)
            for (int x = 0; x < t.getWidth(); ++x) n += pixel(t, x, y) == argb;
        return n;
    }
};

}  // namespace vek::test
