// The distribution settings of "config.txt", the user's options file and the options dialogs.
#include <fstream>
#include <iterator>

#include "os.h"
#include "vekApplication.h"
#include "vekLeaveDialog.h"
#include "vekNodeKind.h"
#include "vekSlider.h"
#include "vekUserFile.h"
#include "xuiCheckbox.h"

namespace vek {

namespace {

// The keys in the order that decides a line naming several.
enum ConfigKey { kDistributorName, kFullscreen, kNumberSeparator, kMusicVolume, kSoundVolume, kKeyCount };
// The names stand in the order of ConfigKey, because readConfigText uses one index both to look up
// the name and to pick the case.
constexpr const wchar_t* kConfigKeys[kKeyCount] = {L"distributorname", L"fullscreen", L"numberseparator", L"musicvol",
                                                   L"sfxvol"};

// A value that starts with a digit is read as a number and must equal 1: "1" and "01" turn
// fullscreen on, "0" and "10" do not. Other text has to be exactly "true", so "True" or a trailing
// space means off.
bool readsFullscreen(const std::wstring& value) {
    if (!value.empty() && value[0] >= L'0' && value[0] <= L'9') return std::wcstol(value.c_str(), nullptr, 10) == 1;
    return value == L"true";
}

// A separator is one character; a longer text would run the digits out of their columns.
std::wstring oneCharacter(const std::wstring& value) {
    if (value.size() <= 1) return value;
    vekUserFile::report(L"config.txt gives a number separator of " + std::to_wstring(value.size()) +
                        L" characters; only its first is used.");
    return value.substr(0, 1);
}

}  // namespace

void vekApplication::readConfig() {
    // Binary mode leaves carriage returns in the text; readConfigText takes them off itself. A
    // file that does not open leaves the settings as they were.
    std::ifstream file(os::toUtf8(programFolder) + os::toUtf8(kConfigFile), std::ios::binary);
    if (!file) return;
    std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // Every byte of the file is one character.
    std::wstring text;
    text.reserve(bytes.size());
    // Going through unsigned char keeps a byte such as 0xE9 at 233; where char is signed, a direct
    // cast would turn it into a negative or very large value.
    for (char c : bytes) text += static_cast<wchar_t>(static_cast<unsigned char>(c));
    readConfigText(text);
}

void vekApplication::readConfigText(const std::wstring& text) {
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find(L'\n', start);
        if (end == std::wstring::npos) end = text.size();
        std::wstring line = text.substr(start, end - start);
        if (!line.empty() && line.back() == L'\r') line.pop_back();
        // For a last line without a newline, end is the text's size, so start passes it and the
        // loop ends.
        start = end + 1;
        int key = kKeyCount;
        // The first key in array order found anywhere in the line wins. "musicvol=5 fullscreen=1"
        // therefore sets fullscreen alone.
        for (int k = 0; k < kKeyCount && key == kKeyCount; ++k)
            if (line.find(kConfigKeys[k]) != std::wstring::npos) key = k;
        if (key == kKeyCount) continue;
        // The separator is cleared before the value is looked for, so a line that names the key
        // without an equals sign leaves no separator at all.
        if (key == kNumberSeparator) setNumberSeparator(L"");
        // The equals sign must follow the key directly: "musicvol = 5" is passed over. The value
        // then runs to the end of the line, spaces included.
        size_t at = line.find(std::wstring(kConfigKeys[key]) + L"=");
        if (at == std::wstring::npos) continue;
        std::wstring value = line.substr(at + std::wcslen(kConfigKeys[key]) + 1);
        switch (key) {
        case kDistributorName: distributorName = value; break;
        case kFullscreen: options.fullscreen = readsFullscreen(value); break;
        case kNumberSeparator: setNumberSeparator(oneCharacter(value)); break;
        case kMusicVolume: options.musicVolume = vekOptions::volumeFromText(value); break;
        case kSoundVolume: options.soundVolume = vekOptions::volumeFromText(value); break;
        default: break;
        }
    }
}

void vekApplication::loadOptions() { options.load(options.dataFolder() + vekOptions::kFileName); }

void vekApplication::saveOptions() { options.save(); }

namespace {

constexpr const wchar_t* kRelaxedBox = L"checkboxrelaxed";
constexpr const wchar_t* kHintsBox = L"checkboxhints";
constexpr const wchar_t* kFullscreenBox = L"checkboxfullscreen";
constexpr const wchar_t* kAccelerationBox = L"checkboxacceleration";

}  // namespace

void vekApplication::fillOptionsDialog(int dialogId) {
    // A control that the given dialog lacks is skipped, so one routine can serve dialogs that hold
    // different sets of sliders and boxes.
    auto fillSlider = [&](const wchar_t* id, int value) {
        if (auto* slider = static_cast<vekSlider*>(findInDialog(dialogId, id, vekKindSlider))) {
            slider->setApplication(this);
            slider->setValue(value);
        }
    };
    fillSlider(L"slidermusic", options.musicVolume);
    fillSlider(L"slidersound", options.soundVolume);
    auto fillBox = [&](const wchar_t* id, bool on) {
        if (auto* box = static_cast<xuiCheckbox*>(findInDialog(dialogId, id, xuiKindCheckbox)))
            box->setState(on ? xuiCheckboxOn : xuiCheckboxOff);
    };
    fillBox(kRelaxedBox, options.relaxedMode);
    fillBox(kHintsBox, options.unlimitedHints);
    fillBox(kFullscreenBox, options.fullscreen);
    fillBox(kAccelerationBox, options.hardwareAcceleration);
}

void vekApplication::applyOptionsDialog(int dialogId) {
    if (auto* music = static_cast<xuiSlider*>(findInDialog(dialogId, L"slidermusic", xuiKindSlider)))
        options.musicVolume = vekOptions::clampVolume(music->getValue());
    if (auto* sound = static_cast<xuiSlider*>(findInDialog(dialogId, L"slidersound", xuiKindSlider)))
        options.soundVolume = vekOptions::clampVolume(sound->getValue());
    // The result tells whether the box exists, not whether it is ticked. A dialog without the box
    // leaves the option alone, and its follow-up below is not run.
    auto checked = [&](const wchar_t* id, bool& option) {
        auto* box = static_cast<xuiCheckbox*>(findInDialog(dialogId, id, xuiKindCheckbox));
        if (box) option = box->getState() == xuiCheckboxOn;
        return box != nullptr;
    };
    if (checked(kRelaxedBox, options.relaxedMode)) applyRelaxedMode();
    if (checked(kHintsBox, options.unlimitedHints)) resetHintRecharge();
    bool wasFullscreen = options.fullscreen;
    if (checked(kFullscreenBox, options.fullscreen) && options.fullscreen != wasFullscreen) {
        bool wanted = options.fullscreen;
        // The old value is put back so that setFullscreen starts with the options still naming the
        // mode in force and gets the wanted one as its argument. An unchanged box makes no call.
        options.fullscreen = wasFullscreen;
        setFullscreen(wanted);
    }
    // This option is just stored here; no step in this method acts on it.
    checked(kAccelerationBox, options.hardwareAcceleration);
    setMusicVolume(options.musicVolume);
    setSoundVolume(options.soundVolume);
    // Saving comes last, so the file receives the options as setFullscreen and the steps before it
    // have left them.
    saveOptions();
}

}  // namespace vek
