// The map screen: pages of scene buttons laid into the icon layout for their count, the arrows,
// the reveal and its fades, counts and locks; and the scene buttons themselves.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "appFixture.h"
#include "vekLevel.h"
#include "vekLevels.h"
#include "vekMap.h"
#include "vekNodeKind.h"
#include "vekOstrelSceneButton.h"
#include "vekPlayerProfile.h"
#include "xuiButton.h"
#include "xuiImage.h"
#include "xuiLabel.h"
#include "xuiNodeSearchTraversal.h"

namespace vek {
namespace {

// Builds a map from generated markup and checks how its buttons are paged, placed, faded, counted
// and locked. loadMap has to run first: it writes the document, loads it and hands the map the
// test's profile. A test then shows a story level or the unlimited locations and reads the flags,
// the alpha and the bounds, with update supplying the time that fades need. The document owns the
// map, so the map pointer is valid only as long as that document is.
class MapTest : public test::AppFixture {
protected:
    // The base class sets up first, since the files are written through it. All the pictures are
    // 40 by 30, and a later test relies on that width.
    void SetUp() override {
        AppFixture::SetUp();
        for (const char* picture : {"normal", "hover", "pushed", "locked", "bg"}) writePicture(std::string(picture) + ".png", 40, 30);
        write("font.xml", "<font/>");
    }

    // A map away from the screen's corner with the given number of scene buttons (named b0,
    // b1, ...) and layouts of one to nine slots; a layout may be given fewer slots.
    void loadMap(int buttons, std::map<int, int> slotCounts = {}) {
        // The map, its icon layouts and the scenes container all start at different offsets, so a
        // button placed without converting between its parent and the slot's would miss its
        // picture.
        std::string d = R"xml(<texture id="tn" uri="normal.png"/><texture id="th" uri="hover.png"/>
<texture id="tp" uri="pushed.png"/><texture id="tl" uri="locked.png"/><texture id="tb" uri="bg.png"/>
<ost:allbutton id="left" texnormal="tn" texdisabled="tl" w="20" h="20"/><ost:allbutton id="right" texnormal="tn" texdisabled="tl" w="20" h="20"/>
<container id="target" x="0" y="0" w="10" h="10"/>
<ost:map id="map" x="30" y="40" w="700" h="500" unlimitedmaparrowleft="left" unlimitedmaparrowright="right" mapiconoffsetx="2" mapiconoffsety="3">
  <container id="mapbackgrounds" x="0" y="0" w="700" h="500"><image id="mapbgstart01" tex="tb"/></container>
  <image id="mapbgend01" tex="tb" flags="traverse"/>
  <container id="map_icons" x="5" y="7" w="690" h="480">)xml";
        for (int n = 1; n <= 9; ++n) {
            d += "<container id=\"map_" + std::to_string(n) + "icons\" x=\"0\" y=\"0\" w=\"690\" h=\"480\" flags=\"traverse\">";
            // The container keeps the name of its full size even when it gets fewer slots, so the
            // map still picks it for n buttons.
            int slots = slotCounts.count(n) ? slotCounts[n] : n;
            // In each slot, children 0 to 3 are pictures and 4 to 9 are labels, and the tests
            // reach them by these indexes. The slots are 70 apart, and the ninth ends at 10 + 9 *
            // 70 = 640, within the layout's 690.
            for (int s = 0; s < slots; ++s) {
                d += "<container x=\"" + std::to_string(10 + 70 * s) + "\" y=\"50\" w=\"70\" h=\"60\">";
                for (int i = 0; i < 4; ++i) d += "<image x=\"4\" y=\"2\" flags=\"traverse\"/>";
                for (int i = 0; i < 6; ++i) d += "<label caption=\"x\" x=\"4\" y=\"40\" w=\"60\" h=\"16\" flags=\"traverse\"/>";
                d += "</container>";
            }
            d += "</container>";
        }
        d += R"xml(</container><container id="scenes" x="11" y="13" w="600" h="400">)xml";
        for (int b = 0; b < buttons; ++b)
            d += "<ost:scenebutton name=\"b" + std::to_string(b) + "\" caption=\"Place " + std::to_string(b) +
                 "\" w=\"40\" h=\"30\" flags=\"traverse\" texnormal=\"tn\" texhover=\"th\" texpushed=\"tp\" texdisabled=\"tl\"/>";
        d += R"xml(</container><container id="seekandfind" x="0" y="0" w="10" h="10"><container id="miniicons"/></container>
</ost:map>)xml";
        write("map.xui", "<?xml version=\"1.0\" encoding=\"UTF-8\"?><xui>" + d + "</xui>");
        document.reset(app.loadDocument(L"map.xui"));
        ASSERT_NE(document, nullptr);
        map = static_cast<vekMap*>(xuiNodeSearchTraversal::findFirst(document.get(), vekKindMap));
        ASSERT_NE(map, nullptr);
        map->setProfile(&profile);
    }

    vekSceneButton* button(int b) { return map->findSceneButton(L"b" + std::to_wstring(b)); }
    xuiContainer* layout(int n) {
        return static_cast<xuiContainer*>(
            xuiNodeSearchTraversal::findById(map, xuiKindContainer, L"map_" + std::to_wstring(n) + L"icons"));
    }
    // A null node counts as not drawn. Only the node's own flag is read, not those of its parents.
    bool drawn(xuiNode* node) { return node && node->hasFlags(xuiFlagRender); }
    // A story level of the first n buttons.
    vekLevel levelOf(int n) {
        vekLevel level;
        for (int b = 0; b < n; ++b) level.scenes.push_back(L"b" + std::to_wstring(b));
        return level;
    }
    // The unlimited list of the first n buttons' locations, shown as the mode shows it.
    void showLocations(int n) {
        // The list is kept in the fixture because the map is handed a bare pointer to it and turns
        // its pages after this helper has returned.
        levels = std::make_unique<vekLevels>();
        for (int b = 0; b < n; ++b) {
            auto* level = new vekLevel();
            level->location = L"b" + std::to_wstring(b);
            levels->addChild(level);
        }
        // The profile is switched to the unlimited mode before the map shows the buttons, so both
        // agree from the first page on.
        profile.unlimitedModeActive = true;
        map->showAllLevelButtons(true, levels.get());
    }
    // Update passes over the map's buttons and the map, as the frame runs them.
    void update(float seconds) {
        // Steps of 0.05 second. The small margin keeps rounding from adding a step, so 0.3 gives
        // six passes.
        for (float t = 0.0f; t < seconds - 1e-4f; t += 0.05f) {
            // The buttons run before the map in each step, and a button without the update flag is
            // passed over, so its fade stands still.
            for (vekSceneButton* b : map->sceneButtons())
                if (b->hasFlags(xuiFlagUpdate)) b->update(0.05f);
            map->update(0.05f);
        }
    }

    std::unique_ptr<xuiDocument> document;
    std::unique_ptr<vekLevels> levels;
    vekMap* map = nullptr;
    vekPlayerProfile profile;
};

TEST(MapPages, PagesHoldFourToEightButtonsLargerFirst) {
    // The sizes on the pages differ by at most one: 22 buttons on three pages are 7 each with one
    // left over, so 8, 7, 7. For 26 on four pages it is 6 each with two over, so 7, 7, 6, 6.
    const std::map<int, std::vector<int>> kTable = {
        {0, {}}, {1, {1}}, {8, {8}}, {9, {5, 4}}, {10, {5, 5}}, {11, {6, 5}}, {12, {6, 6}}, {13, {7, 6}},
        {14, {7, 7}}, {15, {8, 7}}, {16, {8, 8}}, {17, {6, 6, 5}}, {18, {6, 6, 6}}, {19, {7, 6, 6}},
        {20, {7, 7, 6}}, {21, {7, 7, 7}}, {22, {8, 7, 7}}, {23, {8, 8, 7}}, {24, {8, 8, 8}},
        {25, {5, 5, 5, 5, 5}},
        // Beyond the largest page table the split goes on, so that no button is lost.
        {26, {7, 7, 6, 6}}, {33, {7, 7, 7, 6, 6}},
    };
    for (const auto& [n, pages] : kTable) EXPECT_EQ(vekMap::pageTable(n), pages) << n << " buttons";
    // A negative count gives no pages, just as zero does.
    EXPECT_TRUE(vekMap::pageTable(-3).empty());
}

TEST_F(MapTest, NineButtonsOfAStoryLevelShareOnePageAndLieOnTheirSlots) {
    loadMap(9);
    vekLevel level = levelOf(9);
    // The page table would split nine into 5 and 4, but a story level keeps them on one page, so
    // the layout for nine is drawn and the one for five is not.
    map->showLevelButtons(false, &level);
    EXPECT_EQ(map->pageButtons().size(), 9u);
    EXPECT_TRUE(drawn(layout(9)));
    EXPECT_FALSE(drawn(layout(5)));
    EXPECT_FALSE(drawn(map->getArrow(false)));
    xuiContainer* slots = layout(9);
    for (int b = 0; b < 9; ++b) {
        auto* slot = static_cast<xuiContainer*>(slots->getChild(b));
        auto* picture = static_cast<xuiImage*>(slot->getChild(0));
        // The absolute bounds are compared because the two have different parents: the slots lie
        // in map_icons and the buttons in scenes.
        EXPECT_EQ(button(b)->absoluteBounds(), picture->absoluteBounds()) << "button " << b << " sits where its picture is";
        EXPECT_EQ(picture->getTexture(), button(b)->getStateTexture(xuiButtonNormal)) << "the slot shows the button's look";
        // These are the map's mapiconoffsetx and mapiconoffsety. They are kept as a drawing offset
        // and leave the bounds compared above unchanged.
        EXPECT_EQ(button(b)->getDrawOffset(), (xuiPoint{2, 3}));
        EXPECT_EQ(static_cast<xuiLabel*>(slot->getChild(7))->getCaption(), L"Place " + std::to_wstring(b));
        // The button takes over the slot's own label for its count, so both must be the same node.
        EXPECT_EQ(button(b)->getCountLabel(0), slot->getChild(4));
    }
}

TEST_F(MapTest, TenButtonsOfAStoryLevelArePagedWithoutArrows) {
    loadMap(10);
    vekLevel level = levelOf(10);
    // One button more than in the test above is enough to bring in the page table, which gives 5
    // and 5.
    map->showLevelButtons(false, &level);
    EXPECT_EQ(map->getPageSizes(), (std::vector<int>{5, 5}));
    EXPECT_EQ(map->pageButtons().size(), 5u);
    EXPECT_TRUE(drawn(layout(5)));
    EXPECT_FALSE(drawn(map->getArrow(true))) << "the second page cannot be turned to";
}

TEST_F(MapTest, TheArrowsTurnTheUnlimitedPages) {
    loadMap(19);
    showLocations(19);
    EXPECT_EQ(map->getPageSizes(), (std::vector<int>{7, 6, 6}));
    xuiButton* left = map->getArrow(false);
    xuiButton* right = map->getArrow(true);
    EXPECT_TRUE(drawn(left));
    EXPECT_EQ(left->getState(), xuiButtonDisabled);
    EXPECT_EQ(right->getState(), xuiButtonNormal);
    EXPECT_TRUE(drawn(layout(7)));
    map->nextPage();
    EXPECT_EQ(map->getPage(), 1);
    EXPECT_EQ(left->getState(), xuiButtonNormal);
    EXPECT_TRUE(drawn(layout(6)));
    // The first page holds b0 to b6, so the second begins with b7.
    EXPECT_EQ(map->pageButtons().front(), button(7));
    EXPECT_FALSE(drawn(button(0))) << "the first page's buttons are put away";
    map->nextPage();
    EXPECT_EQ(right->getState(), xuiButtonDisabled);
    // Already on the last of three pages, index 2, so the call has to change nothing.
    map->nextPage();
    EXPECT_EQ(map->getPage(), 2) << "nothing after the last page";
    map->previousPage();
    EXPECT_EQ(map->getPage(), 1);
}

TEST_F(MapTest, ALayoutWithFewerSlotsLeavesTheExtraButtonsOff) {
    loadMap(3, {{3, 2}});
    vekLevel level = levelOf(3);
    map->showLevelButtons(false, &level);
    EXPECT_TRUE(drawn(button(0)));
    EXPECT_TRUE(drawn(button(1)));
    // The layout for three was given two slots, so the third button has no place to go and is not
    // drawn.
    EXPECT_FALSE(drawn(button(2)));
}

TEST_F(MapTest, TheRevealFadesThePageInAndOnlyThenTakesClicks) {
    loadMap(2);
    vekLevel level = levelOf(2);
    map->showLevelButtons(false, &level);
    // As the map's start puts every button away before its backgrounds.
    for (vekSceneButton* b : map->sceneButtons()) b->changeFlags(xuiFlagUpdate | xuiFlagRender | xuiFlagEvents, false);
    map->showBackground(1, true);
    EXPECT_TRUE(drawn(button(0)));
    // The last argument is the delay before the buttons begin to fade in.
    map->revealLevel(false, 1, 0.5f);
    EXPECT_TRUE(drawn(xuiNodeSearchTraversal::findById(map, xuiKindImage, L"mapbgend01")));
    EXPECT_EQ(map->getState(), vekMap::kRevealing);
    // After 0.3 the delay of 0.5 is still running. The next 0.3 brings the time to 0.6, and the
    // fade has begun.
    update(0.3f);
    EXPECT_FLOAT_EQ(button(0)->getAlpha(), 0.0f) << "still waiting for its delay";
    update(0.3f);
    EXPECT_GT(button(0)->getAlpha(), 0.0f);
    EXPECT_FALSE(button(0)->hasFlags(xuiFlagEvents));
    // At about 2.1 the fade is over. Only with the map idle again do the buttons take clicks.
    update(1.5f);
    EXPECT_FLOAT_EQ(button(0)->getAlpha(), 1.0f);
    EXPECT_EQ(map->getState(), vekMap::kIdle);
    EXPECT_TRUE(button(0)->hasFlags(xuiFlagEvents));
    EXPECT_TRUE(button(1)->hasFlags(xuiFlagEvents));
}

TEST_F(MapTest, CountsLockButtonsAndDimmingSparesHiddenOnes) {
    loadMap(3);
    // Three buttons are on the map and the level uses two, so b2 serves as the hidden one below.
    vekLevel level = levelOf(2);
    map->showLevelButtons(false, &level);
    // An empty set list means a searched place: its count becomes 0, which shuts the button. The
    // returned total is 0 + 3.
    profile.putSceneSets(L"b1", {}, false);
    profile.putSceneSets(L"b0", {L"a", L"b", L"c"}, false);
    EXPECT_EQ(map->refreshLevelCounts(&level), 3);
    EXPECT_EQ(button(1)->getState(), xuiButtonDisabled) << "nothing left there";
    EXPECT_TRUE(drawn(button(1)->image(vekDaskellSceneButton::kLock)));
    EXPECT_EQ(button(1)->getCountLabel(0)->getCaption(), L"0");
    EXPECT_EQ(button(0)->getCountLabel(0)->getCaption(), L"3");
    map->dimButtons(true);
    EXPECT_FLOAT_EQ(button(0)->getAlpha(), vekMap::kDimmedAlpha);
    EXPECT_FLOAT_EQ(button(2)->getAlpha(), 1.0f) << "a hidden button stays as it is";
    map->setButtonsActive(false);
    EXPECT_FALSE(button(0)->hasFlags(xuiFlagEvents));
    // Turning the buttons on again must not override the lock or reach buttons that are off the
    // page.
    map->setButtonsActive(true);
    EXPECT_TRUE(button(0)->hasFlags(xuiFlagEvents));
    EXPECT_FALSE(button(1)->hasFlags(xuiFlagEvents)) << "a locked place stays shut";
    EXPECT_FALSE(button(2)->hasFlags(xuiFlagEvents)) << "a button off the page takes no click";
}

TEST_F(MapTest, TheMiniIconsVisitTheSummaryAndComeBack) {
    loadMap(1);
    auto* icons = static_cast<xuiContainer*>(xuiNodeSearchTraversal::findById(map, xuiKindContainer, L"miniicons"));
    auto* home = icons->getParent();
    auto* target = static_cast<xuiContainer*>(xuiNodeSearchTraversal::findById(document.get(), xuiKindContainer, L"target"));
    // Passing a container moves the icons into it as its first child, and passing null sends them
    // home.
    map->placeMiniIcons(target);
    EXPECT_EQ(icons->getParent(), target);
    EXPECT_EQ(target->getChild(0), icons);
    map->placeMiniIcons(nullptr);
    EXPECT_EQ(icons->getParent(), home);
    // A second null finds them already at home and must not add them twice, so the child count
    // stays 1.
    map->placeMiniIcons(nullptr);
    EXPECT_EQ(static_cast<xuiContainer*>(home)->getChildCount(), 1);
}

// ---- The scene buttons ----

TEST_F(MapTest, ACountShowsOnlyOnAShownButton) {
    loadMap(2);
    vekLevel level = levelOf(1);
    map->showLevelButtons(false, &level);
    button(0)->setCount(0);
    for (int group = 0; group < vekSceneButton::kLabelGroups; ++group)
        EXPECT_EQ(button(0)->getCountLabel(group)->getCaption(), L"0");
    // This button is not part of the level and so has no slot labels. The number is stored all the
    // same.
    button(1)->setCount(4);
    EXPECT_EQ(button(1)->count, 4);
    EXPECT_EQ(button(1)->getCountLabel(0), nullptr);
}

TEST_F(MapTest, ALockedEmptyPlaceIsDimmedAndAFullOneIsNot) {
    loadMap(1);
    vekLevel level = levelOf(1);
    map->showLevelButtons(false, &level);
    vekSceneButton* b = button(0);
    b->count = 0;
    b->setLocked(true);
    // The alpha is set again after each change of count, because that call works out the alpha of
    // the lock and the labels: 1.0 becomes 0.7 on a locked place with count 0 and stays 1.0 with
    // count 3.
    b->setAlpha(1.0f);
    EXPECT_FLOAT_EQ(static_cast<xuiImage*>(b->image(vekDaskellSceneButton::kLock))->getAlpha(), 0.7f);
    EXPECT_FLOAT_EQ(b->getCountLabel(0)->getAlpha(), 0.7f);
    EXPECT_FLOAT_EQ(b->getCountLabel(1)->getAlpha(), 0.0f);
    b->count = 3;
    b->setAlpha(1.0f);
    EXPECT_FLOAT_EQ(static_cast<xuiImage*>(b->image(vekDaskellSceneButton::kLock))->getAlpha(), 1.0f);
    EXPECT_FLOAT_EQ(b->getCountLabel(0)->getAlpha(), 1.0f);
}

TEST_F(MapTest, AFadeWaitsForItsDelayAndEnds) {
    loadMap(1);
    vekSceneButton* b = button(0);
    b->changeFlags(xuiFlagUpdate, true);
    // The two times add up to 1.6. Six steps reach only 0.3, so nothing shows yet, and the 40
    // further steps end at 2.3, well past the end.
    b->startFade(1.25f, 0.35f);
    for (int i = 0; i < 6; ++i) b->update(0.05f);
    EXPECT_FLOAT_EQ(b->getAlpha(), 0.0f);
    for (int i = 0; i < 40; ++i) b->update(0.05f);
    EXPECT_FLOAT_EQ(b->getAlpha(), 1.0f);
    EXPECT_FLOAT_EQ(b->getFadeDuration(), 0.0f);
}

TEST_F(MapTest, ARolloverEndsWhenThePointerIsElsewhere) {
    loadMap(1);
    vekLevel level = levelOf(1);
    map->showLevelButtons(false, &level);
    vekSceneButton* b = button(0);
    // The pointer is put far from the button and the hover state is forced, so one update has to
    // notice the mismatch.
    gfSDLMoveMouse(799, 599);
    b->setState(xuiButtonHover);
    b->update(0.05f);
    EXPECT_EQ(b->getState(), xuiButtonNormal);
    EXPECT_TRUE(drawn(b->image(vekDaskellSceneButton::kNormal)));
    EXPECT_FALSE(drawn(b->image(vekDaskellSceneButton::kRollover)));
}

TEST_F(MapTest, ASlotPictureTakesOnlyTheButtonsOwnLooks) {
    loadMap(1);
    vekSceneButton* b = button(0);
    xuiImage picture;
    // Index 5 lies past the four pictures of a slot, so the image gets no texture. A null picture
    // for index 0 is accepted and leaves none set.
    b->setImage(5, &picture);
    b->setImage(0, nullptr);
    EXPECT_EQ(picture.getTexture(), nullptr);
    EXPECT_EQ(b->image(0), nullptr);
    b->setImage(vekDaskellSceneButton::kLock, &picture);
    EXPECT_EQ(picture.getTexture(), b->getStateTexture(xuiButtonDisabled));
    // The image also takes the size of its texture, here the 40-pixel width of the locked picture.
    EXPECT_EQ(picture.bounds().w, 40);
}

TEST(SceneButtonLine, TheCaptionAndTheCountStandCentredUnderThePicture) {
    // A caption 40 wide plus a 6-pixel space, a count 16 wide, a box 120 wide, home at 300.
    int x = vekOstrelSceneButton::lineStart(120, 46, 16, 300);
    EXPECT_EQ(x, 329);
    EXPECT_EQ(x + 46, 375);
}

TEST_F(MapTest, AClickPlaysTheButtonsPlace) {
    loadMap(1);
    vekSceneButton* b = button(0);
    // The button reaches the application through this pointer, so it has to be set before the
    // click.
    b->setApplication(&app);
    b->onClick();
    EXPECT_EQ(app.sceneName, L"b0");
    EXPECT_EQ(app.requestedScreen, kScreenEyeSpy);
}

}  // namespace
}  // namespace vek
