// The readers of the mini-game elements: the doors, and each game's level elements.
#include "vekMiniGameDoors.h"
#include "vekNodeKind.h"
#include "vekXMLExtension.h"
#include "vekXMLReaders.h"
#include "xuiImage.h"
#include "xuiSFX.h"

namespace vek {

void readMiniGameDoors(const vekXMLReadContext& c) {
    auto* doors = static_cast<vekMiniGameDoors*>(c.node);
    doors->setOpenSound(dynamic_cast<xuiSFX*>(vekXMLExtension::readReference(c.attributes, L"doorsopensfx", xuiKindSFX, c.cache)));
    static constexpr const wchar_t* kDoors[] = {L"doorleft", L"doorleftshadow", L"doorright", L"doorrightshadow"};
    for (int i = 0; i < vekMiniGameDoors::kDoorCount; ++i)
        doors->setDoor(i, dynamic_cast<xuiImage*>(vekXMLExtension::readReference(c.attributes, kDoors[i], xuiKindImage, c.cache)));
}

}  // namespace vek
