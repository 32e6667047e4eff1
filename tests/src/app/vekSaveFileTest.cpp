// The save file written and read back: every attribute, the scene lists and the rounds, the
// names the files may give, the ranges values are held to, and damaged files.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "playerFixture.h"
#include "vekOstrelPlayerProfile.h"
#include "vekPlayerFiles.h"
#include "vekUserFile.h"
#include "xuiDocument.h"
#include "xuiNodeSearchTraversal.h"

namespace vek {
namespace {

using test::scratchFolder;

// An application with a per-user folder and nothing else: enough to save and load players.
class SaveFile : public ::testing::Test {
protected:
    SaveFile() {
        app.options.setDataFolder(folder.wide());
        app.fileVersionText = app.options.versionText = L"V1.0.0.0";
    }
    ~SaveFile() override { app.releasePlayer(); }

    vekPlayerProfile* makeCurrent(const std::wstring& file = L"save0.qde") {
        // The former player is released before the pointers are replaced, so a test can call this
        // once per loop round. A reference from an earlier call must not be used afterwards.
        app.releasePlayer();
        auto* profile = new vekOstrelPlayerProfile();
        profile->filename = file;
        // The one object serves both as the current profile and as its document, so both pointers
        // have to be set together.
        app.currentProfile = profile;
        app.currentProfileDocument = profile;
        return profile;
    }
    // The profile as the file would say it: every attribute, in order.
    static std::wstring attributesOf(const vekPlayerProfile& profile) { return vekPlayerFiles::profileLine(profile); }

    scratchFolder folder;
    vekOstrel app;
};

// Every persisted field away from its default.
void fillEveryField(vekPlayerProfile& p, const std::wstring& name) {
    p.username = name;
    p.gender = 2;
    p.unlimitedmode = vekPlayerProfile::kBonusGame;
    // Values stay inside the ranges the reader enforces, or they would not come back unchanged:
    // bonusgamelevel 5 is below maxbonusgamelevel 7, and missions 2 is the highest that is kept.
    p.missions = 2, p.mission = 3, p.levels = 2, p.level = 4, p.bonusgamelevel = 5, p.maxbonusgamelevel = 7;
    p.gamesplayed = 3, p.finalpuzzle = 2;
    p.score = 123456, p.besttotalscore = 234567, p.levelscore = 3456, p.minigamescore = 456, p.perfectsearch = 5;
    // These fractions (.5, .25, .75) are exact in binary, so the round trip through decimal text
    // can be compared for equality.
    p.time = 3725.5f, p.leveltime = 61.25f, p.mglevelstarttime = 12.75f;
    p.unlimitedScore = {11, 22};
    p.unlimitedTime = {1.5f, 2.5f};
    p.bestUnlimitedScore = {33, 44};
    // Rank -1 and gemhint 6 are the outermost values the reader accepts, so the edges of both
    // ranges are written and read too.
    p.rank = -1, p.gemhint = 6, p.clues = 7;
    p.objects = 8, p.pickedobjectslevels = 9, p.pickedobjectsunlimited = 10;
    p.specialitem1 = 11, p.specialitem2 = 12, p.hiddenitem = 13, p.levelspecialitem1 = 14, p.levelspecialitem2 = 15;
    p.parseSetsInLocations(0, L"lake:3,mill:5");
    p.parsePickedSet(0, L"lock one,lock & two");
    // Sets 0 and 2 are filled and set 1 is left alone, so a set read back under the wrong index
    // shows up.
    p.parsePickedSet(2, L"cuffs<1>");
    p.isgamerestarted = p.isunlimitedsafunlocked = p.isfinalpuzzle = p.isminigame = p.isimmediateexit = true;
    p.isfirsttimemap = p.isfirsttimeeyespy = p.isfirsttimehintunlimited = p.isnewmissionlevel = false;
    // Scene names past 28 characters, captions with the characters XML encodes, an empty list.
    p.putSceneSets(L"scene_a_very_long_name_of_a_scene_in_the_marsh", {L"set 'one' & more", L"set <two>"}, false);
    p.putSceneSets(L"scene_b", {}, false);
    // The last argument chooses between two separate groups of scenes: this one is read back with
    // true and does not count among the scenes of knownScenes(false). The quotes in its name must
    // survive inside an XML attribute.
    p.putSceneSets(L"scene_unlimited \"q\"", {L"u1"}, true);
    // These entries contain commas and colons themselves. Each is written as a label of its own,
    // so no separator can split them.
    p.putStdList(L"scene_mill", {L"wheel:left,1", L"sack:right,0", L"odd & <name>:left,0"}, false);
    p.putStdList(L"scene_lake", {L"boat:right,1"}, true);
}

TEST_F(SaveFile, EveryPersistedFieldReadsBackAsItWasWritten) {
    // The first name combines a character outside ASCII with all five characters that XML escapes.
    const std::wstring names[] = {
        L"Zo\u00eb & <T> '\"",
        L"@welcome",  // a name, not a text of the string table
        std::wstring(12, L'x'),  // as long as a player can type it
        L"",
    };
    for (const std::wstring& name : names) {
        vekPlayerProfile& written = *makeCurrent();
        fillEveryField(written, name);
        ASSERT_TRUE(app.writeSaveFile(true));
        // What was written is captured before loadPlayer puts another profile in its place;
        // written is not touched after that call.
        std::wstring expected = attributesOf(written);
        auto stories = written.knownScenes(false);

        app.loadPlayer(L"save0.qde");
        ASSERT_NE(app.currentProfile, nullptr) << folder.read("save0.qde");
        vekPlayerProfile& read = *app.currentProfile;
        // The attribute line compares the profile's own attributes in one go. Scenes and lists are
        // stored in containers outside it, so they are checked one by one below.
        EXPECT_EQ(attributesOf(read), expected);
        EXPECT_EQ(read.username, name);
        EXPECT_EQ(read.knownScenes(false), stories);
        EXPECT_EQ(read.sceneSets(L"scene_a_very_long_name_of_a_scene_in_the_marsh", false),
                  (std::vector<std::wstring>{L"set 'one' & more", L"set <two>"}));
        EXPECT_TRUE(read.sceneSets(L"scene_b", false).empty());
        EXPECT_EQ(read.sceneSetCount(L"scene_b", false), 0) << "an empty list is still a known scene";
        EXPECT_EQ(read.sceneSets(L"scene_unlimited \"q\"", true), std::vector<std::wstring>{L"u1"});
        EXPECT_EQ(read.stdList(L"scene_mill", false),
                  (std::vector<std::wstring>{L"wheel:left,1", L"sack:right,0", L"odd & <name>:left,0"}));
        EXPECT_EQ(read.stdList(L"scene_lake", true), std::vector<std::wstring>{L"boat:right,1"});
        EXPECT_EQ(read.setsinlocations, L"lake:3,mill:5");
        EXPECT_TRUE(read.hasPickedItem(0, L"lock & two"));
        EXPECT_TRUE(read.hasPickedItem(2, L"cuffs<1>"));
    }
}

TEST_F(SaveFile, TheFileIsAWholeUtf8DocumentWithItsHeader) {
    fillEveryField(*makeCurrent(), L"Zo\u00eb");
    ASSERT_TRUE(app.writeSaveFile(true));
    std::string text = folder.read("save0.qde");
    // rfind with position 0 can match only at the very start, so this is a "starts with" test.
    EXPECT_EQ(text.rfind("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!-- V1.0.0.0, V1.0.0.0 -->\n<xui>\n", 0), 0u);
    EXPECT_NE(text.find("username=\"Zo\xC3\xAB\""), std::string::npos) << "UTF-8 on disk";
    EXPECT_NE(text.find("unlimitedmode=\"bonusgame\""), std::string::npos);
    // Numbers with a name are saved as words: gender 2 becomes female and finalpuzzle 2 becomes
    // stage3, counted from 1. The closing "/>" in the pattern also pins these two as the last
    // attributes.
    EXPECT_NE(text.find("gender=\"female\" finalpuzzle=\"stage3\"/>"), std::string::npos);
    EXPECT_NE(text.find("<label caption=\"odd &amp; &lt;name&gt;:left,0\"/>"), std::string::npos);
    // The closing tag and its newline are 7 characters, so a file cut short fails here.
    EXPECT_EQ(text.substr(text.size() - 7), "</xui>\n");
    // A temporary file left behind by the write would show here.
    EXPECT_FALSE(folder.has("save0.qde.tmp"));
}

TEST_F(SaveFile, ValuesReadBackAreHeldToTheirRanges) {
    // Each row gives the attributes of one profile and a predicate on the result. Some values out
    // of range are dropped and others pulled to the nearest limit: gemhint 9 reads as 0, but rank
    // 99 reads as 14 and a score of fourteen nines as 1 << 30, which is 1073741824. The time 1e40
    // is more than a float can hold and still ends at 1e9.
    struct Case {
        const char* attributes;
        std::function<bool(const vekPlayerProfile&)> holds;
        const char* what;
    } cases[] = {
        {"gemhint=\"9\"", [](auto& p) { return p.gemhint == 0; }, "a gauge beyond 6 is not taken"},
        {"gemhint=\"-1\"", [](auto& p) { return p.gemhint == 0; }, "nor below 0"},
        {"gemhint=\"4\"", [](auto& p) { return p.gemhint == 4; }, "a gauge in range is"},
        {"rank=\"99\"", [](auto& p) { return p.rank == 14; }, "the highest rank"},
        {"rank=\"-7\"", [](auto& p) { return p.rank == -1; }, "below the first rank"},
        {"missions=\"7\" levels=\"0\"", [](auto& p) { return p.missions == 2 && p.levels == 1; }, "two level files"},
        {"level=\"-3\" mission=\"0\"", [](auto& p) { return p.level == 1 && p.mission == 1; }, "counted from 1"},
        {"score=\"-5\" clues=\"-1\" objects=\"-2\"", [](auto& p) { return !p.score && !p.clues && !p.objects; },
         "counts are not negative"},
        {"score=\"99999999999999\"", [](auto& p) { return p.score == (1 << 30); }, "nor beyond the game's numbers"},
        {"time=\"-2.5\" leveltime=\"nan\" mglevelstarttime=\"1e40\"",
         [](auto& p) { return p.time == 0.0f && p.leveltime == 0.0f && p.mglevelstarttime == 1e9f; },
         "times are finite and not negative"},
        {"time=\"12.5\"", [](auto& p) { return p.time == 12.5f; }, "a decimal point whatever the locale"},
        {"gender=\"other\"", [](auto& p) { return p.gender == 0; }, "an unknown gender leaves the field"},
        {"bonusgamelevel=\"9\" maxbonusgamelevel=\"6\"", [](auto& p) { return p.bonusgamelevel == 6; },
         "no bonus level past the last"},
        {"filename=\"../../etc/passwd\"", [](auto& p) { return p.filename.empty(); }, "names only the game's own"},
        {"filename=\"save12.qde\"", [](auto& p) { return p.filename == L"save12.qde"; }, "its own names"},
        {"", [](auto& p) { return !p.isfirsttimemap && !p.isfirsttimeeyespy && p.unlimitedmode == 0; },
         "missing flags read as false"},
    };
    for (const Case& c : cases) {
        std::string text = std::string("<xui><ost:playerprofile ") + c.attributes + "/></xui>";
        // The document owns the profile node found in it, so it has to live until the predicate
        // has run.
        std::unique_ptr<xuiDocument> document(vekUserFile::loadDocument(std::vector<char>(text.begin(), text.end())));
        ASSERT_NE(document, nullptr) << c.attributes;
        auto* profile = static_cast<vekPlayerProfile*>(xuiNodeSearchTraversal::findFirst(document.get(), 187));
        ASSERT_NE(profile, nullptr);
        EXPECT_TRUE(c.holds(*profile)) << c.what << ": " << c.attributes;
    }
}

TEST_F(SaveFile, AScenesListNamingNoContainerSkipsThatScene) {
    // The list names three scenes but only a and b have a container. Two labels in b against one
    // in a show whether the skipped name shifts the later scenes onto the wrong container.
    std::string text =
        "<xui><ost:playerprofile scenes=\"a,missing,b\"/>"
        "<ost:container id=\"a\"><label caption=\"one\"/></ost:container>"
        "<ost:container id=\"b\"><label caption=\"two\"/><label caption=\"three\"/></ost:container></xui>";
    std::unique_ptr<xuiDocument> document(vekUserFile::loadDocument(std::vector<char>(text.begin(), text.end())));
    ASSERT_NE(document, nullptr);
    auto* profile = static_cast<vekPlayerProfile*>(xuiNodeSearchTraversal::findFirst(document.get(), 187));
    EXPECT_EQ(profile->knownScenes(false), (std::vector<std::wstring>{L"a", L"b"}));
    EXPECT_EQ(profile->sceneSetCount(L"b", false), 2);
}

TEST_F(SaveFile, AProfileSavesBackToTheFileItCameFrom) {
    vekPlayerProfile& written = *makeCurrent(L"save3.qde");
    written.username = L"Ada";
    ASSERT_TRUE(app.writeSaveFile(true));
    // A file that names another player's file inside.
    std::string text = folder.read("save3.qde");
    // Both names are nine characters long, so only the name changes and the rest of the file stays
    // as written.
    text.replace(text.find("save3.qde"), 9, "save4.qde");
    folder.write("save3.qde", text);
    folder.write("save4.qde", "someone else");
    app.loadPlayer(L"save3.qde");
    ASSERT_NE(app.currentProfile, nullptr);
    // The name given to loadPlayer wins over the one stored in the file. Otherwise the save below
    // would overwrite save4.qde.
    EXPECT_EQ(app.currentProfile->filename, L"save3.qde");
    ASSERT_TRUE(app.writeSaveFile(true));
    EXPECT_EQ(folder.read("save4.qde"), "someone else");
}

TEST_F(SaveFile, ADamagedSaveFileLoadsNoPlayerAndStaysAsItWas) {
    vekPlayerProfile& written = *makeCurrent();
    fillEveryField(written, L"Ada");
    ASSERT_TRUE(app.writeSaveFile(true));
    std::string whole = folder.read("save0.qde");
    // The samples fail at different stages: the first three are not complete XML, the fourth
    // parses but holds no profile, and the last is refused although its entity would expand to an
    // ordinary user name.
    const std::string damaged[] = {
        whole.substr(0, whole.size() / 2),
        "\x89PNG\r\n\x1a\n garbage \x01\x02",
        "",
        "<xui><ost:container id=\"pickedlist\"/></xui>",  // well-formed, but no profile in it
        "<?xml version=\"1.0\"?><!DOCTYPE xui [<!ENTITY a \"aaaaaaaaaa\">]><xui><ost:playerprofile username=\"&a;\"/></xui>",
    };
    for (const std::string& bytes : damaged) {
        folder.write("save0.qde", bytes);
        app.loadPlayer(L"save0.qde");
        // A player is still current when the first sample is loaded, so null also shows that a
        // failed load does not keep the former player.
        EXPECT_EQ(app.currentProfile, nullptr);
        EXPECT_EQ(folder.read("save0.qde"), bytes) << "the file is left for the player to recover";
    }
    app.loadPlayer(L"save9.qde");
    EXPECT_EQ(app.currentProfile, nullptr) << "a missing file";
    app.loadPlayer(L"../save0.qde");
    EXPECT_EQ(app.currentProfile, nullptr) << "a name that is not the game's";
}

TEST_F(SaveFile, OnlyTheGamesOwnNamesAreSaveFiles) {
    // Accepted is "save" in lower case, one to nine digits and ".qde", matched against the whole
    // string. Nine digits pass and ten do not, and a folder in front or any text behind refuses
    // the name.
    const struct {
        const wchar_t* name;
        bool accepted;
    } cases[] = {
        {L"save0.qde", true},           {L"save123456789.qde", true}, {L"save.qde", false},
        {L"save1234567890.qde", false}, {L"../save1.qde", false},     {L"save1.qde/../x.qde", false},
        {L"/tmp/save1.qde", false},     {L"SAVE1.qde", false},        {L"save1.qdex", false},
        {L"save-1.qde", false},         {L"save 1.qde", false},       {L"save1.qde.tmp", false},
    };
    for (const auto& c : cases) EXPECT_EQ(vekPlayerFiles::isSaveFileName(c.name), c.accepted) << c.name;
}

TEST_F(SaveFile, NewSaveNumbersComeAfterEveryFileThere) {
    // With save files present the result is one more than the larger of the counter and the
    // highest number: 7 and 0 give 8, 3 and 10 give 11. With none the counter comes back
    // unchanged, as in the row where save5.qde.tmp does not count. A number too large is held to 1
    // << 30 before the one is added.
    const struct {
        std::vector<std::string> files;
        int counter, next;
    } cases[] = {
        {{}, 0, 0},
        {{"save3.qde", "save7.qde"}, 0, 8},
        {{"save3.qde"}, 10, 11},
        {{"saveabc.qde"}, 0, 1},  // no digits read as 0
        {{"players.qde", "save5.qde.tmp", "highscore.qde"}, 2, 2},
        {{"save99999999999999.qde"}, 0, (1 << 30) + 1},
    };
    for (const auto& c : cases) {
        // Each case gets a new folder, since files left from the case before would raise the
        // highest number.
        scratchFolder there;
        for (const std::string& file : c.files) there.write(file, "x");
        EXPECT_EQ(vekApplication::findNextSaveNumber(there.wide(), c.counter), c.next) << c.files.size();
    }
    // The call advances the counter it is given, so the same variable yields save0 and then save1.
    int counter = 0;
    EXPECT_EQ(vekPlayerFiles::makeSaveFileName(counter), L"save0.qde");
    EXPECT_EQ(vekPlayerFiles::makeSaveFileName(counter), L"save1.qde");
}

}  // namespace
}  // namespace vek
