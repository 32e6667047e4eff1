/*
 * Runs one word-search level, from laying out the letters to the report that it is over. setup()
 * starts with clear(), because the selection, the hint and the word records point at tiles that
 * clear() deletes; it then builds tiles, places words, fills the gaps and shows the labels. Mouse
 * events drive a drag whose two ends are compared with placedWords, and a found word leaves that
 * map; once it is empty the end begins. update() carries the timed states through hint, end delay
 * and fade to the final call to the application.
 */
#include "vekWordSearchGame.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cwctype>

#include "Random.h"
#include "vekApplication.h"
#include "vekFades.h"
#include "vekImage.h"
#include "vekNodeKind.h"
#include "vekRandomPick.h"
#include "vekScore.h"
#include "vekWordSearchGameTile.h"
#include "vekWordSearchGameTiles.h"
#include "vekXMLExtension.h"
#include "xuiEvent.h"
#include "xuiLabel.h"
#include "xuiNodeSearchTraversal.h"
#include "xuiPlaySound.h"
#include "xuiTexture.h"

namespace vek {

namespace {

// Indexed by Direction, so the order has to follow that enum. Opposite steps stand four places
// apart, which lets endDrag() turn a direction round with (d + 4) % 8: right is 2, left is 6.
constexpr vekWordSearchGame::Cell kSteps[8] = {{0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}};
constexpr float kLineFadeSeconds = 0.5f;
constexpr float kStrokeSeconds = 1.0f;
constexpr float kFadeDelayRange = 0.25f;
constexpr float kFadeRange = 0.75f;
constexpr float kFadeMinimum = 0.25f;
constexpr int kFirstLetterCode = 65;
constexpr int kLetterCodeRange = 57;

// Words that must never stand in the grid by chance, each written backwards so that the list
// itself spells none of them.
constexpr const wchar_t* kBlockedWords = L"NMAD,LLEH,PARC,POOP";

constexpr int kShown = xuiFlagUpdate | xuiFlagRender | xuiFlagEvents;

int sign(int v) { return (v > 0) - (v < 0); }

bool isAsciiLetter(int code) { return (code >= L'A' && code <= L'Z') || (code >= L'a' && code <= L'z'); }

wchar_t randomLetter() {
    // The codes from 65 up take in six signs between Z and a, so those draws are thrown away: a
    // random 0.5 gives 93.5, floored to 93, which is no letter, and the loop draws again.
    int code = 0;
    do {
        code = static_cast<int>(std::floor(randomFloat() * kLetterCodeRange + kFirstLetterCode));
    } while (!isAsciiLetter(code));
    return static_cast<wchar_t>(code);
}

// The letter as the player sees it: its case flipped at random.
wchar_t shownCase(wchar_t letter) {
    if (std::iswlower(letter)) return randomFloat() >= 0.5f ? static_cast<wchar_t>(std::towupper(letter)) : letter;
    if (std::iswupper(letter)) return randomFloat() >= 0.5f ? static_cast<wchar_t>(std::towlower(letter)) : letter;
    return letter;
}

xuiContainer* findContainer(xuiNode* root, const wchar_t* id) {
    return root ? static_cast<xuiContainer*>(xuiNodeSearchTraversal::findById(root, xuiKindContainer, id)) : nullptr;
}

// Resuming turns rendering on only for nodes that have their update flag, so a label or stroke
// without it is not brought into view by a pause and resume.
void showRenderedIfUpdated(xuiNode* node, bool paused) {
    node->changeFlags(xuiFlagRender, !paused && node->hasFlags(xuiFlagUpdate));
}

}  // namespace

vekWordSearchGame::vekWordSearchGame() : xuiContainer(vekKindWordSearchGame) {}

bool vekWordSearchGame::isA(int kind) const {
    return answersKind(kind, vekKindWordSearchGame, {xuiKindContainer, xuiKindControl});
}

// The ends share a line when one difference is zero or both are equally large. From (2,5) to (5,2)
// the differences are 3 and -3, which gives kUpRight; from (2,5) to (4,6) they are 2 and 1, so
// kOffLine. Both answers that are no step are numbered above the eight directions, which is why
// callers test d < kOffLine before using d as an index.
int vekWordSearchGame::direction(Cell from, Cell to) {
    int dc = to.column - from.column, dr = to.row - from.row;
    if (dc == 0 && dr == 0) return kSameCell;
    if (dc != 0 && dr != 0 && std::abs(dc) != std::abs(dr)) return kOffLine;
    Cell step{sign(dc), sign(dr)};
    for (int d = 0; d < 8; ++d)
        if (kSteps[d] == step) return d;
    return kOffLine;
}

std::vector<std::wstring> vekWordSearchGame::blockedWordList() {
    std::vector<std::wstring> words = vekXMLExtension::splitCommaList(kBlockedWords);
    for (std::wstring& word : words) std::reverse(word.begin(), word.end());
    return words;
}

vekWordSearchGameTile* vekWordSearchGame::tileAt(Cell cell) const {
    return insideCells(cell) ? cells[static_cast<size_t>(cell.row) * columns + cell.column] : nullptr;
}

std::wstring vekWordSearchGame::levelProblem() const {
    return grid ? grid->problem() : L"it holds no word-search grid";
}

// ---- Setup ----

void vekWordSearchGame::setup(const std::wstring& sceneName) {
    clear();
    scene.show(this, sceneName, originX, originY);
    // A level that cannot be played ends as a skipped one would, so that the story goes on.
    if (!levelProblem().empty()) {
        // No tiles exist after clear(), so the fade finds nothing visible and the end delay leads
        // on to the report.
        state = kEndDelay;
        timer = kEndDelaySeconds;
        return;
    }
    rows = grid->getRows();
    columns = grid->getColumns();
    xuiTexture* look = grid->getNormalTexture(0);
    cellWidth = look->getWidth();
    cellHeight = look->getHeight();
    cellContainer = findContainer(grid, L"tiles");
    makeCells();
    lineContainer = findContainer(grid, L"lines");
    std::vector<std::wstring> words = chooseWords();
    blockedWords = blockedWordList();
    // Longest first; of two words as long, the one later in the list first.
    std::vector<std::wstring> order = words;
    // For cat, horse, dog the sort gives cat, dog, horse and the reversal horse, dog, cat. Long
    // words have fewer places to fit, so they go in while the grid is emptiest.
    std::stable_sort(order.begin(), order.end(),
                     [](const std::wstring& a, const std::wstring& b) { return a.size() < b.size(); });
    std::reverse(order.begin(), order.end());
    for (const std::wstring& word : order) placeWord(word);
    fillCells();
    std::sort(words.begin(), words.end());
    state = kPlay;
    showLabels(words);
    hideStrokes();
}

// Tiles are stored row by row to match the index used by tileAt(). They are children of
// cellContainer too, but clear() detaches and deletes them through cells. Without a tiles
// container nothing is built and tileAt() answers null for every cell.
void vekWordSearchGame::makeCells() {
    if (!cellContainer) return;
    cells.reserve(static_cast<size_t>(rows) * columns);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            auto* tile = new vekWordSearchGameTile();
            tile->setFont(grid->getFont(static_cast<int>(std::floor(randomFloat() * 2)) % 2));
            for (int i = 0; i < vekWordSearchGameTiles::kNormalLooks; ++i) tile->setTexture(i, grid->getNormalTexture(i));
            tile->setTexture(vekWordSearchGameTile::kSelectedTexture, grid->getSelectedTexture());
            tile->setTexture(vekWordSearchGameTile::kLockedTexture, grid->getLockedTexture());
            tile->changeFlags(kShown, true);
            tile->pickNormalTexture();
            tile->setBounds(originX + column * cellWidth, originY + row * cellHeight, cellWidth, cellHeight, true);
            cells.push_back(tile);
            cellContainer->addChild(tile);
        }
    }
    cellContainer->invalidate();
}

// The list's words, each once: empty pieces of the list are no words, a word of one letter
// cannot be dragged, and a second copy of a word could never be found.
std::vector<std::wstring> vekWordSearchGame::chooseWords() {
    std::vector<std::wstring> words;
    for (std::wstring& word : vekXMLExtension::splitCommaList(grid->getWordList())) {
        if (word.size() < 2 || std::find(words.begin(), words.end(), word) != words.end()) continue;
        words.push_back(std::move(word));
    }
    // Words are dropped at random until ten are left; those that stay keep their list order.
    while (words.size() > static_cast<size_t>(kMaxWords))
        words.erase(words.begin() + randomIndex(static_cast<int>(words.size())));
    return words;
}

// Refuses a word at least as long as the grid's longer side. Otherwise it tries random starts and
// directions, then searches the whole grid in order, so such a word is given up only when no start
// in any direction fits.
bool vekWordSearchGame::placeWord(const std::wstring& word) {
    const int length = static_cast<int>(word.size());
    if (length >= std::max(rows, columns)) return false;
    int d = kUp;
    for (int attempt = 1;; ++attempt) {
        do {
            d = static_cast<int>(std::floor(randomFloat() * 8)) % 8;
        } while (length >= rows && (d == kUp || d == kDown));
        // Where a word in direction d can start: the ranges of its first letter.
        const bool left = d == kDownLeft || d == kLeft || d == kUpLeft;
        const bool up = d == kUp || d == kUpRight || d == kUpLeft;
        const bool vertical = d == kUp || d == kDown;
        const bool horizontal = d == kRight || d == kLeft;
        // In ten columns a four-letter word going left starts at column 4 to 9, going right at 0
        // to 5. For a word longer than a side the range turns negative, and fits() rejects
        // whatever start results.
        const float columnMin = left ? static_cast<float>(length) : 0.0f;
        const float columnRange = static_cast<float>(vertical ? columns : columns - length);
        const float rowMin = up ? static_cast<float>(length) : 0.0f;
        const float rowRange = static_cast<float>(horizontal ? rows : rows - length);
        Cell at;
        at.column = static_cast<int>(std::floor(randomFloat() * columnRange + columnMin));
        at.row = static_cast<int>(std::floor(randomFloat() * rowRange + rowMin));
        if (attempt >= kRandomAttempts) break;
        if (fits(word, at, d)) {
            putWord(word, at, d);
            return true;
        }
    }
    // The search begins with the direction of the last random draw and goes round all eight.
    // fits() checks the edges, so every cell can be offered as a start.
    for (int pass = 0; pass < 8; ++pass, d = (d + 1) % 8) {
        for (int row = 0; row < rows; ++row)
            for (int column = 0; column < columns; ++column)
                if (fits(word, {column, row}, d)) {
                    putWord(word, {column, row}, d);
                    return true;
                }
    }
    return false;
}

// Words may cross or overlap where their letters are equal, case included. A word that would leave
// the grid fails because tileAt() gives null there.
bool vekWordSearchGame::fits(const std::wstring& word, Cell at, int d) const {
    for (size_t k = 0; k < word.size(); ++k) {
        vekWordSearchGameTile* tile = tileAt(at);
        if (!tile || (tile->getLetter() != 0 && tile->getLetter() != word[k])) return false;
        at.column += kSteps[d].column;
        at.row += kSteps[d].row;
    }
    return true;
}

// Call it only after fits() has accepted the same word, start and direction, as the tiles are used
// without a null check. The letter as listed is stored beside the shown one, because checkWord()
// rebuilds the map key from it.
void vekWordSearchGame::putWord(const std::wstring& word, Cell at, int d) {
    PlacedWord record;
    record.direction = d;
    for (wchar_t letter : word) {
        vekWordSearchGameTile* tile = tileAt(at);
        tile->setInWord(true);
        tile->setLetter(letter, shownCase(letter));
        record.cells.push_back(tile);
        at.column += kSteps[d].column;
        at.row += kSteps[d].row;
    }
    placedWords[word] = std::move(record);
}

// All gaps are filled before tracing starts, because a trace stops at an empty cell and would miss
// words running through it. Tiles of placed words are passed over, since a new letter there would
// destroy the word.
void vekWordSearchGame::fillCells() {
    for (vekWordSearchGameTile* tile : cells) {
        if (tile->getLetter() != 0) continue;
        wchar_t letter = randomLetter();
        tile->setLetter(letter, letter);
    }
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column) {
            vekWordSearchGameTile* tile = tileAt({column, row});
            if (!tile || tile->isInWord()) continue;
            while (tracesAnyWord({column, row})) {
                wchar_t letter = randomLetter();
                tile->setLetter(letter, letter);
            }
        }
}

bool vekWordSearchGame::tracesAnyWord(Cell from) {
    for (const auto& [word, record] : placedWords)
        if (canTrace(word, from)) return true;
    for (const std::wstring& word : blockedWords)
        if (canTrace(word, from)) return true;
    return false;
}

bool vekWordSearchGame::canTrace(const std::wstring& word, Cell from) {
    if (word.empty()) return false;
    // Every (cell, letter index) pair is tried once per trace: the paths may turn and come back,
    // so without this memory a word's trace would branch eight ways at every letter.
    traceStride = word.size();
    size_t needed = cells.size() * traceStride;
    if (traceFailures.size() < needed) traceFailures.resize(needed, 0);
    // Raising the stamp makes earlier marks stale at once, so the table need not be wiped for each
    // word, though another word length gives the slots another meaning. 0 means never marked; when
    // the counter wraps round to it, old marks could match again, so the table is wiped and
    // counting restarts at 1.
    if (++traceStamp == 0) {
        std::fill(traceFailures.begin(), traceFailures.end(), 0);
        traceStamp = 1;
    }
    return traceRest(word, 0, from);
}

bool vekWordSearchGame::traceRest(const std::wstring& word, size_t index, Cell at) {
    if (index == word.size()) return true;
    vekWordSearchGameTile* tile = tileAt(at);
    if (!tile || tile->getLetter() == 0) return false;
    if (std::towlower(tile->getLetter()) != std::towlower(word[index])) return false;
    if (index + 1 == word.size()) return true;
    // Whether the rest can be spelled depends only on the cell and the letter index, not on the
    // path taken there, as cells may be used again; so one failure holds for the whole trace. With
    // 10 columns and a word of 5 letters, index 1 at row 2, column 3 has slot (20 + 3) * 5 + 1 =
    // 116.
    size_t slot = (static_cast<size_t>(at.row) * columns + at.column) * traceStride + index;
    if (traceFailures[slot] == traceStamp) return false;
    for (const Cell& step : kSteps)
        if (traceRest(word, index + 1, {at.column + step.column, at.row + step.row})) return true;
    traceFailures[slot] = traceStamp;
    return false;
}

xuiContainer* vekWordSearchGame::labelContainer() const {
    return findContainer(const_cast<vekWordSearchGame*>(this), L"labels");
}

// Label j belongs to word j of the sorted list. A word that placeWord() could not place leaves its
// label hidden instead of moving the others up, and with fewer children than words no label is
// shown at all.
void vekWordSearchGame::showLabels(const std::vector<std::wstring>& words) {
    wordLabels.clear();
    xuiContainer* labels = labelContainer();
    if (!labels) return;
    for (xuiNode* child : labels->getChildren())
        if (child->isA(xuiKindLabel)) vekApplication::showNode(child, false);
    if (words.empty() || labels->getChildCount() < static_cast<int>(words.size())) return;
    for (size_t j = 0; j < words.size(); ++j) {
        xuiNode* child = labels->getChild(static_cast<int>(j));
        if (!placedWords.count(words[j]) || !child->isA(xuiKindLabel)) continue;
        auto* label = static_cast<xuiLabel*>(child);
        vekApplication::showNode(label, true);
        label->setCaption(words[j]);
        label->setAlpha(1.0f);
        wordLabels.push_back(label);
    }
}

void vekWordSearchGame::hideStrokes() {
    strokeContainer = findContainer(this, L"strokes");
    if (!strokeContainer) return;
    for (xuiNode* child : strokeContainer->getChildren())
        if (child->isA(vekKindImage)) vekApplication::showNode(child, false);
}

// ---- Play ----

bool vekWordSearchGame::insideGrid(int x, int y) const {
    return xuiRect{originX, originY, columns * cellWidth, rows * cellHeight}.containsPoint(x, y);
}

// The size test matters when there was no tiles container: rows and columns are set then, but
// cells is empty.
bool vekWordSearchGame::insideCells(Cell cell) const {
    return cell.column >= 0 && cell.column < columns && cell.row >= 0 && cell.row < rows &&
           static_cast<size_t>(cell.row) * columns + cell.column < cells.size();
}

// Needs at least one row and column, which holds because handleEvent() has found a tile before it
// calls this. With the origin at 100 and cells 40 wide, x = 190 gives 90 / 40, column 2.
vekWordSearchGame::Cell vekWordSearchGame::pointerCell(int x, int y) const {
    return {std::clamp((x - originX) / cellWidth, 0, columns - 1), std::clamp((y - originY) / cellHeight, 0, rows - 1)};
}

vekWordSearchGameTile* vekWordSearchGame::tileUnder(int x, int y, const vekWordSearchGameTile* except) const {
    for (vekWordSearchGameTile* tile : cells)
        if (tile != except && tile->bounds().containsPoint(x, y)) return tile;
    return nullptr;
}

bool vekWordSearchGame::handleEvent(const xuiEvent* ev) {
    if (ev->type == xuiMouseButtonDown && ev->button == 1 && state == kPlay && insideGrid(ev->x, ev->y)) {
        vekWordSearchGameTile* tile = tileUnder(ev->x, ev->y, nullptr);
        if (!tile) return false;
        startDrag(tile, pointerCell(ev->x, ev->y));
        return true;
    }
    if (ev->type == xuiMouseMotion && ev->state == 1 && state == kDragging && insideGrid(ev->x, ev->y)) {
        // Leaving out hoverTile means that motion within one tile finds nothing, so line and
        // selection are rebuilt only when the pointer enters another tile.
        vekWordSearchGameTile* tile = tileUnder(ev->x, ev->y, hoverTile);
        if (!tile) return false;
        stepDrag(tile, pointerCell(ev->x, ev->y));
        return true;
    }
    // The release counts outside the grid too; the drag then ends at the last cell it reached.
    if (ev->type == xuiMouseButtonUp && ev->button == 1 && state == kDragging) endDrag();
    return false;
}

// Both ends start at the same cell, so a release without motion gives kSameCell and no word is
// checked. A locked tile can start a drag too, since words may share letters, but it keeps its
// look and stays out of the selection.
void vekWordSearchGame::startDrag(vekWordSearchGameTile* tile, Cell cell) {
    dragStart = dragEnd = cell;
    state = kDragging;
    hoverTile = tile;
    selection.clear();
    if (tile->getLook() != kTileNormal) return;
    tile->setLook(kTileSelected);
    selection.push_back(tile);
}

void vekWordSearchGame::stepDrag(vekWordSearchGameTile* tile, Cell cell) {
    clearSelection();
    deleteDragLine();
    hoverTile = tile;
    dragEnd = cell;
    int d = direction(dragStart, dragEnd);
    if (d < kOffLine) {
        drawDragLine(dragStart, dragEnd, d);
        playSound(clickedSound);
    }
    // kSameCell passes this test: coming back to the start gives a step of (0,0) and a count of 1,
    // which selects the first tile again. A drag from (2,5) to (5,2) has the step (1,-1) and
    // passes 4 tiles. An end that is off the line selects nothing.
    if (d != kOffLine) {
        Cell step{sign(dragEnd.column - dragStart.column), sign(dragEnd.row - dragStart.row)};
        int count = std::max(std::abs(dragEnd.column - dragStart.column), std::abs(dragEnd.row - dragStart.row)) + 1;
        Cell at = dragStart;
        for (int i = 0; i < count; ++i, at.column += step.column, at.row += step.row) {
            vekWordSearchGameTile* passed = tileAt(at);
            if (!passed || passed->getLook() != kTileNormal) continue;
            passed->setLook(kTileSelected);
            selection.push_back(passed);
        }
    }
    if (cellContainer) cellContainer->invalidate();
}

void vekWordSearchGame::endDrag() {
    state = kPlay;
    int d = direction(dragStart, dragEnd);
    // A word may be dragged from either end, so the check is repeated with the ends swapped and
    // the direction reversed. The second call is made only when the first failed, so a word is
    // scored once.
    if (d < kOffLine && (checkWord(dragStart, dragEnd, d) || checkWord(dragEnd, dragStart, (d + 4) % 8))) {
        // The images change owner here; left in dragLine, they would be deleted by
        // deleteDragLine() below.
        foundLines.insert(foundLines.end(), dragLine.begin(), dragLine.end());
        dragLine.clear();
        if (placedWords.empty()) {
            state = kEndDelay;
            timer = kEndDelaySeconds;
        }
    }
    clearSelection();
    deleteDragLine();
}

// Equal letters are not enough: the direction and the very tiles must match the record, so the
// same word spelled elsewhere by chance is not accepted. A failed check changes nothing. On
// success the tiles are locked and the word leaves placedWords, so it cannot be found twice and
// endDrag() can tell when the last one is gone.
bool vekWordSearchGame::checkWord(Cell from, Cell to, int d) {
    if (!insideCells(from) || !insideCells(to)) return false;
    Cell step{sign(to.column - from.column), sign(to.row - from.row)};
    int count = std::max(std::abs(to.column - from.column), std::abs(to.row - from.row)) + 1;
    std::wstring text;
    std::vector<vekWordSearchGameTile*> collected;
    for (Cell at = from; static_cast<int>(collected.size()) < count; at.column += step.column, at.row += step.row) {
        vekWordSearchGameTile* tile = tileAt(at);
        text += tile->getLetter();
        collected.push_back(tile);
    }
    auto found = placedWords.find(text);
    if (found == placedWords.end() || found->second.direction != d || found->second.cells != collected) return false;
    for (vekWordSearchGameTile* tile : selection)
        if (tile->getLook() == kTileSelected) tile->setLook(kTileLocked);
    if (scoreKeeper) {
        xuiRect last = collected.back()->bounds();
        scoreKeeper->awardWordFound(last.x + last.w / 2, last.y + last.h / 2);
    }
    playSound(foundSound);
    strike(text);
    placedWords.erase(found);
    return true;
}

// The stroke over a word stands at the place of the word's label in the list.
void vekWordSearchGame::strike(const std::wstring& word) {
    auto label = std::find_if(wordLabels.begin(), wordLabels.end(),
                              [&](const xuiLabel* l) { return l->getCaption() == word; });
    xuiContainer* labels = labelContainer();
    if (label == wordLabels.end() || !labels || !strokeContainer) return;
    // The label's child index picks the stroke, so both containers must hold their children in the
    // same order.
    xuiNode* child = strokeContainer->getChild(labels->indexOfChild(*label));
    if (!child || !child->isA(vekKindImage)) return;
    auto* stroke = static_cast<vekImage*>(child);
    stroke->setAlpha(1.0f);
    vekApplication::showNode(stroke, true);
    stroke->startWipe(0.0f, 1.0f, kStrokeSeconds);
}

// Needs d below 8. Opposite directions share a texture. One image is laid per step between tiles,
// so a drag over 4 tiles draws 3, each moved half a cell towards the next tile. With cells 40 wide
// and a drag to the right the shift is (20, 0); diagonals go 2 pixels further left and up.
void vekWordSearchGame::drawDragLine(Cell from, Cell to, int d) {
    if (!lineContainer) return;
    static constexpr int kLineOf[8] = {vekWordSearchGameTiles::kVertical, vekWordSearchGameTiles::kRising,
                                       vekWordSearchGameTiles::kHorizontal, vekWordSearchGameTiles::kFalling,
                                       vekWordSearchGameTiles::kVertical, vekWordSearchGameTiles::kRising,
                                       vekWordSearchGameTiles::kHorizontal, vekWordSearchGameTiles::kFalling};
    xuiTexture* texture = grid->getLineTexture(kLineOf[d]);
    const float halfW = cellWidth / 2.0f, halfH = cellHeight / 2.0f;
    const bool diagonal = d % 2 == 1;
    const float shiftX = kSteps[d].column * halfW - (diagonal ? 2.0f : 0.0f);
    const float shiftY = kSteps[d].row * halfH - (diagonal ? 2.0f : 0.0f);
    int count = std::max(std::abs(to.column - from.column), std::abs(to.row - from.row));
    Cell at = from;
    for (int i = 0; i < count; ++i, at.column += kSteps[d].column, at.row += kSteps[d].row) {
        if (!tileAt(at)) continue;
        float x = static_cast<float>(at.column * cellWidth + originX);
        float y = static_cast<float>(at.row * cellHeight + originY);
        auto* image = new xuiImage();
        image->changeFlags(kShown, true);
        image->setTexture(texture);
        int w = texture ? texture->getWidth() : 0, h = texture ? texture->getHeight() : 0;
        image->setBounds(static_cast<int>(x + shiftX), static_cast<int>(y + shiftY), w, h, true);
        dragLine.push_back(image);
        lineContainer->addChild(image);
    }
    lineContainer->invalidate();
}

// Only tiles that still look selected are reset, so those checkWord() has just locked stay locked.
void vekWordSearchGame::clearSelection() {
    for (vekWordSearchGameTile* tile : selection)
        if (tile->getLook() == kTileSelected) tile->setLook(kTileNormal);
    selection.clear();
}

void vekWordSearchGame::deleteDragLine() {
    for (xuiImage* image : dragLine) {
        vekApplication::detachFromParent(image);
        delete image;
    }
    dragLine.clear();
}

// Starts only from kPlay, so neither during a drag nor during another hint, and the penalty falls
// only on a hint that is really given.
void vekWordSearchGame::showHint() {
    if (state != kPlay || placedWords.empty()) return;
    auto chosen = std::next(placedWords.begin(), randomIndex(static_cast<int>(placedWords.size())));
    hintCells = chosen->second.cells;
    timer = kBlinkSeconds;
    hintTimeLeft = kHintSeconds;
    state = kHint;
    if (scoreKeeper) scoreKeeper->applyHintPenalty();
}

void vekWordSearchGame::update(float dt) {
    xuiContainer::update(dt);
    // While paused the hint, the end delay and the fade wait for the resume.
    if (paused) return;
    switch (state) {
    case kHint:
        // With the timer set back to 0.25 seconds the tiles change look about ten times in the 2.5
        // seconds of a hint; a long frame changes them once, not several times.
        timer -= dt;
        if (timer <= 0.0f) {
            timer = kBlinkSeconds;
            // A cell the hinted word shares with a found word keeps its lock.
            for (vekWordSearchGameTile* tile : hintCells)
                if (tile->getLook() != kTileLocked)
                    tile->setLook(tile->getLook() == kTileSelected ? kTileNormal : kTileSelected);
        }
        hintTimeLeft -= dt;
        if (hintTimeLeft <= 0.0f) endBlink();
        return;
    case kEndDelay:
        timer -= dt;
        if (timer <= 0.0f) {
            timer = 0.0f;
            state = kFadingOut;
            startFadeOut();
        }
        return;
    case kFadingOut:
        // An empty list counts as faded, which lets a level without tiles end.
        if (std::none_of(cells.begin(), cells.end(), [](const vekWordSearchGameTile* t) { return t->getAlpha() > 0.0f; }))
            state = kFinishing;
        return;
    case kFinishing:
        if (!application) return;
        // Set before the call, so that a setup() made from within it does not have its state
        // overwritten afterwards.
        state = kIdle;
        application->onMiniGameComplete();
        return;
    default:
        return;
    }
}

// The blinking may stop on the selected look, so such tiles are put back before play goes on.
void vekWordSearchGame::endBlink() {
    for (vekWordSearchGameTile* tile : hintCells)
        if (tile->getLook() == kTileSelected) tile->setLook(kTileNormal);
    hintCells.clear();
    state = kPlay;
}

void vekWordSearchGame::startFadeOut() {
    for (vekWordSearchGameTile* tile : cells) {
        float delay = randomFloat() * kFadeDelayRange;
        // Durations run from 0.25 to 1 second after delays of up to 0.25: a random 0.5 for both
        // gives a delay of 0.125 and a duration of 0.625.
        float duration = randomFloat() * kFadeRange + kFadeMinimum;
        tile->startFade(0.0f, duration, delay);
    }
    for (xuiImage* line : foundLines) line->fadeTo(0.0f, kLineFadeSeconds, 0.0f);
}

// Pausing drops a drag under way, and the player has to start it again; a hint or an end delay
// keeps its state and goes on after the resume.
void vekWordSearchGame::setPaused(bool pause) {
    if (pause) {
        clearSelection();
        deleteDragLine();
        if (state == kDragging) state = kPlay;
    }
    if (xuiContainer* labels = labelContainer())
        for (xuiNode* child : labels->getChildren())
            if (child->isA(xuiKindLabel)) showRenderedIfUpdated(child, pause);
    if (strokeContainer)
        for (xuiNode* child : strokeContainer->getChildren())
            if (child->isA(vekKindImage)) showRenderedIfUpdated(child, pause);
    for (vekWordSearchGameTile* tile : cells) tile->setPaused(pause);
    paused = pause;
}

void vekWordSearchGame::finish() {
    // Only a game in play ends this way; one already ending, or ended, is not ended again.
    if (state != kPlay && state != kDragging && state != kHint) return;
    clearSelection();
    deleteDragLine();
    state = kEndDelay;
    timer = kEndDelaySeconds;
}

// The selection is cleared first because that still reads the tiles, which are deleted further
// down. Images and tiles are detached before deletion so that no container keeps a dangling child,
// and the lists that merely point at tiles are emptied too. The container pointers are reset after
// their last use here, while grid and application stay set.
void vekWordSearchGame::clear() {
    clearSelection();
    deleteDragLine();
    for (xuiImage* image : foundLines) {
        vekApplication::detachFromParent(image);
        delete image;
    }
    foundLines.clear();
    if (lineContainer && lineContainer->getChildCount() > 0) lineContainer->invalidate();
    for (auto tile = cells.rbegin(); tile != cells.rend(); ++tile) {
        vekApplication::detachFromParent(*tile);
        delete *tile;
    }
    cells.clear();
    if (cellContainer) cellContainer->invalidate();
    hintCells.clear();
    placedWords.clear();
    wordLabels.clear();
    hoverTile = nullptr;
    lineContainer = cellContainer = nullptr;
    rows = columns = 0;
    state = kIdle;
    paused = false;
}

}  // namespace vek
