// The high-score table: every recorded game as a row, best score first, ten rows in view at a
// time and two arrow buttons that scroll them.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "xuiContainer.h"

namespace vek {

class vekHScoreRow;
class vekMap;
class vekPlayerProfile;
class xuiButton;
class xuiFont;
class xuiLabel;
class xuiTexture;

class vekHScoreTable : public xuiContainer {
public:
    enum class Column { kName, kScore, kTime, kRank, kSpecialItem1, kSpecialItem2, kHiddenItem };
    static constexpr int kColumnCount = 7;
    static constexpr int kVisibleRows = 10;

    vekHScoreTable();

    bool isA(int kind) const override;

    // Records the profile's current game: a better score replaces the same game's row.
    void insertRow(const vekPlayerProfile* profile);
    void removeRowsNamed(const std::wstring& name);
    void scroll(int delta);
    void updateArrows();
    // The font of the table and of every row.
    void setFont(xuiFont* value);
    // The rows in table order.
    std::vector<vekHScoreRow*> rows() const;

    xuiFont* getFont() const { return font; }
    void setColumn(Column column, xuiLabel* header) { columns[static_cast<int>(column)] = header; }
    xuiLabel* getColumn(Column column) const { return columns[static_cast<int>(column)]; }
    void setArrows(xuiButton* up, xuiButton* down) {
        upArrow = up;
        downArrow = down;
    }
    // index 0 generic, 1 male, 2 female
    void setGenderIcon(int index, xuiTexture* icon);
    // The icon of a gender; other values than 1 and 2 get the generic one.
    xuiTexture* getGenderIcon(int gender) const;
    void setCountFormat(const std::wstring& text) { countFormat = text; }
    const std::wstring& getCountFormat() const { return countFormat; }
    void setRowHeight(int value) { rowHeight = value; }
    int getRowHeight() const { return rowHeight; }
    int getFirstVisible() const { return firstVisible; }
    // The rank column is drawn only once the table knows the map.
    void setMapLink(vekMap* value) { mapLink = value; }
    vekMap* getMapLink() const { return mapLink; }

private:
    // The index of the first child of the run of rows at the end of the children.
    int firstRowIndex() const;
    bool isRowAt(int index) const;
    vekHScoreRow* rowAt(int index) const;

    vekMap* mapLink = nullptr;
    xuiFont* font = nullptr;
    std::array<xuiLabel*, kColumnCount> columns{};
    xuiButton* upArrow = nullptr;
    xuiButton* downArrow = nullptr;
    std::array<xuiTexture*, 3> genderIcons{};
    std::wstring countFormat;
    int firstVisible = 0;
    int rowHeight = 0;
};

}  // namespace vek
