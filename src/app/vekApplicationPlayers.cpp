// The players: the current profile, its save file, the player list and the high scores.
#include <filesystem>

#include "os.h"
#include "vekApplication.h"
#include "vekLeaveDialog.h"

namespace vek {

int vekApplication::findNextSaveNumber(const std::wstring& folder, int counter) {
    std::error_code error;
    bool found = false;
    int highest = counter;
    for (const auto& entry : std::filesystem::directory_iterator(os::toUtf8(folder), error)) {
        std::string name = entry.path().filename().string();
        if (name.size() < 8 || name.compare(0, 4, "save") != 0 || name.compare(name.size() - 4, 4, ".qde") != 0)
            continue;
        found = true;
        highest = std::max(highest, std::atoi(name.c_str() + 4));
    }
    return found ? highest + 1 : counter;
}

void vekApplication::closePlayerNotices() {
    for (int notice : {kDlgPerfectSearchBonus, kDlgRankUp})
        if (isDialogOpen(notice)) closeDialog(notice, 0.0f);
}

bool vekApplication::isPlayerNameFree(const std::wstring&) const { return true; }
void vekApplication::clearPlayerList() {}
void vekApplication::savePlayer(bool) {}
void vekApplication::loadPlayer(const std::wstring&) {}
void vekApplication::loadPlayerList() {}
void vekApplication::loadHighScores() {}
void vekApplication::writeHighScores() {}
void vekApplication::writePlayerList() {}
void vekApplication::releasePlayer() {}
void vekApplication::releasePlayerViews() {}
void vekApplication::updateRank() {}
void vekApplication::recordHighScore() {}
bool vekApplication::profileWantsFirstTimeRestart() const { return false; }
bool vekApplication::profileInUnlimitedMode() const { return false; }
bool vekApplication::profileWantsImmediateExit() const { return false; }
void vekApplication::takeImmediateExitChoice() {}
void vekApplication::refreshMainMenuForProfile() {}
void vekApplication::enterMainMenuForProfile() {}

}  // namespace vek
