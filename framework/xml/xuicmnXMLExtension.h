// The framework's own element set: makes documents, groups, containers, controls and resources
// from unprefixed element names and reads their attributes. The game's set builds on it.
#pragma once

#include "xuiXMLExtension.h"

namespace vek {

class xuiButton;
class xuiCheckbox;
class xuiControl;
class xuiCursor;
class xuiCursorShape;
class xuiFont;
class xuiFrame;
class xuiImage;
class xuiLabel;
class xuiMusicPlayer;
class xuiSlider;

class xuicmnXMLExtension : public xuiXMLExtension {
public:
    xuicmnXMLExtension();

    xuiNode* createNode(const std::wstring& localName) override;
    void applyAttributes(xuiNode* parent, xuiNode* node, const xmlAttributes& attributes,
                         xuiXMLNodeCache* cache, int pass) override;
    int getElementKind(const std::wstring& prefix, const std::wstring& localName) override;

    // The cursor whose attributes were read last; shapes read afterwards join it.
    xuiCursor* getCurrentCursor() const { return currentCursor; }
    // The music player whose attributes were read last; tracks read afterwards join it.
    xuiMusicPlayer* getCurrentMusicPlayer() const { return currentMusicPlayer; }

private:
    void readAudioStream(xuiNode* node, const xmlAttributes& a);
    void readButton(xuiButton* button, const xmlAttributes& a, xuiXMLNodeCache* cache);
    void readCheckbox(xuiCheckbox* box, const xmlAttributes& a, xuiXMLNodeCache* cache);
    void readCursor(xuiCursor* cursor, const xmlAttributes& a);
    void readCursorShape(xuiCursorShape* shape, const xmlAttributes& a, xuiXMLNodeCache* cache);
    void readFrame(xuiFrame* frame, const xmlAttributes& a);
    void readImage(xuiImage* image, const xmlAttributes& a, xuiXMLNodeCache* cache);
    void readKern(xuiNode* node, const xmlAttributes& a, xuiXMLNodeCache* cache);
    void readGlyph(xuiNode* node, const xmlAttributes& a, xuiXMLNodeCache* cache);
    void readLabel(xuiLabel* label, const xmlAttributes& a, xuiXMLNodeCache* cache);
    void readSlider(xuiSlider* slider, const xmlAttributes& a, xuiXMLNodeCache* cache);
    void readFont(xuiFont* font, const xmlAttributes& a, xuiXMLNodeCache* cache);
    void readMusicPlayer(xuiNode* node, const xmlAttributes& a);
    void readMusicTrack(xuiNode* node, const xmlAttributes& a, xuiXMLNodeCache* cache);
    void readSound(xuiNode* node, const xmlAttributes& a);
    void readTexture(xuiNode* node, const xmlAttributes& a);
    void readUse(xuiNode* node, const xmlAttributes& a, xuiXMLNodeCache* cache);

    // Takes each size the document leaves out from the control's pictures.
    static void applySizeRule(xuiControl* control, const xmlAttributes& a, int pictureW,
                              int pictureH);

    xuiCursor* currentCursor = nullptr;
    xuiMusicPlayer* currentMusicPlayer = nullptr;
};

}  // namespace vek
