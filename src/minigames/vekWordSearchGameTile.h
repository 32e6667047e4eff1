// One letter cell of the word search: its look (one of nine plain ones, selected or locked), its
// letter and the letter as shown, and the fade that takes it away at the end.
#pragma once

#include <array>
#include <string>

#include "xuiControl.h"

namespace vek {

class xuiFont;
class xuiTexture;

enum vekWordSearchTileLook : int { kTileNormal = 0, kTileSelected = 1, kTileLocked = 2 };

class vekWordSearchGameTile : public xuiControl {
public:
    static constexpr int kSelectedTexture = 9;
    static constexpr int kLockedTexture = 10;
    static constexpr int kTextureCount = 11;

    vekWordSearchGameTile();

    bool isA(int kind) const override;
    void update(float dt) override;
    void render(xuiRenderContext* ctx) override;

    // One of the plain looks that has a texture; none when the cell has no plain look at all.
    void pickNormalTexture();
    void setTexture(int index, xuiTexture* texture);
    xuiTexture* getTexture(int index) const;
    int getNormalIndex() const { return normalIndex; }

    int getLook() const { return look; }
    void setLook(int value);
    wchar_t getLetter() const { return letter; }
    const std::wstring& getShownLetter() const { return shownLetter; }
    void setLetter(wchar_t stored, wchar_t shown);
    bool isInWord() const { return inWord; }
    void setInWord(bool value) { inWord = value; }
    void setFont(xuiFont* value) { font = value; }
    xuiFont* getFont() const { return font; }
    bool isPaused() const { return paused; }
    void setPaused(bool value);

    float getAlpha() const { return alpha; }
    bool isFading() const { return fading; }
    void startFade(float target, float duration, float delay);

private:
    std::array<xuiTexture*, kTextureCount> textures{};
    xuiFont* font = nullptr;
    int normalIndex = 0;
    int look = kTileNormal;
    wchar_t letter = 0;
    std::wstring shownLetter;
    bool inWord = false;
    bool paused = false;
    float alpha = 1.0f;
    float targetAlpha = 1.0f;
    float fadeDuration = 0.0f;
    float fadeDelay = 0.0f;
    float fadeElapsed = 0.0f;
    bool fading = false;
};

}  // namespace vek
