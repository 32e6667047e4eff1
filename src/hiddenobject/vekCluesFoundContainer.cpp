/*
 * Reveals a clue dialog over successive updates. prepareClue hides the container, finds the nodes
 * by id and hides them; start shows the container again and sets the state that update acts on.
 * The first update then starts the fades of frame and clue together, the next one those of the
 * texts and the button, after which update does nothing until a clue is prepared and started anew.
 * prepareClue must come before start, since it fills the node pointers update uses.
 */
#include "vekCluesFoundContainer.h"

#include <cwchar>

#include "vekAllButton.h"
#include "vekApplication.h"
#include "vekNodeKind.h"
#include "xuiImage.h"
#include "xuiLabel.h"
#include "xuiNodeSearchTraversal.h"
#include "xuiSFX.h"

namespace vek {

namespace {

constexpr int kShownFlags = xuiFlagUpdate | xuiFlagRender | xuiFlagEvents;

}  // namespace

vekCluesFoundContainer::vekCluesFoundContainer() : xuiContainer(vekKindCluesFoundContainer) {}

bool vekCluesFoundContainer::isA(int kind) const {
    return answersKind(kind, vekKindCluesFoundContainer, {xuiKindContainer, xuiKindControl});
}

void vekCluesFoundContainer::prepareClue(int number) {
    invalidate();
    changeFlags(kShownFlags, false);
    auto find = [this](const std::wstring& id, int kind) { return xuiNodeSearchTraversal::findById(this, kind, id); };
    // Hides the images of the group, so one left visible by an earlier clue does not show with the
    // new one.
    if (auto* clues = static_cast<xuiContainer*>(find(L"cluefoundclues", xuiKindContainer))) {
        for (xuiNode* child : clues->getChildren())
            if (child->isA(xuiKindImage)) vekApplication::showNode(child, false);
    }
    wchar_t id[16];
    // Two digits with a leading zero: number 7 looks for "clue07".
    std::swprintf(id, 16, L"clue%02d", number);
    clueImage = static_cast<xuiImage*>(find(id, xuiKindImage));
    dialogImage = static_cast<xuiImage*>(find(L"cluedlg", xuiKindImage));
    if (dialogImage) {
        dialogImage->setFrame(0);
        dialogImage->setAlpha(0.0f);
        vekApplication::showNode(dialogImage, false);
    }
    label1 = static_cast<xuiLabel*>(find(L"cluefoundlabel1", xuiKindLabel));
    label2 = static_cast<xuiLabel*>(find(L"cluefoundlabel2", xuiKindLabel));
    okButton = static_cast<vekAllButton*>(find(L"cluefoundokbutton", vekKindAllButton));
    for (xuiNode* node : {static_cast<xuiNode*>(label1), static_cast<xuiNode*>(label2), static_cast<xuiNode*>(okButton)})
        vekApplication::showNode(node, false);
    state = kPrepared;
}

void vekCluesFoundContainer::start() {
    vekApplication::showNode(this, true);
    state = kStarting;
}

// The frame time is ignored: a stage lasts one call, while the fades started in it run on by
// themselves.
void vekCluesFoundContainer::update(float) {
    if (state == kStarting) {
        for (auto [image, seconds] : {std::pair{dialogImage, kFrameFadeSeconds}, std::pair{clueImage, kFadeSeconds}}) {
            // A node the document lacks is skipped.
            if (!image) continue;
            vekApplication::showNode(image, true);
            image->setAlpha(0.0f);
            image->fadeTo(1.0f, seconds, 0.0f);
        }
        if (sound) sound->play();
        state = kRevealing;
    } else if (state == kRevealing) {
        state = kShown;
        for (xuiLabel* label : {label1, label2}) {
            if (!label) continue;
            vekApplication::showNode(label, true);
            label->setAlpha(0.0f);
            label->fadeTo(1.0f, kFadeSeconds, 0.0f);
        }
        if (okButton) {
            vekApplication::showNode(okButton, true);
            okButton->setAlpha(0.0f);
            okButton->setFadeDelay(0.0f);
            okButton->setFade(0.0f, 1.0f, kFadeSeconds);
        }
    }
}

}  // namespace vek
