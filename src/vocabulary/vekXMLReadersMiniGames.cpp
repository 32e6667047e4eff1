// The readers of the mini-game elements: the doors, and each game's level elements.
#include "vekMiniGameDoors.h"
#include "vekNodeKind.h"
#include "vekScore.h"
#include "vekSpotDiffGame.h"
#include "vekSpotDiffObject.h"
#include "vekTileGame.h"
#include "vekTileGameObject.h"
#include "vekTileGameObjects.h"
#include "vekTileRotGame.h"
#include "vekTileRotGameObject.h"
#include "vekTileRotGameObjects.h"
#include "vekWordSearchGame.h"
#include "vekWordSearchGameTiles.h"
#include "vekXMLExtension.h"
#include "vekXMLReaders.h"
#include "xuiFont.h"
#include "xuiImage.h"
#include "xuiSFX.h"
#include "xuiTexture.h"

namespace vek {

namespace {

// The node an attribute names, when it is of the class its kind stands for.
template <typename T>
T* reference(const vekXMLReadContext& c, const wchar_t* name, int kind) {
    return static_cast<T*>(vekXMLExtension::readReference(c.attributes, name, kind, c.cache));
}

xuiSFX* sound(const vekXMLReadContext& c, const wchar_t* name) { return reference<xuiSFX>(c, name, xuiKindSFX); }
xuiTexture* texture(const vekXMLReadContext& c, const wchar_t* name) {
    return reference<xuiTexture>(c, name, xuiKindTexture);
}
xuiNode* clock(const vekXMLReadContext& c) { return vekXMLExtension::readReference(c.attributes, L"clock", vekKindClock, c.cache); }
vekScore* scoreKeeper(const vekXMLReadContext& c) { return reference<vekScore>(c, L"scorekeeper", vekKindScore); }

// The found and clicked sounds, then the clock and the score keeper.
template <typename Game>
void readPlayReferences(const vekXMLReadContext& c, Game* game) {
    xuiSFX* found = sound(c, L"foundsfx");
    game->setSounds(found, sound(c, L"clickedsfx"));
    game->setClock(clock(c));
    game->setScoreKeeper(scoreKeeper(c));
}

}  // namespace

void readMiniGameDoors(const vekXMLReadContext& c) {
    auto* doors = static_cast<vekMiniGameDoors*>(c.node);
    doors->setOpenSound(dynamic_cast<xuiSFX*>(vekXMLExtension::readReference(c.attributes, L"doorsopensfx", xuiKindSFX, c.cache)));
    static constexpr const wchar_t* kDoors[] = {L"doorleft", L"doorleftshadow", L"doorright", L"doorrightshadow"};
    for (int i = 0; i < vekMiniGameDoors::kDoorCount; ++i)
        doors->setDoor(i, dynamic_cast<xuiImage*>(vekXMLExtension::readReference(c.attributes, kDoors[i], xuiKindImage, c.cache)));
}

void readSpotDiffGame(const vekXMLReadContext& c) {
    auto* game = static_cast<vekSpotDiffGame*>(c.node);
    xuiSFX* door = sound(c, L"doorsfx");
    xuiSFX* found = sound(c, L"foundsfx");
    game->setSounds(door, found, sound(c, L"notfoundsfx"));
    game->setClock(clock(c));
    game->setScoreKeeper(scoreKeeper(c));
}

void readSpotDiffObject(const vekXMLReadContext& c) {
    auto* object = static_cast<vekSpotDiffObject*>(c.node);
    std::wstring side = vekXMLExtension::readText(c.attributes, L"side");
    if (side == L"left") object->setSide(vekSpotDiffObject::kLeft);
    if (side == L"right") object->setSide(vekSpotDiffObject::kRight);
    int originX = vekXMLExtension::readInt(c.attributes, L"ox", L"0");
    object->setFrameOrigin(originX, vekXMLExtension::readInt(c.attributes, L"oy", L"0"));
}

void readTileGame(const vekXMLReadContext& c) {
    auto* game = static_cast<vekTileGame*>(c.node);
    int originX = vekXMLExtension::readInt(c.attributes, L"originx");
    game->setOrigin(originX, vekXMLExtension::readInt(c.attributes, L"originy"));
    readPlayReferences(c, game);
}

void readTileGameObjects(const vekXMLReadContext& c) {
    auto* grid = static_cast<vekTileGameObjects*>(c.node);
    int rows = vekXMLExtension::readInt(c.attributes, L"rows");
    grid->setSize(rows, vekXMLExtension::readInt(c.attributes, L"columns"));
    int offsetX = vekXMLExtension::readInt(c.attributes, L"ox");
    grid->setOverlayOffset(offsetX, vekXMLExtension::readInt(c.attributes, L"oy"));
}

// A tile written in a document is numbered from 1; its cell is one less.
void readTileGameObject(const vekXMLReadContext& c) {
    static_cast<vekTileGameObject*>(c.node)->setHomeIndex(vekXMLExtension::readInt(c.attributes, L"id") - 1);
}

void readTileRotGame(const vekXMLReadContext& c) { readPlayReferences(c, static_cast<vekTileRotGame*>(c.node)); }

void readTileRotGameObjects(const vekXMLReadContext& c) {
    auto* grid = static_cast<vekTileRotGameObjects*>(c.node);
    int rows = vekXMLExtension::readInt(c.attributes, L"rows");
    grid->setSize(rows, vekXMLExtension::readInt(c.attributes, L"columns"));
    int maskX = vekXMLExtension::readInt(c.attributes, L"maskx", L"0");
    grid->setMaskCorner(maskX, vekXMLExtension::readInt(c.attributes, L"masky", L"0"));
    grid->setSquare(vekXMLExtension::readBool(c.attributes, L"issquare", L"false"));
    grid->setMask(texture(c, L"mask"));
}

void readTileRotGameObject(const vekXMLReadContext& c) {
    static_cast<vekTileRotGameObject*>(c.node)->setIndex(vekXMLExtension::readInt(c.attributes, L"id"));
}

void readWordSearchGame(const vekXMLReadContext& c) { readPlayReferences(c, static_cast<vekWordSearchGame*>(c.node)); }

void readWordSearchGameTiles(const vekXMLReadContext& c) {
    auto* grid = static_cast<vekWordSearchGameTiles*>(c.node);
    int rows = vekXMLExtension::readInt(c.attributes, L"rows");
    grid->setSize(rows, vekXMLExtension::readInt(c.attributes, L"columns"));
    xuiFont* first = reference<xuiFont>(c, L"font1", xuiKindFont);
    grid->setFonts(first, reference<xuiFont>(c, L"font2", xuiKindFont));
    static constexpr const wchar_t* kLooks[vekWordSearchGameTiles::kNormalLooks] = {
        L"normal01", L"normal02", L"normal03", L"normal04", L"normal05",
        L"normal06", L"normal07", L"normal08", L"normal09"};
    for (int i = 0; i < vekWordSearchGameTiles::kNormalLooks; ++i) grid->setNormalTexture(i, texture(c, kLooks[i]));
    xuiTexture* selected = texture(c, L"selected");
    grid->setMarkTextures(selected, texture(c, L"locked"));
    grid->setLineTexture(vekWordSearchGameTiles::kHorizontal, texture(c, L"we"));
    grid->setLineTexture(vekWordSearchGameTiles::kVertical, texture(c, L"ns"));
    grid->setLineTexture(vekWordSearchGameTiles::kFalling, texture(c, L"se"));
    grid->setLineTexture(vekWordSearchGameTiles::kRising, texture(c, L"sw"));
    grid->setWordList(vekXMLExtension::readText(c.attributes, L"text"));
}

}  // namespace vek
