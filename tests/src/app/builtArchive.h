// The game's application on the archive the build packed, started as the program starts it, with
// a per-user folder of its own so that no test reads or writes the real player's files.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <unistd.h>

#include "gf.h"
#include "gfvfs.h"
#include "os.h"
#include "testPaths.h"
#include "vekApplication.h"
#include "xuiTexture.h"

namespace vek::test {

// A per-user folder named after the running test, so that tests run side by side keep apart.
inline std::filesystem::path userFolderOfThisTest(const std::string& prefix) {
    return std::filesystem::temp_directory_path() /
           (prefix + "-" + std::to_string(getpid()) + "-" +
            testing::UnitTest::GetInstance()->current_test_info()->name());
}

inline void startOnBuiltArchive(vekApplication& app, const std::filesystem::path& userFolder) {
    std::filesystem::create_directories(userFolder);
    gfLoadLibrary(kDisplayLibrary);
    ASSERT_TRUE(gfInitialize("BESTPERF"));
    gfSDLEnable(gfFeatureBlend | gfFeatureTextureAlpha);
    gfvfsMountArchive(L"archive", os::fromUtf8(std::string(kGameFolder) + "/Vellmarsh.z"));
    gfvfsSetDefaultMount(L"archive");
    app.screenTexture = new xuiTexture();
    app.screenTexture->resize(kScreenWidth, kScreenHeight);
    app.options.setDataFolder(os::fromUtf8(userFolder.string() + "/"));
    app.loadGameData();
    ASSERT_NE(app.mainDocument, nullptr);
}

inline void stopOnBuiltArchive(vekApplication& app, const std::filesystem::path& userFolder) {
    app.shutdown();
    gfvfsUnmount(L"archive");
    gfUnloadLibrary();
    std::filesystem::remove_all(userFolder);
}

}  // namespace vek::test
