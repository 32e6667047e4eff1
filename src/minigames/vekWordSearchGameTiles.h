// The settings of one word-search level: grid size, fonts, the cells' looks, the stroke pictures
// and the word list. Its "tiles" and "lines" containers receive the cells and strokes of play.
#pragma once

#include <array>
#include <string>

#include "xuiContainer.h"

namespace vek {

class xuiFont;
class xuiTexture;

class vekWordSearchGameTiles : public xuiContainer {
public:
    static constexpr int kNormalLooks = 9;
    enum Line { kVertical = 0, kHorizontal = 1, kFalling = 2, kRising = 3, kLineCount = 4 };

    vekWordSearchGameTiles();

    bool isA(int kind) const override;

    // Why the level cannot be played, empty when it can.
    std::wstring problem() const;

    int getRows() const { return rows; }
    int getColumns() const { return columns; }
    void setSize(int newRows, int newColumns) {
        rows = newRows;
        columns = newColumns;
    }
    xuiFont* getFont(int which) const { return which == 0 ? font1 : font2; }
    void setFonts(xuiFont* first, xuiFont* second) {
        font1 = first;
        font2 = second;
    }
    xuiTexture* getNormalTexture(int index) const;
    void setNormalTexture(int index, xuiTexture* texture);
    xuiTexture* getSelectedTexture() const { return selectedTexture; }
    xuiTexture* getLockedTexture() const { return lockedTexture; }
    void setMarkTextures(xuiTexture* selected, xuiTexture* locked) {
        selectedTexture = selected;
        lockedTexture = locked;
    }
    xuiTexture* getLineTexture(int which) const;
    void setLineTexture(int which, xuiTexture* texture);
    const std::wstring& getWordList() const { return wordList; }
    void setWordList(const std::wstring& text) { wordList = text; }

private:
    int rows = 0, columns = 0;
    xuiFont* font1 = nullptr;
    xuiFont* font2 = nullptr;
    std::array<xuiTexture*, kNormalLooks> normalTextures{};
    xuiTexture* selectedTexture = nullptr;
    xuiTexture* lockedTexture = nullptr;
    std::array<xuiTexture*, kLineCount> lineTextures{};
    std::wstring wordList;
};

}  // namespace vek
