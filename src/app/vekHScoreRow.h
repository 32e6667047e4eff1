// One row of the high-score table: a game of a player with its score, rank, playing time and
// collectible counts, drawn through the table's column headers.
#pragma once

#include <string>

#include "xuiControl.h"
#include "xuiLabel.h"

namespace vek {

class xuiFont;

class vekHScoreRow : public xuiControl {
public:
    vekHScoreRow();

    bool isA(int kind) const override;
    void render(xuiRenderContext* ctx) override;

    void setFont(xuiFont* value);
    xuiFont* getFont() const { return font; }
    // "hh:mm:ss" of the whole seconds.
    static std::wstring timeText(float seconds);

    std::wstring name;
    int rank = 0;
    int gender = 0;
    float time = 0.0f;
    int gamesplayed = 0;
    int score = 0;
    int specialitem1 = 0;
    int specialitem2 = 0;
    int hiddenitem = 0;
    int maxspecialitem1 = 0;

private:
    void renderColumn(xuiRenderContext* ctx, xuiLabel* column, const std::wstring& text);

    xuiFont* font = nullptr;
    // Every column's text is drawn through this one label, placed under the column's header.
    xuiLabel cell;
};

}  // namespace vek
