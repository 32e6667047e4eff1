// The game's application on the real sample content (the archive the build packs), with a
// per-user folder of its own that the test removes afterwards.
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "gf.h"
#include "gfvfs.h"
#include "os.h"
#include "testPaths.h"
#include "vekOstrel.h"

namespace vek::test {

class scratchFolder {
public:
    scratchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "vekplayersXXXXXX").string();
        path = mkdtemp(pattern.data()) ? pattern : std::string();
    }
    ~scratchFolder() {
        std::error_code ignored;
        std::filesystem::permissions(path, std::filesystem::perms::owner_all, ignored);
        std::filesystem::remove_all(path, ignored);
    }
    scratchFolder(const scratchFolder&) = delete;
    scratchFolder& operator=(const scratchFolder&) = delete;

    std::string file(const std::string& name) const { return path + "/" + name; }
    std::wstring wide() const { return os::fromUtf8(path) + L"/"; }
    bool has(const std::string& name) const { return std::filesystem::exists(file(name)); }
    void write(const std::string& name, const std::string& bytes) const {
        std::ofstream(file(name), std::ios::binary) << bytes;
    }
    std::string read(const std::string& name) const {
        std::ifstream in(file(name), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    std::string path;
};

class playerFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // Pictures have their sizes only through the display library.
        gfLoadLibrary(kDisplayLibrary);
        ASSERT_TRUE(gfInitialize("BESTPERF"));
        gfvfsMountArchive(L"archive", os::fromUtf8(kGameFolder) + L"/Vellmarsh.z");
        gfvfsSetDefaultMount(L"archive");
        useFolder(app);
    }
    void TearDown() override {
        app.shutdown();
        gfvfsUnmount(L"archive");
        gfUnloadLibrary();
    }

    void useFolder(vekApplication& game) {
        game.options.setDataFolder(folder.wide());
        game.fileVersionText = L"V1.0.0.0";
        game.options.versionText = L"V1.0.0.0";
    }
    // The game data as the start-up loads it: strings, the main document, players, high scores.
    void start() { app.loadGameData(); }

    scratchFolder folder;
    vekOstrel app;
};

}  // namespace vek::test
