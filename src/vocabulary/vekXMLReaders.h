// The attribute readers of the game's elements, one per element, grouped in files by family.
// Each reads the attributes of one node whose kind test chose it.
#pragma once

#include "xmlAttributes.h"

namespace vek {

class vekXMLExtension;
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
void readMiniGameDoors(const vekXMLReadContext& c);
void readSpotDiffGame(const vekXMLReadContext& c);
void readSpotDiffObject(const vekXMLReadContext& c);
void readTileGame(const vekXMLReadContext& c);
void readTileGameObjects(const vekXMLReadContext& c);
void readTileGameObject(const vekXMLReadContext& c);
void readTileRotGame(const vekXMLReadContext& c);
void readTileRotGameObjects(const vekXMLReadContext& c);
void readTileRotGameObject(const vekXMLReadContext& c);
void readWordSearchGame(const vekXMLReadContext& c);
void readWordSearchGameTiles(const vekXMLReadContext& c);

// Plain game containers: the pause overlays join the pause button read before them.
void readContainer(const vekXMLReadContext& c);

}  // namespace vek
