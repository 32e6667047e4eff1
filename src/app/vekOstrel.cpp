#include "vekOstrel.h"

#include "vekLeaveDialog.h"
#include "vekNodeKind.h"

namespace vek {

vekOstrel::~vekOstrel() = default;

void vekOstrel::bindDialogs() {
    for (int id = 0; id < kDialogCount; ++id) dialogs.set(id, findDialog(vekDialogTable::idOf(id)));
    for (const wchar_t* missionDialog : {L"startmissiondlg", L"endmissiondlg"})
        bindMissionDialog(findNodeByIdAndKind(missionDialog, vekKindMissionDialog, mainDocument));
}

}  // namespace vek
