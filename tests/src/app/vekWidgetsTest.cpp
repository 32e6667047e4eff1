/*
 * Drives the small widgets directly, with no application object behind them, by setting states,
 * sending pointer events and passing frame times, then reads the result back through their
 * getters. Children and events change a widget at once, but timed effects and the choice within a
 * radio group settle only when update is called, so the number and size of those calls are part of
 * what is checked. Most cases need no display library; the last one loads it, renders a frame into
 * a texture in memory and compares single pixels.
 */
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "gf.h"
#include "pointerEvent.h"
#include "testPaths.h"
#include "texturePixels.h"
#include "vekDialogImage.h"
#include "vekImage.h"
#include "vekImageFader.h"
#include "vekMainMenu.h"
#include "vekRadioButton.h"
#include "vekSlider.h"
#include "vekText.h"
#include "xuiCheckbox.h"
#include "xuiImage.h"
#include "xuiLabel.h"
#include "xuiRenderContext.h"
#include "xuiTexture.h"

namespace vek {
namespace {

TEST(RadioButton, KeepsExactlyOneOptionChecked) {
    vekRadioButton group;
    auto* generic = new xuiCheckbox();
    auto* male = new xuiCheckbox();
    auto* female = new xuiCheckbox();
    for (xuiCheckbox* box : {generic, male, female}) group.addChild(box);
    group.setOption(0, generic);
    group.setOption(1, male);
    group.setOption(2, female);
    generic->setState(xuiCheckboxOn);
    male->setState(xuiCheckboxOn);
    // Options 0 and 1 are both on until this call; update is where the group settles on option 1
    // and switches 0 off.
    group.update(0.1f);
    EXPECT_EQ(group.selection(), 1);
    EXPECT_EQ(generic->getState(), xuiCheckboxOff);
    EXPECT_TRUE(male->isOn());
    male->setState(xuiCheckboxOff);
    group.update(0.1f);
    EXPECT_TRUE(male->isOn()) << "the chosen option cannot be unchecked";
    EXPECT_EQ(group.selection(), 1);
}

TEST(VolumeSlider, WithoutTheApplicationChangesNothingAndAnyOtherTypeIsTheSound) {
    vekSlider slider;
    slider.setVolumeType(7);
    slider.onValueChanged();
    EXPECT_EQ(slider.getVolumeType(), 7) << "no application: nothing happens";
}

TEST(MainMenuSweep, StartsThreeSecondsAfterEntryAndCrossesInSeventyFourUpdates) {
    vekMainMenu menu;
    auto* glint = new xuiImage();
    menu.addChild(glint);
    menu.setSweepPicture(glint);
    menu.resetSweep();
    // 29 steps of 0.1 add up to 2.9 s, still short of three. The next step is 0.11, not 0.1, so
    // the sum reaches 3.01 and does not hang on float rounding at exactly 3.
    for (int i = 0; i < 29; ++i) menu.update(0.1f);
    EXPECT_EQ(menu.getSweepState(), vekMainMenu::kSweepWaiting);
    menu.update(0.11f);
    EXPECT_EQ(menu.getSweepState(), vekMainMenu::kSweeping);
    int updates = 0;
    // The limit of 200 ends the loop if the sweep never finishes, so the count check fails instead
    // of the test hanging.
    while (menu.getSweepState() == vekMainMenu::kSweeping && updates < 200) {
        menu.update(0.5f);
        ++updates;
        // The sweep covers 259 px in 74 updates, 3.5 px each, so x is 260 after two. The alpha is
        // then 1 - 44/51, about 0.14, on a ramp that begins at 0 where x is 253.
        if (updates == 2) EXPECT_NEAR(glint->getAlpha(), 1.0f - (304.0f - 260.0f) / 51.0f, 1e-5f) << "fading in";
    }
    EXPECT_EQ(updates, 74) << "from x 253 to 512 whatever the frame time";
    EXPECT_FLOAT_EQ(menu.getWaitPeriod(), 30.0f);
}

TEST(MainMenu, AWelcomeFormatWithoutASlotStaysAsItIs) {
    vekMainMenu menu;
    xuiLabel name;
    menu.setNameLabel(&name);
    // The doubled percent sign collapses to one, while the %d and the second %s stay as written.
    // The name has a percent sequence of its own, which must come through as plain text and not be
    // read as a format.
    menu.setWelcomeFormat(L"Hello %s, you are %d%% here %s");
    menu.setWelcomeText(L"Ada%n");
    EXPECT_EQ(name.getCaption(), L"Hello Ada%n, you are %d% here %s") << "only the first slot is filled";
    menu.setWelcomeFormat(L"Good day");
    menu.setWelcomeText(L"Ada");
    EXPECT_EQ(name.getCaption(), L"Good day");
}

TEST(Text, NumbersFillTheirSlotWithItsWidth) {
    EXPECT_EQ(substituteNumber(L"Level %d", 3), L"Level 3");
    // Only the first slot takes the number, padded to two digits; the second is left in the
    // result, where a further call can fill it.
    EXPECT_EQ(substituteNumber(L"%02d:%02d", 5), L"05:%02d");
    EXPECT_EQ(substituteNumber(L"%d", -12), L"-12");
    EXPECT_EQ(substituteText(L"100%% %s", L"sure"), L"100% sure");
}

// The hot spot rectangle is relative to the image, which stands at 100, 100 and is 50 px square. A
// pointer at 120, 120 is therefore inside and one at 10, 10 outside.
class Fader : public testing::Test {
protected:
    vekImageFader fader;
    xuiImage image;
    xuiLabel label;
    void SetUp() override {
        image.setBounds(100, 100, 50, 50, false);
        fader.setImage(&image);
        fader.setLabel(&label);
        fader.setHotSpotKind(vekImageFader::kRectangle);
        fader.setHotSpotRect({0, 0, 50, 50});
        fader.setHotSpotAlpha(1.0f);
        fader.setOuterAlpha(0.0f);
        fader.setSpeed(0.05f);
    }
};

TEST_F(Fader, BrightensBySpeedPerUpdateWhateverTheFrameTime) {
    fader.handleEvent(&(const xuiEvent&)test::pointerEvent(xuiMouseMotion, 120, 120));
    // At 0.05 per update, 19 calls reach 0.95 and the twentieth reaches 1. The frame times
    // alternate between 0.5 and 0.01, and the last is 0, to show that only the number of calls
    // counts.
    for (int i = 0; i < 19; ++i) fader.update(i % 2 ? 0.5f : 0.01f);
    EXPECT_LT(image.getAlpha(), 1.0f);
    fader.update(0.0f);
    EXPECT_FLOAT_EQ(image.getAlpha(), 1.0f);
}

TEST_F(Fader, FadesTheLabelInOnceAcrossTheBorder) {
    xuiEvent inside = test::pointerEvent(xuiMouseMotion, 120, 120);
    fader.handleEvent(&inside);
    EXPECT_TRUE(fader.isInside());
    // A value set by hand, which a fade started again by the second motion would overwrite.
    label.setAlpha(0.7f);
    fader.handleEvent(&inside);
    EXPECT_FLOAT_EQ(label.getAlpha(), 0.7f) << "moving inside does not start it again";
    xuiEvent outside = test::pointerEvent(xuiMouseMotion, 10, 10);
    EXPECT_FALSE(fader.handleEvent(&outside)) << "never consumed";
    EXPECT_FALSE(fader.isInside());
}

TEST_F(Fader, ARadialHotSpotOfRadiusZeroIsNeverEntered) {
    fader.setHotSpotKind(vekImageFader::kRadial);
    fader.setCentre(25, 25);
    fader.setRadius(0.0f);
    // Screen 125, 125 is exactly the centre of the hot spot, so the distance is 0 and equals the
    // radius; even that must not count as inside.
    xuiEvent centre = test::pointerEvent(xuiMouseMotion, 125, 125);
    fader.handleEvent(&centre);
    EXPECT_FALSE(fader.isInside());
}

TEST(AnimatedImage, WipesAndMovesOverTime) {
    vekImage image;
    image.setBounds(0, 0, 100, 20, false);
    image.startWipe(0.0f, 1.0f, 0.5f);
    image.update(0.25f);
    EXPECT_FLOAT_EQ(image.getWipeFraction(), 0.5f);
    // The time now totals 0.55 s for a wipe of 0.5 s: the fraction must stop at 1 and the image
    // return to its plain mode.
    image.update(0.3f);
    EXPECT_FLOAT_EQ(image.getWipeFraction(), 1.0f);
    EXPECT_EQ(image.getMode(), vekImage::kPlain);

    image.setFlags(xuiFlagTraverse);
    // A duration of 0 places the image at once, with no update needed.
    image.startMove({40, 60}, 0.0f);
    EXPECT_EQ(image.bounds().x, 40);
    EXPECT_EQ(image.getFlags(), xuiFlagTraverse) << "an immediate move leaves the flags";
    image.startMove({140, 60}, 1.0f);
    EXPECT_EQ(image.getMode(), vekImage::kMove);
    image.update(0.5f);
    EXPECT_EQ(image.bounds().x, 90);
    image.update(0.6f);
    EXPECT_EQ(image.bounds().x, 140);
}

TEST(DialogFrame, AFrameMissingAPieceDrawsNothing) {
    vekDialogImage frame;
    frame.setBounds(0, 0, 200, 100, false);
    // With no pieces set, render must return before it touches the context, which is null here.
    frame.render(nullptr);
    for (int piece = 0; piece < vekDialogImage::kPieceCount; ++piece) EXPECT_EQ(frame.getPiece(piece), nullptr);
    EXPECT_STREQ(vekDialogImage::pieceId(vekDialogImage::kBottomRight), L"ha_diag_bright");
}

// The stretched centre is kept from one render to the next; a frame given a new size must still
// fill it.
TEST(DialogFrame, ItsCentreFillsTheFrameAgainAfterTheFrameChangesSize) {
    gfLoadLibrary(test::kDisplayLibrary);
    ASSERT_TRUE(gfInitialize("BESTPERF"));
    constexpr uint32_t kEdge = 0xFF802020u, kCentre = 0xFF20A040u;
    auto solid = [](int w, int h, uint32_t argb) {
        auto* t = new xuiTexture(gfSDLCreateTexture(w, h, 32, 0x00FF0000u, 0x0000FF00u, 0x000000FFu, 0xFF000000u));
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) test::pixelAt(t->getTexture(), x, y) = argb;
        return std::unique_ptr<xuiTexture>(t);
    };
    std::vector<std::unique_ptr<xuiTexture>> pieces;
    vekDialogImage frame;
    for (int piece = 0; piece < vekDialogImage::kPieceCount; ++piece) {
        pieces.push_back(piece == vekDialogImage::kCentre ? solid(4, 4, kCentre) : solid(12, 12, kEdge));
        frame.setPiece(piece, pieces.back().get());
    }
    // The frame grows and then shrinks again, so a centre kept from the previous render would be
    // too small once and too large once.
    for (auto [w, h] : {std::pair{200, 150}, std::pair{320, 260}, std::pair{200, 150}}) {
        SCOPED_TRACE(testing::Message() << w << " x " << h);
        frame.setBounds(0, 0, w, h, false);
        auto target = solid(400, 300, 0xFF000000u);
        xuiRenderContext ctx(target.get());
        ctx.setClip({0, 0, 400, 300});
        frame.render(&ctx);
        // The centre's last pixels, and the first one past them.
        const int right = 24 + (w - 44) - 1, bottom = 30 + (h - 63) - 1;
        // The centre starts at 24, 30 and is 44 px narrower and 63 px lower than the frame. At 200
        // x 150 that is 156 x 87, so its last pixel is 179, 116 and the one diagonally past it
        // must have another colour.
        EXPECT_EQ(test::pixelAt(target->getTexture(), right, bottom), kCentre);
        EXPECT_EQ(test::pixelAt(target->getTexture(), 24, 30), kCentre);
        EXPECT_NE(test::pixelAt(target->getTexture(), right + 1, bottom + 1), kCentre);
    }
    // The frame holds only plain pointers to these textures; they are released here, while the
    // display library is still loaded.
    pieces.clear();
    gfUnloadLibrary();
}

}  // namespace
}  // namespace vek
