/*
 * Switches a mini-game from one scene's picture to the next. problem is the check to make before
 * show, since it also rejects a picture without a texture, which show would accept.
 */
#include "vekScenePicture.h"

#include "vekApplication.h"
#include "vekFades.h"
#include "xuiContainer.h"
#include "xuiImage.h"
#include "xuiNodeSearchTraversal.h"

namespace vek {

xuiImage* vekScenePicture::find(xuiContainer* game, const std::wstring& id) {
    xuiNode* first = game ? game->getChild(0) : nullptr;
    return first ? static_cast<xuiImage*>(xuiNodeSearchTraversal::findById(first, xuiKindImage, id)) : nullptr;
}

std::wstring vekScenePicture::problem(xuiContainer* game, const std::wstring& sceneName) {
    xuiImage* scene = find(game, L"minigame_" + sceneName);
    if (!scene || !scene->getTexture()) return L"the picture \"minigame_" + sceneName + L"\" is missing";
    return {};
}

xuiImage* vekScenePicture::show(xuiContainer* game, const std::wstring& sceneName, int& x, int& y) {
    // The alpha goes back before the new search, so showing the same scene twice reads the
    // document's alpha again and not one left by a fade.
    if (picture) {
        picture->setAlpha(alpha);
        vekApplication::showNode(picture, false);
    }
    picture = find(game, L"minigame_" + sceneName);
    // x and y keep the caller's values in this case.
    if (!picture) return nullptr;
    alpha = picture->getAlpha();
    holdAlpha(picture, alpha);
    vekApplication::showNode(picture, true);
    xuiRect at = picture->bounds();
    x = at.x;
    y = at.y;
    return picture;
}

void vekScenePicture::showThumbnail(xuiContainer* game, const std::wstring& sceneName) {
    vekApplication::showNode(thumbnail, false);
    thumbnail = find(game, L"minigame_thumb_" + sceneName);
    vekApplication::showNode(thumbnail, true);
}

}  // namespace vek
