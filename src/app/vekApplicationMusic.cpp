// Music themes per kind of screen, the per-scene tracks of "music.txt" and the global volumes.
#include "audio.h"
#include "Exception.h"
#include "Random.h"
#include "vekApplication.h"
#include "xuiFS.h"
#include "xuiMusicPlayer.h"
#include "xuiMusicTrack.h"

namespace vek {

namespace {

constexpr const wchar_t* kMusicListUnread = L"it cannot be read; the scenes without a track of their own play the scene theme";

// The scene theme is drawn afresh at each call: a random value of 0.7 gives "eyespy1", 0.5 or less
// gives "eyespy2". A number outside the cases gives null, which setMusicTheme takes as nothing to
// play.
const wchar_t* themeTrack(int theme) {
    switch (theme) {
    case kThemeMainMenu: return L"mainmenu";
    case kThemeEyeSpy: return randomFloat() > 0.5f ? L"eyespy1" : L"eyespy2";
    case kThemeMiniGame: return L"minigametheme";
    case kThemeBonusGame: return L"bonusgame";
    case kThemeEyeSpy1: return L"eyespy1";
    case kThemeEyeSpy2: return L"eyespy2";
    default: return nullptr;
    }
}

}  // namespace

void vekApplication::setMusicTheme(int theme) {
    // Setting the theme already in force leaves its track running; without this test the track
    // would be asked for again and the scene theme could change its tune midway.
    if (theme == musicTheme) return;
    musicTheme = theme;
    const wchar_t* track = themeTrack(theme);
    if (track && musicPlayer) musicPlayer->play(track);
}

// The stored theme is not touched here, so a later setMusicTheme with that same theme returns
// early and this track plays on.
void vekApplication::playMusicTrack(const std::wstring& name) {
    if (musicPlayer) musicPlayer->play(name);
}

void vekApplication::fadeOutMusic() {
    if (musicPlayer) musicPlayer->fadeOut();
}

void vekApplication::loadMusicList() {
    sceneMusic.clear();
    std::vector<std::wstring> problems;
    int passedOver = 0;
    std::wstring firstPassedOver;
    try {
        xuiFS file(kMusicListFile, "rb");
        if (!file.isOpen()) problems.push_back(kMusicListUnread);
        std::wstring line;
        while (!file.eof()) {
            file.readLine(line);
            size_t equals = line.find(L'=');
            if (equals != std::wstring::npos) {
                // The line is cut at its first equals sign, so "a=b=c" gives scene "a" the track
                // "b=c". Nothing is trimmed, and a scene named twice keeps the later track.
                sceneMusic[line.substr(0, equals)] = line.substr(equals + 1);
            } else if (line.find_first_not_of(L" \t") != std::wstring::npos && passedOver++ == 0) {
                // Each line without an equals sign is counted, but just the first is kept for the
                // report. Lines of nothing but spaces and tabs are not counted.
                firstPassedOver = line;
            }
        }
    } catch (const Exception&) {
        // What was read so far stays; a missing list leaves every scene on the scene theme.
        problems.push_back(kMusicListUnread);
    }
    if (passedOver > 0)
        problems.push_back(std::to_wstring(passedOver) + (passedOver == 1 ? L" line names" : L" lines name") +
                           L" no scene and track, the first \"" + firstPassedOver + L"\"; passed over");
    reportTableProblems(kMusicListFile, problems);
}

void vekApplication::setMusicVolume(int volume) { audio::engine().setStreamVolume(vekOptions::clampVolume(volume)); }

void vekApplication::setSoundVolume(int volume) { audio::engine().setSampleVolume(vekOptions::clampVolume(volume)); }

}  // namespace vek
