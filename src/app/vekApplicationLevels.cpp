// The level flow: from the start of an adventure to the end of a level, the story's end and the
// unlimited and bonus modes.
#include "vekApplication.h"

namespace vek {

void vekApplication::decrementObjectsLeft() {}
void vekApplication::onAllObjectsPicked() {}
void vekApplication::onSpecialItem1Found(xuiNode*, bool) {}
void vekApplication::scoreSpecialItem1(xuiNode*, int, int) {}
void vekApplication::onSceneFinished() {}
void vekApplication::onMiniGameComplete() {}
void vekApplication::onMatchThreeFinished() {}
void vekApplication::rankAfterMatchThree() {}
void vekApplication::announceSpecialItem2() {}
void vekApplication::startBonusLevel(int) {}
void vekApplication::selectBonusLevelScene() {}
void vekApplication::showMapHowToPlay() {}
void vekApplication::onGameCompleted() {}
void vekApplication::startUnlimitedSeekAndFind() {}
void vekApplication::continueLevel() {}
void vekApplication::onMapFadedIn() {}
void vekApplication::revealMapIcons() {}
void vekApplication::startFinale(bool) {}
void vekApplication::showBeginLevelDialog() {}
void vekApplication::currentLevelName(std::wstring& out) { out.clear(); }
void vekApplication::onMapScreenFadedIn() {}
void vekApplication::onMapFadedOutForScene() {}
void vekApplication::storeSceneBookkeeping() {}
void vekApplication::playTitleSound() {}
void vekApplication::startAdventure() {}
void vekApplication::bindMissionDialog(xuiNode*) {}
void vekApplication::bindGameViews() { bindMatchThreeViews(); }
void vekApplication::loadScoringTable() {}
void vekApplication::showFinishUnlimitedDialog() {}
void vekApplication::showEndMissionDialog() {}
void vekApplication::playEndMissionAnimation() {}
void vekApplication::completeFinalPuzzleStage1() {}
void vekApplication::showPerfectSearchBonus() {}
void vekApplication::showRankUp() {}
void vekApplication::revealLevelSummary() {}

}  // namespace vek
