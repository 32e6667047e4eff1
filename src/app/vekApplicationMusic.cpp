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

// Null stands for a theme with no track, and setMusicTheme then starts nothing. kThemeEyeSpy draws
// one of its two tracks at each call, while kThemeEyeSpy1 and kThemeEyeSpy2 fix the choice.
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
    // Asking again for the current theme does nothing, so its track is not restarted and
    // kThemeEyeSpy does not draw a second time.
    if (theme == musicTheme) return;
    musicTheme = theme;
    const wchar_t* track = themeTrack(theme);
    if (track && musicPlayer) musicPlayer->play(track);
}

// Leaves musicTheme as it was, so going back to the theme's own track takes a setMusicTheme call
// with a different theme first.
void vekApplication::playMusicTrack(const std::wstring& name) {
    if (musicPlayer) musicPlayer->play(name);
}

void vekApplication::fadeOutMusic() {
    if (musicPlayer) musicPlayer->fadeOut();
}

void vekApplication::loadMusicList() {
    sceneMusic.clear();
    try {
        xuiFS file(kMusicListFile, "rb");
        std::wstring line;
        while (!file.eof()) {
            file.readLine(line);
            size_t equals = line.find(L'=');
            if (equals == std::wstring::npos) continue;
            // The split is at the first equals sign: "a=b=c" files "b=c" under "a". A repeated key
            // keeps the later line.
            sceneMusic[line.substr(0, equals)] = line.substr(equals + 1);
        }
    } catch (const Exception&) {
        // A missing list leaves every scene on the scene theme.
    }
}

void vekApplication::setMusicVolume(int volume) { audio::engine().setStreamVolume(vekOptions::clampVolume(volume)); }

void vekApplication::setSoundVolume(int volume) { audio::engine().setSampleVolume(vekOptions::clampVolume(volume)); }

}  // namespace vek
