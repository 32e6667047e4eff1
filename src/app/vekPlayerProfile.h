// One player's progress in memory: identity, place in the story, scores and times, counters of
// collectibles, first-time flags, what was picked, the open find lists and spot-the-difference
// rounds per scene, and the rank. A node so that the save file's element becomes it.
#pragma once

#include <array>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "xuiControl.h"

namespace vek {

class vekSpotDiffGame;
class xuiContainer;
class xuiLabel;

class vekPlayerProfile : public xuiControl {
public:
    enum PickedSet { kSpecialItems1 = 0, kSpecialItems2 = 1, kHiddenItems = 2, kPickedSetCount = 3 };
    enum UnlimitedMode { kSeekAndFind = 0, kBonusGame = 1 };
    static constexpr int kRankCount = 15;
    static constexpr int kMaxGemHint = 6;
    static constexpr int kDefaultItemMaximum = 25;
    static constexpr const wchar_t* kRankingsFile = L"rankings.txt";
    static constexpr const wchar_t* kLocationKeyPrefix = L"unlimited_";
    using SceneLists = std::map<std::wstring, std::vector<std::wstring>>;

    vekPlayerProfile();

    bool isA(int kind) const override;

    virtual void resetPickedItems();
    virtual int clueCount() const { return clues; }
    virtual void reservedHook() {}
    virtual void reservedHook(int) {}
    virtual int reservedQuery() const { return 0; }

    // ---- Picked collectibles ----
    void removePickedItem(int set, const std::wstring& name);
    bool hasPickedItem(int set, const std::wstring& name) const;
    void addPickedItem(int set, const std::wstring& name);
    // Empties the set, then adds every non-empty piece of the text split at ",".
    void parsePickedSet(int set, const std::wstring& text);
    // The names in ascending order joined with ",".
    std::wstring pickedSetText(int set) const;
    void clearPickedSet(int set);

    // ---- Open find-list entries per scene ----
    bool hasSceneSets(const std::wstring& scene, bool unlimited) const;
    std::vector<std::wstring> sceneSets(const std::wstring& scene, bool unlimited) const;
    // Ignored for an empty scene name; marks the scene known.
    void putSceneSets(const std::wstring& scene, const std::vector<std::wstring>& list, bool unlimited);
    // The captions of the container's label children, in order.
    void putSceneSetsFromLabels(xuiContainer* container, const std::wstring& scene, bool unlimited);
    void clearSceneSets(bool unlimited);
    // 10 for an empty name or a scene the profile does not know.
    int sceneSetCount(const std::wstring& scene, bool unlimited) const;
    std::vector<std::wstring> knownScenes(bool unlimited) const;
    void clearKnownScenes(bool unlimited);
    void markSceneKnown(const std::wstring& scene, bool unlimited);

    // ---- Spot-the-difference rounds per scene ----
    bool hasStdList(const std::wstring& scene, bool unlimited) const;
    std::vector<std::wstring> stdList(const std::wstring& scene, bool unlimited) const;
    void putStdList(const std::wstring& scene, const std::vector<std::wstring>& list, bool unlimited);
    // One entry per object of the game's round: name ":" "left"/"right" "," "1"/"0".
    void putStdList(vekSpotDiffGame* game, const std::wstring& scene, bool unlimited);
    void clearStdLists();
    // The rounds of every scene of one copy at once, as a save file holds them.
    void replaceStdLists(const SceneLists& rounds, bool unlimited);
    std::vector<std::wstring> stdScenes(bool unlimited) const;
    // 0 in the story and 2 (random) in the unlimited copy for a scene without one.
    int stdLayout(const std::wstring& scene, bool unlimited) const;
    void setStdLayout(const std::wstring& scene, int value, bool unlimited);

    // ---- Per-location set counts of the unlimited modes ----
    int setsInLocation(int index, const std::wstring& key) const;
    // Changes an entry that exists; adds nothing.
    void setSetsInLocation(int index, const std::wstring& key, int value);
    void putSetsInLocation(int index, const std::wstring& key, int value);
    int totalSetsInLocations(int index) const;
    void parseSetsInLocations(int index, const std::wstring& text);
    // The level list's levels: which 0 stores their "sets" in map 0, 2 their "stdobjects" in map 2.
    void setSetsInLocationsFromLevels(xuiNode* levels, int which);
    std::wstring setsInLocationsText() const;
    const std::map<std::wstring, int>& setsInLocations(int index) const;

    // ---- Rank ----
    // Answers what was wrong with the file: that it cannot be read, lines that name no
    // threshold, thresholds it does not give (each keeps its value); empty when nothing was.
    std::vector<std::wstring> loadRankThresholds(const std::wstring& path);
    // -1 below the first threshold; 14 only with every special item 1 found.
    int rankForScore(int value) const;
    void setRankThreshold(int index, int value);
    int getRankThreshold(int index) const;
    void setRankLabel(int index, xuiLabel* label);
    xuiLabel* getRankLabel(int index) const;
    // The name of a rank (the caption of its label); empty without one.
    std::wstring rankName(int index) const;

    void keepBestUnlimitedScore();

    // ---- Identity and mode ----
    std::wstring username;
    std::wstring filename;
    std::wstring locationCaption;
    // The per-location set counts of the unlimited mode as the save file keeps them.
    std::wstring setsinlocations;
    int gender = 0;
    int unlimitedmode = kSeekAndFind;
    bool unlimitedModeActive = false;

    // ---- Story position ----
    int missions = 1;
    int mission = 1;
    int levels = 1;
    int level = 1;
    int bonusgamelevel = 1;
    int maxbonusgamelevel = 6;
    int gamesplayed = 0;
    int finalpuzzle = 0;

    // ---- Scores and times ----
    int score = 0;
    int besttotalscore = 0;
    int levelscore = 0;
    int minigamescore = 0;
    int perfectsearch = 0;
    float time = 0.0f;
    float leveltime = 0.0f;
    float mglevelstarttime = 0.0f;
    std::array<int, 2> unlimitedScore{};
    std::array<float, 2> unlimitedTime{};
    std::array<int, 2> bestUnlimitedScore{};
    int rank = 0;
    int gemhint = 0;
    int clues = 0;
    // The level's time bonus, kept for the level summary.
    int levelTimeBonus = 0;

    // ---- Counters of objects and collectibles ----
    int objects = 0;
    int pickedobjectslevels = 0;
    int pickedobjectsunlimited = 0;
    int specialitem1 = 0;
    int specialitem2 = 0;
    int hiddenitem = 0;
    std::array<int, 3> itemMaximum{kDefaultItemMaximum, kDefaultItemMaximum, kDefaultItemMaximum};
    int levelspecialitem1 = 0;
    int levelspecialitem2 = 0;
    int levelHiddenItemCount = 0;
    bool allLevelObjectsFound = false;

    // ---- Flags ----
    bool isgamerestarted = false;
    bool isunlimitedsafrestarted = false;
    bool isunlimitedbonusrestarted = false;
    bool isunlimitedsaffinish = false;
    bool isunlimitedbonusfinish = false;
    bool isunlimitedsafunlocked = false;
    bool isunlimitedbonusunlocked = false;
    bool isfinaljigsaw = false;
    bool isfinalpuzzle = false;
    bool isminigame = false;
    bool isfirsttimerestartgame = false;
    bool isfirsttimemap = true;
    bool isnewmissionlevel = true;
    bool isshownmissedpenalty = false;
    bool isimmediateexit = false;
    bool isfirsttimeeyespy = true;
    bool isfirsttimetilegame = true;
    bool isfirsttimetilerotgame = true;
    bool isfirsttimewordsearchgame = true;
    bool isfirsttimematchonegame = true;
    bool isfirsttimematchtwogame = true;
    bool isfirsttimematchthreegame = true;
    bool isfirsttimeblockpuzzlegame = true;
    bool isfirsttimejigsaw = true;
    bool isfirsttimestdgame = true;
    bool isfirsttimeplacegame = true;
    bool isfirsttimeskippuzzle = true;
    bool isfirsttimefoundspecialitem1 = true;
    bool isfirsttimefoundspecialitem2 = true;
    bool isfirsttimefoundhiddenitem = true;
    bool isfirsttimehintsaf = true;
    bool isfirsttimehintunlimited = true;

private:
    struct Copy {
        SceneLists sceneSets;
        SceneLists stdLists;
        std::map<std::wstring, int> stdLayouts;
        std::set<std::wstring> knownScenes;
    };
    Copy& copy(bool unlimited) { return unlimited ? unlimitedCopy : storyCopy; }
    const Copy& copy(bool unlimited) const { return unlimited ? unlimitedCopy : storyCopy; }
    static bool validSet(int set) { return set >= 0 && set < kPickedSetCount; }
    static bool validMap(int index) { return index >= 0 && index < 3; }

    std::array<std::set<std::wstring>, kPickedSetCount> picked;
    Copy storyCopy;
    Copy unlimitedCopy;
    std::array<std::map<std::wstring, int>, 3> locationSets;
    std::array<int, kRankCount> rankThresholds{};
    std::array<xuiLabel*, kRankCount> rankLabels{};
};

}  // namespace vek
