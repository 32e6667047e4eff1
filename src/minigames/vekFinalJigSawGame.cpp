/*
 * Fits the shared jigsaw to the finale. setup finds the picture, prepares the pieces around the
 * board and starts play; revealPicture then shows the "minelocation" image and restarts the timer,
 * isRevealDone tells when that animation is over, and finish hands on to the application.
 */
#include "vekFinalJigSawGame.h"

#include "vekApplication.h"
#include "vekJigSawGamePuzzle.h"
#include "xuiImage.h"
#include "xuiImagePlayType.h"
#include "xuiNodeSearchTraversal.h"

namespace vek {

vekFinalJigSawGame::vekFinalJigSawGame() : vekJigSawGame(vekKindFinalJigSawGame) {}

void vekFinalJigSawGame::setup(vekJigSawGameScrollBox* newTray, xuiNode* levelRoot) {
    if (!beginSetup(newTray)) return;
    picture = static_cast<xuiImage*>(xuiNodeSearchTraversal::findById(puzzle, xuiKindImage, L"puzzleback"));
    if (!picture) problems.add(L"the puzzle has no picture \"puzzleback\"");
    preparePieces(levelRoot, kBoard);
    vekApplication::showDrawn(puzzle, true);
    state = kJigSawPlaying;
}

xuiImage* vekFinalJigSawGame::getMineLocation() const {
    return puzzle ? static_cast<xuiImage*>(xuiNodeSearchTraversal::findById(puzzle, xuiKindImage, L"minelocation"))
                  : nullptr;
}

void vekFinalJigSawGame::revealPicture() {
    playSound(kCompletedSound);
    timer = 0.0f;
    state = kJigSawWaitingForReveal;
    duration = kRevealSeconds;
    vekApplication::showNode(getMineLocation(), true);
}

bool vekFinalJigSawGame::isRevealDone() const {
    xuiImage* reveal = getMineLocation();
    if (!reveal || reveal->getPlayType() == xuiPlayStopped) return true;
    // Endless repeats matter just for play types other than single shot; a single shot with
    // several frames and a positive frame time is waited for until it stops.
    bool endless = reveal->getPlayType() != xuiPlaySingleShot && reveal->getPlayCount() == xuiImage::kEndless;
    return reveal->getFrameCount() <= 1 || reveal->getFrameDuration() <= 0.0f || endless;
}

void vekFinalJigSawGame::finish() {
    if (application) application->onFinalJigSawComplete();
}

}  // namespace vek
