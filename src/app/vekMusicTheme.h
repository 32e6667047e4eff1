// The kinds of screen that choose the music: each theme names a track of the music player.
#pragma once

namespace vek {

enum vekMusicTheme : int {
    kThemeNone = 0,
    kThemeMainMenu = 1,
    kThemeEyeSpy = 2,  // one of the two scene tracks, drawn afresh each time
    kThemeMiniGame = 3,
    kThemeBonusGame = 4,
    kThemeEyeSpy1 = 5,
    kThemeEyeSpy2 = 6,
};

}  // namespace vek
