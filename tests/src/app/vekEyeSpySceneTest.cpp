/*
 * Plays the sample scene through synthetic pointer events and simulated frames, then checks the
 * score, the profile, the dialogs and the painted pixels. The fixture builds a whole application
 * over the real display library and the packed content; a test enters the scene with startScene,
 * sends clicks through routeInput and lets time pass with advance. Two times run apart: animations
 * and timers move by the frame step given to the update pass, while the score keeper reads gTicks,
 * which moves only when a click or a test changes it. Effects that need frames therefore show only
 * after an advance or a frameTick.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "gf.h"
#include "gfvfs.h"
#include "pointerEvent.h"
#include "testPaths.h"
#include "texturePixels.h"
#include "vekEyeSpyArea.h"
#include "vekEyeSpyImage.h"
#include "vekEyeSpyPlaylist.h"
#include "vekEyeSpySet.h"
#include "vekFloatingPoints.h"
#include "vekHint.h"
#include "vekInteractiveEndItem.h"
#include "vekInteractiveSet.h"
#include "vekInteractiveStartItem.h"
#include "vekLeaveDialog.h"
#include "vekNodeKind.h"
#include "vekOstrel.h"
#include "vekPauseButton.h"
#include "vekPda.h"
#include "vekPickingTraversal.h"
#include "vekPlayerProfile.h"
#include "vekScore.h"
#include "vekTreeChanges.h"
#include "vekUnpauseHotSpot.h"
#include "xuiFrame.h"
#include "xuiInvalidateTraversal.h"
#include "xuiRenderContext.h"
#include "xuiRenderingTraversal.h"
#include "xuiTexture.h"
#include "xuiNodeSearchTraversal.h"
#include "xuiUpdateTraversal.h"
#include <unistd.h>

namespace vek {
namespace {

// Lives outside the fixture, so it runs on from one test to the next in the same process; tests
// rely on differences between clicks, not on its value.
uint32_t gTicks = 1000000;
uint32_t ticks() { return gTicks; }

// The program's own content (the archive the build packs) on the real display library, with a
// player, and the sample scene "marsh" entered as the level flow enters it.
class EyeSpySceneTest : public ::testing::Test {
protected:
    // The order matters: the display and its textures come first, then the archive is mounted as
    // the default, and only then does loadGameData read the content. The fatal assertions stop the
    // setup before a null pointer is used further down.
    void SetUp() override {
        gfLoadLibrary(test::kDisplayLibrary);
        ASSERT_TRUE(gfInitialize("BESTPERF"));
        gfSDLEnable(gfFeatureBlend | gfFeatureTextureAlpha);
        app.display = gfSDLOpenDisplay(0, 0, 32, 0);
        ASSERT_NE(app.display, nullptr);
        app.screenTexture = new xuiTexture(nullptr);
        app.screenTexture->wrap(gfSDLGetRenderTarget());
        gfSDLSetRenderTarget(nullptr);
        app.screenFade.createTextures();
        app.dialogFade.createTextures();
        gfvfsMountArchive(L"archive", std::filesystem::path(test::kGameFolder).append("Vellmarsh.z").wstring());
        gfvfsSetDefaultMount(L"archive");
        // The process id in the name keeps test processes that run at the same time out of each
        // other's data folder.
        folder = std::filesystem::temp_directory_path() / ("vekscene" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        app.options.setDataFolder(folder.wstring() + L"/");
        app.loadGameData();
        ASSERT_NE(app.eyeSpyArea, nullptr);
        ASSERT_NE(app.devicePanel, nullptr);
        ASSERT_NE(app.scoreKeeper, nullptr);
        app.scoreKeeper->setClock(ticks);
        // Ten objects are still to be found. The same number comes back as ten filled slots in the
        // find list, and as objects going from 10 to 0 while pickedobjectslevels reaches 10.
        profile.objects = 10;
        profile.isfirsttimeeyespy = false;
        app.currentProfile = &profile;
        app.devicePanel->setProfile(&profile);
    }

    void TearDown() override {
        // The profile is a member of the fixture, not a heap object, and is declared after app, so
        // it is destroyed first. Clearing the pointer keeps shutdown and app's destructor from
        // reaching it.
        app.currentProfile = nullptr;
        app.shutdown();
        gfvfsUnmount(L"archive");
        gfUnloadLibrary();
        std::filesystem::remove_all(folder);
    }

    // The 1.5 seconds run here count towards every timer in the scene, so a test that waits for a
    // moment must subtract them.
    void startScene() {
        app.loadEyeSpySceneFile(L"marsh", L"scene_marsh.qdl");
        app.setActivity(kActivityEyeSpy);
        advance(1.5f);
    }

    // Frames without drawing: the update pass, the update hook and the changes they asked for.
    void advance(float seconds) {
        // Time passes in whole steps of 0.05 s, so 0.1 gives two frames and 0 gives none. Tree
        // changes are applied last because nodes must not be added or removed while the traversal
        // is still walking them.
        for (float t = 0.0f; t < seconds; t += 0.05f) {
            xuiUpdateTraversal(0.05f).traverse(&app.rootDocument);
            if (app.updateHook) app.updateHook(app.hookOwner, app.updateHookData, 0.05f);
            vekTreeChanges::apply();
        }
    }

    // Frames as the program draws them: only what was invalidated is painted again.
    void advanceDrawing(float seconds, xuiTexture* target) {
        // Each turn advances exactly one frame and then paints it. Painting only after several
        // frames would skip the positions in between, and a trail left there could go unseen.
        for (float t = 0.0f; t < seconds; t += 0.05f) {
            advance(0.05f);
            xuiInvalidateTraversal().traverse(&app.rootDocument);
            draw(target);
        }
    }

    void draw(xuiTexture* target) {
        xuiRenderContext context(target);
        context.setClip(kScreenRect);
        xuiRenderingTraversal(&context).traverse(&app.rootDocument);
        // Without this the region would keep growing, later frames would repaint old areas too,
        // and a missing invalidation would be hidden.
        app.rootDocument.clearInvalidRegion();
    }

    void send(int type, xuiPoint p) { app.routeInput(test::pointerEvent(type, p.x, p.y)); }
    void click(xuiPoint p) {
        // The long gap before each press keeps ordinary clicks from counting as random clicking;
        // the test of that penalty takes the gap back out.
        gTicks += 5000;
        send(xuiMouseMotion, p);
        send(xuiMouseButtonDown, p);
        send(xuiMouseButtonUp, p);
    }

    // A point on one of the item's own pixels, as near its middle as there is one.
    static xuiPoint solidPointOf(xuiImage* item) {
        // Looks at the middle, then at the corners and side middles of a growing square. In a 60
        // by 60 item, d = 0 reads (30, 30) and d = 4 reads (34, 30), (26, 30), then (34, 34) and
        // so on. An item with a hole is thus clicked on its nearest sampled solid pixel. Texture
        // pixels are taken to map one to one onto the bounds.
        xuiRect r = item->absoluteBounds();
        for (int d = 0; d < r.w / 2; ++d)
            for (int dy : {0, d, -d})
                for (int dx : {d, -d, 0})
                    if (item->getTexture()->getPixelAlpha(r.w / 2 + dx, r.h / 2 + dy) > 0)
                        return {r.x + r.w / 2 + dx, r.y + r.h / 2 + dy};
        // Reached when no sampled pixel has any alpha, or when the item is less than two pixels
        // wide and the loop never runs.
        return {r.x, r.y};
    }

    // Takes two clicks: the first on the start item itself, the second on the middle of its
    // target. The frames between them let the first take effect, and the target's bounds are read
    // only after that.
    void useOnTarget(vekInteractiveStartItem* start) {
        click(solidPointOf(start));
        advance(0.1f);
        xuiRect t = start->getTarget()->absoluteBounds();
        xuiPoint middle{t.x + t.w / 2, t.y + t.h / 2};
        send(xuiMouseMotion, middle);
        click(middle);
        advance(0.3f);
    }

    // Finds every entry of the list by clicks, as a player would.
    void findEverything() {
        vekEyeSpyPlaylist* list = app.eyeSpyArea->getFindList();
        for (int s = 0; s < vekEyeSpyPlaylist::kSlotCount; ++s) {
            vekEyeSpySet* entry = list->slot(s);
            if (!entry) continue;
            for (vekEyeSpyImage* item : entry->getItems()) {
                // A click where a picked item used to be could land on the bare picture, which
                // counts as a miss.
                if (item->isPicked()) continue;
                if (item->isA(vekKindInteractiveStartItem))
                    useOnTarget(static_cast<vekInteractiveStartItem*>(item));
                else
                    click(solidPointOf(item));
            }
            // Lets the find settle before the next slot is read, since slot(s) is asked afresh on
            // each turn.
            advance(0.2f);
        }
    }

    vekOstrel app;
    vekPlayerProfile profile;
    std::filesystem::path folder;
};

TEST_F(EyeSpySceneTest, TheSampleContentBindsTheSceneItsPanelAndItsScoringTable) {
    // These values come from the scoring table in the content, so a change to that table must be
    // matched here.
    EXPECT_EQ(app.scoreKeeper->constant(vekScoringTable::kISpyObjectPicked), 107);
    EXPECT_EQ(app.scoreKeeper->constant(vekScoringTable::kFinalePuzzle), 10001);
    EXPECT_NE(app.hintButton, nullptr);
    EXPECT_EQ(app.eyeSpyArea->getHintButton(), app.hintButton);
    EXPECT_NE(app.devicePanel->getClock(), nullptr);
    EXPECT_NE(app.pauseButton, nullptr);
    EXPECT_NE(app.unpauseHotSpot, nullptr);
    EXPECT_NE(app.eyeSpyArea->getTemplate(vekEyeSpyArea::kSuccessAnimation), nullptr);
    for (int id : {kDlgTimeWarning, kDlgEyeSpyHint, kDlgHowToPlayISpy, kDlgRandomClicking, kDlgAllObjectsPicked,
                   kDlgLevelSummary, kDlgClueFound})
        EXPECT_NE(app.dialog(id), nullptr) << id;
    startScene();
    ASSERT_NE(app.sceneDocument, nullptr);
    vekEyeSpyPlaylist* list = app.eyeSpyArea->getFindList();
    EXPECT_EQ(list->entries().size(), 18u) << "the sample scene passes its check whole";
    EXPECT_EQ(app.eyeSpyArea->getState(), vekEyeSpyArea::kPlaying);
    int shown = 0;
    // Adds one for each slot that is not null; 18 entries are bound, but just the 10 the profile
    // asks for are shown.
    for (vekEyeSpySet* e : list->slots()) shown += e != nullptr;
    EXPECT_EQ(shown, 10);
}

TEST_F(EyeSpySceneTest, ScorePopUpsDrawOverTheGamesAndUnderEveryDialog) {
    // The main document draws its controls in this order.
    std::vector<xuiNode*> drawn = xuiNodeSearchTraversal::findAll(app.mainDocument, xuiKindControl);
    // Gives a node's index in drawing order, a higher one being drawn later and so on top. A node
    // that is not in the list gets the list's size, which fails the checks for being under the
    // pop-ups but passes those for being over them.
    auto place = [&](xuiNode* node) { return std::find(drawn.begin(), drawn.end(), node) - drawn.begin(); };
    ASSERT_NE(app.scoreKeeper->getPopupTemplate(), nullptr);
    auto popups = place(app.scoreKeeper->getPopupTemplate());
    EXPECT_LT(place(app.devicePanel), popups) << "the device panel";
    // Walks the activity numbers as one unbroken range; activities without a view are passed over.
    for (int activity = kActivityEyeSpy; activity <= kActivityFinalPuzzle; ++activity)
        if (xuiNode* view = app.activityView(activity)) EXPECT_LT(place(view), popups) << "the view of activity " << activity;
    for (int id = 0; id < kDialogCount; ++id) {
        vekLeaveDialog* shown = app.dialog(id);
        if (!shown) continue;
        for (xuiNode* part : {shown->getContent(), static_cast<xuiNode*>(shown->getFrame())})
            if (part) EXPECT_GT(place(part), popups) << vekDialogTable::idOf(id);
    }
}

TEST_F(EyeSpySceneTest, ASceneIsPlayedToItsEndByClicks) {
    startScene();
    vekEyeSpyArea* area = app.eyeSpyArea;
    click({area->absoluteBounds().x + 5, area->absoluteBounds().y + 5});
    EXPECT_EQ(app.scoreKeeper->getMissCount(), 1) << "a press on the bare picture is a miss";
    findEverything();
    // The last finds need time to finish before the profile's counts are final and the closing
    // dialog opens.
    advance(4.0f);
    EXPECT_EQ(profile.objects, 0);
    EXPECT_EQ(profile.pickedobjectslevels, 10);
    EXPECT_GT(app.scoreKeeper->getTotal(), 0);
    EXPECT_TRUE(app.isDialogOpen(kDlgAllObjectsPicked)) << "the scene ends with its dialog";
    EXPECT_EQ(area->pickedRecords(false).size() >= 10, true);
    app.unloadEyeSpyScene();
    EXPECT_EQ(app.sceneDocument, nullptr);
    EXPECT_EQ(area->getFindList(), app.eyeSpyPlaylist.bound) << "the empty list is back";
}

// Found items fly out of the picture's top and animations overhang its edges; children are not
// clipped to their containers, so the screen around the picture must be painted again as they
// pass, or their old pixels stay there as garbled rows.
TEST_F(EyeSpySceneTest, ItemsFlyingPastThePicturesEdgesLeaveNoTrail) {
    // Paints the same final state twice: once piece by piece while items fly, once whole on a new
    // texture. A pixel that differs was changed without being invalidated.
    startScene();
    xuiTexture played;
    played.resize(kScreenWidth, kScreenHeight);
    app.rootDocument.invalidateAll();
    draw(&played);
    vekEyeSpyPlaylist* list = app.eyeSpyArea->getFindList();
    for (vekEyeSpySet* entry : list->slots())
        if (entry && entry->isA(vekKindEyeSpySet))
            for (vekEyeSpyImage* item : entry->getItems()) {
                click(solidPointOf(item));
                advanceDrawing(0.2f, &played);
            }
    advanceDrawing(3.0f, &played);

    xuiTexture fresh;
    fresh.resize(kScreenWidth, kScreenHeight);
    app.rootDocument.invalidateAll();
    draw(&fresh);
    // The picture lies at (12, 8) to (788, 370) on the screen; the list's back begins at 380.
    const xuiRect bands[] = {{0, 0, 800, 8}, {0, 370, 800, 10}, {0, 0, 12, 380}, {788, 0, 12, 380}};
    // The four bands frame the picture; the lower one, for example, covers rows 370 to 379, up to
    // the list's back. They overlap at the corners, which does no harm as the count must be zero.
    for (const xuiRect& band : bands) {
        int differing = 0;
        for (int y = band.y; y < band.bottom(); ++y)
            for (int x = band.x; x < band.right(); ++x)
                differing += test::pixelAt(played.getTexture(), x, y) != test::pixelAt(fresh.getTexture(), x, y);
        EXPECT_EQ(differing, 0) << "pixels left behind in the band at " << band.x << "," << band.y;
    }
}

TEST_F(EyeSpySceneTest, TheDevicePanelsHintPointsAtAnItemAndThenRecharges) {
    startScene();
    vekHint* hint = app.hintButton;
    ASSERT_EQ(hint->getState(), xuiButtonNormal) << "enabled for a player who knows the scene";
    // The added points leave something for the penalty to be taken from, so the exact difference
    // can be checked.
    int before = app.scoreKeeper->getTotal() + 10000;
    app.scoreKeeper->setTotal(before);
    xuiRect r = hint->absoluteBounds();
    click({r.x + r.w / 2, r.y + r.h / 2});
    app.frameTick();
    app.frameTick();
    EXPECT_TRUE(hint->isCharging());
    EXPECT_TRUE(app.eyeSpyArea->isHintUsed());
    EXPECT_EQ(app.scoreKeeper->getTotal(), before - app.scoreKeeper->constant(vekScoringTable::kHintPenalty));
}

TEST_F(EyeSpySceneTest, PauseCoversTheSceneAndTheHotSpotResumesIt) {
    startScene();
    xuiRect r = app.pauseButton->absoluteBounds();
    click({r.x + r.w / 2, r.y + r.h / 2});
    app.frameTick();
    app.frameTick();
    EXPECT_TRUE(app.pausedByDeactivation);
    EXPECT_FALSE(app.eyeSpyArea->hasFlags(xuiFlagEvents));
    xuiNode* overlay = app.pauseButton->getOverlay();
    ASSERT_NE(overlay, nullptr);
    EXPECT_TRUE(overlay->hasFlags(xuiFlagRender));
    // This point lies inside the picture, yet the press must reach the hot spot, because the scene
    // takes no events while paused.
    click({400, 300});
    EXPECT_FALSE(app.pausedByDeactivation);
    EXPECT_TRUE(app.eyeSpyArea->hasFlags(xuiFlagEvents));
    EXPECT_FALSE(overlay->hasFlags(xuiFlagRender));
}

TEST_F(EyeSpySceneTest, TheHintTutorialIsOfferedOnceAfterHalfAMinuteWithoutAClick) {
    startScene();
    // With the 1.5 s from startScene this makes 29 s, and the next advance brings it to 30.5 s,
    // past the half minute. No click is sent, so gTicks stands still and frame time alone opens
    // the dialog.
    advance(27.5f);
    EXPECT_FALSE(app.isDialogOpen(kDlgEyeSpyHint)) << "29 s after the scene started";
    advance(1.5f);
    EXPECT_TRUE(app.isDialogOpen(kDlgEyeSpyHint));
    EXPECT_FALSE(profile.isfirsttimehintsaf);
    EXPECT_FALSE(app.eyeSpyArea->hasFlags(xuiFlagEvents)) << "the scene waits behind the dialog";
}

TEST_F(EyeSpySceneTest, RandomClickingWarnsTheFirstTimeAndCostsAfterwards) {
    startScene();
    app.scoreKeeper->setTotal(5000);
    xuiRect area = app.eyeSpyArea->absoluteBounds();
    xuiPoint bare{area.x + 5, area.y + 5};
    auto missSixTimes = [&] {
        for (int i = 0; i < 6; ++i) {
            // Cancels the 5000 that click adds, leaving 100 ticks between presses: 1000000 drops
            // to 995100 and click raises it to 1000100. The negative sum wraps in unsigned
            // arithmetic and still gives the right result.
            gTicks += 100 - 5000;
            click(bare);
        }
    };
    missSixTimes();
    EXPECT_TRUE(app.isDialogOpen(kDlgRandomClicking));
    EXPECT_EQ(app.scoreKeeper->getTotal(), 5000) << "the first time only warns";
    // Does by hand what closing the warning involves: the button's command, the dialog closed at
    // zero duration, then the activity and the scene's update and event flags turned on again.
    // Without events the second round of presses would not reach the scene.
    app.onCommand(L"randomClickingOkBtn");
    app.closeDialog(kDlgRandomClicking, 0.0f);
    app.enableActivity(true);
    app.eyeSpyArea->changeFlags(xuiFlagUpdate | xuiFlagEvents, true);
    missSixTimes();
    // Six quick misses cost exactly one penalty, not one for each press.
    EXPECT_EQ(app.scoreKeeper->getTotal(), 5000 - app.scoreKeeper->constant(vekScoringTable::kISpyObjectRandomClickPenalty));
}

TEST_F(EyeSpySceneTest, CollectiblesAreCountedScoredAndAnnounced) {
    startScene();
    auto* cuffs = static_cast<xuiImage*>(xuiNodeSearchTraversal::findById(&app.rootDocument, vekKindHiddenItem, L"marshcuffs"));
    auto* lock = static_cast<xuiImage*>(xuiNodeSearchTraversal::findById(&app.rootDocument, vekKindSpecialItem1, L"marshlock"));
    ASSERT_TRUE(cuffs && lock);
    click(solidPointOf(cuffs));
    // The points are there straight after the press, before any frame runs; the profile's count
    // and the dialog are checked only after two seconds of frames.
    EXPECT_EQ(app.scoreKeeper->getTotal(), app.scoreKeeper->constant(vekScoringTable::kHiddenItemFound));
    advance(2.0f);
    EXPECT_EQ(profile.hiddenitem, 1);
    EXPECT_TRUE(profile.hasPickedItem(vekPlayerProfile::kHiddenItems, L"marsh"));
    EXPECT_TRUE(app.isDialogOpen(kDlgHiddenItemFound));
    app.closeDialog(kDlgHiddenItemFound, 0.0f);
    app.enableActivity(true);
    click(solidPointOf(lock));
    advance(2.0f);
    EXPECT_EQ(profile.specialitem1, 1);
    EXPECT_TRUE(app.isDialogOpen(kDlgSpecialItem1Found)) << "the first lock is announced";
    xuiNode* icon = app.devicePanel->findChild(L"specialitem1found", xuiKindImage);
    ASSERT_NE(icon, nullptr);
    EXPECT_TRUE(icon->hasFlags(xuiFlagRender));
}

TEST_F(EyeSpySceneTest, ThePointerPicksThroughTheWreathsHole) {
    startScene();
    auto* wreath = static_cast<xuiImage*>(xuiNodeSearchTraversal::findById(&app.rootDocument, vekKindEyeSpyImage, L"objwreath"));
    ASSERT_NE(wreath, nullptr);
    xuiRect r = wreath->absoluteBounds();
    // The middle of the bounds falls in the transparent hole and three pixels below the top edge
    // falls on the ring, so picking must go by the item's pixels and not by its rectangle.
    xuiControl* inHole = vekPickingTraversal().pickAt(&app.rootDocument, r.x + r.w / 2, r.y + r.h / 2, -1);
    xuiControl* onRing = vekPickingTraversal().pickAt(&app.rootDocument, r.x + r.w / 2, r.y + 3, -1);
    EXPECT_NE(inHole, wreath);
    EXPECT_EQ(onRing, wreath);
}

}  // namespace
}  // namespace vek
