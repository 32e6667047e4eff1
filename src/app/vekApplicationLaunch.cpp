// Launching a level's mini-game by its file's extension, playing the place a scene button
// names, and the steps every level loader shares.
#include <array>
#include <cwctype>

#include "Exception.h"
#include "os.h"
#include "tamPath.h"
#include "vekApplication.h"
#include "vekClock.h"
#include "vekLevel.h"
#include "vekMap.h"
#include "vekPda.h"
#include "vekPlayerProfile.h"
#include "xuiContainer.h"

namespace vek {

namespace {

// A "tam" level is a match-three level: it plays on the match-three screen, since the screen
// the extension once asked for has no view.
constexpr std::array<vekApplication::vekMiniGameLaunch, 9> kLaunches{{
    {L"tgl", vekApplication::kLoadTileGame, kScreenTileGame},
    {L"trg", vekApplication::kLoadTileRotGame, kScreenTileRotGame},
    {L"jsw", vekApplication::kLoadJigSawGame, kScreenJigSaw},
    {L"wsg", vekApplication::kLoadWordSearchGame, kScreenWordSearch},
    {L"m2g", vekApplication::kLoadMatchTwoGame, kScreenMatchTwo},
    {L"mtg", vekApplication::kLoadMatchThreeGame, kScreenMatchThree},
    {L"tam", vekApplication::kLoadMatchThreeGame, kScreenMatchThree},
    {L"pog", vekApplication::kLoadPlaceGame, kScreenPlaceGame},
    {L"bpg", vekApplication::kLoadBlockPuzzleGame, kScreenBlockPuzzle},
}};

}  // namespace

// Content problems go to the error stream, a line each: a box would stop the game, which goes on.
void vekApplication::reportContentProblem(const std::wstring& text) {
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find(L'\n', start);
        if (end == std::wstring::npos) end = text.size();
        os::writeDiagnostic(L"Vellmarsh: " + text.substr(start, end - start));
        start = end + 1;
    }
}

const vekApplication::vekMiniGameLaunch* vekApplication::miniGameLaunchFor(const std::wstring& file) {
    std::wstring extension = tamPath::getExtension(file);
    for (const vekMiniGameLaunch& launch : kLaunches)
        if (extension == launch.extension) return &launch;
    return nullptr;
}

// Each game's loader does nothing while its game view is missing from the main document.
void vekApplication::loadLevelFile(int loader, const std::wstring& file) {
    switch (loader) {
    case kLoadPlaceGame: loadPlaceGame(file); break;
    case kLoadTileGame: loadTileGame(file); break;
    case kLoadTileRotGame: loadTileRotGame(file); break;
    case kLoadJigSawGame: loadJigSawGame(file); break;
    case kLoadWordSearchGame: loadWordSearchGame(file); break;
    case kLoadMatchTwoGame: loadMatchTwoGame(file); break;
    case kLoadMatchThreeGame: loadMatchThreeGame(file); break;
    case kLoadBlockPuzzleGame: loadBlockPuzzleGame(file); break;
    case kLoadFinalJigSaw: loadFinalJigSaw(file); break;
    case kLoadFinalSilhouettePuzzle: loadFinalSilhouettePuzzle(file); break;
    default: break;
    }
}

// A file whose extension names no game would leave the player on the map with a mini-game
// that never comes: it is reported and the level stays where it is.
void vekApplication::launchMiniGame() {
    if (!currentLevel) return;
    const vekMiniGameLaunch* launch = miniGameLaunchFor(currentLevel->minigame);
    if (!launch) {
        reportContentProblem(L"The level's mini-game \"" + currentLevel->minigame +
                             L"\" is of no kind the game knows; the level goes on without it.");
        return;
    }
    if (currentProfile) {
        vekClock* clock = devicePanel ? devicePanel->getClock() : nullptr;
        if (clock) currentProfile->mglevelstarttime = clock->getElapsed();
        currentProfile->minigamescore = 0;
        currentProfile->isminigame = true;
    }
    loadLevelFile(launch->loader, currentLevel->minigame);
    setScreen(launch->screen, true);
}

void vekApplication::playLocation(const std::wstring& name) {
    for (int notice : {kDlgHowToPlayGame, kDlgContinueMission})
        if (isDialogOpen(notice)) closeDialog(notice, 0.0f);
    sceneName = name;
    if (currentProfile && currentProfile->unlimitedModeActive) currentLevel = levelByName(name);
    preFadeWait = 0.0f;
    switch (locationKind) {
    case 0: setScreen(kScreenEyeSpy, true); break;
    case 1:
        loadPlaceLocation(name);
        setScreen(kScreenPlaceGame, true);
        break;
    case 2:
        loadSpotDiffLocation(name);
        setScreen(kScreenSpotDiff, true);
        break;
    default: break;
    }
}

bool vekApplication::loadEyeSpyScene(const std::wstring& name) {
    unloadEyeSpyScene();
    if (name.empty()) return false;
    std::wstring file = L"scene_" + name + L".qdl";
    try {
        loadEyeSpySceneFile(name, file);
    } catch (const Exception& error) {
        reportContentProblem(L"The texts of the scene \"" + name + L"\" (scene_" + name + L".xml) cannot be read: " +
                             error.getMessage() + L".");
        return false;
    }
    if (sceneDocument) return true;
    reportContentProblem(L"The scene file " + file + L" is missing or cannot be read; the scene is not played.");
    return false;
}

void vekApplication::loadSpotDiffLocation(const std::wstring& name) {
    unloadGame(kActivitySpotDiff);
    if (!name.empty()) loadSpotDiffGame(L"spot_" + name + L".std");
}

void vekApplication::loadPlaceLocation(const std::wstring& name) {
    unloadGame(kActivityPlaceGame);
    if (!name.empty()) loadPlaceGame(L"place_" + name + L".pog");
}

// ---- The common loader ----

namespace {

// The loaded node takes the bound node's place when the bound one stands in a container.
void putInPlace(vekGameContent& content) {
    xuiNode* parent = content.loaded && content.bound ? content.bound->getParent() : nullptr;
    if (parent && parent->isA(xuiKindContainer)) static_cast<xuiContainer*>(parent)->replaceChild(content.bound, content.loaded);
}

}  // namespace

xuiNode* vekApplication::loadGameContent(vekGameContent& content, const std::wstring& file,
                                         const std::function<xuiNode*(xuiDocument*)>& take, xmlStringTable* strings) {
    content.file = file;
    if (!file.empty()) content.document = strings ? loadDocument(file, strings) : loadDocument(file);
    content.loaded = content.document ? take(content.document) : nullptr;
    putInPlace(content);
    rootDocument.invalidateAll();
    return content.loaded;
}

xuiNode* vekApplication::loadGameContent(vekGameContent& content, const std::wstring& file, int kind,
                                         xmlStringTable* strings) {
    return loadGameContent(content, file, [this, kind](xuiDocument* d) { return detachNode(d, kind); }, strings);
}

xuiNode* vekApplication::loadGameContentById(vekGameContent& content, const std::wstring& file,
                                             const std::wstring& id, xmlStringTable* strings) {
    return loadGameContent(content, file, [this, &id](xuiDocument* d) { return detachNodeById(d, id); }, strings);
}

int vekApplication::currentLevelStdObjects() const { return currentLevel ? currentLevel->stdobjects : 0; }

// The device panel shows the location's name upper-cased.
std::wstring vekApplication::currentLocationCaption() const {
    std::wstring caption = map && currentLevel ? map->sceneButtonCaption(currentLevel->location) : std::wstring();
    for (wchar_t& c : caption) c = static_cast<wchar_t>(std::towupper(c));
    return caption;
}

}  // namespace vek
