// The attribute readers of the game's elements, one per element, grouped in files by family.
// Each reads the attributes of one node whose kind test chose it.
#pragma once

#include <initializer_list>
#include <vector>

#include "xmlAttributes.h"

namespace vek {

class vekClock;
class vekScore;
class vekXMLExtension;
class xuiSFX;
class xuiNode;
class xuiXMLNodeCache;

struct vekXMLReadContext {
    vekXMLExtension& set;
    xuiNode* parent;
    xuiNode* node;
    const xmlAttributes& attributes;
    xuiXMLNodeCache* cache;
    int pass;
};

using vekXMLReader = void (*)(const vekXMLReadContext& context);

// Application screens and widgets.
void readAllButton(const vekXMLReadContext& c);
void readDialogImage(const vekXMLReadContext& c);
void readLeaveDialog(const vekXMLReadContext& c);
void readMainMenu(const vekXMLReadContext& c);
void readPauseButton(const vekXMLReadContext& c);
void readRadioButton(const vekXMLReadContext& c);
void readSlider(const vekXMLReadContext& c);
void readImageFader(const vekXMLReadContext& c);
void readImage(const vekXMLReadContext& c);
// Mini-games.
// What every mini-game element names first: its sounds in their order, then "clock" and
// "scorekeeper".
struct vekMiniGameReferences {
    std::vector<xuiSFX*> sounds;
    vekClock* clock = nullptr;
    vekScore* scoreKeeper = nullptr;
};
vekMiniGameReferences readMiniGameReferences(const vekXMLReadContext& c, std::initializer_list<const wchar_t*> sounds);
void readMiniGameDoors(const vekXMLReadContext& c);
void readMatchThreeGame(const vekXMLReadContext& c);
void readMatchThreeGameBoard(const vekXMLReadContext& c);
void readMatchThreeGameItemType(const vekXMLReadContext& c);

// Plain game containers: the pause overlays join the pause button read before them.
void readContainer(const vekXMLReadContext& c);

}  // namespace vek
