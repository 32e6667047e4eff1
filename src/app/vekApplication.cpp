#include "vekApplication.h"

#include <algorithm>

#include "xmlStringParser.h"
#include "xuiDocument.h"
#include "xuiEventTraversal.h"
#include "xuiInvalidateTraversal.h"
#include "xuiMusicPlayer.h"
#include "xuiNodeKind.h"
#include "xuiNodeSearchTraversal.h"
#include "xuiRenderContext.h"
#include "xuiRenderingTraversal.h"
#include "xuiUpdateTraversal.h"
#include "xuiXMLParser.h"
#include "xuicmnXMLExtension.h"

namespace vek {

vekApplication::~vekApplication() { shutdown(); }

void vekApplication::initialize() {
    rootDocument = new xuiDocument();
    loadGameData();
    rootDocument->invalidateAll();
}

void vekApplication::loadGameData() {
    xmlStringParser(&stringTable).loadSection(kMainStringSection, kStringsFile);
    mainDocument = loadDocument(kMainDocumentFile);
    if (!mainDocument) return;
    rootDocument->addChild(mainDocument);
    rootDocument->swapChildToFirst(mainDocument);
    musicPlayer = static_cast<xuiMusicPlayer*>(
        xuiNodeSearchTraversal::findFirst(mainDocument, xuiKindMusicPlayer));
    if (musicPlayer) musicPlayer->play(kFirstTrack);
}

xuiDocument* vekApplication::loadDocument(const std::wstring& file) {
    if (file.empty()) return nullptr;
    xuiXMLParser parser;
    parser.setStringTable(&stringTable);
    parser.registerExtension(new xuicmnXMLExtension());
    return parser.loadDocument(file);
}

void vekApplication::shutdown() {
    musicPlayer = nullptr;
    mainDocument = nullptr;
    delete rootDocument;
    rootDocument = nullptr;
}

void vekApplication::measureFrameTime() {
    uint32_t now = gfSDLGetTicks();
    if (!ticking) previousTicks = now;
    ticking = true;
    frameTime = std::clamp(static_cast<float>(static_cast<int32_t>(now - previousTicks)) / 1000.0f,
                           0.0f, kMaxFrameTime);
    previousTicks = now;
}

void vekApplication::frameTick() {
    measureFrameTime();
    if (rootDocument) {
        xuiUpdateTraversal(frameTime).traverse(rootDocument);
        xuiInvalidateTraversal().traverse(rootDocument);
        if (screenTexture && rootDocument->hasInvalidRegion()) {
            xuiRenderContext context(screenTexture);
            xuiRenderingTraversal(&context).traverse(rootDocument);
            rootDocument->clearInvalidRegion();
        }
    }
    gfSDLFlip(display);
}

void vekApplication::routeInput(const xuiEvent& event) {
    if (rootDocument) xuiEventTraversal(event).traverse(rootDocument);
}

void vekApplication::setFullscreen(bool on) {
    if (!display) return;
    fullscreen = on;
    // The mode switch makes a new screen texture; drawing that went to the old screen goes to the
    // new one, and an off-screen target stays selected.
    gfTexture* previous = gfSDLSetRenderTarget(nullptr);
    bool previousWasScreen = screenTexture && previous == screenTexture->getTexture();
    gfSDLDisplayMode(display, on ? gfFullscreen : gfWindowed);
    if (screenTexture) screenTexture->wrap(gfSDLGetRenderTarget());
    gfSDLSetRenderTarget(previousWasScreen ? nullptr : previous);
    if (rootDocument) rootDocument->invalidateAll();
    if (on) gfSDLMoveMouse(400, 300);
}

}  // namespace vek
