// Tests that draw for real: the built display library, an 800 x 600 target texture with a render
// context on it, and helpers to make textures and read pixels back.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "gf.h"
#include "pointerEvent.h"
#include "testPaths.h"
#include "texturePixels.h"
#include "xuiCharInfo.h"
#include "xuiEvent.h"
#include "xuiFont.h"
#include "xuiRect.h"
#include "xuiRenderContext.h"
#include "xuiTexture.h"

namespace vek::test {

class DrawingTest : public ::testing::Test {
protected:
    void SetUp() override {
        gfLoadLibrary(kDisplayLibrary);
        ASSERT_TRUE(gfInitialize("BESTPERF"));
        // The blending the program switches on at start.
        gfSDLEnable(gfFeatureBlend | gfFeatureTextureAlpha);
        target = makeTexture(kScreenWidth, kScreenHeight, 0);
        ctx = std::make_unique<xuiRenderContext>(target);
        ctx->setClip(kScreenRect);
    }

    void TearDown() override {
        ctx.reset();
        textures.clear();
        gfUnloadLibrary();
    }

    // A texture filled with one ARGB colour, owned by the test.
    xuiTexture* makeTexture(int w, int h, uint32_t argb) {
        gfTexture* picture =
            gfSDLCreateTexture(w, h, 32, gfPixelRMask, gfPixelGMask, gfPixelBMask, gfPixelAMask);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) pixelOf(picture, x, y) = argb;
        return adopt(picture);
    }

    // Wraps a picture the test made; the wrapper takes over the creator's reference.
    xuiTexture* adopt(gfTexture* picture) {
        textures.push_back(std::make_unique<xuiTexture>(picture));
        return textures.back().get();
    }

    // A picture file read by the display library; null when it cannot be read.
    xuiTexture* loadTexture(const std::string& path) {
        std::wstring name(path.begin(), path.end());
        gfTexture* picture = gfSDLLoadTexture(name.c_str());
        return picture ? adopt(picture) : nullptr;
    }

    // Gives font one glyph, "A": a solid white block of the given size.
    void makeBlockFont(xuiFont& font, int w, int h) {
        font.setTexture(makeTexture(w, h, 0xFFFFFFFFu));
        font.addGlyph(xuiCharInfo(L'A', 0, w));
    }

    static uint32_t& pixelOf(gfTexture* t, int x, int y) {
        return pixelAt(t, x, y);
    }
    uint32_t pixel(int x, int y) const { return pixelOf(target->getTexture(), x, y); }
    int alphaAt(int x, int y) const { return static_cast<int>(pixel(x, y) >> 24); }

    // The smallest rectangle around every pixel of the target inside area that is not fully
    // transparent; empty when there is none.
    xuiRect inkBounds(const xuiRect& area = kScreenRect) const {
        int left = area.right(), top = area.bottom(), right = area.x - 1, bottom = area.y - 1;
        for (int y = area.y; y < area.bottom(); ++y)
            for (int x = area.x; x < area.right(); ++x)
                if (alphaAt(x, y) > 0) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
        if (right < left) return {};
        return {left, top, right - left + 1, bottom - top + 1};
    }

    void clearTarget() {
        gfTexture* t = target->getTexture();
        for (int y = 0; y < t->height; ++y)
            for (int x = 0; x < t->width; ++x) pixelOf(t, x, y) = 0;
    }

    std::vector<std::unique_ptr<xuiTexture>> textures;
    xuiTexture* target = nullptr;
    std::unique_ptr<xuiRenderContext> ctx;
};

}  // namespace vek::test
