// The running score of a level and every scoring rule of the game: speed bonuses, the search
// bonus, the random-click penalty and the hint, shuffle and skip penalties. Shows the total in
// its own label and a floating pop-up at the place of each award.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "vekScoringTable.h"
#include "xuiControl.h"
#include "xuiLabel.h"

namespace vek {

class vekApplication;
class vekFloatingPoints;
class xuiFont;
class xuiSFX;

class vekScore : public xuiControl {
public:
    using Constant = vekScoringTable::Constant;
    enum Sound { kPenaltySound = 0, kBonusSound = 1 };
    // The clocks of the speed bonuses, shared by games that never run at the same time.
    enum TimeSlot { kFindSlot = 0, kPieceSlot = 1, kRotationSlot = 2, kWordSlot = 3, kSlotCount = 4 };
    enum PenaltyPlace { kHintPlace = 0, kShufflePlace = 1, kSkipPlace = 2 };
    struct Place {
        int x = 0, y = 0, width = 0;
    };
    using Clock = uint32_t (*)();

    static constexpr uint32_t kSpeedWindowMs = 3000;
    static constexpr uint32_t kRandomClickWindowMs = 2000;
    static constexpr int kMissesWatched = 5;
    static constexpr int kStartBonus = 1000;
    static constexpr int kDefaultSearchLimit = 10;
    static constexpr float kPopupSeconds = 3.0f;
    static constexpr float kMatchThreeSeconds = 0.75f;

    vekScore();

    bool isA(int kind) const override;
    void render(xuiRenderContext* ctx) override;

    // Reads "scoring.txt"; answers what was wrong with it (see vekScoringTable).
    std::vector<std::wstring> loadScoring(const std::wstring& path);
    int constant(int which) const { return table.get(which); }
    vekScoringTable& scoring() { return table; }

    // The total is held to the range vekPoints keeps sums in.
    void setTotal(int value);
    int getTotal() const { return total; }
    // Adds points without a pop-up (unlocking, the finale's bonus).
    void addPoints(int points);

    // Awards at a point of the screen, where their pop-ups appear.
    void awardObjectPicked(int x, int y);
    void awardStdObjectFound(int x, int y);
    void awardWordFound(int x, int y);
    void awardTileRotated(int x, int y);
    void awardTileSwapped(int x, int y);
    void awardMatchTwoPair(int x, int y);
    void awardJigsawPiece(int x, int y);
    void awardMatchThree(int x, int y, int runLength, int clearedTiles, int cascade);
    void awardSpecialItem1(int x, int y);
    void awardSpecialItem2(int x, int y);
    void awardHiddenItem(int x, int y, int foundCount, int totalCount);
    void applyHintPenalty();
    void applyShufflePenalty();
    void applySkipPenalty();
    void countCompletedSet(bool hintUsed);
    // Answers whether the random-click penalty was charged.
    bool registerMiss(int x, int y);

    void setApplication(vekApplication* app) { application = app; }
    vekApplication* getApplication() const { return application; }
    void setPopupTemplate(vekFloatingPoints* popup) { popupTemplate = popup; }
    vekFloatingPoints* getPopupTemplate() const { return popupTemplate; }
    void setSound(int index, xuiSFX* sound);
    void setSpeedBonusText(const std::wstring& text) { speedBonusText = text; }
    void setHiddenItemText(const std::wstring& text) { hiddenItemText = text; }
    void setCaption(const std::wstring& text) { caption = text; }
    void setLabelFont(xuiFont* font);
    void setLabelAlignment(int hAlign, int vAlign);
    const xuiLabel& getLabel() const { return label; }
    // Also starts the count again.
    void setSearchLimit(int limit);
    int getSearchLimit() const { return searchLimit; }
    int getSearchCounter() const { return searchCounter; }
    void setSearchCounter(int value) { searchCounter = value; }
    bool searchBonusReached() const { return searchCounter >= searchLimit; }
    void resetBonuses(bool clearSearch);
    int getStdBonus() const { return stdBonus; }
    int getISpyBonus() const { return iSpyBonus; }
    int getMissCount() const { return missCount; }
    void setPenaltyPlace(int which, Place place);
    Place getPenaltyPlace(int which) const;
    // The millisecond clock of the bonuses and misses; the display library's by default.
    void setClock(Clock source) { clock = source; }

private:
    struct Popup {
        int x, y;
        std::wstring text;
        int w = 200, h = 20;
    };
    void speedRuleA(int x, int y, int base, int& bonus, int incr, int max, int min, int slot, bool hiddenObject,
                    int thirdLineHeight);
    void speedRuleB(int x, int y, int base, int speedBonus, int slot, int thirdLineHeight);
    void showSpeedBonus(int x, int y, int base, int bonus, int thirdLineHeight);
    void applyPenalty(int value, int place);
    void showPopup(const std::vector<Popup>& popupLines, float seconds);
    void playSound(int index);
    uint32_t now() const;
    bool unlimitedMode() const;
    static std::wstring plus(int value);

    vekApplication* application = nullptr;
    vekFloatingPoints* popupTemplate = nullptr;
    std::array<xuiSFX*, 2> sounds{};
    xuiLabel label;
    std::wstring caption;
    int total = 0;
    vekScoringTable table;
    int missCount = 0;
    int stdBonus = kStartBonus;
    int iSpyBonus = kStartBonus;
    int searchCounter = 0;
    int searchLimit = kDefaultSearchLimit;
    std::array<uint32_t, kSlotCount> lastTick{};
    std::array<uint32_t, kMissesWatched> missTicks{};
    std::wstring speedBonusText;
    std::wstring hiddenItemText;
    std::array<Place, 3> penaltyPlaces{};
    Clock clock = nullptr;
};

}  // namespace vek
