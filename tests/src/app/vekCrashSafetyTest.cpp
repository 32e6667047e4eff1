// Saving is safe against the worst moments: a process killed while it saves, a full disk, a file
// that cannot be made. Every time the previous file must read back whole.
#include <gtest/gtest.h>

#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <random>

#include "playerFixture.h"
#include "vekOstrelPlayerProfile.h"
#include "vekPlayerFiles.h"
#include "vekPlayerOnList.h"
#include "vekUserFile.h"
#include "xuiDocument.h"
#include "xuiNodeSearchTraversal.h"

namespace vek {
namespace {

using test::scratchFolder;

class CrashSafety : public ::testing::Test {
protected:
    // Enough for a save to take a few milliseconds.
    static constexpr int kEntries = 150;

    CrashSafety() { useFolder(folder.wide()); }
    ~CrashSafety() override { app.releasePlayer(); }

    void useFolder(const std::wstring& path) {
        app.options.setDataFolder(path);
        app.fileVersionText = app.options.versionText = L"V1.0.0.0";
    }
    // One of two whole versions of a player: every scene entry says which one it belongs to,
    // and enough of them that a save takes a while to write.
    void becomeVersion(char version, int entries = kEntries) {
        if (!app.currentProfile) {
            auto* profile = new vekOstrelPlayerProfile();
            profile->filename = L"save0.qde";
            app.currentProfile = profile;
            app.currentProfileDocument = profile;
        }
        vekPlayerProfile& p = *app.currentProfile;
        p.username = std::wstring(1, version);
        p.score = version;
        std::vector<std::wstring> sets(entries, std::wstring(24, static_cast<wchar_t>(version)));
        p.putSceneSets(L"scene", sets, false);
    }
    // The version the file holds whole, or 0 when it holds neither.
    char versionOnDisk(const std::wstring& path, int entries = kEntries) {
        std::unique_ptr<xuiDocument> document(vekUserFile::loadDocument(path));
        auto* p = document ? static_cast<vekPlayerProfile*>(xuiNodeSearchTraversal::findFirst(document.get(), 187))
                           : nullptr;
        if (!p || p->username.size() != 1) return 0;
        char version = static_cast<char>(p->username[0]);
        std::vector<std::wstring> sets(entries, std::wstring(24, static_cast<wchar_t>(version)));
        bool whole = p->score == version && p->sceneSets(L"scene", false) == sets;
        return whole ? version : 0;
    }

    scratchFolder folder;
    vekOstrel app;
};

TEST_F(CrashSafety, AProcessKilledWhileSavingLeavesTheOldOrTheNewProfileWhole) {
    becomeVersion('A');
    ASSERT_TRUE(app.writeSaveFile(true));
    std::wstring path = folder.wide() + L"save0.qde";
    std::mt19937 random(12345);
    std::uniform_int_distribution<int> moment(0, 8000);
    int seen[2] = {0, 0};
    constexpr int kKills = 300;
    for (int kill = 0; kill < kKills; ++kill) {
        // The child tells each finished save, so that on a loaded machine some kills surely
        // come after one.
        int finished[2];
        ASSERT_EQ(pipe(finished), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(finished[0]);
            for (;;) {
                becomeVersion('B');
                app.writeSaveFile(true);
                (void)!write(finished[1], "B", 1);
                becomeVersion('A');
                app.writeSaveFile(true);
                (void)!write(finished[1], "A", 1);
            }
        }
        close(finished[1]);
        if (kill % 10 == 0) {
            char first = 0;
            (void)!read(finished[0], &first, 1);
        }
        usleep(static_cast<useconds_t>(moment(random)));
        ::kill(child, SIGKILL);
        close(finished[0]);
        int status = 0;
        waitpid(child, &status, 0);
        char version = versionOnDisk(path);
        ASSERT_TRUE(version == 'A' || version == 'B') << "after kill " << kill << " the save is not whole";
        ++seen[version - 'A'];
    }
    EXPECT_GT(seen[1], 0) << "the kills never let a save finish";
    EXPECT_GT(seen[0], 0);
}

TEST_F(CrashSafety, AWriteThatFailsKeepsThePreviousFileAndTheGameGoesOn) {
    becomeVersion('A', 10);
    ASSERT_TRUE(app.writeSaveFile(true));
    std::wstring path = folder.wide() + L"save0.qde";
    // A full disk: the temporary file is the device that is always full.
    std::filesystem::create_symlink("/dev/full", folder.file("save0.qde.tmp"));
    becomeVersion('B', 10);
    EXPECT_FALSE(app.writeSaveFile(true));
    EXPECT_EQ(versionOnDisk(path, 10), 'A');
    // A temporary file that cannot be made at all.
    std::filesystem::create_directories(folder.file("save0.qde.tmp") + "/in the way");
    EXPECT_FALSE(app.writeSaveFile(true));
    EXPECT_EQ(versionOnDisk(path, 10), 'A');
    std::filesystem::remove_all(folder.file("save0.qde.tmp"));
    EXPECT_TRUE(app.writeSaveFile(true)) << "once there is room the save goes through";
    EXPECT_EQ(versionOnDisk(path, 10), 'B');

    // The player list and the high scores write the same way.
    auto* entry = new vekPlayerOnList();
    entry->name = L"A";
    entry->file = L"save0.qde";
    app.playerList.push_back(entry);
    ASSERT_TRUE(app.writePlayerList());
    std::string list = folder.read("players.qde");
    std::filesystem::create_symlink("/dev/full", folder.file("players.qde.tmp"));
    entry->name = L"B";
    EXPECT_FALSE(app.writePlayerList());
    EXPECT_EQ(folder.read("players.qde"), list);
    app.clearPlayerList();
}

// A file system that really fills up: a tiny one mounted for a child process alone, where the
// system allows it.
TEST_F(CrashSafety, AFullFileSystemKeepsThePreviousSave) {
    constexpr int kCannotMount = 77;
    std::string tiny = folder.file("tiny");
    std::filesystem::create_directories(tiny);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            mount("tmpfs", tiny.c_str(), "tmpfs", 0, "size=64k") != 0)
            _exit(kCannotMount);
        useFolder(os::fromUtf8(tiny) + L"/");
        becomeVersion('A', 10);
        bool first = app.writeSaveFile(true);
        becomeVersion('B', 20000);  // far more than the file system holds
        bool second = app.writeSaveFile(true);
        char kept = versionOnDisk(os::fromUtf8(tiny) + L"/save0.qde", 10);
        _exit(first && !second && kept == 'A' ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == kCannotMount) GTEST_SKIP() << "no tiny file system can be mounted here";
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the save that did not fit cost the previous one";
}

}  // namespace
}  // namespace vek
