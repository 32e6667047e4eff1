/*
 * Loads documents through the common element set and checks the nodes that come out, from single
 * elements made by name up to pixels drawn on a screen-sized texture. The fixture writes its own
 * pictures and sounds, mounts them next to a document from the source tree and loads that document
 * before each of its tests, which then look nodes up by kind and id. The screen tests set up the
 * display library themselves and run the update and rendering traversals over documents read from
 * files or from memory. Mounts, the display library and the audio engine are shared by the whole
 * process, so a test gives back what it set up, in an order that lets the nodes go first.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "SoundEncoder.h"
#include "SoundSynth.h"
#include "audio.h"
#include "gf.h"
#include "gfvfs.h"
#include "gfvfsArchiveWriter.h"
#include "testPaths.h"
#include "texturePixels.h"
#include "xuiButton.h"
#include "xuiCharInfo.h"
#include "xuiAudioLock.h"
#include "xuiAudioStream.h"
#include "xuiCheckbox.h"
#include "xuiContainer.h"
#include "xuiCursor.h"
#include "xuiCursorShape.h"
#include "xuiDocument.h"
#include "xuiFont.h"
#include "xuiFrame.h"
#include "xuiGroup.h"
#include "xuiImage.h"
#include "xuiKern.h"
#include "xuiLabel.h"
#include "xuiMusicPlayer.h"
#include "xuiMusicTrack.h"
#include "xuiSFX.h"
#include "xuiNodeSearchTraversal.h"
#include "xuiRenderContext.h"
#include "xuiRenderingTraversal.h"
#include "xuiSlider.h"
#include "xuiTexture.h"
#include "xuiUpdateTraversal.h"
#include "xuiUse.h"
#include "xuiXMLParser.h"
#include "xuicmnXMLExtension.h"

namespace vek {
namespace {

namespace fs = std::filesystem;

TEST(CommonElementNames, CreateTheirClasses) {
    struct Case {
        const wchar_t* name;
        int kind;
    } cases[] = {{L"xui", xuiKindDocument},         {L"container", xuiKindContainer},
                 {L"cursor", xuiKindCursor},         {L"cursorshape", xuiKindCursorShape},
                 {L"group", xuiKindGroup},           {L"button", xuiKindButton},
                 {L"checkbox", xuiKindCheckbox},     {L"frame", xuiKindFrame},
                 {L"image", xuiKindImage},           {L"charinfo", xuiKindCharInfo},
                 {L"kerninfo", xuiKindKern},         {L"label", xuiKindLabel},
                 {L"slider", xuiKindSlider},         {L"font", xuiKindFont},
                 {L"texture", xuiKindTexture},       {L"use", xuiKindUse},
                 {L"audiostream", xuiKindAudioStream}, {L"musicplayer", xuiKindMusicPlayer},
                 {L"musictrack", xuiKindMusicTrack}, {L"sfx", xuiKindSFX}};
    // The set works here without a parser. The caller owns what createNode returns, so each node
    // goes straight into a unique_ptr.
    xuicmnXMLExtension set;
    for (const Case& c : cases) {
        std::unique_ptr<xuiNode> node(set.createNode(c.name));
        ASSERT_NE(node, nullptr) << c.name;
        EXPECT_EQ(node->getKind(), c.kind) << c.name;
    }
    // Names are matched with their case, so "Image" is unknown, and "clock" makes no node although
    // the set reports a kind for it.
    for (const wchar_t* nothing : {L"clock", L"Image", L"unknown", L""})
        EXPECT_EQ(std::unique_ptr<xuiNode>(set.createNode(nothing)), nullptr) << nothing;
}

TEST(CommonElementNames, ResourcesAreNeitherUpdatedDrawnNorOfferedEvents) {
    xuicmnXMLExtension set;
    // These nodes stay reachable for searches and for pass 1 through the traverse flag, and lack
    // the update, render and event flags that a visible image has.
    for (const wchar_t* name :
         {L"font", L"texture", L"audiostream", L"musicplayer", L"musictrack", L"sfx"}) {
        std::unique_ptr<xuiNode> node(set.createNode(name));
        EXPECT_EQ(node->getFlags(), xuiFlagTraverse) << name;
    }
    std::unique_ptr<xuiNode> image(set.createNode(L"image"));
    EXPECT_EQ(image->getFlags(), xuiFlagsAll);
}

TEST(CommonElementNames, KindsOfTheNamesTheLoaderAsksAbout) {
    struct Case {
        const wchar_t* name;
        // These numbers are written out rather than taken from the constants, so that renumbering
        // a kind shows here. A kind of 0 does not mean that the element is unknown: "cursor",
        // "charinfo", "kerninfo" and "musictrack" give 0 and still create nodes, while "clock"
        // gives 1 and creates none.
        int kind;
    } cases[] = {{L"xui", 15},    {L"container", 5}, {L"group", 14},  {L"clock", 1},
                 {L"button", 3},  {L"checkbox", 4},  {L"frame", 7},   {L"image", 8},
                 {L"label", 9},   {L"slider", 10},   {L"font", 20},   {L"sfx", 23},
                 {L"texture", 24}, {L"use", 11},     {L"cursor", 0},  {L"charinfo", 0},
                 {L"kerninfo", 0}, {L"musictrack", 0}, {L"nothing", 0}};
    xuicmnXMLExtension set;
    for (const Case& c : cases) EXPECT_EQ(set.getElementKind(L"", c.name), c.kind) << c.name;
}

// Loads commonElements/elements.xml with pictures of known sizes made for the test.
class CommonElementDocument : public ::testing::Test {
protected:
    // Runs from the outside in: display library, folders, pictures, sounds, audio, and the
    // document last, because its elements load their files while it is being read. When an ASSERT
    // fails here, gtest skips the test body but still calls TearDown.
    void SetUp() override {
        gfLoadLibrary(test::kDisplayLibrary);
        ASSERT_TRUE(gfInitialize("BESTPERF"));
        // The process id keeps test programs that run at the same time out of each other's folder.
        pictures = fs::temp_directory_path() / ("xui-elements-" + std::to_string(::getpid()));
        fs::create_directories(pictures);
        gfvfsMountDirectory(L"elementpics", pictures.wstring());
        gfvfsMountDirectory(L"elements", (fs::path(test::kSourceFolder) /
                                          "tests/framework/xml/commonElements")
                                             .wstring());
        // The sizes differ on purpose where a test derives one from them. For the button the
        // widest picture is "hover" (32) and the tallest "pushed" (14), so its size of 32 by 14
        // belongs to no single picture; the checkbox gets 18 by 16 in the same way from "boxOn"
        // and "boxOff".
        struct Picture {
            const wchar_t* name;
            int w, h;
        } made[] = {{L"sheet", 40, 20},   {L"normal", 30, 12},    {L"hover", 32, 10},
                    {L"pushed", 30, 14},  {L"disabled", 28, 12},  {L"boxOff", 16, 16},
                    {L"boxOn", 18, 14},   {L"boxOffOver", 16, 16}, {L"boxOnOver", 16, 16},
                    {L"back", 200, 10},   {L"knob", 10, 16},      {L"knobOver", 10, 16},
                    {L"knobTrack", 12, 16}, {L"pointer", 8, 8},   {L"glyphs", 20, 16}};
        for (const Picture& p : made) writePicture(p.name, p.w, p.h);
        writeSounds();
        // The lock is made before the engine starts and destroyed after it has stopped.
        xuiAudioLock::create();
        // The engine runs without a sound device and on a clock moved by hand, so the tests need
        // no audio hardware.
        ASSERT_TRUE(audio::engine().start(audio::Device::None, 44100, audio::Clock::Hand));

        xuiXMLParser loader;
        loader.registerExtension(new xuicmnXMLExtension);
        document.reset(loader.loadDocument(L"elements:elements.xml"));
        ASSERT_NE(document, nullptr);
    }

    // Undoes SetUp backwards. The document goes first, while the audio engine and the display
    // library that its nodes draw on are still there, and the folder is deleted once nothing is
    // mounted from it.
    void TearDown() override {
        document.reset();
        audio::stop();
        xuiAudioLock::destroy();
        gfvfsUnmount(L"elementsounds");
        gfvfsUnmount(L"elements");
        gfvfsUnmount(L"elementpics");
        fs::remove_all(pictures);
        gfUnloadLibrary();
    }

    // Writes an opaque white picture of the given size through the mounted folder. The document
    // tests compare sizes, not colours, so the content can be the same for every picture.
    static void writePicture(const wchar_t* name, int w, int h) {
        gfTexture* t = gfSDLCreateTexture(w, h, 32, gfPixelRMask, gfPixelGMask, gfPixelBMask,
                                          gfPixelAMask);
        // With all 32 bits set the pixel is white and opaque whatever the order of the channels.
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                test::pixelAt(t, x, y) = 0xFFFFFFFFu;
        std::wstring path = std::wstring(L"elementpics:") + name + L".png";
        ASSERT_TRUE(gfSDLSaveTexture(t, path.c_str()));
        gfSDLFreeTexture(t);
    }

    // Sounds play only from archive entries.
    void writeSounds() {
        auto tone = sounds::SoundEncoder::wav(sounds::SoundSynth::tone(440, 0.2f, 1, 22050, 0.5f));
        gfvfsArchiveWriter archive;
        // Both entries hold the same tone; they have different names so that the document can use
        // one as a music stream and the other as a sound effect.
        archive.add(L"theme.wav", tone);
        archive.add(L"click.wav", tone);
        // The archive lies in the pictures folder and is removed with it, but it is mounted under
        // a name of its own.
        ASSERT_TRUE(archive.write((pictures / "sounds.z").string()));
        gfvfsMountArchive(L"elementsounds", (pictures / "sounds.z").wstring());
    }

    // Looks a node up by kind and id and casts it to the class the caller expects. A missing node
    // and a node of another class both end as null and are reported here. The pointer is borrowed
    // from the document and is valid until TearDown resets it.
    template <class T>
    T* find(int kind, const wchar_t* id) {
        T* node = dynamic_cast<T*>(xuiNodeSearchTraversal::findById(document.get(), kind, id));
        EXPECT_NE(node, nullptr) << "no " << kind << " with id";
        return node;
    }
    xuiTexture* texture(const wchar_t* id) { return find<xuiTexture>(xuiKindTexture, id); }
    xuiSFX* sfx(const wchar_t* id) { return find<xuiSFX>(xuiKindSFX, id); }
    xuiFont* font(const wchar_t* id) { return find<xuiFont>(xuiKindFont, id); }

    fs::path pictures;
    // Owns the nodes that the tests look up. TearDown resets it by hand, since waiting for the
    // destructor would free them after the display library is unloaded.
    std::unique_ptr<xuiDocument> document;
};

TEST_F(CommonElementDocument, TexturesAreLoadedFromTheirAddress) {
    EXPECT_EQ(texture(L"sheet")->getWidth(), 40);
    EXPECT_EQ(texture(L"knobTrack")->getWidth(), 12);
    // A picture that does not exist still leaves a texture node that can be found by its id; it
    // just holds no picture.
    EXPECT_EQ(texture(L"missing")->getTexture(), nullptr);
    EXPECT_EQ(texture(L"sheet")->getFlags(), xuiFlagTraverse);
}

TEST_F(CommonElementDocument, FontsGlyphsAndKerning) {
    // This font is the one that the glyph and kerning elements below refer to, so its counts show
    // which of them were accepted.
    xuiFont* early = font(L"early");
    EXPECT_EQ(early->getTexture(), texture(L"glyphs"));
    EXPECT_EQ(early->getBaseline(), 4);
    EXPECT_EQ(early->getSpacing(), 1.5f);
    EXPECT_EQ(early->getSpaceWidth(), 6);
    ASSERT_NE(early->findGlyph(L'A'), nullptr);
    EXPECT_EQ(early->findGlyph(L'A')->getXOffset(), 0);
    EXPECT_EQ(early->findGlyph(L'A')->getWidth(), 10);
    EXPECT_EQ(early->findGlyph(L'A')->getXAdjust(), -1);
    EXPECT_EQ(early->findGlyph(L'B'), nullptr);  // its font id names nothing
    EXPECT_EQ(early->getKerning(L'V', L'A'), -2.0f);
    EXPECT_EQ(early->getKernCount(), 2);        // (A, V) and the empty pair (0, 0)
    EXPECT_EQ(early->getKerning(L'Y', L'X'), 0.0f);  // written in a container: never read

    // Glyph and kerning elements are nodes of their own as well, so they can be found by id
    // besides being entered in their font.
    auto* glyph = find<xuiCharInfo>(xuiKindCharInfo, L"glyphA");
    EXPECT_EQ(glyph->getFlags(), xuiFlagTraverse);
    auto* kern = find<xuiKern>(xuiKindKern, L"kernEmpty");
    EXPECT_EQ(kern->getFirst(), 0);
    EXPECT_EQ(kern->getSecond(), 0);

    // A font looks for its texture when its own element is read, so one written further down is
    // not found and the font keeps none.
    EXPECT_EQ(font(L"late")->getTexture(), nullptr);  // its texture comes later
    // What a font has when the document leaves its numbers out: a spacing factor of 1 and zero for
    // the other two.
    xuiFont* defaults = font(L"defaults");
    EXPECT_EQ(defaults->getSpacing(), 1.0f);
    EXPECT_EQ(defaults->getSpaceWidth(), 0);
    EXPECT_EQ(defaults->getBaseline(), 0);

    xuiFont* loaded = font(L"loaded");
    EXPECT_EQ(loaded->getTexture(), texture(L"glyphs"));
    EXPECT_EQ(loaded->getSpacing(), 1.25f);
    EXPECT_EQ(loaded->getSpaceWidth(), 3);
    EXPECT_EQ(loaded->getBaseline(), 2);
    EXPECT_EQ(loaded->getGlyphCount(), 2);
    EXPECT_EQ(loaded->getKerning(L'y', L'x'), 1.0f);
}

TEST_F(CommonElementDocument, CursorTakesOnlyTheShapesThatFollowIt) {
    auto* cursor = find<xuiCursor>(xuiKindCursor, L"cursor");
    EXPECT_EQ(cursor->getSystemCursorName(), L"hand");
    // One shape, although the document holds two shape elements checked here: the other stands
    // where no cursor can take it.
    ASSERT_EQ(cursor->getShapeCount(), 1);
    const xuiCursor::Shape* shape = cursor->getCurrentShape();
    EXPECT_EQ(shape->name, L"pointer");
    EXPECT_EQ(shape->texture, texture(L"pointer"));
    EXPECT_EQ(shape->hotSpot, (xuiPoint{3, 4}));

    // A shape without a cursor is still read in full and keeps its name and hot spot.
    auto* orphan = find<xuiCursorShape>(xuiKindCursorShape, L"orphan");
    EXPECT_EQ(orphan->getName(), L"lost");
    EXPECT_EQ(orphan->getHotSpot(), (xuiPoint{1, 1}));
}

TEST_F(CommonElementDocument, ImagesSizeFramesAnimationAndTransforms) {
    auto* full = find<xuiImage>(xuiKindImage, L"imgFull");
    // Without a size of its own the image takes the texture's, 40 by 20. The next image gives only
    // a height, so its width of 40 still comes from the texture.
    EXPECT_EQ(full->bounds(), (xuiRect{0, 0, 40, 20}));
    EXPECT_EQ(full->getTexture(), texture(L"sheet"));
    EXPECT_EQ(full->getFlags(), xuiFlagTraverse | xuiFlagUpdate | xuiFlagRender);
    EXPECT_EQ(find<xuiImage>(xuiKindImage, L"imgH")->bounds(), (xuiRect{0, 0, 40, 7}));

    auto* anim = find<xuiImage>(xuiKindImage, L"anim");
    EXPECT_EQ(anim->bounds(), (xuiRect{5, 6, 10, 10}));
    EXPECT_EQ(anim->getFlags(), xuiFlagTraverse | xuiFlagUpdate | xuiFlagRender);
    EXPECT_EQ(anim->getFrameWidth(), 10);
    // Eight frames follow from the sheet: 40 / 10 gives four columns and 20 / 10 gives two rows.
    EXPECT_EQ(anim->getFrameCount(), 8);
    EXPECT_EQ(anim->getFrameDuration(), 0.25f);
    EXPECT_EQ(anim->getPlayCount(), 3);
    EXPECT_EQ(anim->getPlayType(), xuiPlayBounce);
    EXPECT_EQ(anim->getFrame(), 5);
    EXPECT_EQ(anim->getAlpha(), 0.5f);

    auto* endless = find<xuiImage>(xuiKindImage, L"endless");
    EXPECT_EQ(endless->getPlayCount(), xuiImage::kEndless);
    EXPECT_EQ(endless->getPlayType(), xuiPlaySingleShot);
    // The starting frame is not fixed for this image, so the test holds it to the valid range from
    // 0 to 7.
    EXPECT_GE(endless->getFrame(), 0);
    EXPECT_LT(endless->getFrame(), 8);

    auto* odd = find<xuiImage>(xuiKindImage, L"oddType");
    // A play type that is not known falls back to repeating.
    EXPECT_EQ(odd->getPlayType(), xuiPlayRepeat);
    EXPECT_EQ(odd->getFrameCount(), 1);  // one frame size alone is ignored

    auto* scaled = find<xuiImage>(xuiKindImage, L"scaled");
    EXPECT_EQ(scaled->getScaleX(), 2.0f);
    EXPECT_EQ(scaled->getScaleY(), 0.5f);
    // The drawn size follows the scale: 40 * 2 = 80 and 20 * 0.5 = 10. The bounds of the node do
    // not change with it.
    EXPECT_EQ(scaled->getTextureWidth(), 80);
    EXPECT_EQ(scaled->getTextureHeight(), 10);
    EXPECT_EQ(scaled->bounds(), (xuiRect{0, 0, 40, 20}));  // the size of the plain texture

    auto* turned = find<xuiImage>(xuiKindImage, L"turned");
    EXPECT_EQ(turned->getAngle(), 90.0f);
    // A quarter turn swaps the sides, so a sheet of 40 by 20 needs 20 by 40.
    EXPECT_EQ(turned->getTextureWidth(), 20);
    EXPECT_EQ(turned->getTextureHeight(), 40);

    auto* none = find<xuiImage>(xuiKindImage, L"noPicture");
    // With no texture to measure and no size written, the image is empty rather than an error.
    EXPECT_EQ(none->bounds(), (xuiRect{0, 0, 0, 0}));
}

TEST_F(CommonElementDocument, LabelsAreReadAtTheirStart) {
    auto* title = find<xuiLabel>(xuiKindLabel, L"title");
    EXPECT_EQ(title->bounds(), (xuiRect{1, 2, 100, 20}));
    EXPECT_EQ(title->getCaption(), L"Hello");
    EXPECT_EQ(title->getFont(), font(L"early"));
    EXPECT_EQ(title->getHAlign(), xuiAlignCentre);
    EXPECT_EQ(title->getVAlign(), xuiVAlignBottom);
    EXPECT_FLOAT_EQ(title->getAlpha(), 0.75f);
    EXPECT_EQ(title->getFlags(), xuiFlagTraverse | xuiFlagUpdate | xuiFlagRender);

    auto* plain = find<xuiLabel>(xuiKindLabel, L"plain");
    // The font named here has no texture, yet the label still refers to it: the reference needs
    // the node, not its picture.
    EXPECT_EQ(plain->getFont(), font(L"late"));
    EXPECT_EQ(plain->getHAlign(), xuiAlignLeft);
    EXPECT_EQ(plain->getVAlign(), xuiVAlignTop);
    EXPECT_EQ(plain->getAlpha(), 1.0f);

    auto* right = find<xuiLabel>(xuiKindLabel, L"right");
    EXPECT_EQ(right->getHAlign(), xuiAlignRight);
    EXPECT_EQ(right->getVAlign(), xuiVAlignMiddle);
    EXPECT_EQ(right->getAlpha(), 1.0f);  // 1 - (-3), clamped

    // Labels look their font up when their element starts, so a font that follows the label is not
    // found. Other elements, such as music tracks, resolve in pass 1 and can look ahead.
    EXPECT_EQ(find<xuiLabel>(xuiKindLabel, L"lateFont")->getFont(), nullptr);
}

TEST_F(CommonElementDocument, FramesTakeTheirColour) {
    struct Case {
        const wchar_t* id;
        // A colour written with three parts leaves alpha at 0, the same value as a frame without
        // any colour, so alpha is not filled in with 255.
        int red, green, blue, alpha;
    } cases[] = {{L"rgbaFrame", 10, 20, 255, 128}, {L"rgbFrame", 1, 2, 3, 0},
                 {L"noColour", 0, 0, 0, 0}};
    for (const Case& c : cases) {
        auto* frame = find<xuiFrame>(xuiKindFrame, c.id);
        EXPECT_EQ(frame->getRed(), c.red) << c.id;
        EXPECT_EQ(frame->getGreen(), c.green) << c.id;
        EXPECT_EQ(frame->getBlue(), c.blue) << c.id;
        EXPECT_EQ(frame->getAlpha(), c.alpha) << c.id;
        // A frame is decoration and is not offered events, unlike the buttons and checkboxes
        // below.
        EXPECT_FALSE(frame->hasFlags(xuiFlagEvents)) << c.id;
    }
}

TEST_F(CommonElementDocument, ButtonsTakeTexturesFontsOffsetsAndSize) {
    auto* button = find<xuiButton>(xuiKindButton, L"btn");
    EXPECT_EQ(button->getStateTexture(xuiButtonNormal), texture(L"btnNormal"));
    EXPECT_EQ(button->getStateTexture(xuiButtonHover), texture(L"btnHover"));
    // The alternate hover state has the same texture and font as the hover state; both are checked
    // so that the pair stays in step.
    EXPECT_EQ(button->getStateTexture(xuiButtonHoverAlternate), texture(L"btnHover"));
    EXPECT_EQ(button->getStateTexture(xuiButtonPushed), texture(L"btnPushed"));
    EXPECT_EQ(button->getStateTexture(xuiButtonDisabled), texture(L"btnDisabled"));
    EXPECT_EQ(button->getCaption(), L"Go");
    EXPECT_EQ(button->getDefaultFont(), font(L"early"));
    EXPECT_EQ(button->getStateFont(xuiButtonNormal), font(L"early"));
    EXPECT_EQ(button->getStateFont(xuiButtonHover), font(L"loaded"));
    EXPECT_EQ(button->getStateFont(xuiButtonHoverAlternate), font(L"loaded"));
    EXPECT_EQ(button->getStateFont(xuiButtonPushed), font(L"defaults"));
    EXPECT_EQ(button->getStateFont(xuiButtonDisabled), font(L"loaded"));
    EXPECT_EQ(button->getStateOffset(xuiButtonPushed), (xuiPoint{2, 3}));
    // A state without an offset of its own stays at zero and does not take over that of the pushed
    // state.
    EXPECT_EQ(button->getStateOffset(xuiButtonNormal), (xuiPoint{0, 0}));
    EXPECT_FLOAT_EQ(button->getTextAlpha(), 0.75f);
    EXPECT_EQ(button->getCaptionOffset(), (xuiPoint{-1, 1}));
    EXPECT_EQ(button->getSound(xuiButton::kClickSound), sfx(L"click"));
    EXPECT_EQ(button->getSound(xuiButton::kRolloverSound), sfx(L"loopSound"));
    EXPECT_EQ(button->getState(), xuiButtonNormal);
    EXPECT_EQ(button->bounds(), (xuiRect{0, 0, 32, 14}));  // the largest of its textures
    EXPECT_EQ(button->getFlags(), xuiFlagsAll);

    auto* off = find<xuiButton>(xuiKindButton, L"btnOff");
    EXPECT_EQ(off->getState(), xuiButtonDisabled);
    EXPECT_FLOAT_EQ(off->getTextAlpha(), 0.6f);
    // This button has another size than its textures would give, so the largest-texture rule
    // applies only where the document does not decide the size.
    EXPECT_EQ(off->bounds(), (xuiRect{0, 0, 50, 20}));

    auto* on = find<xuiButton>(xuiKindButton, L"btnOn");
    EXPECT_EQ(on->getState(), xuiButtonNormal);
    // The id exists but belongs to a node of another kind. Lookups check the kind as well, so the
    // state stays empty instead of holding a wrong pointer.
    EXPECT_EQ(on->getStateTexture(xuiButtonNormal), nullptr);  // a font is no texture
    EXPECT_FLOAT_EQ(on->getTextAlpha(), 1.0f);
}

TEST_F(CommonElementDocument, CheckBoxesTakeTexturesOffsetsAndAHitArea) {
    auto* box = find<xuiCheckbox>(xuiKindCheckbox, L"box");
    EXPECT_EQ(box->getStateTexture(xuiCheckboxOff), texture(L"boxOff"));
    EXPECT_EQ(box->getStateTexture(xuiCheckboxOn), texture(L"boxOn"));
    EXPECT_EQ(box->getStateTexture(xuiCheckboxOffHover), texture(L"boxOffOver"));
    EXPECT_EQ(box->getStateTexture(xuiCheckboxOnHover), texture(L"boxOnOver"));
    EXPECT_EQ(box->getStateOffset(xuiCheckboxOn), (xuiPoint{1, 2}));
    EXPECT_EQ(box->getStateOffset(xuiCheckboxOff), (xuiPoint{3, 4}));
    // Width and height are the largest among the state textures, each on its own: 18 from the "on"
    // picture, 16 from the others.
    EXPECT_EQ(box->bounds(), (xuiRect{0, 0, 18, 16}));
    // The hit area is kept apart from the bounds: it may start left of and above the box and be
    // wider than the picture.
    EXPECT_EQ(box->getHitArea(), (xuiRect{-2, -1, 40, 20}));
    EXPECT_EQ(box->getClickSound(), sfx(L"click"));
    EXPECT_EQ(box->getSwitchOnSound(), sfx(L"loopSound"));
    EXPECT_TRUE(box->hasFlags(xuiFlagEvents));

    auto* bare = find<xuiCheckbox>(xuiKindCheckbox, L"boxNoArea");
    EXPECT_EQ(bare->bounds(), (xuiRect{0, 0, 16, 16}));
    // The checkbox counts as having a hit area of its own even though that area is empty, so the
    // two questions have to be asked separately.
    EXPECT_TRUE(bare->hasCustomHitArea());
    EXPECT_TRUE(bare->getHitArea().isEmpty());
}

TEST_F(CommonElementDocument, SlidersTakeRangeTexturesOffsetsAndValue) {
    auto* slider = find<xuiSlider>(xuiKindSlider, L"volume");
    EXPECT_EQ(slider->getMode(), xuiSlider::kDiscrete);
    EXPECT_EQ(slider->getMinimum(), 0);
    EXPECT_EQ(slider->getMaximum(), 10);
    EXPECT_EQ(slider->getBackTexture(), texture(L"back"));
    EXPECT_EQ(slider->getKnobTexture(xuiSlider::kKnobNormal), texture(L"knob"));
    EXPECT_EQ(slider->getKnobTexture(xuiSlider::kKnobHover), texture(L"knobOver"));
    EXPECT_EQ(slider->getKnobTexture(xuiSlider::kKnobDragging), texture(L"knobTrack"));
    EXPECT_EQ(slider->getValue(), 5);
    // The knob can travel over the width of the back less its own, 200 - 10 = 190. The value 5 in
    // the range from 0 to 10 is half way, which gives 95.
    EXPECT_EQ(slider->getKnobX(), 95);  // half of 200 - 10
    EXPECT_EQ(slider->getKnobOffset(), (xuiPoint{1, -3}));
    EXPECT_EQ(slider->getBackOffset(), (xuiPoint{2, 1}));
    // The width comes from the back (200) and the height from the knob (16), as the back is only
    // 10 high.
    EXPECT_EQ(slider->bounds(), (xuiRect{0, 0, 200, 16}));
    EXPECT_EQ(slider->getClickSound(), sfx(L"click"));

    auto* bare = find<xuiSlider>(xuiKindSlider, L"bare");  // no range: loads, value at 0
    EXPECT_EQ(bare->getMode(), xuiSlider::kSmooth);
    EXPECT_EQ(bare->getValue(), 0);
}

TEST_F(CommonElementDocument, SoundsStreamsAndMusic) {
    // A sample or stream handle of 0 means that nothing was loaded; the node exists either way.
    EXPECT_NE(sfx(L"click")->getSample(), 0u);
    EXPECT_EQ(sfx(L"click")->getLoop(), 0);
    EXPECT_EQ(sfx(L"loopSound")->getLoop(), 1);
    EXPECT_NE(sfx(L"loopSound")->getSample(), 0u);
    EXPECT_EQ(sfx(L"silent")->getLoop(), 0);
    EXPECT_EQ(sfx(L"silent")->getSample(), 0u);
    EXPECT_FALSE(sfx(L"click")->hasFlags(xuiFlagEvents));
    // Written inside a container it enters no child list, so pass 1 never reads it.
    EXPECT_EQ(xuiNodeSearchTraversal::findById(document.get(), xuiKindSFX, L"soundInContainer"),
              nullptr);

    auto* stream = find<xuiAudioStream>(xuiKindAudioStream, L"themeStream");
    EXPECT_NE(stream->getHandle(), 0u);
    EXPECT_EQ(find<xuiAudioStream>(xuiKindAudioStream, L"noStream")->getHandle(), 0u);

    auto* player = find<xuiMusicPlayer>(xuiKindMusicPlayer, L"music");
    EXPECT_EQ(player->getCrossFadeInterval(), 2.5f);
    EXPECT_EQ(player->getFadeInTime(), 1.5f);
    EXPECT_EQ(player->getFadeOutTime(), 0.75f);
    ASSERT_EQ(player->getTrackCount(), 2);  // the track before it joins no player
    EXPECT_EQ(player->getTrack(0), find<xuiMusicTrack>(xuiKindMusicTrack, L"theme"));
    EXPECT_EQ(player->getTrack(0)->getName(), L"theme");
    // The track refers to the very node found above, not to a second stream opened from the same
    // file.
    EXPECT_EQ(player->getTrack(0)->getAudioStream(), stream);
    EXPECT_EQ(player->getTrack(1)->getAudioStream(), nullptr);  // a sound effect is no stream

    // Reading a track and joining it to a player are separate: this one stands before the player
    // and joins none, but its name and stream are read all the same.
    auto* early = find<xuiMusicTrack>(xuiKindMusicTrack, L"earlyTrack");
    EXPECT_EQ(early->getName(), L"too soon");
    EXPECT_EQ(early->getAudioStream(), stream);  // references may point forward in pass 1
    EXPECT_EQ(find<xuiMusicPlayer>(xuiKindMusicPlayer, L"quietPlayer")->getTrackCount(), 0);
}

TEST_F(CommonElementDocument, UseNodesFindControlsAnywhere) {
    EXPECT_EQ(find<xuiUse>(xuiKindUse, L"useButton")->getUsed(),
              find<xuiButton>(xuiKindButton, L"btn"));
    // The id is that of a texture, which is no control, so the reference stays empty.
    EXPECT_EQ(find<xuiUse>(xuiKindUse, L"useTexture")->getUsed(), nullptr);
    // The target stands after the use node. It is found because pass 1 starts when the whole
    // document is known.
    EXPECT_EQ(find<xuiUse>(xuiKindUse, L"forward")->getUsed(),
              find<xuiImage>(xuiKindImage, L"later"));
}

TEST_F(CommonElementDocument, UnknownElementsAndTheClockMakeNothing) {
    auto* screen = find<xuiContainer>(xuiKindContainer, L"screen");
    EXPECT_EQ(screen->bounds(), (xuiRect{10, 20, 780, 560}));
    // The clock adds no child; the image after it follows the use nodes directly.
    EXPECT_EQ(screen->getChild(screen->getChildCount() - 1),
              find<xuiImage>(xuiKindImage, L"later"));
    // Elements that make no node leave no trace in the list of their parent, so this group stays
    // empty.
    auto* inner = find<xuiGroup>(xuiKindGroup, L"inner");
    EXPECT_EQ(inner->getChildCount(), 0);
}

// The road of a caption from documents to pixels: a font whose sheet and metrics come from the
// font-sheet maker's files, a label naming it, and one rendering pass.
TEST(CommonElementScreen, LabelDrawsItsCaptionWithTheDocumentFont) {
    // No fixture is used here, so the test sets up the display library and the mounts by hand and
    // gives them back at its end.
    gfLoadLibrary(test::kDisplayLibrary);
    ASSERT_TRUE(gfInitialize("BESTPERF"));
    // The glyphs are blended from a texture with alpha, so both features are switched on before
    // drawing.
    gfSDLEnable(gfFeatureBlend | gfFeatureTextureAlpha);
    std::string sheets = VEK_TEST_FONT_FOLDER;
    // Widens the path character by character, which is right for a path of plain ASCII letters.
    gfvfsMountDirectory(L"sheets", std::wstring(sheets.begin(), sheets.end()));
    gfvfsMountDirectory(L"elements", (fs::path(test::kSourceFolder) /
                                      "tests/framework/xml/commonElements")
                                         .wstring());
    {
        // The parser, document, target and context live in a block of their own, so they are gone
        // before the folders are unmounted and the library is unloaded.
        xuiXMLParser loader;
        loader.registerExtension(new xuicmnXMLExtension);
        std::unique_ptr<xuiDocument> screen(loader.loadDocument(L"elements:textScreen.xml"));
        ASSERT_NE(screen, nullptr);
        auto* body = dynamic_cast<xuiFont*>(
            xuiNodeSearchTraversal::findById(screen.get(), xuiKindFont, L"body"));
        ASSERT_NE(body, nullptr);
        EXPECT_GT(body->getGlyphCount(), 90);
        // The label can draw nothing without the sheet, so the test stops here with a clear reason
        // instead of failing later on missing ink.
        ASSERT_NE(body->getTexture(), nullptr);

        xuiTexture target;
        target.resize(kScreenWidth, kScreenHeight);
        xuiRenderContext ctx(&target);
        ctx.setClip(kScreenRect);
        // Marks the whole tree as needing a redraw, so the single rendering pass below covers
        // everything and not just changed parts.
        screen->invalidateAll();
        xuiRenderingTraversal(&ctx).traverse(screen.get());

        // The caption is the only light ink on the dark backdrop, centred in the panel.
        gfTexture* pixels = target.getTexture();
        // The box of ink starts inside out, with left at the screen width and right at -1. If no
        // light pixel is found, right stays below left and the assertion after the loop catches it
        // before a centre is worked out.
        int left = kScreenWidth, right = -1, top = kScreenHeight, bottom = -1;
        for (int y = 50; y < 90; ++y)
            for (int x = 100; x < 400; ++x) {
                uint32_t p = test::pixelAt(pixels, x, y);
                // Looks at one colour channel, bits 16 to 23, and counts a pixel as ink above the
                // middle of its range, so the faint edges of smoothed letters are left out.
                if (((p >> 16) & 0xFF) > 128) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
            }
        ASSERT_GE(right, left) << "no caption drawn";
        const int centre = (left + right) / 2;
        // The panel starts at 100 and is 300 wide, so its centre is 250. The three pixels of
        // leeway cover the halving in whole numbers and the blank margins of the first and last
        // letter.
        EXPECT_NEAR(centre, 100 + 150, 3);
        // The search starts at row 50, so ink found there could be cut off above; the caption has
        // to start below that row.
        EXPECT_GT(top, 50);
        EXPECT_LT(bottom, 90);
    }
    gfvfsUnmount(L"elements");
    gfvfsUnmount(L"sheets");
    gfUnloadLibrary();
}

// Numbers no screen has: NaN and infinities, spacings and kernings near a float's limit, widths
// and positions at the reader's limit, containers nested as deep as allowed at the coordinate
// limit. Reading and drawing them must stay defined (the sanitizer build checks every cast and
// every sum) and keep the text's measures inside the coordinate range.
TEST(CommonElementScreen, ExtremeNumbersNeitherOverflowNorPoisonTheDrawing) {
    gfLoadLibrary(test::kDisplayLibrary);
    ASSERT_TRUE(gfInitialize("BESTPERF"));
    std::string sheets = VEK_TEST_FONT_FOLDER;
    gfvfsMountDirectory(L"sheets", std::wstring(sheets.begin(), sheets.end()));
    // Puts the extremes where they meet: a font with a huge spacing and glyph width is used by a
    // label and a button, and the images mix NaN and infinity in alpha, angle and scale.
    // Converting such a float to an int without a range check is undefined in C++, and a
    // comparison with NaN is false, so a plain clamp can let it through.
    std::string text = R"xml(<xui>
      <texture id="sheet" uri="sheets:body.png"/>
      <font id="huge" tex="sheet" spacing="1e30" spacewidth="99999999" baseline="nan"/>
      <charinfo font="huge" char="A" offset="0" width="99999999" xadj="99999999"/>
      <kerninfo font="huge" char1="A" char2="A" spacing="3e38"/>
      <label font="huge" x="0" y="0" w="800" h="600" caption="AAAA AAAA
AA\h99A" textalpha="nan"
             halign="center"/>
      <button font="huge" x="0" y="0" w="800" h="600" caption="AAAA" alphatext="-inf"/>
      <image tex="sheet" alpha="inf" framedur="nan" frame="99999999" framew="1" frameh="99999999"/>
      <image tex="sheet" alpha="1e300" angle="nan" scalex="inf" scaley="-inf"/>
      <frame x="0" y="0" w="800" h="600" color="rgba(1, 2, 3, 4)"/>)xml";
    // Ninety levels stay below the loader's bound of 100, so the document is accepted. If each
    // offset is held at 1 << 20, they add up to 90 * 1048576 = 94371840, which still fits in an
    // int; the raw numbers would come to nearly nine billion.
    for (int i = 0; i < 90; ++i) text += "<container x='99999999' y='-99999999'>";
    // The innermost label uses the ends of the int range for position and size, where x + w would
    // overflow unless both are brought into range on reading.
    text += R"(<label font="huge" x="2147483647" y="-2147483648" w="2147483647" h="2147483647" caption="AAAA"/>)";
    for (int i = 0; i < 90; ++i) text += "</container>";
    text += "</xui>";
    {
        xuiXMLParser loader;
        loader.registerExtension(new xuicmnXMLExtension);
        std::unique_ptr<xuiDocument> screen(loader.loadDocumentFromMemory(text.data(), text.size()));
        ASSERT_NE(screen, nullptr);
        xuiTexture target;
        target.resize(kScreenWidth, kScreenHeight);
        xuiRenderContext ctx(&target);
        ctx.setClip(kScreenRect);
        // Two rounds, so that the second update and drawing start from the state that the first
        // left behind, such as animation times built from a NaN frame duration.
        for (int frame = 0; frame < 2; ++frame) {
            xuiUpdateTraversal(0.1f).traverse(screen.get());
            screen->invalidateAll();
            xuiRenderingTraversal(&ctx).traverse(screen.get());
        }
        auto* huge = dynamic_cast<xuiFont*>(xuiNodeSearchTraversal::findById(screen.get(), xuiKindFont, L"huge"));
        ASSERT_NE(huge, nullptr);
        ctx.setFont(huge);
        // A spacing of 1e30 for a thousand letters is far outside an int, so the sum has to be
        // limited before it is converted. A result above 0 shows that it did not wrap round to a
        // negative number.
        const int width = ctx.getTextWidth(std::wstring(1000, L'A'));
        EXPECT_GT(width, 0);
        EXPECT_LE(width, kCoordinateLimit);
        int measured = 0, tallest = 0;
        // Measuring is a second way to the same width and has to keep the same limit.
        ctx.measureText(std::wstring(1000, L'A'), &measured, &tallest);
        EXPECT_LE(measured, kCoordinateLimit);
    }
    gfvfsUnmount(L"sheets");
    gfUnloadLibrary();
}

// A picture that is missing or cannot be decoded is told of once, naming it, its texture and
// the document, however often the document loads; the images on it draw nothing, and the
// document loads as it would otherwise.
TEST(CommonElementScreen, PicturesThatCannotBeUsedAreToldOnceAndDrawNothing) {
    gfLoadLibrary(test::kDisplayLibrary);
    ASSERT_TRUE(gfInitialize("BESTPERF"));
    fs::path folder = fs::temp_directory_path() / ("xui-pictureproblems-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    gfvfsMountDirectory(L"pictureproblems", folder.wstring());
    // The file begins with the PNG signature and goes on with text, so it is found and recognised
    // but fails in the decoder. The temporary stream closes at the end of the statement, which
    // puts the bytes on disk before the document is loaded.
    std::ofstream(folder / "broken.png", std::ios::binary) << "\x89PNG\r\n\x1a\n not the rest of a picture";
    // Three textures for three cases: a file that is missing, a file that is broken, and a texture
    // without an address, which has nothing to load and so nothing to report.
    std::ofstream(folder / "screen.xml", std::ios::binary) << R"xml(<xui>
      <texture id="gone" uri="pictureproblems:gone.png"/>
      <texture id="broken" uri="pictureproblems:broken.png"/>
      <texture id="madeinplay"/>
      <image id="animated" tex="gone" x="10" y="10" w="64" h="64" framew="64" frameh="64" framedur="0.1"/>
      <image id="still" tex="broken" x="100" y="10"/>
    </xui>)xml";
    {
        // The target is shared by both loads, so anything drawn in either of them is still there
        // for the pixel check at the end.
        xuiTexture target;
        target.resize(kScreenWidth, kScreenHeight);
        xuiRenderContext ctx(&target);
        ctx.setClip(kScreenRect);
        testing::internal::CaptureStderr();
        // Both rounds use a new parser and a new document, so the memory of what was already told
        // has to lie outside them.
        for (int load = 0; load < 2; ++load) {
            xuiXMLParser loader;
            loader.registerExtension(new xuicmnXMLExtension);
            std::unique_ptr<xuiDocument> screen(loader.loadDocument(L"pictureproblems:screen.xml"));
            ASSERT_NE(screen, nullptr);
            // The image is still in the tree; what it lacks is the picture.
            EXPECT_NE(xuiNodeSearchTraversal::findById(screen.get(), xuiKindImage, L"animated"), nullptr);
            // The animated image has a frame size but no texture to count frames in, so updating
            // it must cope with that before anything is drawn.
            xuiUpdateTraversal(0.1f).traverse(screen.get());
            screen->invalidateAll();
            xuiRenderingTraversal(&ctx).traverse(screen.get());
        }
        std::string said = testing::internal::GetCapturedStderr();
        // Counts how often a text occurs in the captured output, moving on by one character after
        // each hit.
        auto times = [&](const std::string& part) {
            size_t n = 0;
            for (size_t at = said.find(part); at != std::string::npos; at = said.find(part, at + 1)) ++n;
            return n;
        };
        EXPECT_EQ(times("\"pictureproblems:screen.xml\" names the picture \"pictureproblems:gone.png\" (texture \"gone\"), which is missing"), 1u) << said;
        EXPECT_EQ(times("\"pictureproblems:broken.png\" (texture \"broken\"), which cannot be decoded"), 1u) << said;
        // A message ends with one line break, so two breaks mean two messages in total over both
        // loads, one for each unusable picture.
        EXPECT_EQ(times("\n"), 2u) << "nothing about the texture without a picture to load: " << said;
        // The area of 200 by 80 covers the animated image, which spans 10 to 74 both ways, and the
        // position of the other at (100, 10). The mask drops the top byte and compares the 24
        // colour bits with an untouched black target.
        for (int y = 0; y < 80; ++y)
            for (int x = 0; x < 200; ++x) ASSERT_EQ(test::pixelAt(target.getTexture(), x, y) & 0x00FFFFFFu, 0u) << x << "," << y;
    }
    // The mount is taken away before the folder behind it is deleted.
    gfvfsUnmount(L"pictureproblems");
    fs::remove_all(folder);
    gfUnloadLibrary();
}

}  // namespace
}  // namespace vek
