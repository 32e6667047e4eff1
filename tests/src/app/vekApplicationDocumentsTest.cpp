#include "Exception.h"
#include "appFixture.h"
#include "vekAllButton.h"
#include "vekNodeKind.h"
#include "xuiContainer.h"
#include "xuiCursor.h"

namespace vek {
namespace {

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

TEST_F(Binding, AMainDocumentThatDoesNotLoadLeavesAnEmptyScreen) {
    write("envs.qde", "<xui><container><frame");
    app.initialize();
    EXPECT_EQ(app.mainDocument, nullptr);
    EXPECT_TRUE(app.rootDocument.hasInvalidRegion());
    run(0.5f);
    app.onCommand(L"optionsBtn");
}

TEST_F(Binding, AnEmptyNameLoadsNothing) { EXPECT_EQ(app.loadDocument(L""), nullptr); }

TEST_F(Binding, AStringTableThatDoesNotParseEndsTheLoad) {
    writeMain("");
    write("strings.xml", "<strings><section");
    EXPECT_THROW(app.loadGameData(), Exception);
}

}  // namespace
}  // namespace vek
