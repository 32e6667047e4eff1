// A score text rising from the place of an award and fading away. The document holds one
// template per screen; each award fills its lines and spawns a live copy, which removes and
// deletes itself when its time is up.
#pragma once

#include <array>

#include "xuiControl.h"
#include "xuiLabel.h"

namespace vek {

class xuiFont;

class vekFloatingPoints : public xuiControl {
public:
    enum Direction { kStill = 0, kUp = 1, kDown = 2 };
    static constexpr int kLineCount = 3;
    static constexpr int kDriftPixels = 2;

    vekFloatingPoints();
    vekFloatingPoints(const vekFloatingPoints& other);
    vekFloatingPoints& operator=(const vekFloatingPoints&) = delete;
    ~vekFloatingPoints() override;

    bool isA(int kind) const override;
    void update(float dt) override;
    void render(xuiRenderContext* ctx) override;

    // Adds a live copy to the template's parent; null without one.
    vekFloatingPoints* spawn(float seconds, int lines);
    void setLine(int index, int lx, int ly, int lw, int lh);
    void setLineText(int index, const std::wstring& text);
    void setFont(xuiFont* font);
    void suspend(bool freeze, bool renderOnly);

    xuiLabel& line(int index) { return lines[clampIndex(index)]; }
    float getLifetime() const { return lifetime; }
    int getLineCount() const { return lineCount; }
    bool isActive() const { return active; }
    bool isPlaced() const { return placed; }
    void setDirection(int value) { direction = value; }
    static int liveCount();

private:
    static int clampIndex(int index) { return index < 0 ? 0 : (index >= kLineCount ? kLineCount - 1 : index); }
    void keepOnScreen(xuiRenderContext* ctx);
    void drift();
    void expire();

    float lifetime = 0.0f;
    int direction = kUp;
    bool active = false;
    int lineCount = 1;
    bool placed = false;
    int shiftX = 0, shiftY = 0;
    std::array<xuiLabel, kLineCount> lines;
};

}  // namespace vek
