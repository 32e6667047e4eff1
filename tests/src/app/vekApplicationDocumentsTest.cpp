#include "Exception.h"
#include "appFixture.h"
#include "vekAllButton.h"
#include "vekNodeKind.h"
#include "vekScreenId.h"
#include "xuiContainer.h"
#include "xuiCursor.h"

namespace vek {
namespace {

// Does not start the application: each test first writes the main document it needs.
class Binding : public test::AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        write("splashscreens.xui", R"xml(<?xml version="1.0" encoding="UTF-8"?><xui/>)xml");
    }
};

TEST_F(Binding, ADocumentLackingNodesBindsTheRest) {
    writeMain(R"xml(<ost:mainmenu id="mainmenu" flags="traverse"/><ost:allbutton id="b" value="x"/>
<container id="c" w="10" h="10"/><ost:leavedialog id="leaveGameDlg" overlay="c"/>)xml");
    app.initialize();
    EXPECT_NE(app.mainMenu, nullptr);
    EXPECT_EQ(app.minimizeButton, nullptr);
    EXPECT_EQ(app.musicPlayer, nullptr);
    EXPECT_EQ(app.cursor, nullptr);
    EXPECT_NE(app.dialog(kDlgLeaveGame), nullptr);
    EXPECT_EQ(app.dialog(kDlgMenu), nullptr);
    auto* button = static_cast<vekAllButton*>(app.findNodeByIdAndKind(L"b", vekKindAllButton, app.mainDocument));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->getTarget(), &app);
    EXPECT_EQ(app.rootDocument.getChild(0), app.mainDocument) << "the main document is the root's first child";
}

TEST_F(Binding, BindingAgainUnloadsTheFirstDocument) {
    writeMain(R"xml(<ost:mainmenu id="mainmenu" flags="traverse"/><cursor id="cursor"/>)xml");
    app.initialize();
    ASSERT_NE(app.cursor, nullptr);
    write("other.qde", R"xml(<?xml version="1.0" encoding="UTF-8"?><xui><container id="x"/></xui>)xml");
    app.bindMainDocument(L"other.qde");
    // The new document may take the first one's freed address: it is told apart by what it holds.
    ASSERT_NE(app.mainDocument, nullptr);
    EXPECT_NE(app.findNodeByIdAndKind(L"x", xuiKindContainer, app.mainDocument), nullptr);
    EXPECT_EQ(app.findNodeByIdAndKind(L"mainmenu", xuiKindControl, app.mainDocument), nullptr);
    EXPECT_EQ(app.mainMenu, nullptr) << "links into the first document are gone";
    EXPECT_EQ(app.cursor, nullptr);
    EXPECT_EQ(app.mainDocumentFile, L"other.qde");
    EXPECT_EQ(app.rootDocument.getChildCount(), 1);
}

// Binding a document that does not load binds nothing; frames and commands pass over the empty
// screen. The start-up, which cannot go on without its main document, ends (below).
TEST_F(Binding, AMainDocumentThatDoesNotLoadLeavesAnEmptyScreen) {
    write("envs.qde", "<xui><container><frame");
    app.bindMainDocument(L"envs.qde");
    EXPECT_EQ(app.mainDocument, nullptr);
    EXPECT_TRUE(app.rootDocument.hasInvalidRegion());
    run(0.5f);
    app.onCommand(L"optionsBtn");
}

// A document that is missing (no bytes) or damaged, and the error's words about it.
struct BadFile {
    const char* what;
    const char* bytes;  // null: no file
    const wchar_t* why;
};

// The start reaches the game data while the maker's picture shows. A main document that is not
// there or does not load ends it with the error the box shows: the file and what is wrong.
TEST_F(Binding, AMainDocumentThatDoesNotLoadEndsTheStartNamingTheFile) {
    writeSplash();
    const BadFile cases[] = {
        {"missing", nullptr, L"envs.qde: it is missing, empty or cannot be read"},
        {"empty", "", L"envs.qde: it is missing, empty or cannot be read"},
        {"malformed", "<xui>\n<container></xui>", L"envs.qde: it is not well-formed (mismatched tag at line 2)"},
        {"no document", "<container/>", L"envs.qde: its outermost element is not a document"},
    };
    for (const BadFile& c : cases) {
        std::filesystem::remove(folder / "envs.qde");
        if (c.bytes) write("envs.qde", c.bytes);
        vekOstrel game;
        prepare(game);
        game.initialize();
        try {
            for (float t = 0.0f; t < 30.0f; t += kFrame) game.runFrame(kFrame);
            ADD_FAILURE() << c.what << ": the start went on";
        } catch (const Exception& error) {
            EXPECT_EQ(error.getMessage(), L"missing or bad main document!") << c.what;
            EXPECT_EQ(error.getDetail(), c.why) << c.what;
            EXPECT_NE(error.toString().find(c.why), std::wstring::npos) << c.what;
            EXPECT_EQ(game.screen, kScreenMaker) << c.what;
        }
        game.shutdown();
    }
}

// The splash document is loaded first of all; without it the start ends the same way.
TEST_F(Binding, ASplashDocumentThatDoesNotLoadIsNamedWithWhatIsWrong) {
    writeMain("");
    const BadFile cases[] = {
        {"missing", nullptr, L"splashscreens.xui: it is missing, empty or cannot be read"},
        {"malformed", "<xui><image id=\"title\"></xui>", L"splashscreens.xui: it is not well-formed (mismatched tag at line 1)"},
    };
    for (const BadFile& c : cases) {
        std::filesystem::remove(folder / "splashscreens.xui");
        if (c.bytes) write("splashscreens.xui", c.bytes);
        try {
            app.initialize();
            ADD_FAILURE() << c.what << ": the start went on";
        } catch (const Exception& error) {
            EXPECT_EQ(error.getMessage(), L"missing or bad splash screens file!") << c.what;
            EXPECT_EQ(error.getDetail(), c.why) << c.what;
        }
    }
}

TEST_F(Binding, AnEmptyNameLoadsNothing) { EXPECT_EQ(app.loadDocument(L""), nullptr); }

TEST_F(Binding, AStringTableThatDoesNotParseEndsTheLoad) {
    // The main document is well formed though empty, which leaves the string table as the cause of
    // the exception.
    writeMain("");
    write("strings.xml", "<strings><section");
    EXPECT_THROW(app.loadGameData(), Exception);
}

// The box that ends the game names the string file and what is wrong with it.
TEST_F(Binding, AStringTableThatCannotBeReadIsNamedWithWhatIsWrong) {
    writeMain("");
    std::string many = "<strings><section name=\"main\">";
    for (int i = 0; i < 100000; ++i) many += "<text id=\"t" + std::to_string(i) + "\">x</text>";
    std::string includesAHugeText = "<!DOCTYPE strings [<!ENTITY app SYSTEM \"strings/app.xml\">]>"
                                    "<strings><section name=\"main\">&app;</section></strings>";
    struct Case {
        const char* what;
        std::string bytes;  // empty: no file
        const wchar_t* why;
    } cases[] = {
        {"missing", "", L"strings.xml: it is missing, empty or cannot be read"},
        {"malformed", "<strings>\n<section name=\"main\"><text></section>", L"strings.xml: it is not well-formed (mismatched tag at line 2)"},
        {"100,000 texts", many + "</section></strings>", L"strings.xml: it expands to more than 16 MiB"},
        {"one text of 10 MB", includesAHugeText, L"strings.xml: it expands to more than 16 MiB"},
    };
    write("strings/app.xml", "<text id=\"huge\">" + std::string(10 << 20, 'x') + "</text>");
    for (const Case& c : cases) {
        std::filesystem::remove(folder / "strings.xml");
        if (!c.bytes.empty()) write("strings.xml", c.bytes);
        try {
            app.loadGameData();
            ADD_FAILURE() << c.what << ": no exception";
        } catch (const Exception& error) {
            EXPECT_EQ(error.getMessage(), L"string parser error") << c.what;
            EXPECT_EQ(error.getDetail(), c.why) << c.what;
            EXPECT_NE(error.toString().find(c.why), std::wstring::npos) << c.what;
        }
    }
}

// A file the string table includes that is missing or malformed is told of once, with both
// names; the texts of the rest are read.
TEST_F(Binding, AStringFileThatCannotBeIncludedIsToldOnce) {
    writeMain("");
    write("strings.xml", "<!DOCTYPE strings [<!ENTITY app SYSTEM \"strings/app.xml\"><!ENTITY menu SYSTEM \"strings/menu.xml\">]>"
                         "<strings><section name=\"main\">&app;&menu;<text id=\"hello\">Hello</text></section></strings>");
    write("strings/menu.xml", "<text id=\"play\">Play</text><text></txet>");
    write("music.txt", "lake=eyespy1\n");
    testing::internal::CaptureStderr();
    app.loadGameData();
    app.loadStringSection(app.stringTable, L"main", L"strings.xml");
    std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(said, "The document \"strings.xml\" includes \"strings/app.xml\", which is missing or empty; it is read "
                    "without it.\n"
                    "The document \"strings.xml\" includes \"strings/menu.xml\", which is not well-formed (mismatched tag "
                    "at line 1); what follows the error is left out.\n");
    std::wstring text;
    EXPECT_TRUE(app.stringTable.lookup(L"hello", text));
    EXPECT_TRUE(app.stringTable.lookup(L"play", text));
}

// A main document whose includes nest deeper than the loader allows is refused with its name,
// not left silently unloaded.
TEST_F(Binding, AMainDocumentWhoseIncludesNestTooDeepIsToldOf) {
    std::string declarations = "<!DOCTYPE xui [";
    for (int i = 0; i <= 16; ++i) {
        std::string name = "envs/part" + std::to_string(i) + ".xml";
        declarations += "<!ENTITY part" + std::to_string(i) + " SYSTEM \"" + name + "\">";
        write(name, "<container>" + (i < 16 ? "&part" + std::to_string(i + 1) + ";" : std::string()) + "</container>");
    }
    write("envs.qde", declarations + "]><xui><ost:mainmenu id=\"mainmenu\"/>&part0;</xui>");
    testing::internal::CaptureStderr();
    try {
        app.loadGameData();
        ADD_FAILURE() << "the load went on";
    } catch (const Exception& error) {
        EXPECT_EQ(error.getDetail(), L"envs.qde: its external entities nest deeper than 16");
    }
    std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(app.mainDocument, nullptr);
    EXPECT_NE(said.find("\"envs.qde\" is not loaded: its external entities nest deeper than 16"), std::string::npos) << said;
}

}  // namespace
}  // namespace vek
