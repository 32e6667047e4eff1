/*
 * Holds the application's start-up and shutdown, the plain base versions of several overridable
 * operations, and small helpers for nodes and text. Start-up loads the splash document, prepares
 * the fade textures and then picks the first screen; shutdown undoes things in dependency order,
 * from running fades and hooks through the games to the documents. The node helpers pair a search
 * with removal from the parent, so a found node can be handed over or moved elsewhere. The show
 * and enable helpers differ only in which flags they change and whether they repaint.
 */
#include "vekApplication.h"

#include <algorithm>
#include <cwctype>

#include "Exception.h"
#include "xuiContainer.h"
#include "xuiControl.h"
#include "xuiCursor.h"
#include "xuiGroup.h"
#include "vekNodeKind.h"
#include "vekPlayerProfile.h"
#include "xuiNodeSearchTraversal.h"

namespace vek {

namespace {

constexpr int kShownFlags = xuiFlagUpdate | xuiFlagRender | xuiFlagEvents;
constexpr int kActiveFlags = xuiFlagUpdate | xuiFlagEvents;
constexpr float kDialogFadeMilliseconds = 500.0f;

// The thousands separator of formatNumber; "config.txt" may replace it.
std::wstring& numberSeparator() {
    // A function-local static is built on first use, and the returned reference lets the setter
    // replace the value that later formatNumber calls read.
    static std::wstring separator = L",";
    return separator;
}

}  // namespace

void vekApplication::setNumberSeparator(const std::wstring& separator) { numberSeparator() = separator; }

vekApplication::vekApplication() { dialogFade.begin(0.0f, 1.0f, kDialogFadeMilliseconds, vekFadeEvent::kFadeIn, nullptr); }

vekApplication::~vekApplication() {
    screenCapture.wrap(nullptr);
    screenFade.release();
    dialogFade.release();
}

bool vekApplication::initialize() {
    // The search takes the current counter as its starting point and the result replaces it.
    nextSaveNumber = findNextSaveNumber(options.dataFolder(), nextSaveNumber);
    loadSplashDocument();
    screenCapture.resize(width, height);
    screenCapture.setAlpha(255);
    screenFade.createTextures();
    dialogFade.createTextures();
    int first = nextSplashScreen();
    if (first == kScreenNone) {
        // Without any splash picture the game starts on its menu.
        ensureGameData();
        // mainMenu is tested only after the game data has been requested, because loading may be
        // what sets it. Without a menu the screen stays kScreenNone, and start-up still answers
        // true.
        first = mainMenu ? kScreenMainMenu : kScreenNone;
    }
    setScreen(first, false);
    return true;
}

// The destructor does not call this, so it has to run before the object goes; screenTexture, for
// one, is deleted only here.
void vekApplication::shutdown() {
    // A fade still running holds a view of a document that is about to go.
    screenFade.restoreView();
    dialogFade.restoreView();
    // The hooks are cleared before the objects they may work on are released.
    renderHook = nullptr;
    updateHook = nullptr;
    delete screenTexture;
    screenTexture = nullptr;
    // The profile's control has to leave the mission summary and the map while both the profile
    // and the main document still exist.
    releasePlayerViews();
    clearPlayerList();
    unloadLevels();
    // The games go before the main document, since ending a level puts the bound node back into
    // its view there.
    for (int game : {kActivityFinalSilhouette, kActivityFinalPuzzle, kActivityFinalJigSaw, kActivityJigSaw,
                     kActivityEyeSpy, kActivitySpotDiff, kActivityTileGame, kActivityTileRotGame,
                     kActivityWordSearch, kActivityMatchTwo, kActivityMatchThree, kActivityBlockPuzzle,
                     kActivityPlaceGame})
        unloadGame(game);
    releasePlayer();
    releaseLevels();
    unloadSplashDocument();
    unloadMainDocument();
}

// ---- The operation table: what the base class does ----

vekLevel* vekApplication::levelByName(const std::wstring&) { return nullptr; }
void vekApplication::onMapPauseChanged(bool) {}
void vekApplication::onObjectFound(xuiNode*) {}
void vekApplication::loadLevels(bool) {}
void vekApplication::unloadLevels() {}
void vekApplication::setUpLevel(bool) {}
void vekApplication::enterMap() {}
void vekApplication::startEyeSpyScene() {}
void vekApplication::updateMapCursor() {}
void vekApplication::bindDialogs() {}
void vekApplication::beforeBindDialogs() {}

// Spot the difference only shows its closing notice here, and the other games except the place
// game complete at once. A place game completes only when the profile has isminigame set;
// otherwise, or without a profile, it acts as if the found-all button had been pressed.
void vekApplication::onMiniGameWon() {
    preFadeWait = 1.0f;
    if (activity == kActivitySpotDiff) showSpotDiffDone();
    if (activity != kActivitySpotDiff && activity != kActivityPlaceGame) onMiniGameComplete();
    // A won place game goes on: as the story's mini-game to the level's end, as a place
    // location back to the map.
    if (activity != kActivityPlaceGame) return;
    if (currentProfile && currentProfile->isminigame)
        onMiniGameComplete();
    else
        onCommand(L"placeObjectsFoundOkBtn");
}

// The virtual overload fills the string, so an override that leaves it untouched yields an empty
// name.
std::wstring vekApplication::currentLevelName() {
    std::wstring name;
    currentLevelName(name);
    return name;
}

// ---- Finding nodes ----

xuiNode* vekApplication::findNodeByIdAndKind(const std::wstring& id, int kind, xuiNode* root) const {
    return root ? xuiNodeSearchTraversal::findById(root, kind, id) : nullptr;
}

xuiNode* vekApplication::findNodeByKind(int kind, xuiNode* root) const {
    return root ? xuiNodeSearchTraversal::findFirst(root, kind) : nullptr;
}

void vekApplication::findNodesByKind(int kind, xuiNode* root, std::vector<xuiNode*>& out) const {
    // The result replaces the previous contents of the list, but a null root leaves the list as it
    // was.
    if (root) out = xuiNodeSearchTraversal::findAll(root, kind);
}

bool vekApplication::detachFromParent(xuiNode* node) {
    xuiNode* parent = node ? node->getParent() : nullptr;
    if (parent && parent->isA(xuiKindGroup)) {
        auto* group = static_cast<xuiGroup*>(parent);
        // A parent link alone is not enough: the node must really be in the child list, or nothing
        // is removed and the answer is false.
        if (group->indexOfChild(node) < 0) return false;
        group->removeChild(node);
        return true;
    }
    if (parent && parent->isA(xuiKindContainer)) {
        auto* container = static_cast<xuiContainer*>(parent);
        if (container->indexOfChild(node) < 0) return false;
        container->removeChild(node);
        return true;
    }
    return false;
}

xuiNode* vekApplication::detachNode(xuiNode* root, int kind) {
    xuiNode* node = findNodeByKind(kind, root);
    // Null can mean that nothing matched or that the match could not be detached, in which case it
    // stays where it was.
    return node && detachFromParent(node) ? node : nullptr;
}

xuiNode* vekApplication::detachNodeById(xuiNode* root, const std::wstring& id) {
    // Only a node of the jigsaw puzzle kind matches; the same id on another kind is ignored.
    xuiNode* node = findNodeByIdAndKind(id, vekKindJigSawGamePuzzle, root);
    return node && detachFromParent(node) ? node : nullptr;
}

void vekApplication::lendToRootDocument(xuiNode* node) {
    // A node already directly under the root document keeps its position among the children.
    if (!node || node->getParent() == &rootDocument) return;
    detachFromParent(node);
    rootDocument.addChild(node);
}

// ---- Text helpers ----

std::wstring vekApplication::formatNumber(int value) {
    std::wstring digits = std::to_wstring(value);
    const std::wstring& separator = numberSeparator();
    std::wstring out;
    // Runs of digits are grouped from their right end; a sign stays as it is.
    size_t runEnd = digits.size();
    size_t runStart = digits.find_first_of(L"0123456789");
    if (runStart == std::wstring::npos) return digits;
    out = digits.substr(0, runStart);
    for (size_t i = runStart; i < runEnd; ++i) {
        out += digits[i];
        size_t left = runEnd - i - 1;
        // A separator follows a digit when a multiple of three digits remains, but not the last
        // one. For -1234 the sign is copied first, then 1 has three digits left, giving -1,234.
        if (left > 0 && left % 3 == 0) out += separator;
    }
    return out;
}

std::wstring vekApplication::encodeXmlText(const std::wstring& text) {
    std::wstring out;
    out.reserve(text.size());
    // Each input character is handled once, so the ampersands written for the entities are not
    // escaped again. Text that is already encoded would be encoded a second time.
    for (wchar_t c : text) {
        switch (c) {
        case L'&': out += L"&amp;"; break;
        case L'<': out += L"&lt;"; break;
        case L'>': out += L"&gt;"; break;
        case L'\'': out += L"&apos;"; break;
        case L'"': out += L"&quot;"; break;
        default: out += c;
        }
    }
    return out;
}

bool vekApplication::isBlankName(const std::wstring& text) {
    // Empty text counts as blank; a tab does not, as only the space character is tested.
    return std::all_of(text.begin(), text.end(), [](wchar_t c) { return c == L' '; });
}

std::wstring vekApplication::trimSpaces(const std::wstring& text) {
    size_t first = text.find_first_not_of(L' ');
    if (first == std::wstring::npos) return {};
    size_t last = text.find_last_not_of(L' ');
    // Both ends are inclusive, hence the added one: two spaces, ab and a space give first 2, last
    // 3 and length 2.
    return text.substr(first, last - first + 1);
}

// ---- Showing and hiding nodes ----

void vekApplication::repaint(xuiNode* node) {
    if (node && node->isA(xuiKindControl)) static_cast<xuiControl*>(node)->invalidate();
}

void vekApplication::showNode(xuiNode* node, bool show) {
    if (!node) return;
    // Repainting on both sides of the change means one request is made with the render flag set,
    // whether the node is appearing or disappearing.
    repaint(node);
    node->changeFlags(kShownFlags, show);
    repaint(node);
}

void vekApplication::showDrawn(xuiNode* node, bool show) {
    if (!node) return;
    repaint(node);
    // The events flag keeps its earlier value, so this does not switch input off on a node that
    // had it.
    node->changeFlags(xuiFlagUpdate | xuiFlagRender, show);
    repaint(node);
}

void vekApplication::enableNode(xuiNode* node, bool enable) {
    // The render flag is untouched, so no repaint is requested.
    if (node) node->changeFlags(kActiveFlags, enable);
}

}  // namespace vek
