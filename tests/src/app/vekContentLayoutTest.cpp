// The sample content's layout as the player sees it. Every text laid out with the framework's font
// code on the font sheets the build packed, the values the game fills in at their widest, must
// show whole inside its box (a text cut at the bottom of its box counts as not fitting); every
// dialog keeps its buttons and texts on its own picture; the games keep off the device panel.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <cwctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <unistd.h>

#include "builtArchive.h"
#include "gf.h"
#include "gfvfs.h"
#include "os.h"
#include "pointerEvent.h"
#include "Random.h"
#include "testPaths.h"
#include "texturePixels.h"
#include "vekClock.h"
#include "vekEyeSpyArea.h"
#include "vekEyeSpyPlaylist.h"
#include "vekEyeSpySet.h"
#include "vekHScoreTable.h"
#include "vekDialogImage.h"
#include "vekLeaveDialog.h"
#include "vekLevel.h"
#include "vekMainMenu.h"
#include "vekMatchThreeGame.h"
#include "vekMatchThreeGameBoard.h"
#include "vekMatchThreeGameTile.h"
#include "vekNodeKind.h"
#include "vekOstrel.h"
#include "vekMiniGameDoors.h"
#include "vekPda.h"
#include "vekPlaceGame.h"
#include "vekPlayerProfile.h"
#include "vekScore.h"
#include "vekText.h"
#include "vekWinContainer.h"
#include "vekWordSearchGame.h"
#include "xmlStringParser.h"
#include "xuiButton.h"
#include "xuiContainer.h"
#include "xuiDocument.h"
#include "xuiFont.h"
#include "xuiImage.h"
#include "xuiLabel.h"
#include "xuiNodeSearchTraversal.h"
#include "xuiRenderContext.h"
#include "xuiTexture.h"

namespace vek {
namespace {

// The widest values the game puts into its texts.
const std::wstring kWidestName(12, L'W');  // the edit box takes twelve characters, W its widest
constexpr int kWidestScore = 8888888;      // seven digits
constexpr long kWidestCount = 88;          // levels, finds left in a scene, collectibles
constexpr long kWidestTally = 888;         // objects left in a level, tries
constexpr int kLongestTime = 35999;        // hh:mm:ss

// Where a text control's letters land: the control drawn alone on a clear sheet and the pixels it
// inked read back, relative to its own box. A text may run far outside its box; the sheet leaves
// room for that around the place the box is drawn at.
class InkMeter {
public:
    static constexpr int kSheetW = 2800, kSheetH = 1000;
    static constexpr int kOriginX = 1000, kOriginY = 350;
    // A pixel a player sees as part of a letter: the faint rim of a glyph's edge does not count.
    static constexpr uint32_t kSeenAlpha = 128;

    InkMeter() { sheet.resize(kSheetW, kSheetH); }

    // reach: how far past the box the letters may go; the inked rectangle is empty without ink.
    xuiRect inkOf(xuiControl& control, int reachX, int reachY) {
        xuiRect box = control.bounds();
        xuiRect area{kOriginX - reachX, kOriginY - reachY, box.w + 2 * reachX, box.h + 2 * reachY};
        area.intersect({0, 0, kSheetW, kSheetH});
        clear(area);
        xuiRenderContext ctx(&sheet);
        ctx.setClip({0, 0, kSheetW, kSheetH});
        ctx.translate(kOriginX - box.x, kOriginY - box.y);
        control.render(&ctx);
        int left = area.right(), top = area.bottom(), right = area.x - 1, bottom = area.y - 1;
        for (int y = area.y; y < area.bottom(); ++y)
            for (int x = area.x; x < area.right(); ++x)
                if ((test::pixelAt(sheet.getTexture(), x, y) >> 24) >= kSeenAlpha) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
        if (right < left) return {};
        return {left - kOriginX, top - kOriginY, right - left + 1, bottom - top + 1};
    }

private:
    void clear(const xuiRect& area) {
        gfTexture* t = sheet.getTexture();
        for (int y = area.y; y < area.bottom(); ++y) std::memset(&test::pixelAt(t, area.x, y), 0, area.w * 4u);
    }

    xuiTexture sheet;
};

std::string describe(const xuiNode* node) {
    std::string path;
    for (; node; node = node->getParent())
        if (!node->getId().empty()) path = os::toUtf8(node->getId()) + (path.empty() ? "" : "/" + path);
    return path.empty() ? "(a part without an id)" : path;
}

std::wstring upper(std::wstring text) {
    for (wchar_t& c : text) c = static_cast<wchar_t>(std::towupper(c));
    return text;
}

class ContentLayout : public testing::Test {
protected:
    void SetUp() override {
        test::startOnBuiltArchive(app, folder);
        if (HasFatalFailure()) return;
        meter = std::make_unique<InkMeter>();
    }
    void TearDown() override {
        meter.reset();
        test::stopOnBuiltArchive(app, folder);
    }

    xuiNode* node(const std::wstring& id, int kind) const { return app.findNodeByIdAndKind(id, kind, app.mainDocument); }
    std::wstring caption(const std::wstring& id) const {
        auto* label = static_cast<xuiLabel*>(node(id, xuiKindLabel));
        return label ? label->getCaption() : std::wstring();
    }

    // Reports text drawn as label draws it when it does not show whole inside box (the label's own
    // box unless told).
    void checkText(xuiLabel& label, const std::wstring& text, const std::string& where) { checkText(label, text, where, label.bounds()); }
    void checkText(xuiLabel& label, const std::wstring& text, const std::string& where, const xuiRect& box) {
        if (text.empty() || label.bounds().isEmpty()) return;
        if (!label.getFont() || !label.getFont()->getTexture()) {
            problems.push_back(where + ": \"" + os::toUtf8(text) + "\" has no font to be drawn with");
            return;
        }
        checkInside(inkOfText(label, text), box, text, where);
    }

    // Where the label's letters land for text, in the label's parent's coordinates; empty when
    // nothing is drawn.
    xuiRect inkOfText(xuiLabel& label, const std::wstring& text) {
        if (text.empty() || !label.getFont() || !label.getFont()->getTexture()) return {};
        xuiLabel drawn = label;
        drawn.setAutoInvalidate(false);
        drawn.setCaption(text);
        drawn.setAlpha(1.0f);
        auto [reachX, reachY] = reachOf(drawn, text);
        return inkOf(drawn, reachX, reachY);
    }

    // Where a control draws, in its parent's coordinates.
    xuiRect inkOf(xuiControl& drawn, int reachX, int reachY) {
        xuiRect ink = meter->inkOf(drawn, reachX, reachY);
        if (ink.isEmpty()) return {};
        return {ink.x + drawn.bounds().x, ink.y + drawn.bounds().y, ink.w, ink.h};
    }

    // How far past its box a label's text may reach: its widest line, its lines' height.
    static std::pair<int, int> reachOf(xuiLabel& label, const std::wstring& text) {
        xuiRenderContext measure(nullptr);
        measure.setFont(label.getFont());
        int height = 0;
        const std::vector<int>& widths = measure.measureLines(text, &height);
        int lines = static_cast<int>(widths.size());
        return {*std::max_element(widths.begin(), widths.end()) + 16, (lines + 1) * label.getFont()->getTexture()->getHeight() + 16};
    }

    void checkInside(const xuiRect& ink, const xuiRect& box, const std::wstring& text, const std::string& where) {
        if (ink.isEmpty() || box.contains(ink)) return;
        std::ostringstream out;
        out << where << ": \"" << os::toUtf8(text) << "\" inks " << ink.x - box.x << ".." << ink.right() - box.x << " x "
            << ink.y - box.y << ".." << ink.bottom() - box.y << " in a box of " << box.w << " x " << box.h;
        problems.push_back(out.str());
    }

    // A button's caption is drawn centred on the button, moved by its offsets, in the state's font.
    void checkButton(xuiButton& button, const std::string& where) {
        const std::wstring& text = button.getCaption();
        xuiRect box = button.bounds();
        if (text.empty() || box.w <= 0 || box.h <= 0) return;
        for (int state : {xuiButtonNormal, xuiButtonPushed}) {
            xuiLabel drawn;
            xuiPoint offset = button.getStateOffset(state), global = button.getCaptionOffset();
            drawn.setBounds(box.x + offset.x + global.x, box.y + offset.y + global.y, box.w, box.h, false);
            xuiFont* font = button.getStateFont(state) ? button.getStateFont(state) : button.getDefaultFont();
            drawn.setFont(font);
            drawn.setHAlign(xuiAlignCentre);
            drawn.setVAlign(xuiVAlignMiddle);
            checkText(drawn, text, where + (state == xuiButtonPushed ? " (pushed)" : ""), box);
        }
    }

    // Every label's and button's own caption in a document.
    void checkDocument(xuiNode* root, const std::string& document,
                       const std::map<std::wstring, std::vector<std::wstring>>& filled = {}) {
        for (xuiNode* n : xuiNodeSearchTraversal::findAll(root, xuiKindLabel)) {
            auto* label = static_cast<xuiLabel*>(n);
            std::string where = document + ": " + describe(label);
            auto texts = filled.find(label->getId());
            // A caption with a placeholder is a format: what is shown is the text made from it.
            bool format = label->getCaption().find(L'%') != std::wstring::npos;
            if (texts == filled.end() || !format) checkText(*label, label->getCaption(), where);
            if (texts != filled.end())
                for (const std::wstring& text : texts->second) checkText(*label, text, where);
        }
        for (xuiNode* n : xuiNodeSearchTraversal::findAll(root, xuiKindButton)) {
            // A scene button shows its caption through the map's labels (checked with the map).
            if (n->isA(vekKindSceneButton)) continue;
            checkButton(*static_cast<xuiButton*>(n), document + ": " + describe(n));
        }
    }

    std::vector<std::wstring> locationCaptions() const {
        std::vector<std::wstring> captions;
        for (xuiNode* n : xuiNodeSearchTraversal::findAll(app.mainDocument, vekKindSceneButton))
            captions.push_back(static_cast<xuiButton*>(n)->getCaption());
        return captions;
    }
    std::vector<std::wstring> rankNames() const {
        std::vector<std::wstring> names;
        for (int rank = 1; rank <= 15; ++rank) names.push_back(caption(L"rank" + std::to_wstring(rank)));
        return names;
    }

    // What the game writes into the main document's labels, by label, at its widest; formats are
    // the labels' own captions, or the captions of the labels that lend them.
    std::map<std::wstring, std::vector<std::wstring>> filledTexts() const {
        const std::wstring score = vekApplication::formatNumber(kWidestScore);
        const std::wstring time = vekClock::formatTime(kLongestTime);
        auto numbers = [this](const std::wstring& formatLabel, std::initializer_list<long> values) {
            return substituteNumbers(caption(formatLabel), values);
        };
        std::map<std::wstring, std::vector<std::wstring>> filled{
            {L"pdalevellabel", {numbers(L"pdalevellabel", {kWidestCount})}},
            {L"beginlevellabel", {numbers(L"pdalevellabel", {kWidestCount})}},
            {L"pdalocksdata", {numbers(L"pdalocksdata", {kWidestCount, kWidestCount})}},
            {L"pdakeysdata", {numbers(L"pdakeysdata", {kWidestCount, kWidestCount})}},
            {L"pdaitemsdata", {numbers(L"pdaitemsdata", {kWidestTally})}},
            {L"pdatotalitemsdata", {numbers(L"pdatotalitemsdata", {kWidestTally})}},
            {L"pdaroundsleftlabel", {numbers(L"pdaroundsleftlabel", {kWidestCount})}},
            {L"pdabonusgamelabel", {numbers(L"pdabonusgamelabel", {kWidestCount, kWidestCount})}},
            {L"playerinfo_playername", {kWidestName}},
            {L"playerinfo_playerscore", {substituteText(caption(L"pdatotalscorelabel"), score)}},
            {L"missionplayername", {kWidestName}},
            {L"endmissionplayername", {kWidestName}},
            {L"deletedialogplayername", {kWidestName}},
            {L"bonusgamelevellabel", {numbers(L"bonusgameleveltext", {kWidestCount, kWidestCount})}},
            {L"m2labelmatch", {numbers(L"m2labelmatchof", {kWidestCount})}},
            {L"m2labelend", {numbers(L"m2labelmatchedin", {kWidestTally})}},
            {L"levelscore", {score}},
            {L"speedbonus", {score}},
            {L"totallevelscore", {score}},
            {L"totalscore", {score}},
            {L"locksfound", {std::to_wstring(kWidestCount)}},
            {L"keysfound", {std::to_wstring(kWidestCount)}},
            {L"leveltime", {time}},
            {L"deadline", {time, caption(L"pdarelaxedlabel")}},
        };
        for (const std::wstring& location : locationCaptions()) filled[L"pdaunlimitedlevellabel"].push_back(upper(location));
        for (const std::wstring& rank : rankNames()) filled[L"lblrank1"].push_back(score + L" - " + rank);
        if (app.mainMenu) {
            app.mainMenu->setWelcomeText(kWidestName);
            filled[L"playername"].push_back(caption(L"playername"));
        }
        if (auto* summary = static_cast<vekWinContainer*>(node(L"wincontainer", vekKindWinContainer))) {
            using T = vekWinContainer;
            filled[L"cluescollected"] = {substituteNumber(summary->getText(T::kCluesCollected), kWidestCount),
                                         summary->getText(T::kLastClueCollected)};
            filled[L"perfectwin"] = {score, summary->getText(T::kMaybe)};
            filled[L"itemsfound"] = {substituteNumber(summary->getText(T::kItemsFound), kWidestTally)};
        }
        return filled;
    }

    vekOstrel app;
    std::filesystem::path folder = test::userFolderOfThisTest("vek-layout");
    std::unique_ptr<InkMeter> meter;
    std::vector<std::string> problems;
};

std::string listed(const std::vector<std::string>& problems) {
    std::string text;
    for (const std::string& p : problems) text += "\n  " + p;
    return text;
}

TEST_F(ContentLayout, TheMainDocumentsTextsShowWholeInTheirBoxes) {
    checkDocument(app.mainDocument, "envs.qde", filledTexts());
    EXPECT_TRUE(problems.empty()) << problems.size() << " texts do not fit:" << listed(problems);
}

// The map lays each page of places into its icon slots: a slot's count labels take the finds
// left there, its caption labels the place's name.
TEST_F(ContentLayout, TheMapsIconSlotsHoldEveryPlacesNameAndCount) {
    auto* layouts = static_cast<xuiContainer*>(node(L"map_icons", xuiKindContainer));
    ASSERT_NE(layouts, nullptr);
    int slots = 0;
    for (xuiNode* group : layouts->getChildren()) {
        if (!group->isA(xuiKindContainer)) continue;
        for (xuiNode* slot : static_cast<xuiContainer*>(group)->getChildren()) {
            if (!slot->isA(xuiKindContainer)) continue;
            ++slots;
            const auto& parts = static_cast<xuiContainer*>(slot)->getChildren();
            std::string where = "envs.qde: " + describe(group) + " slot " + std::to_string(slots);
            for (size_t i = 4; i < parts.size() && i < 10; ++i) {
                if (!parts[i]->isA(xuiKindLabel)) continue;
                auto* label = static_cast<xuiLabel*>(parts[i]);
                if (i < 7) checkText(*label, std::to_wstring(kWidestCount), where + " count");
                else
                    for (const std::wstring& place : locationCaptions()) checkText(*label, place, where + " name");
            }
        }
    }
    EXPECT_GT(slots, 0);
    EXPECT_TRUE(problems.empty()) << problems.size() << " texts do not fit:" << listed(problems);
}

// The device panel's score and clock, and a high-score row's columns under their headers.
TEST_F(ContentLayout, TheScoreTheClockAndTheHighScoresFitTheirPlaces) {
    ASSERT_NE(app.scoreKeeper, nullptr);
    app.scoreKeeper->setTotal(kWidestScore);
    checkInside(inkOf(*app.scoreKeeper, 200, 40), app.scoreKeeper->bounds(), vekApplication::formatNumber(kWidestScore), "the panel's score");
    vekClock* clock = app.devicePanel ? app.devicePanel->getClock() : nullptr;
    ASSERT_NE(clock, nullptr);
    clock->setLimit(static_cast<float>(kLongestTime));
    clock->setElapsed(0.0f);
    checkInside(inkOf(*clock, 200, 40), clock->bounds(), clock->shownText(), "the panel's clock");

    auto* table = static_cast<vekHScoreTable*>(xuiNodeSearchTraversal::findFirst(app.mainDocument, vekKindHScoreTable));
    ASSERT_NE(table, nullptr);
    using Column = vekHScoreTable::Column;
    const std::wstring counts = substituteNumbers(table->getCountFormat(), {kWidestCount, kWidestCount});
    for (auto [column, text] : {std::pair{Column::kName, kWidestName}, {Column::kScore, vekApplication::formatNumber(kWidestScore)},
                                {Column::kRank, std::to_wstring(kWidestCount)}, {Column::kTime, vekClock::formatTime(kLongestTime)},
                                {Column::kSpecialItem1, counts}, {Column::kSpecialItem2, counts}, {Column::kHiddenItem, counts}}) {
        xuiLabel* header = table->getColumn(column);
        if (!header) continue;
        xuiLabel cell = *header;
        cell.setBounds(header->bounds().x, 0, header->bounds().w, table->getRowHeight(), false);
        cell.setFont(table->getFont());
        cell.setVAlign(xuiVAlignMiddle);
        checkText(cell, text, "a high-score row under " + describe(header));
    }
    EXPECT_TRUE(problems.empty()) << problems.size() << " texts do not fit:" << listed(problems);
}

// Each scene's find list shows an entry's names one after the other in a slot of the list.
TEST_F(ContentLayout, EverySceneOfTheLevelsNamesItsFindsWithinTheListsSlots) {
    std::set<std::wstring> scenes;
    for (const wchar_t* file : {L"levels1.xui", L"levels2.xui", L"unlimited.xui"}) {
        xuiDocument* levels = app.loadDocument(file);
        ASSERT_NE(levels, nullptr) << os::toUtf8(file);
        for (xuiNode* n : xuiNodeSearchTraversal::findAll(levels, vekKindLevel)) {
            auto* level = static_cast<vekLevel*>(n);
            scenes.insert(level->scenes.begin(), level->scenes.end());
            if (!level->location.empty()) scenes.insert(level->location);
        }
        delete levels;
    }
    ASSERT_FALSE(scenes.empty());
    for (const std::wstring& scene : scenes) {
        testing::internal::CaptureStderr();
        app.loadEyeSpySceneFile(scene, L"scene_" + scene + L".qdl");
        testing::internal::GetCapturedStderr();
        vekEyeSpyArea* area = app.eyeSpyArea;
        vekEyeSpyPlaylist* list = area ? area->getFindList() : nullptr;
        ASSERT_NE(list, nullptr) << os::toUtf8(scene);
        std::vector<xuiRect> slots;
        for (int s = 0; s < vekEyeSpyPlaylist::kSlotCount; ++s) slots.push_back(list->cellBounds(s));
        ASSERT_FALSE(slots.front().isEmpty()) << os::toUtf8(scene);
        for (xuiNode* n : xuiNodeSearchTraversal::findAll(list, vekKindEyeSpySet))
            for (const std::wstring& name : static_cast<vekEyeSpySet*>(n)->getNames())
                for (const xuiRect& slot : slots) {
                    vekEyeSpySet entry;
                    entry.setAutoInvalidate(false);
                    entry.setArea(area);
                    entry.addName(name);
                    entry.setBounds(slot.x, slot.y, slot.w, slot.h, false);
                    checkInside(inkOf(entry, 300, 60), slot, name, "scene_" + os::toUtf8(scene) + ".xml's find list");
                }
        app.unloadEyeSpyScene();
    }
    EXPECT_TRUE(problems.empty()) << problems.size() << " texts do not fit:" << listed(problems);
}

// The word search lists the words it placed in its grid beside it.
TEST_F(ContentLayout, EveryWordSearchLevelListsItsWordsWithinTheList) {
    vekScore score;
    for (const wchar_t* level : {L"wordsearch01", L"wordsearch02"}) {
        app.loadWordSearchGame(std::wstring(level) + L".wsg");
        vekWordSearchGame* game = app.wordSearchGame;
        ASSERT_NE(game, nullptr);
        vekApplication::showNode(game, true);
        game->setScoreKeeper(&score);
        seedRandom(3);
        game->setup(level);
        ASSERT_FALSE(game->getWordLabels().empty()) << os::toUtf8(level);
        for (xuiLabel* label : game->getWordLabels())
            checkText(*label, label->getCaption(), os::toUtf8(level) + ".wsg's word list");
        app.unloadWordSearchGame();
    }
    EXPECT_TRUE(problems.empty()) << problems.size() << " texts do not fit:" << listed(problems);
}

// The other documents of the archive (levels, scenes, mini-game levels, the finale's puzzles,
// the splash screens): the labels and buttons each one holds.
TEST_F(ContentLayout, EveryOtherDocumentsTextsShowWholeInTheirBoxes) {
    namespace fs = std::filesystem;
    int documents = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(fs::path(test::kSourceFolder) / "content" / "archive")) {
        std::string name = entry.path().filename().string();
        std::string extension = entry.path().extension().string();
        // The string tables, the tuning files and the main document are not documents of this kind.
        if (!entry.is_regular_file() || name.front() == '.' || extension == ".xml" || extension == ".txt" || name == "envs.qde") continue;
        xmlStringTable sceneStrings;
        xmlStringTable* strings = &app.stringTable;
        if (name.rfind("scene_", 0) == 0) {
            std::wstring scene = os::fromUtf8(entry.path().stem().string());
            ASSERT_TRUE(xmlStringParser(&sceneStrings).loadSection(scene, scene + L".xml")) << name;
            strings = &sceneStrings;
        }
        xuiDocument* document = app.loadDocument(os::fromUtf8(name), strings);
        ASSERT_NE(document, nullptr) << name;
        checkDocument(document, name);
        delete document;
        ++documents;
    }
    EXPECT_GT(documents, 0);
    EXPECT_TRUE(problems.empty()) << problems.size() << " texts do not fit:" << listed(problems);
}

// ---- Dialogs ----

// The frame's border line runs this far inside a dialog's picture.
constexpr int kBorderInset = 4;
// Buttons side by side keep at least this much room between them.
constexpr int kButtonGap = 8;

// A dialog's picture: the frame its content draws first, or else the first picture it holds.
std::optional<xuiRect> backdropOf(xuiContainer* overlay) {
    for (xuiNode* child : overlay->getChildren()) {
        if (child->isA(vekKindDialogImage)) return static_cast<xuiControl*>(child)->bounds();
        if (child->isA(xuiKindImage) && static_cast<xuiImage*>(child)->getTexture()) return static_cast<xuiImage*>(child)->bounds();
    }
    return std::nullopt;
}

xuiRect relativeTo(xuiControl* control, xuiControl* overlay) {
    xuiRect r = control->absoluteBounds(), o = overlay->absoluteBounds();
    return {r.x - o.x, r.y - o.y, r.w, r.h};
}

xuiRect inset(xuiRect r, int by) { return {r.x + by, r.y + by, r.w - 2 * by, r.h - 2 * by}; }

std::string boxText(const xuiRect& r) {
    return std::to_string(r.x) + "," + std::to_string(r.y) + " " + std::to_string(r.w) + " x " + std::to_string(r.h);
}

TEST_F(ContentLayout, EveryDialogKeepsItsButtonsAndTextsOnItsPictureAndItsButtonsApart) {
    const auto filled = filledTexts();
    int dialogs = 0;
    for (xuiNode* n : xuiNodeSearchTraversal::findAll(app.mainDocument, vekKindLeaveDialog)) {
        auto* dialog = static_cast<vekLeaveDialog*>(n);
        xuiNode* content = dialog->getOverlay();
        if (!content || !content->isA(xuiKindContainer)) continue;
        auto* overlay = static_cast<xuiContainer*>(content);
        std::optional<xuiRect> backdrop = backdropOf(overlay);
        if (!backdrop) continue;
        ++dialogs;
        const xuiRect inside = inset(*backdrop, kBorderInset);
        const std::string name = os::toUtf8(dialog->getId());
        std::vector<std::pair<xuiButton*, xuiRect>> buttons;
        for (xuiNode* b : xuiNodeSearchTraversal::findAll(overlay, xuiKindButton)) {
            auto* button = static_cast<xuiButton*>(b);
            xuiRect box = relativeTo(button, overlay);
            if (box.isEmpty()) continue;
            if (!inside.contains(box))
                problems.push_back(name + ": the button " + describe(button) + " at " + boxText(box) + " leaves the dialog's picture " +
                                   boxText(*backdrop));
            for (auto& [other, otherBox] : buttons) {
                xuiRect room{box.x - kButtonGap, box.y - kButtonGap, box.w + 2 * kButtonGap, box.h + 2 * kButtonGap};
                room.intersect(otherBox);
                if (!room.isEmpty())
                    problems.push_back(name + ": the buttons " + describe(other) + " and " + describe(button) + " touch or overlap");
            }
            buttons.emplace_back(button, box);
        }
        for (xuiNode* l : xuiNodeSearchTraversal::findAll(overlay, xuiKindLabel)) {
            auto* label = static_cast<xuiLabel*>(l);
            if (label->bounds().isEmpty()) continue;
            std::vector<std::wstring> texts{label->getCaption()};
            if (auto found = filled.find(label->getId()); found != filled.end()) texts = found->second;
            xuiPoint offset{relativeTo(label, overlay).x - label->bounds().x, relativeTo(label, overlay).y - label->bounds().y};
            for (const std::wstring& text : texts) {
                xuiRect ink = inkOfText(*label, text);
                if (ink.isEmpty()) continue;
                ink = {ink.x + offset.x, ink.y + offset.y, ink.w, ink.h};
                if (!inside.contains(ink))
                    problems.push_back(name + ": \"" + os::toUtf8(text) + "\" of " + describe(label) + " inks " + boxText(ink) +
                                       ", off the dialog's picture " + boxText(*backdrop));
            }
        }
    }
    EXPECT_GT(dialogs, 0);
    EXPECT_TRUE(problems.empty()) << problems.size() << " problems:" << listed(problems);
}

// ---- The device panel ----

// What a game's view draws: every control that is no container, with the place it takes.
void drawnParts(xuiNode* node, std::vector<xuiControl*>& parts) {
    if (!node) return;
    if (node->isA(xuiKindContainer)) {
        for (xuiNode* child : static_cast<xuiContainer*>(node)->getChildren()) drawnParts(child, parts);
        return;
    }
    if (node->isA(xuiKindControl) && !node->isA(xuiKindUse)) parts.push_back(static_cast<xuiControl*>(node));
}

class GameViews : public ContentLayout {
protected:
    // Every level file the sample content plays: the levels' mini-games, the bonus game's levels,
    // the places' own games and the finale's puzzles, by the view that shows them.
    std::vector<std::pair<std::wstring, int>> levelFiles() {
        std::vector<std::pair<std::wstring, int>> files;
        std::set<std::wstring> seen;
        auto add = [&](const std::wstring& file, int activity) {
            if (seen.insert(file).second) files.emplace_back(file, activity);
        };
        for (const wchar_t* list : {L"levels1.xui", L"levels2.xui", L"unlimited.xui"}) {
            xuiDocument* levels = app.loadDocument(list);
            if (!levels) continue;
            for (xuiNode* n : xuiNodeSearchTraversal::findAll(levels, vekKindLevel)) {
                const std::wstring& file = static_cast<vekLevel*>(n)->minigame;
                if (const auto* launch = vekApplication::miniGameLaunchFor(file)) add(file, vekApplication::activityOfScreen(launch->screen));
            }
            delete levels;
        }
        for (int level = 1; level <= 6; ++level) add(L"matchthree0" + std::to_wstring(level) + L".mtg", kActivityMatchThree);
        namespace fs = std::filesystem;
        for (const fs::directory_entry& entry : fs::directory_iterator(fs::path(test::kSourceFolder) / "content" / "archive")) {
            std::wstring name = os::fromUtf8(entry.path().filename().string());
            if (name.rfind(L"spot_", 0) == 0) add(name, kActivitySpotDiff);
            if (name.rfind(L"place_", 0) == 0) add(name, kActivityPlaceGame);
        }
        add(L"jigsaw.fjs", kActivityFinalJigSaw);
        add(L"finalsilhouettepuzzle.qdl", kActivityFinalSilhouette);
        add(L"finalpuzzle.qdl", kActivityFinalPuzzle);
        return files;
    }

    void load(const std::wstring& file, int activity) {
        testing::internal::CaptureStderr();
        if (activity == kActivitySpotDiff) app.loadSpotDiffGame(file);
        else if (activity == kActivityFinalPuzzle) app.loadFinalPuzzle(file);
        else if (const auto* launch = vekApplication::miniGameLaunchFor(file)) app.loadLevelFile(launch->loader, file);
        else if (activity == kActivityFinalJigSaw) app.loadFinalJigSaw(file);
        else if (activity == kActivityFinalSilhouette) app.loadFinalSilhouettePuzzle(file);
        testing::internal::GetCapturedStderr();
    }
};

// The device panel stays whole under every game: nothing of a game's view reaches into it, but
// for the place-objects tray and what lies on it, which the game lays at the bottom of the screen.
TEST_F(GameViews, EveryGamesViewKeepsOffTheDevicePanel) {
    ASSERT_NE(app.devicePanel, nullptr);
    const xuiRect panel = app.devicePanel->absoluteBounds();
    xuiImage* tray = app.placeGame ? app.placeGame->getTrayArea() : nullptr;
    ASSERT_NE(tray, nullptr);
    const xuiRect trayBox = tray->absoluteBounds();
    for (auto [file, activity] : levelFiles()) {
        load(file, activity);
        xuiNode* view = app.activityView(activity);
        ASSERT_NE(view, nullptr) << os::toUtf8(file);
        std::vector<xuiControl*> parts;
        drawnParts(view, parts);
        for (xuiControl* part : parts) {
            if (part == tray || (activity == kActivityPlaceGame && trayBox.contains(part->absoluteBounds()))) continue;
            xuiRect box = part->absoluteBounds();
            box.intersect(panel);
            if (!box.isEmpty())
                problems.push_back(os::toUtf8(file) + ": " + describe(part) + " at " + boxText(part->absoluteBounds()) +
                                   " reaches into the device panel at " + boxText(panel));
        }
        app.unloadGame(activity);
    }
    if (app.miniGameDoors) {
        std::vector<xuiControl*> parts;
        drawnParts(app.miniGameDoors, parts);
        for (xuiControl* part : parts) {
            xuiRect box = part->absoluteBounds();
            box.intersect(panel);
            if (!box.isEmpty()) problems.push_back("the mini-game doors: " + describe(part) + " reaches into the device panel");
        }
    }
    EXPECT_TRUE(problems.empty()) << problems.size() << " problems:" << listed(problems);
}

// Whether the node is drawn: it and every node above it take the drawing pass.
bool drawn(xuiNode* node) {
    for (; node; node = node->getParent())
        if (!node->hasFlags(xuiFlagTraverse | xuiFlagRender)) return false;
    return true;
}

// The tray lies where the panel shows the scene's counters (the objects left, the locks and
// keys), which its copies stand for in this game; the level, the time, the score and every
// button the game shows stay in sight above and beside it.
TEST_F(GameViews, PlaceObjectsTrayLeavesThePanelsLevelTimeScoreAndButtonsInSight) {
    vekPlayerProfile profile;
    profile.isfirsttimeplacegame = false;
    vekLevel level;
    app.currentProfile = &profile;
    app.currentLevel = &level;
    app.devicePanel->setProfile(&profile);
    for (const wchar_t* file : {L"placeobjects01.pog", L"place_harbour.pog"}) {
        app.loadPlaceGame(file);
        app.setActivity(kActivityPlaceGame);
        ASSERT_TRUE(drawn(app.placeGame->getTrayArea())) << os::toUtf8(file);
        const xuiRect tray = app.placeGame->getTrayArea()->absoluteBounds();
        std::vector<xuiControl*> parts;
        drawnParts(app.devicePanel, parts);
        int inSight = 0;
        for (xuiControl* part : parts) {
            const std::wstring& id = part->getId();
            bool kept = part->isA(xuiKindButton) || part->isA(vekKindClock) || part->isA(vekKindScore) ||
                        id == L"pdalevellabel" || id == L"pdatimelabel" || id == L"pdarelaxedlabel" || id == L"pdascorecaption";
            if (!kept || !drawn(part)) continue;
            ++inSight;
            xuiRect box = part->absoluteBounds();
            box.intersect(tray);
            if (!box.isEmpty())
                problems.push_back(os::toUtf8(file) + ": the tray at " + boxText(tray) + " covers the panel's " + describe(part) +
                                   " at " + boxText(part->absoluteBounds()));
        }
        EXPECT_GT(inSight, 0) << os::toUtf8(file);
        app.setActivity(kActivityMainMenu);
    }
    app.currentProfile = nullptr;
    app.currentLevel = nullptr;
    EXPECT_TRUE(problems.empty()) << problems.size() << " problems:" << listed(problems);
}

// ---- The map ----

// The rounded panel each map background shows its places on, read from the recipe that draws
// the backgrounds: "card" pictures name the panel's corner radius and box last.
std::vector<std::pair<std::string, xuiRect>> mapPanels() {
    std::vector<std::pair<std::string, xuiRect>> panels;
    std::ifstream recipes(std::string(test::kSourceFolder) + "/content/pictures/levels.txt");
    for (std::string line; std::getline(recipes, line);) {
        std::istringstream fields(line);
        std::vector<std::string> words{std::istream_iterator<std::string>(fields), std::istream_iterator<std::string>()};
        if (words.size() != 13 || words[0].find("pictures/map_bg") != 0 || words[3] != "card") continue;
        panels.emplace_back(words[0], xuiRect{std::stoi(words[9]), std::stoi(words[10]), std::stoi(words[11]), std::stoi(words[12])});
    }
    return panels;
}

// A place's picture and its name and count stay on the background's panel, clear of its rounded
// border (a rectangle this far inside stays clear of corners rounded by 40 pixels); the arrows
// that turn the pages stand beside the panel.
TEST_F(ContentLayout, EveryPageOfTheMapLaysItsPlacesOnTheMapsPanelAndItsArrowsBesideIt) {
    constexpr int kClearOfTheBorder = 12;
    const auto panels = mapPanels();
    ASSERT_FALSE(panels.empty());
    auto* layouts = static_cast<xuiContainer*>(node(L"map_icons", xuiKindContainer));
    auto* button = static_cast<xuiControl*>(xuiNodeSearchTraversal::findFirst(app.mainDocument, vekKindSceneButton));
    ASSERT_TRUE(layouts && button);
    const int iconW = button->bounds().w, iconH = button->bounds().h;
    for (xuiNode* group : layouts->getChildren()) {
        if (!group->isA(xuiKindContainer)) continue;
        int slot = 0;
        for (xuiNode* place : static_cast<xuiContainer*>(group)->getChildren()) {
            if (!place->isA(xuiKindContainer)) continue;
            ++slot;
            xuiRect shown;
            for (xuiNode* part : static_cast<xuiContainer*>(place)->getChildren()) {
                xuiRect box = static_cast<xuiControl*>(part)->absoluteBounds();
                // The pictures take the place button's size when the map lays a page.
                if (part->isA(xuiKindImage)) box = {box.x, box.y, iconW, iconH};
                shown.unite(box);
            }
            for (const auto& [picture, panel] : panels)
                if (!inset(panel, kClearOfTheBorder).contains(shown))
                    problems.push_back(describe(group) + " place " + std::to_string(slot) + " at " + boxText(shown) +
                                       " leaves the panel " + boxText(panel) + " of " + picture);
        }
    }
    for (const wchar_t* id : {L"maparrowleft", L"maparrowright"}) {
        auto* arrow = static_cast<xuiControl*>(node(id, xuiKindButton));
        ASSERT_NE(arrow, nullptr);
        for (const auto& [picture, panel] : panels) {
            xuiRect over = arrow->absoluteBounds();
            over.intersect(panel);
            if (!over.isEmpty())
                problems.push_back(describe(arrow) + " at " + boxText(arrow->absoluteBounds()) + " stands over the panel " + boxText(panel) +
                                   " of " + picture);
        }
    }
    EXPECT_TRUE(problems.empty()) << problems.size() << " problems:" << listed(problems);
}

// ---- Match three's tutorial ----

class MatchThreeTutorial : public ContentLayout {
protected:
    vekPlayerProfile profile;

    void SetUp() override {
        ContentLayout::SetUp();
        profile.isfirsttimematchthreegame = true;
        app.currentProfile = &profile;
        app.devicePanel->setProfile(&profile);
    }
    void TearDown() override {
        app.setActivity(kActivityMainMenu);
        app.currentProfile = nullptr;
        ContentLayout::TearDown();
    }

    bool runUntil(int state, float seconds) {
        for (float t = 0; t < seconds; t += 0.05f) {
            if (app.matchThreeGame->getState() == state) return true;
            app.runFrame(0.05f);
        }
        return app.matchThreeGame->getState() == state;
    }
    void send(int type, xuiPoint p, bool held = false) {
        xuiEvent ev = test::pointerEvent(type, p.x, p.y, 1, held);
        app.matchThreeGame->handleEvent(&ev);
    }
    static xuiPoint middle(xuiControl* c) {
        xuiRect r = c->absoluteBounds();
        return {r.x + r.w / 2, r.y + r.h / 2};
    }

    // The help box shown: its balloon on the screen above the panel, clear of the goal line and of
    // the move's two cells, holding its texts and button; its disc on the edge between the cells.
    void checkHelp(const wchar_t* id, vekMatchThreeGameTile* from, vekMatchThreeGameTile* to) {
        auto* box = static_cast<xuiContainer*>(app.findNodeByIdAndKind(id, xuiKindContainer, app.matchThreeGame));
        ASSERT_NE(box, nullptr);
        ASSERT_TRUE(drawn(box)) << os::toUtf8(id);
        const std::string name = os::toUtf8(id);
        xuiControl* balloon = nullptr;
        for (xuiNode* child : box->getChildren())
            if (child->isA(xuiKindImage) && child->getId().empty()) balloon = static_cast<xuiControl*>(child);
        ASSERT_NE(balloon, nullptr);
        const xuiRect b = balloon->absoluteBounds();
        xuiRect above{0, 0, kScreenWidth, app.devicePanel->absoluteBounds().y};
        if (!above.contains(b)) problems.push_back(name + ": the balloon at " + boxText(b) + " leaves the screen above the panel");
        for (xuiControl* covered : {static_cast<xuiControl*>(from), static_cast<xuiControl*>(to),
                                    static_cast<xuiControl*>(app.findNodeByIdAndKind(L"match3minigamegoal", xuiKindLabel, app.matchThreeGame))}) {
            xuiRect r = covered->absoluteBounds();
            r.intersect(b);
            if (!r.isEmpty()) problems.push_back(name + ": the balloon covers " + describe(covered) + " at " + boxText(covered->absoluteBounds()));
        }
        const xuiRect inside = inset(b, kBorderInset);
        xuiPoint origin{box->absoluteBounds().x, box->absoluteBounds().y};
        for (xuiNode* child : box->getChildren()) {
            if (child->isA(xuiKindLabel)) {
                auto* label = static_cast<xuiLabel*>(child);
                xuiRect ink = inkOfText(*label, label->getCaption());
                ink = {ink.x + origin.x, ink.y + origin.y, ink.w, ink.h};
                if (!inside.contains(ink))
                    problems.push_back(name + ": \"" + os::toUtf8(label->getCaption()) + "\" inks " + boxText(ink) + " off the balloon " + boxText(b));
            }
            auto* control = static_cast<xuiControl*>(child);
            if (child->isA(xuiKindButton) && control->bounds().w > 1 && !inside.contains(control->absoluteBounds()))
                problems.push_back(name + ": the button at " + boxText(control->absoluteBounds()) + " leaves the balloon " + boxText(b));
            if (child->isA(xuiKindImage) && !child->getId().empty() && drawn(child)) {
                xuiPoint disc = middle(control);
                xuiRect f = from->absoluteBounds(), t = to->absoluteBounds();
                xuiPoint edge{std::max(f.x, t.x), f.y + f.h / 2};
                if (std::abs(disc.x - edge.x) > 1 || std::abs(disc.y - edge.y) > 1)
                    problems.push_back(name + ": the disc stands at " + std::to_string(disc.x) + "," + std::to_string(disc.y) +
                                       ", not on the edge of the move at " + std::to_string(edge.x) + "," + std::to_string(edge.y));
            }
        }
    }
};

TEST_F(MatchThreeTutorial, EachHelpStandsWholeBesideTheMoveItExplains) {
    app.loadMatchThreeGame(L"match3story01.mtg");
    // The level shows the scene picture the level flow names; no scene is named here.
    testing::internal::CaptureStderr();
    app.setActivity(kActivityMatchThree);
    testing::internal::GetCapturedStderr();
    ASSERT_TRUE(runUntil(vekMatchThreeGame::kHelpStep1, 20.0f));
    vekMatchThreeGameBoard* board = app.matchThreeGame->getBoard();
    vekMatchThreeGameTile* from = board->cellAt(5, 3);
    vekMatchThreeGameTile* to = board->cellAt(4, 3);
    ASSERT_TRUE(from && to);
    checkHelp(L"match3_help_db1", from, to);
    // The move the help asks for: any press closes it, then a press and a drag swap the two.
    send(xuiMouseButtonDown, middle(from));
    send(xuiMouseButtonUp, middle(from));
    send(xuiMouseButtonDown, middle(from));
    send(xuiMouseMotion, middle(to), true);
    send(xuiMouseButtonUp, middle(to));
    ASSERT_TRUE(runUntil(vekMatchThreeGame::kHelpStep2, 20.0f));
    checkHelp(L"match3_help_db2", from, to);
    EXPECT_TRUE(problems.empty()) << problems.size() << " problems:" << listed(problems);
}

}  // namespace
}  // namespace vek
