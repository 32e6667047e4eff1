// The readers of the mini-game elements: the doors, and each game's level elements.
#include "vekClock.h"
#include "vekMatchThreeGame.h"
#include "vekMatchThreeGameBoard.h"
#include "vekMatchThreeGameItemType.h"
#include "vekMiniGameDoors.h"
#include "vekNodeKind.h"
#include "vekScore.h"
#include "vekXMLExtension.h"
#include "vekXMLReaders.h"
#include "xuiImage.h"
#include "xuiSFX.h"
#include "xuiTexture.h"

namespace vek {

namespace {

xuiTexture* texture(const vekXMLReadContext& c, const wchar_t* name) {
    return dynamic_cast<xuiTexture*>(vekXMLExtension::readReference(c.attributes, name, xuiKindTexture, c.cache));
}

xuiSFX* sound(const vekXMLReadContext& c, const wchar_t* name) {
    return dynamic_cast<xuiSFX*>(vekXMLExtension::readReference(c.attributes, name, xuiKindSFX, c.cache));
}

}  // namespace

vekMiniGameReferences readMiniGameReferences(const vekXMLReadContext& c, std::initializer_list<const wchar_t*> sounds) {
    vekMiniGameReferences found;
    for (const wchar_t* name : sounds) found.sounds.push_back(sound(c, name));
    found.clock = static_cast<vekClock*>(vekXMLExtension::readReference(c.attributes, L"clock", vekKindClock, c.cache));
    found.scoreKeeper =
        static_cast<vekScore*>(vekXMLExtension::readReference(c.attributes, L"scorekeeper", vekKindScore, c.cache));
    return found;
}

void readMiniGameDoors(const vekXMLReadContext& c) {
    auto* doors = static_cast<vekMiniGameDoors*>(c.node);
    doors->setOpenSound(dynamic_cast<xuiSFX*>(vekXMLExtension::readReference(c.attributes, L"doorsopensfx", xuiKindSFX, c.cache)));
    static constexpr const wchar_t* kDoors[] = {L"doorleft", L"doorleftshadow", L"doorright", L"doorrightshadow"};
    for (int i = 0; i < vekMiniGameDoors::kDoorCount; ++i)
        doors->setDoor(i, dynamic_cast<xuiImage*>(vekXMLExtension::readReference(c.attributes, kDoors[i], xuiKindImage, c.cache)));
}

// The seven sounds land in the game's slots by meaning; slot 6, the last bonus level's, comes
// from an attribute of its own.
void readMatchThreeGame(const vekXMLReadContext& c) {
    auto* game = static_cast<vekMatchThreeGame*>(c.node);
    vekMiniGameReferences refs = readMiniGameReferences(
        c, {L"clickedsfx", L"match3startsfx", L"itemdropinsfx", L"matchsfx", L"matchbombsfx", L"matchpowerupsfx", L"dialogsfx"});
    constexpr int kSlots[] = {vekMatchThreeGame::kSoundClicked,      vekMatchThreeGame::kSoundStart,
                              vekMatchThreeGame::kSoundDropIn,       vekMatchThreeGame::kSoundMatch,
                              vekMatchThreeGame::kSoundPowerUpFired, vekMatchThreeGame::kSoundPowerUpMade,
                              vekMatchThreeGame::kSoundDialog};
    for (size_t i = 0; i < refs.sounds.size(); ++i) game->setSound(kSlots[i], refs.sounds[i]);
    game->setSound(vekMatchThreeGame::kSoundLastBonusLevel, sound(c, L"lastbonuslevelsfx"));
    game->setClock(refs.clock);
    game->setScoreKeeper(refs.scoreKeeper);
    game->setNumBonusLevels(vekXMLExtension::readInt(c.attributes, L"numbonuslevels"));
    game->setTileSize(vekXMLExtension::readInt(c.attributes, L"tilew", L"0"),
                      vekXMLExtension::readInt(c.attributes, L"tileh", L"0"));
}

void readMatchThreeGameBoard(const vekXMLReadContext& c) {
    auto* board = static_cast<vekMatchThreeGameBoard*>(c.node);
    static constexpr const wchar_t* kTextures[] = {L"normal",   L"cleared",  L"clearedover",
                                                   L"powerupv", L"poweruph", L"powerupvh"};
    for (int i = 0; i < vekMatchThreeGameBoard::kTextureCount; ++i) board->setTexture(i, texture(c, kTextures[i]));
    board->setSize(vekXMLExtension::readInt(c.attributes, L"rows"), vekXMLExtension::readInt(c.attributes, L"cols"));
    board->setGridOrigin(vekXMLExtension::readInt(c.attributes, L"tilex", L"0"),
                         vekXMLExtension::readInt(c.attributes, L"tiley", L"0"));
}

void readMatchThreeGameItemType(const vekXMLReadContext& c) {
    auto* type = static_cast<vekMatchThreeGameItemType*>(c.node);
    type->setTextures(texture(c, L"statictex"), texture(c, L"animatedtex"), texture(c, L"bombtex"));
    type->assignKeyFromId();
    int frameW = vekXMLExtension::readInt(c.attributes, L"framew", L"0");
    int frameH = vekXMLExtension::readInt(c.attributes, L"frameh", L"0");
    type->setFrame(frameW, frameH, vekXMLExtension::readFloat(c.attributes, L"framedur", L"0"));
    type->setOffset(vekXMLExtension::readInt(c.attributes, L"ox", L"0"), vekXMLExtension::readInt(c.attributes, L"oy", L"0"));
}

}  // namespace vek
