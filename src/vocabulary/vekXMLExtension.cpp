#include "vekXMLExtension.h"

#include <cmath>
#include <cwchar>
#include <limits>

#include "vekAllButton.h"
#include "vekDialogImage.h"
#include "vekImage.h"
#include "vekImageFader.h"
#include "vekLeaveDialog.h"
#include "vekMainMenu.h"
#include "vekMatchThreeGame.h"
#include "vekMatchThreeGameBoard.h"
#include "vekMatchThreeGameItem.h"
#include "vekMatchThreeGameItemType.h"
#include "vekMatchThreeGameTile.h"
#include "vekMiniGameDoors.h"
#include "vekNodeKind.h"
#include "vekPauseButton.h"
#include "vekQuitButton.h"
#include "vekRadioButton.h"
#include "vekSlider.h"
#include "vekXMLReaders.h"
#include "xuiContainer.h"
#include "xuiXMLNodeCache.h"

namespace vek {

namespace {

struct Element {
    const wchar_t* name;
    xuiNode* (*make)();
};

template <typename T>
xuiNode* make() {
    return new T();
}

// The game's elements, in the order their names are compared.
constexpr Element kElements[] = {
    {L"allbutton", make<vekAllButton>},
    {L"container", make<xuiContainer>},
    {L"dialogimg", make<vekDialogImage>},
    {L"matchthreegame", make<vekMatchThreeGame>},
    {L"matchthreegameboard", make<vekMatchThreeGameBoard>},
    {L"matchthreegametile", make<vekMatchThreeGameTile>},
    {L"matchthreegameitem", make<vekMatchThreeGameItem>},
    {L"matchthreegameitemtype", make<vekMatchThreeGameItemType>},
    {L"imagefader", make<vekImageFader>},
    {L"leavedialog", make<vekLeaveDialog>},
    {L"mainmenu", make<vekMainMenu>},
    {L"pausebutton", make<vekPauseButton>},
    {L"quitbutton", make<vekQuitButton>},
    {L"radiobutton", make<vekRadioButton>},
    {L"slider", make<vekSlider>},
    {L"haimage", make<vekImage>},
    {L"minigamedoors", make<vekMiniGameDoors>},
};

enum Passes { kFirstPass = 1, kSecondPass = 2, kBothPasses = 3 };

struct Reader {
    int kind;
    vekXMLReader read;  // null: the element has no attributes of its own
    int passes;
};

// The kind tests in the order they are asked; the first that holds decides, and nothing else
// is tried afterwards. Plain containers come last.
constexpr Reader kReaders[] = {
    {vekKindAllButton, readAllButton, kSecondPass},
    {vekKindDialogImage, readDialogImage, kSecondPass},
    {vekKindImageFader, readImageFader, kSecondPass},
    {vekKindLeaveDialog, readLeaveDialog, kSecondPass},
    {vekKindMainMenu, readMainMenu, kSecondPass},
    {vekKindPauseButton, readPauseButton, kSecondPass},
    {vekKindQuitButton, nullptr, kSecondPass},
    {vekKindRadioButton, readRadioButton, kSecondPass},
    {vekKindSlider, readSlider, kSecondPass},
    {vekKindImage, readImage, kSecondPass},
    {vekKindMatchThreeGame, readMatchThreeGame, kSecondPass},
    {vekKindMatchThreeGameBoard, readMatchThreeGameBoard, kSecondPass},
    {vekKindMatchThreeGameTile, nullptr, kSecondPass},
    {vekKindMatchThreeGameItem, nullptr, kSecondPass},
    {vekKindMatchThreeGameItemType, readMatchThreeGameItemType, kSecondPass},
    {vekKindMiniGameDoors, readMiniGameDoors, kSecondPass},
    {xuiKindContainer, readContainer, kSecondPass},
};

constexpr long kMaxGameInteger = 1L << 30;
constexpr double kMaxGameNumber = 1e9;

}  // namespace

const std::wstring& vekXMLExtension::elementPrefix() {
    static const std::wstring prefix = L"ost";
    return prefix;
}

vekXMLExtension::vekXMLExtension() : xuiXMLExtension(elementPrefix(), L"") {}

xuiNode* vekXMLExtension::createNode(const std::wstring& localName) {
    for (const Element& element : kElements)
        if (localName == element.name) return element.make();
    return nullptr;
}

void vekXMLExtension::applyAttributes(xuiNode* parent, xuiNode* node, const xmlAttributes& attributes,
                                      xuiXMLNodeCache* cache, int pass) {
    if (!node) return;
    for (const Reader& reader : kReaders) {
        if (!node->isA(reader.kind)) continue;
        int passBit = pass == 0 ? kFirstPass : kSecondPass;
        if (reader.read && (reader.passes & passBit)) reader.read({*this, parent, node, attributes, cache, pass});
        return;
    }
}

int vekXMLExtension::getElementKind(const std::wstring&, const std::wstring& localName) {
    return localName == L"imagefader" ? vekKindImageFader : 0;
}

// ---- The value conventions ----

std::vector<std::wstring> vekXMLExtension::splitCommaList(std::wstring_view text) {
    std::vector<std::wstring> pieces;
    if (text.empty()) return pieces;
    size_t start = 0;
    while (true) {
        size_t comma = text.find(L',', start);
        pieces.emplace_back(text.substr(start, comma == std::wstring_view::npos ? std::wstring_view::npos : comma - start));
        if (comma == std::wstring_view::npos) break;
        start = comma + 1;
    }
    return pieces;
}

std::vector<int> vekXMLExtension::parseNumberList(std::wstring_view text) {
    std::vector<int> numbers;
    if (text.find(L',') == std::wstring_view::npos) return numbers;
    for (const std::wstring& piece : splitCommaList(text)) {
        double value = std::wcstod(piece.c_str(), nullptr);
        if (!std::isfinite(value)) value = 0;
        value = std::fmax(-kMaxGameNumber, std::fmin(kMaxGameNumber, value));
        numbers.push_back(static_cast<int>(value));
    }
    return numbers;
}

std::wstring vekXMLExtension::readText(const xmlAttributes& a, std::wstring_view name, const wchar_t* fallback) {
    return getAttribute(a, name, fallback);
}

bool vekXMLExtension::readBool(const xmlAttributes& a, std::wstring_view name, const wchar_t* fallback) {
    return std::wcscmp(getAttribute(a, name, fallback), L"true") == 0;
}

int vekXMLExtension::readInt(const xmlAttributes& a, std::wstring_view name, const wchar_t* fallback) {
    long value = std::wcstol(getAttribute(a, name, fallback), nullptr, 10);
    if (value > kMaxGameInteger) value = kMaxGameInteger;
    if (value < -kMaxGameInteger) value = -kMaxGameInteger;
    return static_cast<int>(value);
}

float vekXMLExtension::readFloat(const xmlAttributes& a, std::wstring_view name, const wchar_t* fallback) {
    double value = std::wcstod(getAttribute(a, name, fallback), nullptr);
    // Infinite and undefined numbers would reach float-to-int conversions downstream.
    if (!std::isfinite(value)) return 0.0f;
    return static_cast<float>(std::fmax(-kMaxGameNumber, std::fmin(kMaxGameNumber, value)));
}

int vekXMLExtension::horizontalAlignment(std::wstring_view word) {
    if (word == L"center") return 1;
    if (word == L"right") return 2;
    return 0;
}

int vekXMLExtension::verticalAlignment(std::wstring_view word) {
    if (word == L"middle") return 1;
    if (word == L"bottom") return 2;
    return 0;
}

xuiNode* vekXMLExtension::readReference(const xmlAttributes& a, std::wstring_view name, int kind,
                                        xuiXMLNodeCache* cache) {
    if (!cache) return nullptr;
    const wchar_t* id = getAttribute(a, name, L"");
    if (!*id) return nullptr;
    xuiNode* node = cache->find(id);
    return node && (kind == 0 || node->isA(kind)) ? node : nullptr;
}

}  // namespace vek
