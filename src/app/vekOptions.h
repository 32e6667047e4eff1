// The user's options and the per-user folder where every file the game writes is kept.
#pragma once

#include <string>

namespace vek {

class vekOptions {
public:
    static constexpr int kDefaultMusicVolume = 95;
    static constexpr int kDefaultSoundVolume = 75;
    static constexpr int kMaxVolume = 100;
    static constexpr const wchar_t* kFileName = L"options.qdo";

    // The per-user folder, ending in a separator; made (with its parents) on the first call.
    // Raises Exception when the system gives no folder to make it in.
    const std::wstring& dataFolder();
    // For tests and for a folder chosen elsewhere: no folder is made.
    void setDataFolder(const std::wstring& folder) { this->folder = folder; }

    // Reads the options file at path; a missing or unreadable file changes nothing.
    void load(const std::wstring& path);
    // Writes the options file at the stored path; answers false when it could not be written.
    bool save() const;

    static int clampVolume(int volume);
    // A volume written as a decimal number, held to 0..100 whatever its size.
    static int volumeFromText(const std::wstring& text);

    std::wstring filePath;
    std::wstring makerFolderName = L"Brindlemoor";
    std::wstring versionText;
    std::wstring productFolderName;
    int musicVolume = kDefaultMusicVolume;
    int soundVolume = kDefaultSoundVolume;
    bool fullscreen = false;
    bool relaxedMode = false;
    bool unlimitedHints = false;
    bool hardwareAcceleration = true;

private:
    std::wstring folder;
};

}  // namespace vek
