// The game's application on the real display library, drawing into an off-screen screen, with
// documents written by the test into a folder of its own that is the default mount, and a
// hand-driven clock: run() advances frames of a given length.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include <unistd.h>

#include "gf.h"
#include "gfvfs.h"
#include "os.h"
#include "testPaths.h"
#include "texturePixels.h"
#include "vekOstrel.h"
#include "xuiTexture.h"

namespace vek::test {

class AppFixture : public testing::Test {
protected:
    static constexpr float kFrame = 0.1f;

    std::filesystem::path folder =
        std::filesystem::temp_directory_path() /
        ("vek-app-" + std::to_string(getpid()) + "-" +
         testing::UnitTest::GetInstance()->current_test_info()->name());
    vekOstrel app;

    void SetUp() override {
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder / "user");
        gfLoadLibrary(kDisplayLibrary);
        ASSERT_TRUE(gfInitialize("BESTPERF"));
        gfSDLEnable(gfFeatureBlend | gfFeatureTextureAlpha);
        gfvfsMountDirectory(L"content", os::fromUtf8(folder.string()));
        gfvfsSetDefaultMount(L"content");
        prepare(app);
        write("strings.xml", R"xml(<?xml version="1.0" encoding="UTF-8"?>
<strings><section name="main"><text id="hello">Hello marsh</text></section></strings>)xml");
    }

    // An application drawing into a screen of its own, with the fixture's per-user folder.
    void prepare(vekApplication& game) {
        game.screenTexture = new xuiTexture();
        game.screenTexture->resize(800, 600);
        game.options.setDataFolder(os::fromUtf8((folder / "user").string() + "/"));
        game.options.filePath = game.options.dataFolder() + vekOptions::kFileName;
    }

    void TearDown() override {
        app.shutdown();
        gfvfsUnmount(L"content");
        gfUnloadLibrary();
        std::filesystem::remove_all(folder);
    }

    void write(const std::string& name, const std::string& text) {
        std::filesystem::create_directories((folder / name).parent_path());
        std::ofstream(folder / name, std::ios::binary) << text;
    }

    // A picture of one colour, written as a PNG by the display library.
    void writePicture(const std::string& name, int w, int h, uint32_t argb = 0xFF336699u) {
        gfTexture* t = gfSDLCreateTexture(w, h, 32, 0x00FF0000u, 0x0000FF00u, 0x000000FFu, 0xFF000000u);
        ASSERT_NE(t, nullptr);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                pixelAt(t, x, y) = argb;
        std::filesystem::create_directories((folder / name).parent_path());
        std::wstring path = L"content:" + os::fromUtf8(name);
        ASSERT_TRUE(gfSDLSaveTexture(t, path.c_str()));
        gfSDLFreeTexture(t);
    }

    // The whole splash document; each picture can be left out.
    void writeSplash(bool distributor = true, bool publisher = true, bool maker = true) {
        writePicture("pic.png", 40, 30);
        std::string doc = R"xml(<?xml version="1.0" encoding="UTF-8"?><xui><texture id="pic" uri="pic.png"/>)xml";
        if (distributor) doc += R"xml(<image id="distributor" tex="pic"/>)xml";
        if (publisher) doc += R"xml(<image id="publisher" tex="pic"/>)xml";
        if (maker) doc += R"xml(<image id="brindlemoorsplash" tex="pic"/>)xml";
        doc += R"xml(<image id="titleback" tex="pic"/>
<container id="title" x="0" y="0" w="800" h="600">
  <image id="title2" tex="pic" flags="traverse"/>
  <ost:haimage id="fogoverlay_left" tex="pic" x="-400" y="250" flags="traverse"/>
  <ost:haimage id="fogoverlay_right" tex="pic" x="0" y="250" flags="traverse"/>
</container></xui>)xml";
        write("splashscreens.xui", doc);
    }

    // A main document of the given elements inside <xui>.
    void writeMain(const std::string& elements) {
        write("envs.qde", "<?xml version=\"1.0\" encoding=\"UTF-8\"?><xui>" + elements + "</xui>");
    }

    void run(float seconds) {
        for (float t = 0; t < seconds - 1e-4f; t += kFrame) app.runFrame(kFrame);
    }

    // Runs frames until done answers true; the game time it took, or -1 after maxSeconds.
    float runUntil(const std::function<bool()>& done, float maxSeconds = 60.0f) {
        float t = 0;
        while (!done()) {
            if (t > maxSeconds) return -1.0f;
            app.runFrame(kFrame);
            t += kFrame;
        }
        return t;
    }

    uint32_t screenPixel(int x, int y) {
        return pixelAt(app.screenTexture->getTexture(), x, y);
    }
};

}  // namespace vek::test
