// The readers of the application's screens and widgets: command buttons, dialogs and their
// frame, the main menu, the radio group, the volume slider, the faders and images.
#include "vekAllButton.h"
#include "vekDialogImage.h"
#include "vekImage.h"
#include "vekImageFader.h"
#include "vekLeaveDialog.h"
#include "vekMainMenu.h"
#include "vekNodeKind.h"
#include "vekPauseButton.h"
#include "vekRadioButton.h"
#include "vekSlider.h"
#include "vekXMLExtension.h"
#include "vekXMLReaders.h"
#include "xuiCheckbox.h"
#include "xuiContainer.h"
#include "xuiFrame.h"
#include "xuiImage.h"
#include "xuiLabel.h"
#include "xuiSFX.h"
#include "xuiTexture.h"
#include "xuiXMLNodeCache.h"

namespace vek {

namespace {

using X = vekXMLExtension;

// Copies one element's attributes into the widget object already created for it. A reader casts
// the context's node to the class its kind stands for, resolves the ids in its attributes through
// the node cache, and hands the results to the widget's setters. This helper serves links that may
// point to different kinds of node, so it asks for kind 0 and returns a plain node, while ref<T>
// asks for one kind and one class. One link passes between readers: readPauseButton records its
// button in the extension, and readContainer later gives that button its overlay.
xuiNode* anyRef(const vekXMLReadContext& c, std::wstring_view name) {
    return X::readReference(c.attributes, name, 0, c.cache);
}

}  // namespace

void readAllButton(const vekXMLReadContext& c) {
    auto* button = static_cast<vekAllButton*>(c.node);
    button->setUnderlay(anyRef(c, L"underlay"));
    button->setOverlay(anyRef(c, L"overlay"));
    button->setOverlay2(anyRef(c, L"overlay2"));
    button->setCommandId(X::readText(c.attributes, L"value"));
    // Only the exact word "true" centres the button; with any other text centerInParent() is not
    // called and the position stays as it was.
    if (X::readText(c.attributes, L"center") == L"true") button->centerInParent();
}

void readDialogImage(const vekXMLReadContext& c) {
    auto* frame = static_cast<vekDialogImage*>(c.node);
    for (int piece = 0; piece < vekDialogImage::kPieceCount; ++piece) {
        // The pieces are not named by attributes: each slot has a fixed id from pieceId(), looked
        // up directly in the cache. Without a cache, or when the id is unknown, the slot is given
        // null.
        xuiNode* found = c.cache ? c.cache->find(vekDialogImage::pieceId(piece)) : nullptr;
        // The kind test comes before the cast, so a node of another kind that happens to carry a
        // piece's id is treated as absent.
        frame->setPiece(piece, found && found->isA(xuiKindTexture) ? dynamic_cast<xuiTexture*>(found) : nullptr);
    }
}

void readLeaveDialog(const vekXMLReadContext& c) {
    auto* dialog = static_cast<vekLeaveDialog*>(c.node);
    dialog->setUnderlay(anyRef(c, L"underlay"));
    dialog->setOverlay(anyRef(c, L"overlay"));
    // The position in this table is the sound slot, so the order must follow the dialog's own.
    // Sizing it by kSoundCount makes an extra name a compile error, but one name too few would
    // leave a null pointer for the loop to read.
    static constexpr const wchar_t* kSounds[vekLeaveDialog::kSoundCount] = {
        L"opendialogsfx", L"closedialogsfx", L"specialsfx1", L"specialsfx2", L"specialsfx3", L"specialsfx4"};
    for (int i = 0; i < vekLeaveDialog::kSoundCount; ++i) dialog->setSound(i, ref<xuiSFX>(c, kSounds[i], xuiKindSFX));
    dialog->setFrame(ref<xuiFrame>(c, L"frame", xuiKindFrame));
    dialog->setAutoCloseTime(X::readFloat(c.attributes, L"time"));
    // The defaults are passed as text, like attribute values: a dialog that gives only width="400"
    // becomes 400 by 600.
    dialog->setDialogSize(X::readInt(c.attributes, L"width", L"800"), X::readInt(c.attributes, L"height", L"600"));
    dialog->setCentered(X::readBool(c.attributes, L"centered", L"true"));
    // A dialog starts hidden; the application opens it.
    dialog->changeFlags(xuiFlagUpdate | xuiFlagRender | xuiFlagEvents, false);
}

void readMainMenu(const vekXMLReadContext& c) {
    auto* menu = static_cast<vekMainMenu*>(c.node);
    // Slot i takes the i-th name, so "unlimitedbtn" is mode button 1. The table has no declared
    // size, so it must hold at least kModeButtonCount names or the loop reads past its end.
    static constexpr const wchar_t* kModeButtons[] = {L"disunlimitedbtn", L"unlimitedbtn", L"disunlimitedbonusbtn",
                                                      L"unlimitedbonusbtn"};
    for (int i = 0; i < vekMainMenu::kModeButtonCount; ++i)
        menu->setModeButton(i, ref<vekAllButton>(c, kModeButtons[i], vekKindAllButton));
    static constexpr const wchar_t* kPictures[] = {L"generic", L"male", L"female", L"certified"};
    for (int i = 0; i < vekMainMenu::kPictureCount; ++i) menu->setPicture(i, ref<xuiImage>(c, kPictures[i], xuiKindImage));
    // The lock pictures are set by named slot rather than by a table, so these two lines may
    // change places freely.
    menu->setLockPicture(vekMainMenu::kLockUnlimited, ref<xuiImage>(c, L"imagelockunlimited", xuiKindImage));
    menu->setLockPicture(vekMainMenu::kLockBonusGame, ref<xuiImage>(c, L"imagelockbonusgame", xuiKindImage));
    menu->setSweepPicture(ref<xuiImage>(c, L"anim", xuiKindImage));
    static constexpr const wchar_t* kFaders[] = {L"levelsstart",          L"levelsplayed",         L"unlimitedlocked",
                                                 L"unlimitedstart",       L"unlimitedbonuslocked", L"unlimitedbonusstart"};
    for (int i = 0; i < vekMainMenu::kFaderCount; ++i)
        menu->setFader(i, ref<vekImageFader>(c, kFaders[i], vekKindImageFader));
    menu->setNameLabel(ref<xuiLabel>(c, L"playername", xuiKindLabel));
    menu->setWelcomeFormat(X::readText(c.attributes, L"welcomestring"));
    // The link must be of the image kind but is handed on as a plain node, so it needs no cast to
    // xuiImage.
    menu->setLink(X::readReference(c.attributes, L"mmlink", xuiKindImage, c.cache));
}

void readPauseButton(const vekXMLReadContext& c) {
    auto* button = static_cast<vekPauseButton*>(c.node);
    button->setUnderlay(anyRef(c, L"underlay"));
    button->setOverlay(anyRef(c, L"overlay"));
    // Leaves this button in the extension for readContainer, which runs for later containers and
    // has no attribute of its own that names the button.
    c.set.setCurrentPauseButton(button);
}

void readRadioButton(const vekXMLReadContext& c) {
    auto* group = static_cast<vekRadioButton*>(c.node);
    static constexpr const wchar_t* kOptions[] = {L"gencheck", L"malecheck", L"femalecheck"};
    for (int i = 0; i < vekRadioButton::kOptionCount; ++i)
        group->setOption(i, ref<xuiCheckbox>(c, kOptions[i], xuiKindCheckbox));
}

void readSlider(const vekXMLReadContext& c) {
    static_cast<vekSlider*>(c.node)->setVolumeType(X::readInt(c.attributes, L"typevalue"));
}

void readImageFader(const vekXMLReadContext& c) {
    auto* fader = static_cast<vekImageFader*>(c.node);
    const xmlAttributes& a = c.attributes;
    fader->setImage(ref<xuiImage>(c, L"image", xuiKindImage));
    std::wstring shape = X::readText(a, L"hotspot");
    // Only "rect" selects the rectangle; every other text, even "Rect", gives the radial shape.
    fader->setHotSpotKind(shape == L"rect" ? vekImageFader::kRectangle : vekImageFader::kRadial);
    int h = X::readInt(a, L"hotspoth"), w = X::readInt(a, L"hotspotw");
    int y = X::readInt(a, L"hotspoty"), x = X::readInt(a, L"hotspotx");
    // The same x and y serve as the rectangle's corner and as the circle's centre, and both are
    // set whatever the shape. With hotspotx 100, hotspoty 50, hotspotw 40 and hotspoth 20 the
    // rectangle is {100, 50, 40, 20} and the centre is (100, 50), not the rectangle's middle (120,
    // 60).
    fader->setHotSpotRect({x, y, w, h});
    fader->setCentre(x, y);
    fader->setRadius(static_cast<float>(X::readInt(a, L"radius")));
    fader->setHotSpotAlpha(static_cast<float>(X::readInt(a, L"hotspotalpha")));
    fader->setOuterAlpha(static_cast<float>(X::readInt(a, L"outeralpha")));
    fader->setSpeed(X::readFloat(a, L"speed"));
    fader->setLabel(ref<xuiLabel>(c, L"label", xuiKindLabel));
}

void readImage(const vekXMLReadContext& c) {
    auto* image = static_cast<vekImage*>(c.node);
    const xmlAttributes& a = c.attributes;
    // One attribute is enough, and the other then counts as 0: ox="5" alone gives (5, 0). With
    // neither, setOffset() is not called and the image keeps the offset it has.
    if (hasAttribute(a, L"ox") || hasAttribute(a, L"oy"))
        image->setOffset(X::readInt(a, L"ox", L"0"), X::readInt(a, L"oy", L"0"));
    if (hasAttribute(a, L"state") && X::readText(a, L"state") == L"offset") image->setMode(vekImage::kOffset);
}

void readContainer(const vekXMLReadContext& c) {
    const std::wstring& id = c.node->getId();
    // This is null until a pause button has been recorded, so an overlay container read before its
    // button is not attached here.
    vekPauseButton* button = c.set.getCurrentPauseButton();
    if (button && (id == L"pauseoverlay" || id == L"eyespypauseoverlay")) button->setOverlay(c.node);
}

}  // namespace vek
