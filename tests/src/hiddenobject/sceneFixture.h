// A hidden-object scene built in code on the real display library: an area away from the
// screen's corner inside its screen, the scene's nested containers, the item container, the
// five feedback templates, a find list and the ten strike lines; textures made in memory.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "gf.h"
#include "pointerEvent.h"
#include "testPaths.h"
#include "texturePixels.h"
#include "vekEyeSpyAnimation.h"
#include "vekEyeSpyArea.h"
#include "vekEyeSpyImage.h"
#include "vekEyeSpyObjects.h"
#include "vekEyeSpyPlaylist.h"
#include "vekEyeSpySet.h"
#include "vekImage.h"
#include "vekTreeChanges.h"
#include "xuiContainer.h"
#include "xuiDocument.h"
#include "xuiEvent.h"
#include "xuiEventTraversal.h"
#include "xuiTexture.h"
#include "xuiUpdateTraversal.h"

namespace vek::test {

class SceneTest : public ::testing::Test {
protected:
    // Where the area's own space begins on the screen: screen (30, 20) + area (15, 10).
    static constexpr int kAreaLeft = 45, kAreaTop = 30;
    // Where the items' container begins on the screen: + scene (0, 0) + picture (5, 5).
    static constexpr int kItemsLeft = 50, kItemsTop = 35;

    void SetUp() override {
        gfLoadLibrary(kDisplayLibrary);
        ASSERT_TRUE(gfInitialize("BESTPERF"));
        gfSDLEnable(gfFeatureBlend | gfFeatureTextureAlpha);
        root = std::make_unique<xuiDocument>();
        auto* screen = add(root.get(), new xuiContainer, 30, 20, 760, 560);
        area = add(screen, new vekEyeSpyArea, 15, 10, 700, 520);
        area->setClickRect({0, 0, 600, 400});
        scene = add(area, new xuiContainer, 0, 0, 600, 400);
        auto* picture = add(scene, new xuiContainer, 5, 5, 590, 390);
        objects = add(picture, new vekEyeSpyObjects, 0, 0, 590, 390);
        for (const wchar_t* id : {L"eyespyanimhint", L"eyespyanimsucess", L"eyespyanimminisucess", L"eyespyanimwrong",
                                  L"eyespyanimpda"}) {
            auto* t = add(scene, new vekEyeSpyAnimation, 0, 0, 16, 16);
            t->setId(id);
            t->setTexture(texture(64, 16));
            t->setFrameSize(16, 16);
            t->changeFlags(xuiFlagUpdate | xuiFlagRender | xuiFlagEvents, false);
        }
        playlist = add(area, new vekEyeSpyPlaylist, 0, 400, 700, 100);
        playlist->setLayout(8, 4, 120, 28);
        for (int s = 0; s < vekEyeSpyPlaylist::kSlotCount; ++s) {
            auto* line = add(area, new vekImage, 10 + 121 * (s % 5), 420 + 29 * (s / 5), 100, 3);
            line->setId(L"scroll_line" + std::to_wstring(s));
            line->setTexture(texture(100, 3));
            line->changeFlags(xuiFlagUpdate | xuiFlagRender | xuiFlagEvents, false);
        }
        area->setFindList(playlist);
        area->findAnimationTemplates();
    }

    void TearDown() override {
        vekTreeChanges::apply();
        root.reset();
        textures.clear();
        gfUnloadLibrary();
    }

    template <typename T>
    T* add(xuiNode* parent, T* child, int x, int y, int w, int h) {
        // Containers made in code keep the bounds they are given, as documents' containers do.
        if (child->isA(xuiKindContainer)) reinterpret_cast<xuiContainer*>(child)->setAutoLayout(false, false, false, false);
        child->setBounds(x, y, w, h, false);
        if (parent->isA(xuiKindContainer))
            static_cast<xuiContainer*>(parent)->addChild(child);
        else
            static_cast<xuiGroup*>(parent)->addChild(child);
        return child;
    }

    // A texture of one colour; with a hole, a round transparent middle of that radius.
    xuiTexture* texture(int w, int h, int hole = 0, uint32_t argb = 0xFF336699u) {
        gfTexture* picture = gfSDLCreateTexture(w, h, 32, gfPixelRMask, gfPixelGMask, gfPixelBMask, gfPixelAMask);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                bool inHole = std::hypot(x + 0.5 - w / 2.0, y + 0.5 - h / 2.0) < hole;
                pixelAt(picture, x, y) = inHole ? 0u : argb;
            }
        textures.push_back(std::make_unique<xuiTexture>(picture));
        return textures.back().get();
    }

    template <typename T = vekEyeSpyImage>
    T* item(const std::wstring& id, int x, int y, int w = 20, int h = 20, int hole = 0) {
        auto* made = add(objects, new T, x, y, w, h);
        made->setId(id);
        made->setTexture(texture(w, h, hole));
        return made;
    }

    template <typename T = vekEyeSpySet>
    T* entry(std::initializer_list<const wchar_t*> names, std::initializer_list<vekEyeSpyImage*> items) {
        auto* made = add(playlist, new T, 0, 0, 0, 0);
        for (const wchar_t* name : names) made->addName(name);
        for (vekEyeSpyImage* i : items) made->addItem(i);
        return made;
    }

    // Where a point of the items' container is on the screen.
    static xuiPoint onScreen(int x, int y) { return {kItemsLeft + x, kItemsTop + y}; }
    static xuiPoint centreOf(xuiControl* c) {
        xuiRect r = c->absoluteBounds();
        return {r.x + r.w / 2, r.y + r.h / 2};
    }

    // An event offered to the whole tree, screen coordinates, as the program's input routing does.
    bool send(const xuiEvent& ev) {
        xuiEventTraversal pass(ev);
        pass.traverse(root.get());
        vekTreeChanges::apply();
        return pass.wasConsumed();
    }
    bool press(xuiPoint p) { return send(pointerEvent(xuiMouseButtonDown, p.x, p.y)); }
    bool move(xuiPoint p) { return send(pointerEvent(xuiMouseMotion, p.x, p.y)); }

    void update(float seconds, float step = 0.02f) {
        for (float t = 0.0f; t < seconds; t += step) {
            xuiUpdateTraversal(step).traverse(root.get());
            vekTreeChanges::apply();
        }
    }

    // The list laid out from the entries as they stand, without shuffling, and played.
    void layOut() {
        std::vector<std::wstring> open;
        std::vector<vekEyeSpySet*> all = playlist->entries();
        for (size_t s = 0; s < all.size() && s < 10; ++s)
            open.push_back(all[s]->getItems().empty() ? L"" : all[s]->getItems()[0]->getId() + L":" + std::to_wstring(s));
        area->indexObjectIds();
        playlist->restoreOrder(open, false);
        area->setState(vekEyeSpyArea::kAppearing);
        update(1.0f);
    }

    std::vector<std::unique_ptr<xuiTexture>> textures;
    std::unique_ptr<xuiDocument> root;
    vekEyeSpyArea* area = nullptr;
    xuiContainer* scene = nullptr;
    vekEyeSpyObjects* objects = nullptr;
    vekEyeSpyPlaylist* playlist = nullptr;
};

}  // namespace vek::test
