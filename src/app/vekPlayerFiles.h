// The players' files in the per-user folder: how save files are named, what the save file, the
// player list and the high-score file hold line by line, and what is read back from them.
#pragma once

#include <string>
#include <variant>
#include <vector>

#include "vekPlayerProfile.h"

namespace vek {

class vekHScoreRow;
class vekPlayerOnList;
class vekUserFile;
class xuiXMLNodeCache;

// One attribute of the save file's profile element with the field it holds.
struct vekProfileAttribute {
    using P = vekPlayerProfile;
    // A counter, held to low..high when read; either a field or one slot of a per-mode pair.
    struct Integer {
        int P::*field;
        std::array<int, 2> P::*pair;
        int slot;
        int low, high;
    };
    struct Number {
        float P::*field;
        std::array<float, 2> P::*pair;
        int slot;
    };
    struct Flag {
        bool P::*field;
    };
    struct Text {
        // false leaves the attribute out
        bool (*write)(const P& profile, std::wstring& value);
        void (*read)(P& profile, const std::wstring& value, xuiXMLNodeCache* cache);
    };

    const wchar_t* name;
    std::variant<Integer, Number, Flag, Text> value;
    // The value a missing attribute reads as.
    const wchar_t* fallback = L"";

    void read(P& profile, const std::wstring& text, xuiXMLNodeCache* cache) const;
    // false when the attribute is left out
    bool write(const P& profile, std::wstring& text) const;
};

class vekPlayerFiles {
public:
    static constexpr const wchar_t* kPlayerListFile = L"players.qde";
    static constexpr const wchar_t* kHighScoreFile = L"highscore.qde";
    static constexpr const wchar_t* kSetAsideSuffix = L".bad";
    static constexpr const wchar_t* kStoryPickedList = L"pickedlist";
    static constexpr const wchar_t* kUnlimitedPickedList = L"unlimitedpickedlist";
    static constexpr const wchar_t* kStoryStdList = L"stdlist";
    static constexpr const wchar_t* kUnlimitedStdList = L"unlimitedstdlist";
    static constexpr const wchar_t* kStdPrefix = L"std";

    // ---- Names ----
    // "save", one to nine digits, ".qde": the only names a file may give for another file.
    static bool isSaveFileName(const std::wstring& name);
    // The number of a name the folder scan matches ("save*.qde"), as "save%d" reads it (0 without
    // digits); -1 for any other name.
    static int scannedSaveNumber(const std::wstring& name);
    // "save<counter>.qde"; the counter moves on by one.
    static std::wstring makeSaveFileName(int& counter);

    // ---- Save file ----
    // The profile element's attributes in the order they are written.
    static const std::vector<vekProfileAttribute>& profileAttributes();
    static std::wstring profileLine(const vekPlayerProfile& profile);
    // The picked records of a mode, then one container per known scene with its open find-list
    // entries.
    static void writePickedLists(vekUserFile& file, const vekPlayerProfile& profile,
                                 const std::vector<std::wstring>& records, bool unlimited);
    static void writeStdLists(vekUserFile& file, const vekPlayerProfile& profile, bool unlimited);
    // The captions of the mode's picked-record container; false without one.
    static bool readPickedList(xuiNode* document, bool unlimited, std::vector<std::wstring>& records);
    // Replaces the profile's spot-the-difference rounds of the mode when the file holds them.
    static void readStdLists(xuiNode* document, vekPlayerProfile& profile, bool unlimited);

    // ---- Player list and high scores ----
    static std::wstring playerLine(const vekPlayerOnList& entry);
    static std::wstring highScoreLine(vekHScoreRow& row);

    // ---- Values ----
    // Decimal numbers as the files write them, whatever the locale.
    static std::wstring formatFloat(float value);
    static float parseFloat(const std::wstring& text);
    static std::wstring genderWord(int gender);
    // "male" 1, "female" 2, anything else 0.
    static int genderOf(const std::wstring& word);
    // A name is at most as long as the new-player box lets a player type it; a longer one comes
    // from a damaged or foreign file and is cut to that length. Answers whether it was cut.
    static bool holdName(std::wstring& name);
};

}  // namespace vek
