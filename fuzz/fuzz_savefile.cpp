// Reads the input as a save file the way a player is loaded: the per-user document with the
// game's element set, the profile and its lists, then the profile written out again.
#include <cstdint>
#include <memory>
#include <vector>

#include "Exception.h"
#include "vekNodeKind.h"
#include "vekPlayerFiles.h"
#include "vekPlayerProfile.h"
#include "vekUserFile.h"
#include "xuiDocument.h"
#include "xuiNodeSearchTraversal.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace vek;
    std::vector<char> bytes(reinterpret_cast<const char*>(data), reinterpret_cast<const char*>(data) + size);
    std::unique_ptr<xuiDocument> document(vekUserFile::loadDocument(bytes));
    if (!document) return 0;
    auto* profile = static_cast<vekPlayerProfile*>(xuiNodeSearchTraversal::findFirst(document.get(), vekKindPlayerProfile));
    std::vector<std::wstring> records;
    for (bool unlimited : {false, true}) {
        vekPlayerFiles::readPickedList(document.get(), unlimited, records);
        if (profile) vekPlayerFiles::readStdLists(document.get(), *profile, unlimited);
    }
    if (profile) {
        std::wstring line = vekPlayerFiles::profileLine(*profile);
        for (const std::wstring& scene : profile->knownScenes(false)) profile->sceneSetCount(scene, false);
    }
    return 0;
}
