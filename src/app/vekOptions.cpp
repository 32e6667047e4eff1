/*
 * Keeps the user's settings as labels in a small document, one label for each setting, found again
 * by its id. load and save share the same ids and the same table of switches, so what one writes
 * the other finds. load also stores the path that save writes to, and the per-user folder is
 * worked out once and then kept.
 */
#include "vekOptions.h"

#include <algorithm>

#include "Exception.h"
#include "os.h"
#include "vekUserFile.h"
#include "xuiDocument.h"
#include "xuiLabel.h"
#include "xuiNodeSearchTraversal.h"

namespace vek {

namespace {

const wchar_t* const kMusicLabel = L"soundmusic";
const wchar_t* const kSoundLabel = L"soundvolume";

// Ties a label id to the member it fills, so a new on/off setting needs one row in the table and
// no change to load or save.
struct Switch {
    const wchar_t* id;
    bool vekOptions::*field;
};

constexpr Switch kSwitches[] = {
    {L"relaxedmode", &vekOptions::relaxedMode},
    {L"unlimitedhints", &vekOptions::unlimitedHints},
    {L"fullscreen", &vekOptions::fullscreen},
    {L"hardwareacceleration", &vekOptions::hardwareAcceleration},
};

// Null when the document has no such label. The text belongs to the label, so load uses it up
// before deleting the document.
const std::wstring* captionOf(xuiDocument* document, const wchar_t* id) {
    auto* label = static_cast<xuiLabel*>(xuiNodeSearchTraversal::findById(document, xuiKindLabel, id));
    return label ? &label->getCaption() : nullptr;
}

}  // namespace

int vekOptions::clampVolume(int volume) { return std::clamp(volume, 0, kMaxVolume); }

// "250" gives 100, "-5" gives 0, and a text without a number gives 0.
int vekOptions::volumeFromText(const std::wstring& text) {
    // Clamped before it is narrowed: a number beyond int's range must not wrap into the range.
    return static_cast<int>(std::clamp<long>(std::wcstol(text.c_str(), nullptr, 10), 0, kMaxVolume));
}

const std::wstring& vekOptions::dataFolder() {
    if (folder.empty()) {
        folder = os::userDataFolder(makerFolderName, productFolderName);
        if (folder.empty()) throw Exception(L"vekOptions.cpp", __LINE__, L"unable to create default folder");
    }
    return folder;
}

void vekOptions::load(const std::wstring& path) {
    // Stored before anything is read, so that save has a target even when no file exists yet.
    filePath = path;
    xuiDocument* document = vekUserFile::loadDocument(path);
    if (!document) return;
    if (const std::wstring* music = captionOf(document, kMusicLabel)) musicVolume = volumeFromText(*music);
    if (const std::wstring* sound = captionOf(document, kSoundLabel)) soundVolume = volumeFromText(*sound);
    // A missing label keeps the present value, while a caption other than exactly "true" switches
    // the option off.
    for (const Switch& option : kSwitches)
        if (const std::wstring* caption = captionOf(document, option.id)) this->*option.field = *caption == L"true";
    delete document;
}

bool vekOptions::save() const {
    if (filePath.empty()) return false;
    vekUserFile file(filePath, versionText);
    auto label = [&](const wchar_t* id, const std::wstring& caption) {
        file.line(L"<label " + vekUserFile::attribute(L"id", id) + L" " + vekUserFile::attribute(L"caption", caption) +
                  L"/>");
    };
    label(kMusicLabel, std::to_wstring(musicVolume));
    label(kSoundLabel, std::to_wstring(soundVolume));
    for (const Switch& option : kSwitches) label(option.id, this->*option.field ? L"true" : L"false");
    return file.commit();
}

}  // namespace vek
