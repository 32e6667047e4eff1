// The readers of the finale's elements: the final jigsaw, the final room with its objects and
// minefield cells, the silhouette stage and its item box.
#include "vekFinalJigSawGame.h"
#include "vekFinalPuzzle.h"
#include "vekFinalPuzzleMineObject.h"
#include "vekFinalPuzzleObject.h"
#include "vekFinalPuzzleScrollItemBox.h"
#include "vekFinalSilhouettePuzzle.h"
#include "vekFinalSilhouettePuzzleObject.h"
#include "vekClock.h"
#include "vekNodeKind.h"
#include "vekScore.h"
#include "vekXMLExtension.h"
#include "vekXMLReaders.h"
#include "xuiButton.h"
#include "xuiSFX.h"
#include "xuiTexture.h"
#include "xuiXMLNodeCache.h"
#include "xmlAttributes.h"

namespace vek {

namespace {

using X = vekXMLExtension;

// Fills the finale's objects from their attributes, using small helpers that resolve a named
// texture, sound or rectangle. The helpers cast statically, so they rely on the kind passed to
// readReference to guarantee the class. The silhouette object's reader first runs the ordinary
// object's reader on the same node and then adds its own attribute. Minefield cells look up their
// neighbours by id in the cache, so a cell can link only to those already registered there.
xuiTexture* texture(const vekXMLReadContext& c, const wchar_t* name) {
    return static_cast<xuiTexture*>(X::readReference(c.attributes, name, xuiKindTexture, c.cache));
}

xuiSFX* sound(const vekXMLReadContext& c, const wchar_t* name) {
    return static_cast<xuiSFX*>(X::readReference(c.attributes, name, xuiKindSFX, c.cache));
}

// Each absent side counts as 0, so dx="10", dw="64" and dh="32" without dy give {10, 0, 64, 32}.
xuiRect rectangle(const vekXMLReadContext& c, const wchar_t* x, const wchar_t* y, const wchar_t* w, const wchar_t* h) {
    return {X::readInt(c.attributes, x, L"0"), X::readInt(c.attributes, y, L"0"), X::readInt(c.attributes, w, L"0"),
            X::readInt(c.attributes, h, L"0")};
}

}  // namespace

// Read in both passes: references to elements further down are found only in the second.
void readFinalJigSawGame(const vekXMLReadContext& c) {
    auto* game = static_cast<vekFinalJigSawGame*>(c.node);
    vekMiniGameReferences refs = readMiniGameReferences(c, {L"placedsfx", L"clickedsfx", L"completedsfx"});
    // The sounds come back in the order of the names above, so the list position is the slot:
    // "placedsfx" is 0, "clickedsfx" 1 and "completedsfx" 2. Reordering the names would move the
    // sounds to other slots.
    for (int i = 0; i < static_cast<int>(refs.sounds.size()); ++i) game->setSound(i, refs.sounds[i]);
    game->setClock(refs.clock);
    game->setScoreKeeper(refs.scoreKeeper);
}

void readFinalPuzzle(const vekXMLReadContext& c) {
    auto* puzzle = static_cast<vekFinalPuzzle*>(c.node);
    // The order is the puzzle's slot order, and the table needs at least kSoundCount names because
    // the loop is bounded by that constant, not by the table.
    static constexpr const wchar_t* kSounds[] = {L"objectpickedsfx",     L"objectmissplacedsfx", L"clickedsfx",
                                                 L"fuseboxcompletedsfx", L"completeditemsfx",    L"completedsfx"};
    for (int i = 0; i < vekFinalPuzzle::kSoundCount; ++i) puzzle->setSound(i, sound(c, kSounds[i]));
    puzzle->setScoreKeeper(static_cast<vekScore*>(X::readReference(c.attributes, L"scorekeeper", vekKindScore, c.cache)));
}

void readFinalPuzzleObject(const vekXMLReadContext& c) {
    auto* object = static_cast<vekFinalPuzzleObject*>(c.node);
    object->setLookTexture(vekFinalPuzzleObject::kSceneLook, texture(c, L"texnorm"));
    object->setLookTexture(vekFinalPuzzleObject::kItemBoxLook, texture(c, L"itemtex"));
    object->setLookTexture(vekFinalPuzzleObject::kDraggedLook, texture(c, L"dragtex"));
    // The scene look is selected only after the look textures have been stored, so that the
    // selection works on the ones just read.
    object->selectTexture(vekFinalPuzzleObject::kSceneLook);
    object->setPlaceable(X::readBool(c.attributes, L"isplaceable", L"false"));
    object->setPlacedSound(sound(c, L"onplacedsfx"));
    object->setTarget(static_cast<xuiImage*>(X::readReference(c.attributes, L"placed", xuiKindImage, c.cache)));
    object->setDisabled(X::readBool(c.attributes, L"disabled", L"false"));
    object->setValue(X::readFloat(c.attributes, L"value", L"0"));
    // Home is taken from the element's own x and y attributes, not from the node's current
    // position.
    object->setHome({X::readInt(c.attributes, L"x", L"0"), X::readInt(c.attributes, L"y", L"0")});
    object->setSecondRect(rectangle(c, L"dx", L"dy", L"dw", L"dh"));
    object->setHitRect(rectangle(c, L"hx", L"hy", L"hw", L"hh"));
    // An explicit "tex" is applied after the scene look was selected, and only when it is written.
    // Without this test, an object that relies on "texnorm" would have its texture set again from
    // an absent attribute.
    if (hasAttribute(c.attributes, L"tex")) {
        object->setTexture(texture(c, L"tex"));
        // The frame count is refreshed after the texture changes, since the earlier count belonged
        // to the previous texture.
        object->updateFrameCount();
        object->invalidate();
    }
    // A false or absent value leaves the object's state alone instead of resetting it.
    if (X::readBool(c.attributes, L"isclickable", L"false")) object->setState(kObjectClickable);
}

void readFinalSilhouettePuzzleObject(const vekXMLReadContext& c) {
    // Works because the silhouette object is also a vekFinalPuzzleObject: the shared reader casts
    // this same node to that class.
    readFinalPuzzleObject(c);
    static_cast<vekFinalSilhouettePuzzleObject*>(c.node)->setItemParts(X::readText(c.attributes, L"itemparts"));
}

void readFinalPuzzleMineObject(const vekXMLReadContext& c) {
    auto* cell = static_cast<vekFinalPuzzleMineObject*>(c.node);
    // Each id in the comma list is looked up on its own, and one that is unknown or names another
    // kind of node is skipped without stopping the rest. For "a,b,c" with b not yet in the cache,
    // the cell is linked to a and c.
    if (hasAttribute(c.attributes, L"linked"))
        for (const std::wstring& id : X::splitCommaList(X::readText(c.attributes, L"linked")))
            if (xuiNode* node = c.cache ? c.cache->find(id) : nullptr; node && node->isA(vekKindFinalPuzzleMineObject))
                cell->link(static_cast<vekFinalPuzzleMineObject*>(node));
    cell->setOnPath(X::readBool(c.attributes, L"onpath", L"false"));
    cell->setPath(X::readBool(c.attributes, L"ispath", L"false"));
    cell->setCellTexture(vekFinalPuzzleMineObject::kCellRed, texture(c, L"texred"));
    cell->setCellTexture(vekFinalPuzzleMineObject::kCellGreen, texture(c, L"texgreen"));
    cell->setCellTexture(vekFinalPuzzleMineObject::kCellWhite, texture(c, L"texwhite"));
    // The cell starts with no look, whichever of its three textures were found.
    cell->setCellLook(vekFinalPuzzleMineObject::kCellNoLook);
}

void readFinalPuzzleScrollItemBox(const vekXMLReadContext& c) {
    auto arrow = [&](const wchar_t* name) {
        // The buttons are looked up by the vekAllButton kind but stored as xuiButton, so the cast
        // depends on that class deriving from xuiButton.
        return static_cast<xuiButton*>(X::readReference(c.attributes, name, vekKindAllButton, c.cache));
    };
    static_cast<vekFinalPuzzleScrollItemBox*>(c.node)->setArrows(arrow(L"arrowup"), arrow(L"arrowdown"));
}

}  // namespace vek
