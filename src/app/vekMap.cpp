/*
 * Chooses which scene buttons the map offers, spreads them over pages and reveals them over a
 * background. The flags set by showLevelButton() mark the buttons that buildButtonList() collects;
 * showPage() then picks a range of that list and fits it into the slots of a layout made for that
 * number of buttons. revealLevel() starts the fades, and update() watches the alphas of the
 * current page until they are done, then turns input on. The list, the page range and the state
 * are shared by all these steps, so the list has to be built before a page is shown or revealed.
 */
#include "vekMap.h"

#include <algorithm>
#include <cwchar>

#include "vekApplication.h"
#include "vekLevel.h"
#include "vekMissionLevels.h"
#include "vekNodeKind.h"
#include "vekPlayerProfile.h"
#include "vekSceneButton.h"
#include "xuiButton.h"
#include "xuiImage.h"
#include "xuiLabel.h"
#include "xuiNodeSearchTraversal.h"
#include "xuiSFX.h"

namespace vek {

namespace {

constexpr int kShown = xuiFlagUpdate | xuiFlagRender | xuiFlagEvents;
constexpr int kDrawn = xuiFlagUpdate | xuiFlagRender;
// Every page of five when there are exactly this many buttons.
constexpr int kFivePages = 25;
constexpr int kFiveButtons = 5;

// The slot's pictures: normal, rollover, pressed, lock; then the count and caption labels.
constexpr int kSlotPictures = 4;
// Count labels start at child 4 of a slot and caption labels at child 7, which leaves room for
// three label groups.
constexpr int kSlotFirstCount = 4;
constexpr int kSlotFirstCaption = 7;

// Pads to two digits: mapbgend with 3 gives mapbgend03, with 12 mapbgend12.
std::wstring numbered(const wchar_t* name, int number) {
    wchar_t digits[16];
    std::swprintf(digits, 16, L"%02d", number);
    return name + std::wstring(digits);
}

void show(xuiNode* node, int flags, bool on) {
    if (!node) return;
    // Asked for on both sides of the change, because a node being hidden is drawn only before it
    // and one being shown only after it.
    vekApplication::repaint(node);
    node->changeFlags(flags, on);
    vekApplication::repaint(node);
}

}  // namespace

vekMap::vekMap() : xuiContainer(vekKindMap) {}

bool vekMap::isA(int kind) const { return answersKind(kind, vekKindMap, {xuiKindControl, xuiKindContainer}); }

xuiContainer* vekMap::container(const std::wstring& containerId) const {
    return static_cast<xuiContainer*>(
        xuiNodeSearchTraversal::findById(const_cast<vekMap*>(this), xuiKindContainer, containerId));
}

xuiImage* vekMap::background(const wchar_t* name, int number, xuiNode* within) const {
    return within ? static_cast<xuiImage*>(xuiNodeSearchTraversal::findById(within, xuiKindImage, numbered(name, number)))
                  : nullptr;
}

bool vekMap::unlimitedMode() const { return profile && profile->unlimitedModeActive; }

void vekMap::setProfile(vekPlayerProfile* value) {
    profile = value;
    if (!profile) return;
    // The labels are passed on only here, while setRankLabel() just stores them, so they have to
    // be set before the profile.
    for (int i = 0; i < kRankCount; ++i) profile->setRankLabel(i, rankLabels[i]);
}

void vekMap::setRankLabel(int index, xuiLabel* label) {
    if (index >= 0 && index < kRankCount) rankLabels[index] = label;
}

void vekMap::setSound(int index, xuiSFX* sound) {
    if (index == kTitleSound) titleSound = sound;
    if (index == kIconsSound) mapIconsSound = sound;
}

void vekMap::setText(int index, const std::wstring& text) {
    if (index >= 0 && index < kTextCount) texts[index] = text;
}

// ---- The scene buttons ----

std::vector<vekSceneButton*> vekMap::sceneButtons() const {
    // Read afresh from the container on each call; the order of its children becomes the order of
    // the buttons on the pages.
    std::vector<vekSceneButton*> found;
    xuiContainer* scenes = container(L"scenes");
    if (!scenes) return found;
    for (xuiNode* child : scenes->getChildren())
        if (child->isA(vekKindSceneButton)) found.push_back(static_cast<vekSceneButton*>(child));
    return found;
}

std::vector<vekSceneButton*> vekMap::pageButtons() const {
    // Both ends are held to the list's size, so a range left from a longer list gives a shorter or
    // empty page and not iterators past the end.
    size_t end = std::min(pageEnd, buttons.size());
    size_t begin = std::min(pageBegin, end);
    return {buttons.begin() + static_cast<std::ptrdiff_t>(begin), buttons.begin() + static_cast<std::ptrdiff_t>(end)};
}

vekSceneButton* vekMap::findSceneButton(const std::wstring& name) const {
    for (vekSceneButton* button : sceneButtons())
        if (button->isNamed(name)) return button;
    return nullptr;
}

std::wstring vekMap::sceneButtonCaption(const std::wstring& name) const {
    vekSceneButton* button = findSceneButton(name);
    return button ? button->getCaption() : std::wstring();
}

// Clears the marks of an earlier choice; the collected list and page range stay until
// buildButtonList() runs again.
void vekMap::resetButtons() {
    for (vekSceneButton* button : sceneButtons()) {
        button->setState(xuiButtonDisabled);
        button->changeFlags(kShown, false);
        button->showParts(false);
        button->invalidate();
    }
}

void vekMap::showLevelButton(const std::wstring& name, bool fade) {
    vekSceneButton* button = findSceneButton(name);
    if (!button) return;
    button->setState(xuiButtonNormal);
    button->changeFlags(kShown, true);
    button->showLabels(true, fade);
    button->invalidate();
}

void vekMap::showLevelButtons(bool unlimited, vekLevel* level) {
    if (!level) return;
    // In the unlimited modes a level is one location and the list is not built here;
    // showAllLevelButtons() does it once after its loop.
    if (unlimited) {
        showLevelButton(level->location, true);
        return;
    }
    for (const std::wstring& scene : level->scenes) showLevelButton(scene, false);
    buildButtonList(false);
}

void vekMap::showAllLevelButtons(bool unlimited, vekMissionLevels* levels) {
    if (!levels) return;
    for (int i = 0; i < levels->getChildCount(); ++i) showLevelButtons(unlimited, levels->levelAt(i));
    buildButtonList(unlimited);
}

void vekMap::setButtonCount(const std::wstring& name, int count) {
    vekSceneButton* button = findSceneButton(name);
    if (!button) return;
    button->setCount(count);
    button->setLocked(count == 0);
}

int vekMap::refreshLevelCounts(vekLevel* level) {
    if (!profile || !level) return 0;
    int sum = 0;
    for (const std::wstring& scene : level->scenes) {
        int count = profile->sceneSetCount(scene, false);
        setButtonCount(scene, count);
        // A scene without a button still counts towards the sum.
        sum += count;
    }
    return sum;
}

void vekMap::refreshUnlimitedCounts(int mode) {
    if (!profile) return;
    for (const auto& [key, value] : profile->setsInLocations(mode)) {
        // Only the part after the first underscore names the button: 2_old_mill gives old_mill,
        // and a key without an underscore is used whole.
        size_t underscore = key.find(L'_');
        setButtonCount(underscore == std::wstring::npos ? key : key.substr(underscore + 1), value);
    }
}

// Hidden buttons stay without input when the pause ends: only the drawn, usable ones get it back.
void vekMap::setButtonsActive(bool active) {
    for (vekSceneButton* button : sceneButtons()) {
        // The render flag is left alone, so paused buttons stay on screen.
        if (!active)
            button->changeFlags(xuiFlagUpdate | xuiFlagEvents, false);
        else if (button->getState() == xuiButtonNormal && button->hasFlags(xuiFlagRender))
            button->changeFlags(xuiFlagUpdate | xuiFlagEvents, true);
    }
}

void vekMap::dimButtons(bool dim) {
    for (vekSceneButton* button : sceneButtons())
        if (button->hasFlags(xuiFlagRender)) button->setAlpha(dim ? kDimmedAlpha : 1.0f);
}

// ---- Pages ----

std::vector<int> vekMap::pageTable(int n) {
    if (n < 1) return {};
    if (n == kFivePages) return std::vector<int>(kFivePages / kFiveButtons, kFiveButtons);
    // Rounded up, so that no page gets more than kLargestPage buttons.
    int count = (n + kLargestPage - 1) / kLargestPage;
    std::vector<int> sizes;
    // The remainder goes to the first pages, one button each: 20 buttons on 3 pages would give 7,
    // 7 and 6.
    for (int i = 0; i < count; ++i) sizes.push_back(n / count + (i < n % count ? 1 : 0));
    return sizes;
}

void vekMap::computePages(int n) {
    pageSizes = pageTable(n);
    pageCount = static_cast<int>(pageSizes.size());
}

void vekMap::buildButtonList(bool paging) {
    buttons.clear();
    for (vekSceneButton* button : sceneButtons()) {
        if (!button->hasFlags(kShown)) continue;
        buttons.push_back(button);
        // Taken away once the button is in the list; layoutButton() gives the flags back to those
        // on the current page.
        button->changeFlags(kShown, false);
    }
    page = 0;
    // A short list without paging is one page holding everything, and the page table is not needed
    // for it.
    if (!paging && static_cast<int>(buttons.size()) < kPagingFrom) {
        pageBegin = 0;
        pageEnd = buttons.size();
        showPage(false, true);
        return;
    }
    computePages(static_cast<int>(buttons.size()));
    showPage(paging, true);
}

void vekMap::showPage(bool paging, bool fade) {
    // Buttons of every page are reset, not just those leaving. The labels belong to slots that the
    // pages share, so a button that kept its pointers would hold labels now captioned for another
    // one.
    for (vekSceneButton* button : buttons) {
        button->changeFlags(kShown, false);
        button->setAlpha(0.0f);
        button->invalidate();
        for (int group : {0, 1}) {
            button->setCountLabel(group, nullptr);
            button->setCaptionLabel(group, nullptr);
        }
    }
    if (paging || static_cast<int>(buttons.size()) >= kPagingFrom) {
        // The inner max keeps the upper bound at 0 when there are no pages; std::clamp must not
        // get a high bound below the low one.
        page = std::clamp(page, 0, std::max(pageCount - 1, 0));
        pageBegin = 0;
        // With sizes 7, 7 and 6, page 2 begins at 14 and ends at 20.
        for (int i = 0; i < page && i < pageCount; ++i) pageBegin += static_cast<size_t>(pageSizes[i]);
        pageEnd = pageBegin + (page < pageCount ? static_cast<size_t>(pageSizes[page]) : 0);
    }
    int n = static_cast<int>(pageButtons().size());
    // The number of buttons on the page names the layout, so 5 buttons ask for map_5icons. An
    // empty page gets none.
    if (n >= 1 && n <= kLargestLayout) layoutPage(L"map_" + std::to_wstring(n) + L"icons", fade);
    updateArrows(paging);
}

void vekMap::hideLayouts() {
    xuiContainer* icons = container(L"map_icons");
    if (!icons) return;
    for (xuiNode* group : icons->getChildren()) {
        if (!group->isA(xuiKindContainer)) continue;
        // Group and slot parts are both switched off, so nothing from the previous layout shows
        // through; layoutPage() turns only the chosen group on again.
        show(group, kShown, false);
        for (xuiNode* slot : static_cast<xuiContainer*>(group)->getChildren()) {
            if (!slot->isA(xuiKindContainer)) continue;
            for (xuiNode* part : static_cast<xuiContainer*>(slot)->getChildren())
                if (part->isA(xuiKindImage) || part->isA(xuiKindLabel)) show(part, kShown, false);
        }
    }
}

// A page with more buttons than its layout has slots leaves the extra ones off.
void vekMap::layoutPage(const std::wstring& groupId, bool fade) {
    hideLayouts();
    xuiContainer* group = container(groupId);
    if (!group) return;
    show(group, kShown, true);
    std::vector<xuiContainer*> slots;
    for (xuiNode* child : group->getChildren())
        if (child->isA(xuiKindContainer)) slots.push_back(static_cast<xuiContainer*>(child));
    std::vector<vekSceneButton*> onPage = pageButtons();
    for (size_t i = 0; i < onPage.size() && i < slots.size(); ++i) layoutButton(onPage[i], slots[i], fade);
}

void vekMap::layoutButton(vekSceneButton* button, xuiContainer* slot, bool fade) {
    // A slot's children are found by position, so their order is fixed; a missing child or one of
    // another kind is skipped.
    auto partOf = [slot](int index, int kind) -> xuiNode* {
        xuiNode* part = slot->getChild(index);
        return part && part->isA(kind) ? part : nullptr;
    };
    for (int i = 0; i < kSlotPictures; ++i)
        if (xuiNode* picture = partOf(i, xuiKindImage)) button->setImage(i, static_cast<xuiImage*>(picture));
    for (int group = 0; group < vekSceneButton::kLabelGroups; ++group) {
        if (xuiNode* label = partOf(kSlotFirstCount + group, xuiKindLabel))
            button->setCountLabel(group, static_cast<xuiLabel*>(label));
        if (xuiNode* label = partOf(kSlotFirstCaption + group, xuiKindLabel)) {
            // The label may still carry the caption of a button from another page.
            static_cast<xuiLabel*>(label)->setCaption(button->getCaption());
            button->setCaptionLabel(group, static_cast<xuiLabel*>(label));
        }
    }
    button->setDrawOffset(iconOffsetX, iconOffsetY);
    if (xuiNode* first = partOf(0, xuiKindImage)) {
        auto* picture = static_cast<xuiImage*>(first);
        xuiRect local = picture->bounds();
        // Home takes the picture's own coordinates, unlike the bounds below, which are converted.
        button->setHome(local.x, local.y);
        // The slot and the buttons' container may lie anywhere on the map: the button goes
        // where the picture is on screen.
        xuiRect onScreen = picture->absoluteBounds();
        // A picture at 300, 200 on screen and an offset of 40, 10 put the button at 260, 190.
        xuiPoint origin = button->containerOffset();
        button->setBounds(onScreen.x - origin.x, onScreen.y - origin.y, local.w, local.h, true);
    }
    button->showLabels(true, false);
    button->changeFlags(kShown, true);
    // The count is applied again now that the button holds this slot's count labels.
    button->setCount(button->count);
    // With a fade the button starts invisible and waits for revealPage() to bring it up.
    button->setAlpha(fade ? 0.0f : 1.0f);
}

void vekMap::updateArrows(bool shown) {
    if (!leftArrow || !rightArrow) return;
    show(leftArrow, kShown, shown);
    show(rightArrow, kShown, shown);
    if (!shown) return;
    // Only a disabled arrow is set back to normal, so one that is in another state, such as
    // pressed, keeps it when the page turns.
    auto enable = [](xuiButton* arrow, bool on) {
        if (!on)
            arrow->setState(xuiButtonDisabled);
        else if (arrow->getState() == xuiButtonDisabled)
            arrow->setState(xuiButtonNormal);
    };
    enable(leftArrow, page > 0);
    enable(rightArrow, page < pageCount - 1);
}

void vekMap::nextPage() {
    if (!rightArrow || page >= pageCount - 1) return;
    ++page;
    // Turning a page skips the fade, so its buttons appear at full alpha at once.
    showPage(true, false);
}

void vekMap::previousPage() {
    if (!leftArrow || page <= 0) return;
    --page;
    showPage(true, false);
}

// ---- Backgrounds and the reveal ----

void vekMap::showBackground(int number, bool start) {
    startBackground = start;
    if (xuiContainer* backgrounds = container(L"mapbackgrounds")) {
        for (xuiNode* child : backgrounds->getChildren())
            if (child->isA(xuiKindImage)) show(child, kShown, false);
        // The start picture is looked up among the backgrounds, the end picture in the whole map,
        // as in revealLevel().
        xuiImage* picture = start ? background(L"mapbgstart", number, backgrounds) : background(L"mapbgend", number, this);
        if (picture) {
            show(picture, kDrawn, true);
            picture->setAlpha(1.0f);
        }
        // The buttons are made drawable but fully transparent, so the background stands alone
        // until the reveal.
        for (vekSceneButton* button : pageButtons()) {
            button->changeFlags(xuiFlagRender, true);
            button->setAlpha(0.0f);
        }
    }
    if (!unlimitedMode()) return;
    for (xuiButton* arrow : {leftArrow, rightArrow}) {
        if (!arrow) continue;
        // The arrows take no input while transparent; update() gives it back when the reveal is
        // over.
        arrow->changeFlags(xuiFlagEvents, false);
        arrow->setAlpha(0.0f);
    }
}

void vekMap::revealLevel(bool fadeBackground, int number, float seconds) {
    if (xuiImage* picture = background(L"mapbgend", number, this)) {
        show(picture, kDrawn, true);
        // Without the fade the picture keeps the alpha it has.
        if (fadeBackground) {
            picture->setAlpha(0.0f);
            picture->fadeTo(1.0f, seconds, 0.0f);
        }
    }
    revealPage(seconds);
    if (unlimitedMode()) {
        for (xuiButton* arrow : {leftArrow, rightArrow}) {
            if (!arrow) continue;
            arrow->changeFlags(xuiFlagEvents, false);
            arrow->setAlpha(0.0f);
            arrow->setFadeDelay(0.0f);
            arrow->setFade(0.0f, 1.0f, seconds);
        }
    }
    playSound(kIconsSound);
    // Has to follow revealPage(), which sets kPageFading itself. update() ends both states in the
    // same way.
    state = kRevealing;
}

void vekMap::revealPage(float seconds) {
    for (vekSceneButton* button : pageButtons()) {
        show(button, kDrawn, true);
        button->showParts(true);
        for (int group = 0; group < vekSceneButton::kLabelGroups; ++group) {
            // Only label group 0 is shown at rest; show() accepts a label that is not there.
            show(button->getCountLabel(group), kShown, group == 0);
            show(button->getCaptionLabel(group), kShown, group == 0);
        }
        // The time asked for here differs from the background's, so the end of the reveal is
        // judged by alpha in update() and not by a clock.
        button->startFade(seconds + kFadeExtraSeconds, kFadeDelaySeconds);
    }
    state = kPageFading;
}

void vekMap::update(float dt) {
    xuiContainer::update(dt);
    if (state != kRevealing && state != kPageFading) return;
    std::vector<vekSceneButton*> onPage = pageButtons();
    // One button below full alpha keeps the reveal going. An empty page passes at once, so the
    // reveal ends on the next update.
    for (vekSceneButton* button : onPage)
        if (button->getAlpha() < 1.0f) return;
    // Leaving the fading states first means the steps below run once per reveal, and the dialog is
    // not asked for on every update.
    state = kIdle;
    for (vekSceneButton* button : onPage) button->changeFlags(xuiFlagEvents, true);
    // Outside the unlimited modes this takes input away from the arrows.
    for (xuiButton* arrow : {leftArrow, rightArrow})
        if (arrow) arrow->changeFlags(xuiFlagEvents, unlimitedMode());
    // The dialog waits for the end of the reveal. The flags are only read here, so while one stays
    // set each later reveal asks for the dialog again.
    if (profile && (profile->isunlimitedsaffinish || profile->isunlimitedbonusfinish) && application)
        application->showFinishUnlimitedDialog();
}

void vekMap::playSound(int index) {
    xuiSFX* sound = index == kTitleSound ? titleSound : (index == kIconsSound ? mapIconsSound : nullptr);
    if (sound) sound->play();
}

void vekMap::placeMiniIcons(xuiContainer* target) {
    // The pointer is kept after the first search, because once the icons hang under a target
    // outside this map a search from here would not find them.
    if (!miniIcons) miniIcons = container(L"miniicons");
    if (!miniIcons) return;
    xuiContainer* home = target ? target : container(L"seekandfind");
    // Icons already in place are left alone, which also keeps their position among the children.
    if (!home || miniIcons->getParent() == home) return;
    // Detached before being added, so the icons never hang under two parents.
    vekApplication::detachFromParent(miniIcons);
    if (target)
        target->insertChild(miniIcons, 0);
    else
        home->addChild(miniIcons);
}

}  // namespace vek
