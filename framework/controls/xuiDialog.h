// The base of modal dialogs: the application opens and closes them, fades their content panel
// and disables the node they cover while they are open.
#pragma once

#include "xuiContainer.h"

namespace vek {

class xuiDialog : public xuiContainer {
public:
    explicit xuiDialog(int kind);

    virtual void open();
    virtual void close();
    // The panel that the application fades and searches for labels; null when none.
    virtual xuiNode* getContent();
    // The node disabled while the dialog is open; null when none.
    virtual xuiNode* getCoveredNode();
};

}  // namespace vek
