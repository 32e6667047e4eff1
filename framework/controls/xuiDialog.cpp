/*
 * Supplies do-nothing defaults: opening and closing have no effect, and both node getters return
 * null.
 */
#include "xuiDialog.h"

namespace vek {

xuiDialog::xuiDialog(int kind) : xuiContainer(kind) {}

void xuiDialog::open() {}

void xuiDialog::close() {}

xuiNode* xuiDialog::getContent() { return nullptr; }

xuiNode* xuiDialog::getCoveredNode() { return nullptr; }

}  // namespace vek
