/*
 * Tests how the options are saved as XML, loaded back, set from config text and edited through the
 * options dialog. The fixture supplies an application object and a temporary-style folder layout,
 * and the tests compare either the raw bytes on disk or the values a fresh object ends up with.
 * Loading goes through `app.options.filePath`, while the tests write and inspect
 * `user/options.qdo`, so both have to name the same file. The number separator is static state
 * shared by the tests, so a test that changes it has to put the comma back.
 */
#include "appFixture.h"
#include "vekOptions.h"
#include "xuiCheckbox.h"
#include "xuiSlider.h"

namespace vek {
namespace {

class Options : public test::AppFixture {
protected:
    std::string optionsFile() { return (folder / "user" / "options.qdo").string(); }
    // Binary mode keeps line endings untouched, so the exact text comparison below holds on every
    // platform. A file that can't be opened reads as an empty string.
    std::string read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
};

TEST_F(Options, AreWrittenAndReadBack) {
    vekOptions& o = app.options;
    o.versionText = L"V1.2.3.4";
    // Both volumes, fullscreen and hardware acceleration are set away from their defaults (95, 75,
    // false, true), so a load that did nothing could not pass the checks on the second object.
    o.musicVolume = 40;
    o.soundVolume = 12;
    o.fullscreen = true;
    o.relaxedMode = true;
    o.unlimitedHints = false;
    o.hardwareAcceleration = false;
    ASSERT_TRUE(o.save());
    // Pins the whole file: the version text sits in an XML comment, and the labels keep a fixed
    // order and spelling. Changing either in the writer breaks this comparison.
    EXPECT_EQ(read(optionsFile()), "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!-- V1.2.3.4 -->\n<xui>\n"
                                   "<label id=\"soundmusic\" caption=\"40\"/>\n"
                                   "<label id=\"soundvolume\" caption=\"12\"/>\n"
                                   "<label id=\"relaxedmode\" caption=\"true\"/>\n"
                                   "<label id=\"unlimitedhints\" caption=\"false\"/>\n"
                                   "<label id=\"fullscreen\" caption=\"true\"/>\n"
                                   "<label id=\"hardwareacceleration\" caption=\"false\"/>\n</xui>\n");
    vekOptions back;
    back.load(o.filePath);
    EXPECT_EQ(back.musicVolume, 40);
    EXPECT_EQ(back.soundVolume, 12);
    EXPECT_TRUE(back.fullscreen);
    EXPECT_TRUE(back.relaxedMode);
    EXPECT_FALSE(back.unlimitedHints);
    EXPECT_FALSE(back.hardwareAcceleration);
}

TEST_F(Options, ABadFileGivesTheDefaults) {
    struct Case {
        const char* name;
        std::string text;
    };
    const std::string head = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n";
    // The empty text stands for no file at all. The entity case is well-formed XML whose caption
    // would be 30 if the entity were expanded; the expected 95 shows that it must not be.
    for (const Case& c : {Case{"missing", ""}, Case{"cut off", head + "<xui><label id=\"soundmusic\" capt"},
                          Case{"not xml", "\x01\x02garbage"},
                          Case{"entity", head + "<!DOCTYPE xui [<!ENTITY a \"30\">]><xui><label id=\"soundmusic\" caption=\"&a;\"/></xui>"}}) {
        SCOPED_TRACE(c.name);
        // Removes the previous case's file, so that "missing" really finds none and no case reads
        // another's text.
        std::filesystem::remove(optionsFile());
        if (!c.text.empty()) write("user/options.qdo", c.text);
        vekOptions o;
        o.load(app.options.filePath);
        EXPECT_EQ(o.musicVolume, 95);
        EXPECT_EQ(o.soundVolume, 75);
        EXPECT_FALSE(o.fullscreen);
        EXPECT_TRUE(o.hardwareAcceleration);
    }
}

TEST_F(Options, ValuesAreTakenAsTheyStandAndClampedToTheirRanges) {
    write("user/options.qdo", "<?xml version=\"1.0\" encoding=\"utf-8\"?><xui>"
                              "<label id=\"soundmusic\" caption=\"250\"/><label id=\"soundvolume\" caption=\"-4\"/>"
                              "<label id=\"fullscreen\" caption=\"TRUE\"/><label id=\"relaxedmode\" caption=\"@yes\"/></xui>");
    // No value is rejected for being out of range: 250 becomes 100 and -4 becomes 0.
    vekOptions o;
    o.load(app.options.filePath);
    EXPECT_EQ(o.musicVolume, 100);
    EXPECT_EQ(o.soundVolume, 0);
    EXPECT_FALSE(o.fullscreen) << "upper case is no true";
    EXPECT_FALSE(o.relaxedMode) << "no string table: \"@yes\" stays as it is";
}

// Numbers beyond int's range in the options file or in config.txt are held to the ends of the
// volume's range, not wrapped into it.
TEST_F(Options, HugeVolumesAreHeldToTheirRange) {
    struct Case {
        const char* number;
        int volume;
    };
    // Plain 32-bit wrapping would turn 4294967295 into -1, which clamps to 0 instead of 100, and
    // -4294967200 into 96, which looks like a valid volume. The twenty-digit numbers don't fit 64
    // bits either, so a wider integer alone is not enough.
    for (Case c : {Case{"4294967295", 100}, Case{"99999999999999999999", 100}, Case{"-99999999999999999999", 0},
                   Case{"-4294967200", 0}}) {
        SCOPED_TRACE(c.number);
        write("user/options.qdo", std::string("<?xml version=\"1.0\" encoding=\"utf-8\"?><xui><label id=\"soundmusic\" caption=\"") +
                                      c.number + "\"/><label id=\"soundvolume\" caption=\"" + c.number + "\"/></xui>");
        vekOptions o;
        o.load(app.options.filePath);
        EXPECT_EQ(o.musicVolume, c.volume);
        EXPECT_EQ(o.soundVolume, c.volume);
        // The same number goes through the config text, which has to clamp like the XML loader.
        vekOstrel fresh;
        std::string line = std::string("musicvol=") + c.number + "\nsfxvol=" + c.number;
        // Widening char by char is enough because the text is plain ASCII.
        fresh.readConfigText(std::wstring(line.begin(), line.end()));
        EXPECT_EQ(fresh.options.musicVolume, c.volume);
        EXPECT_EQ(fresh.options.soundVolume, c.volume);
    }
}

// A separator is one character: a longer one is cut to its first, with a message.
TEST_F(Options, ALongNumberSeparatorIsCutToItsFirstCharacter) {
    vekOstrel fresh;
    std::string line = "numberseparator=" + std::string(100000, '.');
    // Capture has to start before the text is read, since the message is written to stderr during
    // that call.
    testing::internal::CaptureStderr();
    fresh.readConfigText(std::wstring(line.begin(), line.end()));
    std::string reported = testing::internal::GetCapturedStderr();
    EXPECT_EQ(vekApplication::formatNumber(1234567), L"1.234.567");
    EXPECT_NE(reported.find("number separator of 100000 characters"), std::string::npos) << reported;
    // Restores the shared separator; the checks above are EXPECTs, so this line is reached even
    // when they fail.
    vekApplication::setNumberSeparator(L",");
}

TEST_F(Options, AFailedWriteLeavesTheOldFile) {
    app.options.musicVolume = 33;
    ASSERT_TRUE(app.options.save());
    std::string before = read(optionsFile());
    // A folder where the temporary file would go: the write cannot even begin.
    std::filesystem::create_directory(optionsFile() + ".tmp");
    // Memory now holds 77 while the file holds 33, so a partial or direct write would show up in
    // the comparison with the earlier bytes.
    app.options.musicVolume = 77;
    EXPECT_FALSE(app.options.save());
    EXPECT_EQ(read(optionsFile()), before);
    EXPECT_FALSE(app.options.save()) << "a second failure is quiet and still reported as such";
}

TEST_F(Options, ConfigLinesAreDecidedByTheirFirstKey) {
    struct Case {
        const char* text;
        bool fullscreen;
        int music;
        std::wstring number;
    };
    // Only "1" and "true" switch fullscreen on here, and a trailing carriage return is tolerated.
    // An empty or absent separator value turns grouping off. With two keys on one line just one
    // takes effect: fullscreen is set although musicvol stands first, and the volume stays 95.
    for (const Case& c : {Case{"fullscreen=1", true, 95, L"1,234,567"}, Case{"fullscreen=2", false, 95, L"1,234,567"},
                          Case{"fullscreen=yes", false, 95, L"1,234,567"}, Case{"fullscreen=true\r", true, 95, L"1,234,567"},
                          Case{"numberseparator=", false, 95, L"1234567"}, Case{"numberseparator=.", false, 95, L"1.234.567"},
                          Case{"numberseparator", false, 95, L"1234567"},
                          Case{"musicvol=40 fullscreen=1", true, 95, L"1,234,567"},
                          Case{"musicvol=140", false, 100, L"1,234,567"}}) {
        SCOPED_TRACE(c.text);
        vekOstrel fresh;
        // Cases that don't mention the separator expect commas, so the one left by the previous
        // case has to go first.
        vekApplication::setNumberSeparator(L",");
        std::string text = c.text;
        fresh.readConfigText(std::wstring(text.begin(), text.end()));
        EXPECT_EQ(fresh.options.fullscreen, c.fullscreen);
        EXPECT_EQ(fresh.options.musicVolume, c.music);
        EXPECT_EQ(vekApplication::formatNumber(1234567), c.number);
    }
    vekApplication::setNumberSeparator(L",");
}

TEST_F(Options, FormatNumberGroupsDigitsByThree) {
    EXPECT_EQ(vekApplication::formatNumber(1234567), L"1,234,567");
    // The minus sign is not counted as a digit, and groups are formed from the right: 1234 splits
    // into 1 and 234.
    EXPECT_EQ(vekApplication::formatNumber(-1234), L"-1,234");
    EXPECT_EQ(vekApplication::formatNumber(999), L"999");
    EXPECT_EQ(vekApplication::formatNumber(0), L"0");
}

TEST_F(Options, TheDialogShowsAndTakesTheOptions) {
    write("splashscreens.xui", "<?xml version=\"1.0\" encoding=\"UTF-8\"?><xui/>");
    writeMain(R"xml(<ost:mainmenu id="mainmenu" flags="traverse"/>
<container id="opts" w="300" h="300" flags="traverse">
  <ost:slider id="slidermusic" typevalue="1" min="0" max="100"/>
  <ost:slider id="slidersound" typevalue="2" min="0" max="100"/>
  <checkbox id="checkboxrelaxed"/><checkbox id="checkboxhints"/><checkbox id="checkboxfullscreen"/>
  <checkbox id="checkboxacceleration"/>
</container>
<ost:leavedialog id="mainOptionsDlg" overlay="opts"/>)xml");
    app.initialize();
    app.options.musicVolume = 60;
    app.options.relaxedMode = true;
    // Copies the options into the controls: 60 must appear on the slider and the relaxed box must
    // be ticked.
    app.fillOptionsDialog(kDlgMainOptions);
    auto* music = static_cast<xuiSlider*>(app.findInDialog(kDlgMainOptions, L"slidermusic", xuiKindSlider));
    auto* relaxed = static_cast<xuiCheckbox*>(app.findInDialog(kDlgMainOptions, L"checkboxrelaxed", xuiKindCheckbox));
    // Stops the test before either pointer is used if a control was not found.
    ASSERT_TRUE(music && relaxed);
    EXPECT_EQ(music->getValue(), 60);
    EXPECT_EQ(relaxed->getState(), xuiCheckboxOn);
    music->setValue(20);
    relaxed->setState(xuiCheckboxOff);
    // Confirming carries the values the other way, from controls to options; until then the edits
    // live in the controls.
    app.onCommand(L"optionsOkBtn");
    EXPECT_EQ(app.options.musicVolume, 20);
    EXPECT_FALSE(app.options.relaxedMode);
    vekOptions back;
    back.load(app.options.filePath);
    EXPECT_EQ(back.musicVolume, 20) << "confirming saves the options";
}

}  // namespace
}  // namespace vek
