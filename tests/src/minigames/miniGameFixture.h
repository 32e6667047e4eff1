// What the mini-game tests share: the real display library for textures and pixel tests,
// pictures made by hand, documents read from text, and an application that counts the
// reports the games send it.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "colourBox.h"
#include "gf.h"
#include "pointerEvent.h"
#include "testPaths.h"
#include "texturePixels.h"
#include "vekApplication.h"
#include "vekNodeKind.h"
#include "vekXMLExtension.h"
#include "xuiDocument.h"
#include "xuiEvent.h"
#include "xuiImage.h"
#include "xuiNodeSearchTraversal.h"
#include "xuiRenderContext.h"
#include "xuiTexture.h"
#include "xuiUpdateTraversal.h"
#include "xuiXMLParser.h"
#include "xuicmnXMLExtension.h"

namespace vek::test {

// An application whose level-flow answers are counted instead of played.
class CountingApplication : public vekApplication {
public:
    int completed = 0, won = 0;
    void onMiniGameComplete() override { ++completed; }
};

// One that also counts wins and found objects instead of going on from them.
class CountingWins : public CountingApplication {
public:
    int objectsLeft = 0;
    void onMiniGameWon() override { ++won; }
    void decrementObjectsLeft() override { ++objectsLeft; }
};

// A finale puzzle (the room or the silhouette stage) that notes which of its own sounds play.
template <typename Puzzle>
class Listening : public Puzzle {
public:
    std::vector<int> played;
    void playSound(int index) override {
        played.push_back(index);
        Puzzle::playSound(index);
    }
    int timesPlayed(int index) const { return static_cast<int>(std::count(played.begin(), played.end(), index)); }
};

class MiniGameFixture : public testing::Test {
protected:
    void SetUp() override {
        gfLoadLibrary(kDisplayLibrary);
        ASSERT_TRUE(gfInitialize("BESTPERF"));
    }
    void TearDown() override {
        textures.clear();
        gfUnloadLibrary();
    }

    // A picture of w x h whose pixels come from colour(x, y) as 0xAARRGGBB; kept by the fixture.
    xuiTexture* picture(int w, int h, const std::function<uint32_t(int, int)>& colour) {
        gfTexture* made = gfSDLCreateTexture(w, h, 32, gfPixelRMask, gfPixelGMask, gfPixelBMask, gfPixelAMask);
        if (!made) return nullptr;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) pixelAt(made, x, y) = colour(x, y);
        textures.push_back(std::make_unique<xuiTexture>(made));
        return textures.back().get();
    }
    xuiTexture* solid(int w, int h, uint32_t argb = 0xFF808080u) {
        return picture(w, h, [argb](int, int) { return argb; });
    }
    // Update passes over the tree for the given game time.
    static void run(xuiNode* root, float seconds, float step = 0.05f) {
        for (float t = 0; t < seconds - 1e-4f; t += step) xuiUpdateTraversal(step).traverse(root);
    }
    static uint32_t pixel(const xuiTexture* t, int x, int y) { return pixelAt(t->getTexture(), x, y); }

    static std::unique_ptr<xuiDocument> load(const std::string& elements) {
        std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><xui>" + elements + "</xui>";
        xuiXMLParser parser;
        parser.registerExtension(new xuicmnXMLExtension());
        parser.registerExtension(new vekXMLExtension());
        return std::unique_ptr<xuiDocument>(parser.loadDocumentFromMemory(text.data(), text.size()));
    }
    template <typename T>
    static T* find(xuiNode* root, int kind, const wchar_t* id) {
        return static_cast<T*>(xuiNodeSearchTraversal::findById(root, kind, id));
    }

    // A feedback template's picture as the content gives it: a strip of square frames side by
    // side, the first in a colour of its own, the template sized (as a document sizes an image)
    // to the whole strip.
    static constexpr uint32_t kFirstFrame = 0xFFE0C020u;
    void giveStrip(xuiImage* image, int frame, int frames) {
        image->setTexture(picture(frame * frames, frame, [frame](int x, int) { return x < frame ? kFirstFrame : 0xFF20C0E0u; }));
        image->setFrameSize(frame, frame);
        image->setBounds(image->bounds().x, image->bounds().y, frame * frames, frame, false);
    }
    // The box of the first frame's pixels that the shown feedback animations below root draw,
    // each where the frame pass draws it (root and their parents standing at the screen's
    // origin); nothing else is drawn over them.
    static xuiRect drawnFirstFrames(xuiNode* root) {
        xuiTexture screen;
        screen.resize(800, 600);
        xuiRenderContext context(&screen);
        context.setClip({0, 0, 800, 600});
        for (xuiNode* node : xuiNodeSearchTraversal::findAll(root, vekKindEyeSpyAnimation))
            if (node->hasFlags(xuiFlagRender)) static_cast<xuiImage*>(node)->render(&context);
        return boxOfColour(screen.getTexture(), kFirstFrame);
    }

    std::vector<std::unique_ptr<xuiTexture>> textures;
};

}  // namespace vek::test
