// Loading the splash document, the game data and the main document, and binding the main
// document's screen objects to the application's fields.
#include "ArgumentNullException.h"
#include "ContentProblems.h"
#include "Exception.h"
#include "os.h"
#include "vekAllButton.h"
#include "vekApplication.h"
#include "vekClock.h"
#include "vekEyeSpyArea.h"
#include "vekEyeSpyPlaylist.h"
#include "vekHint.h"
#include "vekEditBox.h"
#include "vekHScoreTable.h"
#include "vekImage.h"
#include "vekListBox.h"
#include "vekMainMenu.h"
#include "vekMap.h"
#include "vekMiniGameDoors.h"
#include "vekNodeKind.h"
#include "vekPauseButton.h"
#include "vekPda.h"
#include "vekQuitButton.h"
#include "vekSceneButton.h"
#include "vekScore.h"
#include "vekUnpauseHotSpot.h"
#include "vekWinContainer.h"
#include "vekXMLExtension.h"
#include "xmlStringParser.h"
#include "xuiContainer.h"
#include "xuiCursor.h"
#include "xuiFont.h"
#include "xuiImage.h"
#include "xuiMusicPlayer.h"
#include "xuiXMLParser.h"
#include "xuicmnXMLExtension.h"

namespace vek {

// Loads against the application's own string table, the one loadGameData fills from the strings
// file.
xuiDocument* vekApplication::loadDocument(const std::wstring& file) { return loadDocument(file, &stringTable); }

xuiDocument* vekApplication::loadDocument(const std::wstring& file, xmlStringTable* strings, std::wstring* failure) {
    if (file.empty()) return nullptr;
    xuiXMLParser parser;
    parser.setStringTable(strings);
    parser.registerExtension(new xuicmnXMLExtension());
    parser.registerExtension(new vekXMLExtension());
    xuiDocument* document = parser.loadDocument(file);
    if (!document && failure) *failure = parser.getFailure();
    return document;
}

// ---- The splash document ----

void vekApplication::loadSplashDocument() {
    std::wstring failure;
    splashDocument = loadDocument(kSplashDocumentFile, &stringTable, &failure);
    if (!splashDocument)
        throw ArgumentNullException(L"vekApplication.cpp", __LINE__, L"missing or bad splash screens file!",
                                    std::wstring(kSplashDocumentFile) + L": " + failure);
    auto image = [this](const wchar_t* id, xuiNode* root) {
        return static_cast<xuiImage*>(findNodeByIdAndKind(id, xuiKindImage, root));
    };
    publisherSplash = image(L"publisher", splashDocument);
    distributorSplash = image(L"distributor", splashDocument);
    makerSplash = image(L"brindlemoorsplash", splashDocument);
    titleBackground = image(L"titleback", splashDocument);
    title = static_cast<xuiContainer*>(findNodeByIdAndKind(L"title", xuiKindContainer, splashDocument));
    titleOverlay = image(L"title2", title);
    fogOverlayLeft = static_cast<vekImage*>(findNodeByIdAndKind(L"fogoverlay_left", vekKindImage, title));
    fogOverlayRight = static_cast<vekImage*>(findNodeByIdAndKind(L"fogoverlay_right", vekKindImage, title));
    setSplashViewPositions();
}

// The distributor's and the publisher's pictures sit in the middle of the screen.
void vekApplication::setSplashViewPositions() {
    // A picture that was not found is skipped. The division is by integers: a screen 101 pixels
    // wider than the picture puts it at x = 50, and a picture larger than the screen gets a
    // negative position, so that both sides are cut about equally. The maker's picture is not
    // moved.
    for (xuiImage* splash : {distributorSplash, publisherSplash}) {
        if (!splash) continue;
        splash->setPosition((kScreenWidth - splash->getTextureWidth()) / 2, (kScreenHeight - splash->getTextureHeight()) / 2);
    }
}

// Safe to call again after the document is gone, since the pointer is cleared at the end.
// Everything that points into the document has to be detached or given back before the delete, and
// the fields are cleared after it because they would dangle.
void vekApplication::unloadSplashDocument() {
    if (!splashDocument) return;
    // The title overlays moved to the root document while the title showed; they go with the
    // rest of the splash document.
    for (xuiNode* lent : {static_cast<xuiNode*>(titleOverlay), static_cast<xuiNode*>(fogOverlayLeft),
                          static_cast<xuiNode*>(fogOverlayRight)}) {
        // Only an overlay whose parent is the root document is deleted here. One still under the
        // title is freed with the splash document, and deleting it here as well would free it
        // twice.
        if (lent && lent->getParent() == &rootDocument) {
            // Removed before the delete, so that the root document does not keep a freed child.
            rootDocument.removeChild(lent);
            delete lent;
        }
    }
    // A screen fade that holds the current splash screen's view returns it while the view still
    // exists. A fade holding some other view is left running.
    if (screenFade.holdsView() && screenView(screen) == screenFade.view && isSplashScreen(screen))
        screenFade.restoreView();
    delete splashDocument;
    splashDocument = nullptr;
    distributorSplash = publisherSplash = makerSplash = titleBackground = nullptr;
    title = nullptr;
    titleOverlay = nullptr;
    fogOverlayLeft = fogOverlayRight = nullptr;
    rootDocument.invalidateAll();
}

// A range test, so it relies on the splash screens having consecutive ids from kScreenDistributor
// to kScreenTitle. An id inserted between them counts as a splash screen too.
bool vekApplication::isSplashScreen(int id) { return id >= kScreenDistributor && id <= kScreenTitle; }

// ---- The game data ----

void vekApplication::ensureGameData() {
    // The flag is set before the work, so a nested call returns at once and the load is attempted
    // only once, even when it throws.
    if (gameDataLoaded) return;
    gameDataLoaded = true;
    loadGameData();
}

void vekApplication::loadStringSection(xmlStringTable& table, const std::wstring& section, const std::wstring& file) {
    xmlStringParser parser(&table);
    if (!parser.loadSection(section, file))
        throw Exception(L"vekApplication.cpp", __LINE__, L"string parser error", file + L": " + parser.getFailure());
    for (const std::wstring& note : parser.getNotes()) reportProblemOnce(L"The document \"" + file + L"\" " + note + L".");
}

void vekApplication::loadGameData() {
    loadStringSection(stringTable, kMainStringSection, kStringsFile);
    loadMainDocument();
    loadMusicList();
    loadScoringTable();
}

void vekApplication::loadMainDocument() {
    std::wstring file = mainDocumentFile.empty() ? kMainDocumentFile : mainDocumentFile;
    std::wstring failure;
    bindMainDocument(file, &failure);
    if (!mainDocument)
        throw ArgumentNullException(L"vekApplication.cpp", __LINE__, L"missing or bad main document!", file + L": " + failure);
}

void vekApplication::bindMainDocument(const std::wstring& file, std::wstring* failure) {
    unloadMainDocument();
    mainDocument = loadDocument(file, &stringTable, failure);
    if (mainDocument) {
        mainDocumentFile = file;
        rootDocument.addChild(mainDocument);
        rootDocument.swapChildToFirst(mainDocument);
        bindWidgets();
        bindMiniGameFrame();
        bindGameViews();
        beforeBindDialogs();
        bindDialogs();
        bindCommandTargets();
        loadHighScores();
    }
    loadPlayerList();
    rootDocument.addInvalidRect(kScreenRect);
}

void vekApplication::bindWidgets() {
    minimizeButton = static_cast<xuiImage*>(findNodeByIdAndKind(L"minimize", xuiKindImage, mainDocument));
    // The minimize button is drawn only in full screen.
    if (minimizeButton) minimizeButton->changeFlags(xuiFlagRender, options.fullscreen);
    musicPlayer = static_cast<xuiMusicPlayer*>(findNodeByKind(xuiKindMusicPlayer, mainDocument));
    // The cursor leaves the document, so that the document's passes never draw it; the
    // application keeps it until the document goes.
    cursor = static_cast<xuiCursor*>(findNodeByKind(xuiKindCursor, mainDocument));
    // The application may keep the cursor only if it really left its parent. unloadMainDocument
    // deletes it separately from the document, so a cursor that was still a child would be freed
    // twice.
    if (cursor && !detachFromParent(cursor)) cursor = nullptr;
    mainMenu = static_cast<vekMainMenu*>(findNodeByKind(vekKindMainMenu, mainDocument));
    mainMenuOverlay = mainMenu ? mainMenu->getLink() : nullptr;
    debugFont = static_cast<xuiFont*>(findNodeByIdAndKind(L"fnt_debug", xuiKindFont, mainDocument));
    missionSummary = static_cast<xuiContainer*>(findNodeByIdAndKind(L"missionsummary", xuiKindContainer, mainDocument));
    std::vector<xuiNode*> quitButtons;
    findNodesByKind(vekKindQuitButton, mainDocument, quitButtons);
    for (xuiNode* button : quitButtons) static_cast<vekQuitButton*>(button)->setApplication(this);
    listBox = static_cast<vekListBox*>(findNodeByKind(vekKindListBox, mainDocument));
    if (listBox) listBox->setApplication(this);
    editBox = static_cast<vekEditBox*>(findNodeByKind(vekKindEditBox, mainDocument));
    if (editBox) editBox->setApplication(this);
    bindDevicePanel();
}

// The panel's parts are tested for their kinds when the panel is read; a part that is missing
// or of another kind stays off.
void vekApplication::bindDevicePanel() {
    // Must run before bindGameViews, because bindMap uses the win containers found here. Without a
    // panel the score keeper is not set, and loadScoringTable then does nothing.
    devicePanel = static_cast<vekPda*>(findNodeByKind(vekKindPda, mainDocument));
    if (devicePanel) {
        devicePanel->setApplication(this);
        devicePanel->setRelaxedMode(options.relaxedMode);
        devicePanel->keepLabelFormats();
        labelFormatsKept = true;
        scoreKeeper = devicePanel->getScoreKeeper();
        if (scoreKeeper) scoreKeeper->setApplication(this);
        if (vekClock* clock = devicePanel->getClock()) clock->setApplication(this);
        devicePanel->placePenaltyPopups();
    }
    winContainer = static_cast<vekWinContainer*>(findNodeByIdAndKind(L"wincontainer", vekKindWinContainer, mainDocument));
    winContainer2 = static_cast<vekWinContainer*>(findNodeByIdAndKind(L"wincontainer2", vekKindWinContainer, mainDocument));
    // Both containers get the panel pointer, which is null when the document has no panel.
    for (vekWinContainer* panel : {winContainer, winContainer2})
        if (panel) panel->setPanel(devicePanel);
}

void vekApplication::bindGameViews() {
    eyeSpyObjects.bound = findNodeByKind(vekKindEyeSpyObjects, mainDocument);
    eyeSpyPlaylist.bound = findNodeByKind(vekKindEyeSpyPlaylist, mainDocument);
    eyeSpyArea = static_cast<vekEyeSpyArea*>(findNodeByKind(vekKindEyeSpyArea, mainDocument));
    if (eyeSpyArea) {
        // The list was looked up just above as the bound playlist, so that lookup has to stay
        // ahead of this link. It may be null.
        eyeSpyArea->setFindList(static_cast<vekEyeSpyPlaylist*>(eyeSpyPlaylist.bound));
        eyeSpyArea->findAnimationTemplates();
        eyeSpyArea->setApplication(this);
    }
    bindMap();
    pauseButton = static_cast<vekPauseButton*>(findNodeByKind(vekKindPauseButton, mainDocument));
    if (pauseButton) pauseButton->setApplication(this);
    unpauseHotSpot = static_cast<vekUnpauseHotSpot*>(findNodeByKind(vekKindUnpauseHotSpot, mainDocument));
    if (unpauseHotSpot) unpauseHotSpot->setApplication(this);
    hintButton = static_cast<vekHint*>(findNodeByIdAndKind(L"hintbutton", vekKindHint, mainDocument));
    if (hintButton) hintButton->setApplication(this);
    // Linked here and not in the block above because the hint button is only found now.
    if (eyeSpyArea) eyeSpyArea->setHintButton(hintButton);
    // This search covers the whole document, so it also reaches a clock that stands outside the
    // device panel, which bindDevicePanel does not.
    if (auto* clock = static_cast<vekClock*>(findNodeByKind(vekKindClock, mainDocument))) clock->setApplication(this);
    bindPlacingViews();
    bindFinaleViews();
    bindPuzzleViews();
    bindMatchThreeViews();
}

// The map and its scene buttons call back into the game; the level-complete panels need it.
void vekApplication::bindMap() {
    map = static_cast<vekMap*>(findNodeByKind(vekKindMap, mainDocument));
    if (map) map->setApplication(this);
    std::vector<xuiNode*> buttons;
    findNodesByKind(vekKindSceneButton, mainDocument, buttons);
    for (xuiNode* button : buttons) static_cast<vekSceneButton*>(button)->setApplication(this);
    // The containers were found by bindDevicePanel earlier in the same binding pass; called before
    // it, this loop would link nothing.
    for (vekWinContainer* panel : {winContainer, winContainer2})
        if (panel) panel->setMap(map);
}

void vekApplication::loadScoringTable() {
    if (scoreKeeper) reportTableProblems(kScoringFile, scoreKeeper->loadScoring(kScoringFile));
}

void vekApplication::reportTableProblems(const std::wstring& file, const std::vector<std::wstring>& problems) {
    if (problems.empty()) return;
    std::wstring text = file + L":";
    for (const std::wstring& problem : problems) text += L"\n" + problem;
    reportContentProblem(text);
}

void vekApplication::bindMiniGameFrame() {
    miniGameDoors = static_cast<vekMiniGameDoors*>(findNodeByKind(vekKindMiniGameDoors, mainDocument));
}

void vekApplication::bindCommandTargets() {
    std::vector<xuiNode*> buttons;
    findNodesByKind(vekKindAllButton, mainDocument, buttons);
    for (xuiNode* button : buttons) static_cast<vekAllButton*>(button)->setTarget(this);
    highScoreTable = static_cast<vekHScoreTable*>(findNodeByKind(vekKindHScoreTable, mainDocument));
    // Needs the map from bindMap, which is why this step follows bindGameViews.
    if (highScoreTable) highScoreTable->setMapLink(map);
}

// Takes the document apart in the reverse sense of the binding: what was put into it or borrowed
// from it is settled first, then the document is deleted, then the fields are cleared. Between the
// delete and clearMainDocumentLinks the fields point at freed nodes and must not be used.
void vekApplication::unloadMainDocument() {
    if (!mainDocument) return;
    // A loaded scene stands in the main document in place of its empty containers.
    unloadEyeSpyScene();
    // A current player has its links into the document; it goes first.
    releasePlayer();
    // Both fades return the views they hold while the document that owns those views still exists.
    screenFade.restoreView();
    dialogFade.restoreView();
    rootDocument.removeChild(mainDocument);
    delete mainDocument;
    mainDocument = nullptr;
    clearMainDocumentLinks();
    // bindWidgets took the cursor out of the document, so deleting the document did not free it.
    delete cursor;
    cursor = nullptr;
    mainDocumentFile.clear();
    rootDocument.invalidateAll();
}

// Frees nothing. It only forgets pointers, so whatever needs releasing must be released before the
// document is deleted.
void vekApplication::clearMainDocumentLinks() {
    minimizeButton = nullptr;
    musicPlayer = nullptr;
    mainMenu = nullptr;
    mainMenuOverlay = nullptr;
    debugFont = nullptr;
    map = nullptr;
    eyeSpyArea = nullptr;
    eyeSpyObjects = eyeSpyPlaylist = {};
    spotDiffGame = nullptr;
    spotDiffContent = {};
    tileGame = nullptr;
    tileGameContent = {};
    tileRotGame = nullptr;
    tileRotGameContent = {};
    wordSearchGame = nullptr;
    wordSearchContent = {};
    matchTwoGame = nullptr;
    matchTwoContent = {};
    matchThreeGame = nullptr;
    matchThreeContent = {};
    blockPuzzleGame = nullptr;
    blockPuzzleContent = {};
    placeGame = nullptr;
    placeGameContent = {};
    jigSawGame = nullptr;
    jigSawContent = {};
    jigSawScrollBox = nullptr;
    finalJigSawGame = nullptr;
    finalJigSawContent = {};
    finalJigSawScrollBox = nullptr;
    finalSilhouettePuzzle = nullptr;
    finalSilhouetteContent = {};
    finalPuzzle = nullptr;
    finalPuzzleContent = {};
    listBox = nullptr;
    editBox = nullptr;
    devicePanel = nullptr;
    scoreKeeper = nullptr;
    miniGameDoors = nullptr;
    pauseButton = nullptr;
    unpauseHotSpot = nullptr;
    winContainer = winContainer2 = nullptr;
    missionSummary = nullptr;
    highScoreTable = nullptr;
    hintButton = nullptr;
    dialogs.clear();
}

}  // namespace vek
