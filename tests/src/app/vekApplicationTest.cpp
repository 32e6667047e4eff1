/*
 * Runs the application from start-up to a drawn frame and checks the outcome in the node tree and
 * in the pixels. SetUp writes the string table and mounts the folder before any test body runs.
 * Each test then writes its own envs.qde, or leaves it out, before it calls initialize, which is
 * when the document is looked for. Frames land in a texture the fixture owns, and screenPixel
 * reads them back from there.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "gf.h"
#include "gfvfs.h"
#include "os.h"
#include "testPaths.h"
#include "vekApplication.h"
#include "xuiButton.h"
#include "xuiDocument.h"
#include "xuiLabel.h"
#include "xuiNodeKind.h"
#include "xuiNodeSearchTraversal.h"

namespace vek {
namespace {

// An application on the real display library, drawing into an off-screen 800 x 600 screen, with
// its game data read from a folder of the test's own mounted as the default.
class ApplicationTest : public testing::Test {
protected:
    // One folder per test process: the tests run in parallel.
    std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                   ("vek-application-test-" + std::to_string(getpid()));
    vekApplication app;

    void SetUp() override {
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        write("strings.xml", R"xml(<?xml version="1.0" encoding="UTF-8"?>
<strings><section name="main"><text id="hello">Hello marsh</text></section></strings>)xml");
        gfLoadLibrary(test::kDisplayLibrary);
        ASSERT_TRUE(gfInitialize("BESTPERF"));
        gfSDLEnable(gfFeatureBlend | gfFeatureTextureAlpha);
        gfvfsMountDirectory(L"content", os::fromUtf8(folder.string()));
        gfvfsSetDefaultMount(L"content");
        app.screenTexture = new xuiTexture();
        app.screenTexture->resize(800, 600);
    }

    void TearDown() override {
        // The application shuts down first, while its screen texture, the mount and the display
        // library are all still there. SetUp made the texture with new, so it is deleted here and
        // not left to the application.
        app.shutdown();
        delete app.screenTexture;
        app.screenTexture = nullptr;
        gfvfsUnmount(L"content");
        gfUnloadLibrary();
        std::filesystem::remove_all(folder);
    }

    void write(const std::string& name, const std::string& text) {
        std::ofstream(folder / name) << text;
    }

    uint32_t screenPixel(int x, int y) {
        gfTexture* t = app.screenTexture->getTexture();
        // The pitch counts bytes, so the row is found through a byte pointer and only x is counted
        // in 32-bit pixels. Nothing checks x and y, which must lie inside 800 x 600.
        return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(t->pixels) + y * t->pitch)[x];
    }
};

TEST_F(ApplicationTest, TheMainDocumentIsShownAndItsTextsComeFromTheStringTable) {
    write("envs.qde", R"xml(<?xml version="1.0" encoding="UTF-8"?>
<xui>
  <container id="screen" x="0" y="0" w="800" h="600">
    <frame x="100" y="100" w="50" h="40" color="rgba(255, 0, 0, 255)"/>
    <label id="greeting" caption="@hello" x="0" y="0" w="100" h="20"/>
  </container>
</xui>)xml");
    app.initialize();
    ASSERT_NE(app.mainDocument, nullptr);
    EXPECT_EQ(app.rootDocument->getChild(0), app.mainDocument);
    auto* label = static_cast<xuiLabel*>(
        xuiNodeSearchTraversal::findById(app.rootDocument, xuiKindLabel, L"greeting"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getCaption(), L"Hello marsh");

    app.frameTick();
    EXPECT_FALSE(app.rootDocument->hasInvalidRegion()) << "the frame repaints what was invalid";
    // The frame covers x 100 to 149 and y 100 to 139. Alpha is the top byte, then red, green and
    // blue, so opaque red reads as 0xFFFF0000.
    EXPECT_EQ(screenPixel(120, 120), 0xFFFF0000u);
    EXPECT_EQ(screenPixel(99, 120), 0u) << "nothing drawn outside the frame";
}

TEST_F(ApplicationTest, InputReachesTheControlsOfTheScreen) {
    write("envs.qde", R"xml(<?xml version="1.0" encoding="UTF-8"?>
<xui>
  <container x="0" y="0" w="800" h="600">
    <button id="go" x="200" y="100" w="100" h="40"/>
  </container>
</xui>)xml");
    app.initialize();
    auto* button = static_cast<xuiButton*>(
        xuiNodeSearchTraversal::findById(app.rootDocument, xuiKindButton, L"go"));
    ASSERT_NE(button, nullptr);
    xuiEvent motion;
    motion.type = xuiMouseMotion;
    motion.x = 250;
    motion.y = 120;
    app.routeInput(motion);
    EXPECT_EQ(button->getState(), 1) << "the pointer over the button lights it";
    // Only x changes, so the pointer leaves through the left side, at the same height as before.
    motion.x = 10;
    app.routeInput(motion);
    EXPECT_EQ(button->getState(), 0);
}

TEST_F(ApplicationTest, MissingOrBrokenGameDataGivesAnEmptyScreenNotACrash) {
    app.initialize();  // no envs.qde at all
    EXPECT_EQ(app.mainDocument, nullptr);
    app.frameTick();
    // The same application object is started a second time, so shutdown has to leave it fit for
    // another initialize.
    app.shutdown();
    write("envs.qde", "<xui><container><frame");  // cut off
    app.initialize();
    EXPECT_EQ(app.mainDocument, nullptr);
    app.frameTick();
    xuiEvent click;
    click.type = xuiMouseButtonDown;
    app.routeInput(click);
}

}  // namespace
}  // namespace vek
