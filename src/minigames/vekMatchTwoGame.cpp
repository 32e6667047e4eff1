/*
 * Swaps the picture behind the match-two board by hiding the current image and showing the one
 * found under the new id; an unknown name leaves no current picture.
 */
#include "vekMatchTwoGame.h"

#include "xuiImage.h"
#include "xuiNodeSearchTraversal.h"

namespace vek {

namespace {

constexpr int kShown = xuiFlagUpdate | xuiFlagRender | xuiFlagEvents;

}  // namespace

vekMatchTwoGame::vekMatchTwoGame() : xuiContainer(vekKindMatchTwoGame) {}

void vekMatchTwoGame::setBackground(const std::wstring& sceneName) {
    if (background) background->changeFlags(kShown, false);
    background = static_cast<xuiImage*>(xuiNodeSearchTraversal::findById(this, xuiKindImage, L"minigame_" + sceneName));
    if (background) background->changeFlags(kShown, true);
}

}  // namespace vek
