/*
 * Turns player profiles, the player list and high-score rows into XML lines, and reads the
 * profile's values and lists back. One table of attributes serves both directions: profileLine
 * walks it to write, and vekProfileAttribute::read takes a text to the same field, holding or
 * refusing values out of range. Lists go into containers of labels beside the profile element. The
 * attributes that name scenes are read by looking those containers up in the node cache, so the
 * containers must be in the cache before the profile's attributes are read.
 */
#include "vekPlayerFiles.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cwchar>

#include "vekEditBox.h"
#include "vekHScoreRow.h"
#include "vekNodeKind.h"
#include "vekPlayerOnList.h"
#include "vekUserFile.h"
#include "vekXMLExtension.h"
#include "xuiContainer.h"
#include "xuiLabel.h"
#include "xuiNodeSearchTraversal.h"
#include "xuiXMLNodeCache.h"

namespace vek {

namespace {

using P = vekPlayerProfile;
using A = vekProfileAttribute;

// 1,073,741,824, about half of int's range, so that a count read from a file can still be counted
// up without overflow.
constexpr int kMaxCount = 1 << 30;
// Nine digits reach 999,999,999 at most, which fits an int and lies below kMaxCount.
constexpr int kMaxSaveDigits = 9;
constexpr const wchar_t* kSavePrefix = L"save";
constexpr const wchar_t* kSaveSuffix = L".qde";
// Bounds both the floats read and the floats written, which also bounds the length of the text
// formatFloat makes.
constexpr double kMaxNumber = 1e9;

// Built during static initialisation, so elementPrefix has to work before main starts.
const std::wstring kPrefix = vekXMLExtension::elementPrefix() + L":";

// These four helpers fill either the plain field or the pair with its slot and leave the other
// pointer null; read and write test the field pointer to know which one to use.
A::Integer counter(int P::*field, int low = 0, int high = kMaxCount) { return {field, nullptr, 0, low, high}; }
A::Integer perMode(std::array<int, 2> P::*pair, int slot) { return {nullptr, pair, slot, 0, kMaxCount}; }
A::Number seconds(float P::*field) { return {field, nullptr, 0}; }
A::Number perModeSeconds(std::array<float, 2> P::*pair, int slot) { return {nullptr, pair, slot}; }

// Scene names must hold no comma, since the reader splits the text at commas. An empty list gives
// an empty text.
std::wstring joined(const std::vector<std::wstring>& names) {
    std::wstring text;
    for (const std::wstring& name : names) {
        if (!text.empty()) text += L',';
        text += name;
    }
    return text;
}

// The scenes whose open find-list entries the file keeps in a container named after each.
void readSceneLists(P& profile, const std::wstring& text, xuiXMLNodeCache* cache, bool unlimited) {
    // Without a cache there are no containers to look up, and the profile's lists stay as they
    // are.
    if (!cache) return;
    for (const std::wstring& scene : vekXMLExtension::splitCommaList(text)) {
        xuiNode* found = cache->find(scene);
        // A scene that is named but has no container of that name is passed over, and the
        // remaining scenes are still read.
        if (found && found->isA(xuiKindContainer))
            profile.putSceneSetsFromLabels(static_cast<xuiContainer*>(found), scene, unlimited);
    }
}

// The set is a template argument, so the two functions need no capture. The attribute is written
// even when nothing was picked.
template <int Set>
A::Text pickedSet() {
    return {[](const P& p, std::wstring& v) {
                v = p.pickedSetText(Set);
                return true;
            },
            [](P& p, const std::wstring& v, xuiXMLNodeCache*) { p.parsePickedSet(Set, v); }};
}

// In these three lists the position of a word is the number the profile holds: "female" is gender
// 2 and "stage1" is final puzzle 0. A change of order would change what existing files mean, and
// genderOf relies on the positions too.
constexpr const wchar_t* kUnlimitedModes[] = {L"seekandfind", L"bonusgame"};
constexpr const wchar_t* kGenders[] = {L"generic", L"male", L"female"};
constexpr const wchar_t* kStages[] = {L"stage1", L"stage2", L"stage3"};

// Words of an enumeration: a word read that is not in the list leaves the field as it is; a
// value written that has no word is left out, or, for the unlimited mode, takes the last word.
template <int P::*Field, const wchar_t* const* List, int Count, bool AnyOtherIsLast>
A::Text wordList() {
    return {[](const P& p, std::wstring& v) {
                int index = p.*Field;
                // With two words and AnyOtherIsLast, an index of 7 or -1 becomes 1 and "bonusgame"
                // is written. Without it the next test answers false, and a gender of 7 leaves its
                // attribute out.
                if (AnyOtherIsLast && (index < 0 || index >= Count)) index = Count - 1;
                if (index < 0 || index >= Count) return false;
                v = List[index];
                return true;
            },
            [](P& p, const std::wstring& v, xuiXMLNodeCache*) {
                for (int i = 0; i < Count; ++i)
                    if (v == List[i]) p.*Field = i;
            }};
}

// One on/off attribute: its name in the file and the member that holds it.
struct NamedFlag {
    const wchar_t* name;
    bool P::*field;
};

// A flag needs only a row here to be both saved and loaded. The names are part of the file format,
// so renaming one loses its value in files already written.
const NamedFlag kFlags[] = {
    {L"isshownmissedpenalty", &P::isshownmissedpenalty},
    {L"isimmediateexit", &P::isimmediateexit},
    {L"isgamerestarted", &P::isgamerestarted},
    {L"isunlimitedsafrestarted", &P::isunlimitedsafrestarted},
    {L"isunlimitedbonusrestarted", &P::isunlimitedbonusrestarted},
    {L"isunlimitedsaffinish", &P::isunlimitedsaffinish},
    {L"isunlimitedbonusfinish", &P::isunlimitedbonusfinish},
    {L"isunlimitedsafunlocked", &P::isunlimitedsafunlocked},
    {L"isunlimitedbonusunlocked", &P::isunlimitedbonusunlocked},
    {L"isfinaljigsaw", &P::isfinaljigsaw},
    {L"isfinalpuzzle", &P::isfinalpuzzle},
    {L"isminigame", &P::isminigame},
    {L"isfirsttimerestartgame", &P::isfirsttimerestartgame},
    {L"isfirsttimemap", &P::isfirsttimemap},
    {L"isnewmissionlevel", &P::isnewmissionlevel},
    {L"isfirsttimeeyespy", &P::isfirsttimeeyespy},
    {L"isfirsttimetilegame", &P::isfirsttimetilegame},
    {L"isfirsttimetilerotgame", &P::isfirsttimetilerotgame},
    {L"isfirsttimewordsearchgame", &P::isfirsttimewordsearchgame},
    {L"isfirsttimematchonegame", &P::isfirsttimematchonegame},
    {L"isfirsttimematchtwogame", &P::isfirsttimematchtwogame},
    {L"isfirsttimematchthreegame", &P::isfirsttimematchthreegame},
    {L"isfirsttimeblockpuzzlegame", &P::isfirsttimeblockpuzzlegame},
    {L"isfirsttimestdgame", &P::isfirsttimestdgame},
    {L"isfirsttimeplacegame", &P::isfirsttimeplacegame},
    {L"isfirsttimejigsaw", &P::isfirsttimejigsaw},
    {L"isfirsttimeskippuzzle", &P::isfirsttimeskippuzzle},
    {L"isfirsttimefoundspecialitem1", &P::isfirsttimefoundspecialitem1},
    {L"isfirsttimefoundspecialitem2", &P::isfirsttimefoundspecialitem2},
    {L"isfirsttimefoundhiddenitem", &P::isfirsttimefoundhiddenitem},
    {L"isfirsttimehintsaf", &P::isfirsttimehintsaf},
    {L"isfirsttimehintunlimited", &P::isfirsttimehintunlimited},
};

// The order of the rows is the order of the attributes in the written element, with the flags, the
// gender and the final puzzle at the end.
std::vector<vekProfileAttribute> makeProfileAttributes() {
    using T = A::Text;
    // The bounds given to counter apply to reading only. For missions, held to 1..2, "0" becomes 1
    // and "5" becomes 2, while writing gives the field as it stands. Rank may go down to -1, one
    // below its first index.
    std::vector<vekProfileAttribute> list = {
        {L"gamesplayed", counter(&P::gamesplayed)},
        {L"missions", counter(&P::missions, 1, 2)},
        {L"mission", counter(&P::mission, 1)},
        {L"levels", counter(&P::levels, 1, 2)},
        {L"level", counter(&P::level, 1)},
        {L"bonusgamelevel", counter(&P::bonusgamelevel, 1)},
        {L"maxbonusgamelevel", counter(&P::maxbonusgamelevel, 1)},
        {L"score", counter(&P::score)},
        {L"rank", counter(&P::rank, -1, P::kRankCount - 1)},
        {L"username", T{[](const P& p, std::wstring& v) {
                            v = p.username;
                            return true;
                        },
                        [](P& p, const std::wstring& v, xuiXMLNodeCache*) { p.username = v; }}},
        {L"filename", T{[](const P& p, std::wstring& v) {
                            // Written as it stands; the name is checked on the way in.
                            v = p.filename;
                            return true;
                        },
                        [](P& p, const std::wstring& v, xuiXMLNodeCache*) {
                            // A name from a file never reaches the file system unchecked.
                            p.filename = vekPlayerFiles::isSaveFileName(v) ? v : std::wstring();
                        }}},
        {L"clues", counter(&P::clues)},
        {L"perfectsearch", counter(&P::perfectsearch)},
        {L"levelscore", counter(&P::levelscore)},
        {L"minigamescore", counter(&P::minigamescore)},
        {L"time", seconds(&P::time)},
        {L"leveltime", seconds(&P::leveltime)},
        {L"mglevelstarttime", seconds(&P::mglevelstarttime)},
        {L"specialitem1", counter(&P::specialitem1)},
        {L"specialitem2", counter(&P::specialitem2)},
        {L"hiddenitem", counter(&P::hiddenitem)},
        {L"levelspecialitem1", counter(&P::levelspecialitem1)},
        {L"levelspecialitem2", counter(&P::levelspecialitem2)},
        {L"scenes", T{[](const P& p, std::wstring& v) {
                          // Only the scene names go here. The sets of each scene are written by
                          // writePickedLists, in a container with the scene's name.
                          v = joined(p.knownScenes(false));
                          return true;
                      },
                      [](P& p, const std::wstring& v, xuiXMLNodeCache* cache) { readSceneLists(p, v, cache, false); }}},
        {L"objects", counter(&P::objects)},
        {L"pickedobjectslevels", counter(&P::pickedobjectslevels)},
        {L"pickedobjectsunlimited", counter(&P::pickedobjectsunlimited)},
        {L"bestunlimitedsafscore", perMode(&P::bestUnlimitedScore, P::kSeekAndFind)},
        {L"bestunlimitedbonusscore", perMode(&P::bestUnlimitedScore, P::kBonusGame)},
        {L"gemhint", T{[](const P& p, std::wstring& v) {
                           v = std::to_wstring(p.gemhint);
                           return true;
                       },
                       [](P& p, const std::wstring& v, xuiXMLNodeCache*) {
                           // A text without digits reads as 0, which is in range and is therefore
                           // taken.
                           long value = std::wcstol(v.c_str(), nullptr, 10);
                           // Out of the gauge's range, the value is not taken at all.
                           if (value >= 0 && value <= P::kMaxGemHint) p.gemhint = static_cast<int>(value);
                       }}},
        {L"besttotalscore", counter(&P::besttotalscore)},
        {L"unlimitedmode", wordList<&P::unlimitedmode, kUnlimitedModes, 2, true>(), L"seekandfind"},
        {L"unlimitedsafscore", perMode(&P::unlimitedScore, P::kSeekAndFind)},
        {L"unlimitedbonusscore", perMode(&P::unlimitedScore, P::kBonusGame)},
        {L"unlimitedsaftime", perModeSeconds(&P::unlimitedTime, P::kSeekAndFind)},
        {L"unlimitedbonustime", perModeSeconds(&P::unlimitedTime, P::kBonusGame)},
        {L"unlimitedscenes", T{[](const P& p, std::wstring& v) {
                                   v = joined(p.knownScenes(true));
                                   return true;
                               },
                               [](P& p, const std::wstring& v, xuiXMLNodeCache* cache) {
                                   readSceneLists(p, v, cache, true);
                               }}},
        {L"setsinlocations", T{[](const P& p, std::wstring& v) {
                                   // An empty text answers false, so the attribute is left out
                                   // instead of being written empty.
                                   v = p.setsinlocations;
                                   return !v.empty();
                               },
                               [](P& p, const std::wstring& v, xuiXMLNodeCache*) { p.setsinlocations = v; }}},
        {L"specialitem1picked", pickedSet<P::kSpecialItems1>()},
        {L"specialitem2picked", pickedSet<P::kSpecialItems2>()},
        {L"hiddenitempicked", pickedSet<P::kHiddenItems>()},
    };
    for (const NamedFlag& flag : kFlags) list.push_back({flag.name, A::Flag{flag.field}});
    list.push_back({L"gender", wordList<&P::gender, kGenders, 3, false>()});
    list.push_back({L"finalpuzzle", wordList<&P::finalpuzzle, kStages, 3, false>()});
    return list;
}

// Opens the element without closing it; the caller adds the attributes and then ">" or "/>".
std::wstring tag(const wchar_t* element) { return L"<" + kPrefix + element; }

void writeLabels(vekUserFile& file, const std::vector<std::wstring>& captions, const std::wstring& indent) {
    for (const std::wstring& caption : captions)
        file.line(indent + L"<label " + vekUserFile::attribute(L"caption", caption) + L"/>");
}

// An empty list still gives a container with no labels, which lets readPickedList tell an empty
// list from a missing one. The labels stand one tab deeper than the container.
void writeContainer(vekUserFile& file, const std::wstring& id, const std::vector<std::wstring>& captions,
                    const std::wstring& indent = L"") {
    file.line(indent + tag(L"container") + L" " + vekUserFile::attribute(L"id", id) + L">");
    writeLabels(file, captions, indent + L"\t");
    file.line(indent + L"</" + kPrefix + L"container>");
}

// The counterpart of writeLabels: captions come back in document order, and children of other
// kinds are skipped.
std::vector<std::wstring> labelCaptions(xuiContainer* container) {
    std::vector<std::wstring> captions;
    for (xuiNode* child : container->getChildren())
        if (child->isA(xuiKindLabel)) captions.push_back(static_cast<xuiLabel*>(child)->getCaption());
    return captions;
}

// Accepts a null document. The cast holds because the search asks for the container kind.
xuiContainer* findContainer(xuiNode* document, const wchar_t* id) {
    return document ? static_cast<xuiContainer*>(xuiNodeSearchTraversal::findById(document, xuiKindContainer, id))
                    : nullptr;
}

}  // namespace

// ---- The profile's attributes ----

void vekProfileAttribute::read(P& profile, const std::wstring& text, xuiXMLNodeCache* cache) const {
    if (auto* integer = std::get_if<Integer>(&value)) {
        // Clamped while still a long, so a number too large for int ends at the upper bound and
        // does not wrap. A text without digits reads as 0 and is then raised to the lower bound:
        // for level, "abc" gives 1.
        long number = std::wcstol(text.c_str(), nullptr, 10);
        int held = static_cast<int>(std::clamp<long>(number, integer->low, integer->high));
        (integer->field ? profile.*(integer->field) : (profile.*(integer->pair))[integer->slot]) = held;
    } else if (auto* number = std::get_if<Number>(&value)) {
        // Times cannot be negative: "-3" and a text that is no number both give 0.
        float seconds = std::max(vekPlayerFiles::parseFloat(text), 0.0f);
        (number->field ? profile.*(number->field) : (profile.*(number->pair))[number->slot]) = seconds;
    } else if (auto* flag = std::get_if<Flag>(&value)) {
        // Any other spelling, such as "True" or "1", switches the flag off.
        profile.*(flag->field) = text == L"true";
    } else if (auto* words = std::get_if<Text>(&value)) {
        words->read(profile, text, cache);
    }
}

// False means that the attribute is to be left out of the element. Only the rows with their own
// functions can answer so; integers, floats and flags are written whatever their value.
bool vekProfileAttribute::write(const P& profile, std::wstring& text) const {
    if (auto* integer = std::get_if<Integer>(&value)) {
        text = std::to_wstring(integer->field ? profile.*(integer->field) : (profile.*(integer->pair))[integer->slot]);
    } else if (auto* number = std::get_if<Number>(&value)) {
        text = vekPlayerFiles::formatFloat(number->field ? profile.*(number->field)
                                                         : (profile.*(number->pair))[number->slot]);
    } else if (auto* flag = std::get_if<Flag>(&value)) {
        text = profile.*(flag->field) ? L"true" : L"false";
    } else if (auto* words = std::get_if<Text>(&value)) {
        return words->write(profile, text);
    }
    return true;
}

// The table is built on the first call and kept until the program ends, so the reference stays
// valid.
const std::vector<vekProfileAttribute>& vekPlayerFiles::profileAttributes() {
    static const std::vector<vekProfileAttribute> list = makeProfileAttributes();
    return list;
}

// ---- Names ----

bool vekPlayerFiles::isSaveFileName(const std::wstring& name) {
    // "save12.qde" passes: ten characters less four for the prefix and four for the suffix leave
    // two digits. "save.qde" fails because it has no digit, and "save/1.qde" because of the slash,
    // so an accepted name cannot lead into another folder.
    size_t prefix = std::wcslen(kSavePrefix), suffix = std::wcslen(kSaveSuffix);
    // The length is tested first, since the subtractions that follow would wrap on a name shorter
    // than the suffix.
    if (name.size() <= prefix + suffix || name.compare(0, prefix, kSavePrefix) != 0 ||
        name.compare(name.size() - suffix, suffix, kSaveSuffix) != 0)
        return false;
    size_t digits = name.size() - prefix - suffix;
    if (digits > kMaxSaveDigits) return false;
    // Compared by range, so that only the ASCII digits count, whatever the locale.
    for (size_t i = prefix; i < prefix + digits; ++i)
        if (name[i] < L'0' || name[i] > L'9') return false;
    return true;
}

// Looser than isSaveFileName, as it needs only the prefix and the suffix: "save12x.qde" gives 12
// and "save.qde" gives 0. A number is held to zero or more, so -1 can only mean that the name does
// not match.
int vekPlayerFiles::scannedSaveNumber(const std::wstring& name) {
    size_t prefix = std::wcslen(kSavePrefix), suffix = std::wcslen(kSaveSuffix);
    if (name.size() < prefix + suffix || name.compare(0, prefix, kSavePrefix) != 0 ||
        name.compare(name.size() - suffix, suffix, kSaveSuffix) != 0)
        return -1;
    long number = std::wcstol(name.c_str() + prefix, nullptr, 10);
    return static_cast<int>(std::clamp<long>(number, 0, kMaxCount));
}

// Uses the counter's present number and then raises it: a counter of 5 gives "save5.qde" and is
// left at 6. The number must be non-negative and have at most nine digits, or isSaveFileName turns
// the name down when the profile is loaded.
std::wstring vekPlayerFiles::makeSaveFileName(int& counter) {
    return kSavePrefix + std::to_wstring(counter++) + kSaveSuffix;
}

// ---- Save file ----

std::wstring vekPlayerFiles::profileLine(const vekPlayerProfile& profile) {
    std::wstring line = tag(L"playerprofile");
    // Shared by all the attributes. When write answers false it may still hold the text of an
    // earlier attribute, so it is used only after a true answer.
    std::wstring value;
    for (const vekProfileAttribute& attribute : profileAttributes())
        if (attribute.write(profile, value)) line += L" " + vekUserFile::attribute(attribute.name, value);
    return line + L"/>";
}

void vekPlayerFiles::writePickedLists(vekUserFile& file, const vekPlayerProfile& profile,
                                      const std::vector<std::wstring>& records, bool unlimited) {
    // The records come first, then one container for each known scene. Its id must be the bare
    // scene name, because readSceneLists looks it up by the names in the scenes attributes.
    writeContainer(file, unlimited ? kUnlimitedPickedList : kStoryPickedList, records);
    for (const std::wstring& scene : profile.knownScenes(unlimited))
        writeContainer(file, scene, profile.sceneSets(scene, unlimited));
}

void vekPlayerFiles::writeStdLists(vekUserFile& file, const vekPlayerProfile& profile, bool unlimited) {
    // Here the scene containers lie inside an outer one, and their ids carry a prefix that keeps
    // them apart from the containers writePickedLists names after scenes.
    file.line(tag(L"container") + L" " + vekUserFile::attribute(L"id", unlimited ? kUnlimitedStdList : kStoryStdList) +
              L">");
    for (const std::wstring& scene : profile.stdScenes(unlimited))
        writeContainer(file, kStdPrefix + scene, profile.stdList(scene, unlimited), L"\t");
    file.line(L"</" + kPrefix + L"container>");
}

// False only when the document or the list is missing, and the records are then left untouched. A
// list without labels answers true and empties them.
bool vekPlayerFiles::readPickedList(xuiNode* document, bool unlimited, std::vector<std::wstring>& records) {
    xuiContainer* list = findContainer(document, unlimited ? kUnlimitedPickedList : kStoryPickedList);
    if (!list) return false;
    records = labelCaptions(list);
    return true;
}

void vekPlayerFiles::readStdLists(xuiNode* document, vekPlayerProfile& profile, bool unlimited) {
    xuiContainer* list = findContainer(document, unlimited ? kUnlimitedStdList : kStoryStdList);
    // A missing list keeps what the profile has, whereas an empty one replaces it with nothing.
    if (!list) return;
    // The rounds are gathered here and handed over together, so scenes absent from the file are
    // absent from the replacement as well.
    vekPlayerProfile::SceneLists rounds;
    size_t prefix = std::wcslen(kStdPrefix);
    for (xuiNode* child : list->getChildren()) {
        if (!child->isA(xuiKindContainer)) continue;
        const std::wstring& id = child->getId();
        // An id without the prefix is taken whole as the scene name.
        std::wstring scene = id.compare(0, prefix, kStdPrefix) == 0 ? id.substr(prefix) : id;
        // If two containers name the same scene, the later one wins.
        rounds[scene] = labelCaptions(static_cast<xuiContainer*>(child));
    }
    profile.replaceStdLists(rounds, unlimited);
}

// ---- Player list and high scores ----

std::wstring vekPlayerFiles::playerLine(const vekPlayerOnList& entry) {
    std::wstring line = tag(L"playeronlist") + L" " + vekUserFile::attribute(L"file", entry.file) + L" " +
                        vekUserFile::attribute(L"name", entry.name);
    // The test guards the index into kGenders. An entry with another gender gets no gender
    // attribute, unlike a high-score row, where genderWord falls back to "generic".
    if (entry.gender >= 0 && entry.gender <= 2) line += L" " + vekUserFile::attribute(L"gender", kGenders[entry.gender]);
    return line + L" " + vekUserFile::attribute(L"default", entry.isDefault) + L"/>";
}

std::wstring vekPlayerFiles::highScoreLine(vekHScoreRow& row) {
    xuiRect size = row.bounds();
    std::wstring line = L"\t" + tag(L"hscorerow") + L" ";
    // Each pair is followed by a space, so the pairs can be added in a row without a separator
    // between them.
    auto add = [&](const wchar_t* name, const std::wstring& value) { line += vekUserFile::attribute(name, value) + L" "; };
    add(L"w", std::to_wstring(size.w));
    add(L"h", std::to_wstring(size.h));
    add(L"name", row.name);
    add(L"score", std::to_wstring(row.score));
    add(L"rank", std::to_wstring(row.rank));
    add(L"time", formatFloat(row.time));
    add(L"specialitem1", std::to_wstring(row.specialitem1));
    add(L"specialitem2", std::to_wstring(row.specialitem2));
    add(L"hiddenitem", std::to_wstring(row.hiddenitem));
    add(L"maxspecialitem1", std::to_wstring(row.maxspecialitem1));
    add(L"gamesplayed", std::to_wstring(row.gamesplayed));
    add(L"gender", genderWord(row.gender));
    return line + L"/>";
}

// ---- Values ----

std::wstring vekPlayerFiles::formatFloat(float value) {
    // Ample room: the longest text is "-1000000000.000000", 18 characters.
    char digits[64];
    // Infinities and NaN are written as 0, and clamping the rest keeps the fixed notation short.
    double held = std::isfinite(value) ? std::clamp(static_cast<double>(value), -kMaxNumber, kMaxNumber) : 0.0;
    // to_chars takes no notice of the locale, so the decimal mark is a point on every system: 12.5
    // gives "12.500000".
    auto [end, error] = std::to_chars(digits, digits + sizeof digits, held, std::chars_format::fixed, 6);
    if (error != std::errc()) return L"0.000000";
    return std::wstring(digits, end);
}

// Reads what formatFloat writes, and more loosely: for " +2.5s" the space is skipped, the plus
// removed, and reading stops at the "s" with 2.5.
float vekPlayerFiles::parseFloat(const std::wstring& text) {
    std::string narrow;
    // from_chars works on narrow characters and skips no leading blanks, so the blanks are passed
    // over here and the text is copied up to its first non-ASCII character.
    size_t start = text.find_first_not_of(L" \t");
    for (size_t i = start == std::wstring::npos ? text.size() : start; i < text.size() && text[i] < 128; ++i)
        narrow += static_cast<char>(text[i]);
    // from_chars accepts a minus sign but no plus.
    if (!narrow.empty() && narrow[0] == '+') narrow.erase(0, 1);
    // Stays 0 when from_chars finds no number or one beyond double's range, which is why its
    // result is not looked at.
    double value = 0.0;
    std::from_chars(narrow.data(), narrow.data() + narrow.size(), value);
    // from_chars also understands "inf" and "nan", which must not reach the profile's times.
    if (!std::isfinite(value)) return 0.0f;
    return static_cast<float>(std::clamp(value, -kMaxNumber, kMaxNumber));
}

// Numbers other than 1 and 2 give "generic", so the index stays inside the list whatever the
// caller passes.
std::wstring vekPlayerFiles::genderWord(int gender) { return gender == 1 || gender == 2 ? kGenders[gender] : kGenders[0]; }

// Cuts the name in place to the longest one the edit box allows and answers whether anything was
// cut; a name of exactly that length is left alone.
bool vekPlayerFiles::holdName(std::wstring& name) {
    if (name.size() <= static_cast<size_t>(vekEditBox::kMaxLength)) return false;
    name.resize(vekEditBox::kMaxLength);
    return true;
}

// The reverse of genderWord. The comparison is exact, and an unknown or empty word counts as
// generic, 0.
int vekPlayerFiles::genderOf(const std::wstring& word) {
    if (word == kGenders[1]) return 1;
    if (word == kGenders[2]) return 2;
    return 0;
}

}  // namespace vek
