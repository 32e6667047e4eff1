/*
 * Enforces the single choice by polling: every update compares the checked children with the
 * remembered selection and corrects the boxes. The children decide the choice, while the boxes
 * given to setOption merely follow it.
 */
#include "vekRadioButton.h"

#include "vekNodeKind.h"
#include "xuiCheckbox.h"

namespace vek {

namespace {

// Accepts null, because an option may be unset or a child missing.
void setBox(xuiNode* node, int state) {
    if (!node || !node->isA(xuiKindCheckbox)) return;
    auto* box = static_cast<xuiCheckbox*>(node);
    box->setState(state);
    box->invalidate();
}

bool isChecked(xuiNode* node) { return node->isA(xuiKindCheckbox) && static_cast<xuiCheckbox*>(node)->isOn(); }

}  // namespace

vekRadioButton::vekRadioButton() : xuiContainer(vekKindRadioButton) {}

bool vekRadioButton::isA(int kind) const {
    return answersKind(kind, vekKindRadioButton, {xuiKindContainer, xuiKindControl});
}

void vekRadioButton::setOption(int index, xuiCheckbox* box) {
    if (index >= 0 && index < kOptionCount) options[index] = box;
}

xuiCheckbox* vekRadioButton::getOption(int index) const {
    return index >= 0 && index < kOptionCount ? options[index] : nullptr;
}

void vekRadioButton::update(float dt) {
    xuiContainer::update(dt);
    bool anyChecked = false;
    for (int i = 0; i < getChildCount(); ++i) {
        xuiNode* child = getChild(i);
        if (!isChecked(child)) continue;
        anyChecked = true;
        // With 0 selected and child 2 newly checked, child 0 is passed over here, then child 2
        // switches 0 off and becomes the selection.
        if (i == selected) continue;
        setBox(getChild(selected), xuiCheckboxOff);
        setBox(getOption(selected), xuiCheckboxOff);
        selected = i;
        return;
    }
    // The player has unchecked the chosen box, so it is switched on again.
    if (!anyChecked) {
        setBox(getChild(selected), xuiCheckboxOn);
        setBox(getOption(selected), xuiCheckboxOn);
    }
}

}  // namespace vek
