// What the mini-game tests share: the display library for real textures, pictures of one colour
// or of a colour per cell, and an application that counts how the games report their end.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "gf.h"
#include "testPaths.h"
#include "vekApplication.h"
#include "vekPda.h"
#include "vekScore.h"
#include "xuiContainer.h"
#include "xuiTexture.h"
#include "xuiUpdateTraversal.h"
#include "realPanel.h"

namespace vek::test {

class CountingApp : public vekApplication {
public:
    int completed = 0, won = 0, objectsLeft = 0;
    void onMiniGameComplete() override { ++completed; }
    void onMiniGameWon() override { ++won; }
    void decrementObjectsLeft() override { ++objectsLeft; }
};

class MiniGameTest : public testing::Test {
protected:
    void SetUp() override {
        gfLoadLibrary(kDisplayLibrary);
        ASSERT_TRUE(gfInitialize("BESTPERF"));
    }
    void TearDown() override {
        textures.clear();
        gfUnloadLibrary();
    }

    // A texture whose pixel (x, y) is colourAt(x, y), as 0xAARRGGBB.
    xuiTexture* picture(int w, int h, const std::function<uint32_t(int, int)>& colourAt) {
        gfTexture* t = gfSDLCreateTexture(w, h, 32, 0x00FF0000u, 0x0000FF00u, 0x000000FFu, 0xFF000000u);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(t->pixels) + y * t->pitch)[x] = colourAt(x, y);
        textures.push_back(std::make_unique<xuiTexture>(t));
        return textures.back().get();
    }
    xuiTexture* texture(int w, int h, uint32_t argb = 0xFF808080u) {
        return picture(w, h, [argb](int, int) { return argb; });
    }

    // Update passes over the tree for the given game time.
    static void run(xuiNode* root, float seconds, float step = 0.05f) {
        for (float t = 0; t < seconds - 1e-4f; t += step) xuiUpdateTraversal(step).traverse(root);
    }

    std::vector<std::unique_ptr<xuiTexture>> textures;
};

// A game in a tree of its own, with a score keeper, an application and a device panel.
template <typename Game>
class PlayTest : public MiniGameTest {
protected:
    xuiContainer root;
    Game* game = new Game();
    vekScore score;
    CountingApp app;
    vekPda* panel = makePanel(&root);

    void SetUp() override {
        MiniGameTest::SetUp();
        root.addChild(game);
        countAwardsAndPenalties(score);
        game->setScoreKeeper(&score);
        game->setApplication(&app);
        app.devicePanel = panel;
    }
    void TearDown() override {
        app.devicePanel = nullptr;
        game->clear();
        MiniGameTest::TearDown();
    }
};

}  // namespace vek::test
