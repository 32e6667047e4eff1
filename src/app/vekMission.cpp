/*
 * A level container that spreads one comma-separated text over the sets counts of its levels and
 * adds those counts up again.
 */
#include "vekMission.h"

#include <cwchar>

#include "vekLevel.h"
#include "vekNodeKind.h"
#include "vekXMLExtension.h"

namespace vek {

vekMission::vekMission() : vekMissionLevels(vekKindMission) {}

bool vekMission::isA(int kind) const { return answersKind(kind, vekKindMission, {xuiKindContainer, xuiKindControl}); }

void vekMission::setLevelValues(const std::wstring& text) {
    for (const std::wstring& piece : vekXMLExtension::splitCommaList(text)) {
        if (piece.empty()) continue;
        // The name ends at the first colon and the number starts after the last: kitchen:4 sets 4
        // on kitchen. A piece without a colon is all name and gives 0; an unknown name is passed
        // over.
        size_t first = piece.find(L':');
        size_t last = piece.rfind(L':');
        std::wstring name = piece.substr(0, first);
        std::wstring value = last == std::wstring::npos ? std::wstring() : piece.substr(last + 1);
        if (vekLevel* level = levelByName(name)) level->sets = static_cast<int>(std::wcstol(value.c_str(), nullptr, 10));
    }
}

int vekMission::sumLevelValues() const {
    int sum = 0;
    for (int i = 0; i < getChildCount(); ++i)
        if (vekLevel* level = levelAt(i)) sum += level->sets;
    return sum;
}

}  // namespace vek
