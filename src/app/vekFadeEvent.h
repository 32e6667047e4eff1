// What a screen fade and a dialog transition share: the alpha timeline, the completion and the
// capture of one view into a private document drawn into an off-screen picture.
#pragma once

#include <cstdint>

#include "vekEvent.h"
#include "xuiDocument.h"
#include "xuiTexture.h"

namespace vek {

class vekFadeEvent : public vekEvent {
public:
    enum Kind { kFadeIn = 1, kFadeOut = 2 };
    // The alpha counts as reached within this distance.
    static constexpr float kDoneTolerance = 0.002f;

    vekFadeEvent() = default;
    vekFadeEvent(const vekFadeEvent&) = delete;
    vekFadeEvent& operator=(const vekFadeEvent&) = delete;
    ~vekFadeEvent() override;

    // Frees the display-library pictures of both textures.
    void release() override;

    // Sets the timeline: alpha goes from start to end over the given milliseconds.
    void begin(float start, float end, float milliseconds, int fadeKind, vekCompletion done);
    float alphaAt(float t) const;
    bool reached(float alpha) const;
    // Puts the captured view back where it was, with its flags; nothing when none is held.
    void restoreView();
    // Freezes a view where it stands (drawn, neither updated nor given input), for a fade that
    // draws the whole scene around it rather than the view alone.
    void holdInPlace(xuiNode* held);
    bool holdsInPlace() const { return view && inPlace; }
    bool holdsView() const { return view != nullptr; }
    // Makes both textures 800 x 600 targets with an opaque alpha byte.
    void createTextures();

    int state = 2;
    vekCompletion completion = nullptr;
    float startAlpha = 0.0f;
    float endAlpha = 1.0f;
    float rate = 0.0f;  // 1 / duration in seconds
    float elapsed = 0.0f;
    int kind = kFadeIn;
    bool keepPosition = false;
    bool inPlace = false;  // the view stayed in its parent
    xuiNode* view = nullptr;
    xuiNode* formerParent = nullptr;
    int formerFlags = 0;
    int formerIndex = -1;
    xuiDocument privateDocument;
    xuiTexture picture;   // receives the captured view
    xuiTexture second;    // the screen fade keeps it sized only; dialogs draw the background into it

protected:
    // Takes the view out of its parent into the private document and draws it into picture
    // over the given clear colour.
    void capture(xuiNode* captured, bool keepPlace, uint32_t clearColour);
    void renderPrivateDocument(uint32_t clearColour);
};

}  // namespace vek
