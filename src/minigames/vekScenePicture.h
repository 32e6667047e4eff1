// The scene's picture a mini-game plays on, and its small copy: found by the scene's name below
// the game's first child and shown with the alpha the document gives it; the picture of an
// earlier scene gets that alpha back and is hidden.
#pragma once

#include <string>

namespace vek {

class xuiContainer;
class xuiImage;

class vekScenePicture {
public:
    // The image of that id below the game's first child; null when there is none.
    static xuiImage* find(xuiContainer* game, const std::wstring& id);
    // Why the scene's picture cannot be played on; empty when it can.
    static std::wstring problem(xuiContainer* game, const std::wstring& sceneName);

    // "minigame_" + the scene's name; null when the scene has none. The picture's corner, the
    // corner of the game's grid, goes to (x, y).
    xuiImage* show(xuiContainer* game, const std::wstring& sceneName, int& x, int& y);
    // "minigame_thumb_" + the scene's name.
    void showThumbnail(xuiContainer* game, const std::wstring& sceneName);
    xuiImage* get() const { return picture; }

private:
    xuiImage* picture = nullptr;
    float alpha = 1.0f;
    xuiImage* thumbnail = nullptr;
};

}  // namespace vek
