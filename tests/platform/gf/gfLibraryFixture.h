// Loads the built display library through the binding for every test, and small drawing helpers
// that call it the way the render context does.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "gf.h"
#include "testPaths.h"
#include "texturePixels.h"

namespace vek::test {

class gfLibraryTest : public ::testing::Test {
public:
    void SetUp() override {
        gfLoadLibrary(kDisplayLibrary);
        ASSERT_TRUE(gfInitialize("BESTPERF"));
        gfSDLEnable(gfFeatureBlend | gfFeatureTextureAlpha);
    }
    void TearDown() override { gfUnloadLibrary(); }

    static gfTexture* solidTexture(int w, int h, uint32_t argb) {
        gfTexture* t = gfSDLCreateTexture(w, h, 32, gfPixelRMask, gfPixelGMask, gfPixelBMask,
                                          gfPixelAMask);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) pixel(t, x, y) = argb;
        return t;
    }

    static uint32_t& pixel(gfTexture* t, int x, int y) {
        return pixelAt(t, x, y);
    }

    static gfGeometry quad(float x0, float y0, float x1, float y1, float u0, float v0, float u1,
                           float v1, uint32_t colour) {
        gfGeometry g{};
        g.kind = 4;
        g.corners[0] = {x0, y0, {0, 0, 0, 0}, u0, v0, colour};
        g.corners[1] = {x1, y1, {0, 0, 0, 0}, u1, v1, 0};
        return g;
    }

    // As the render context fills (x, y, w, h): far corner one pixel in.
    static void fillRect(gfTexture* target, int x, int y, int w, int h, uint32_t colourWord) {
        gfTexture* previous = gfSDLSetRenderTarget(target);
        gfSDLDisable(gfFeatureTextureAlpha);
        gfSDLEnable(gfFeatureSolidFill);
        gfGeometry g = quad(x, y, x + w - 1, y + h - 1, 0, 0, target->width, target->height,
                            colourWord);
        gfSDLDrawGeometry(&g);
        gfSDLDisable(gfFeatureSolidFill);
        gfSDLEnable(gfFeatureTextureAlpha);
        gfSDLSetRenderTarget(previous);
    }

    // As the render context copies source rectangle (sx, sy, w, h) of a texture to (x, y).
    static void drawTexture(gfTexture* target, gfTexture* source, int sx, int sy, int w, int h,
                            int x, int y) {
        gfTexture* previous = gfSDLSetRenderTarget(target);
        gfSDLEnable(gfFeatureTexture);
        gfSDLBindTexture(source);
        gfGeometry g = quad(x, y, x + w, y + h, sx, sy, sx + w, sy + h, source->alpha);
        gfSDLDrawGeometry(&g);
        gfSDLBindTexture(nullptr);
        gfSDLSetRenderTarget(previous);
    }

    // As the render context clears: the value written unchanged.
    static void clearRect(gfTexture* target, int x, int y, int w, int h, uint32_t value) {
        gfTexture* previous = gfSDLSetRenderTarget(target);
        gfSDLEnable(gfFeatureRawWrite);
        gfGeometry g = quad(x, y, x + w, y + h, 0, 0, target->width, target->height, value);
        gfSDLDrawGeometry(&g);
        gfSDLDisable(gfFeatureRawWrite);
        gfSDLSetRenderTarget(previous);
    }

    static gfDisplay* openWindow() {
        gfSDLWINSetOpenDisplayCallback(
            [](void*, gfWindowSettings* s) {
                *s = {800, 600, 32, gfWindowed, {0, 0, 0}, "Vellmarsh", 0};
            },
            nullptr);
        return gfSDLOpenDisplay(0, 0, 32, 0);
    }
};

}  // namespace vek::test
