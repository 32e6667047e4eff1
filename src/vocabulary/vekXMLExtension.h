// The element set of the game's own vocabulary, under the prefix "ost" on top of the
// framework's set: makes each game element's node and reads its attributes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "xuiXMLExtension.h"

namespace vek {

class vekPauseButton;

class vekXMLExtension : public xuiXMLExtension {
public:
    // The prefix of the game's elements in documents and in the files the game writes.
    static const std::wstring& elementPrefix();

    vekXMLExtension();

    xuiNode* createNode(const std::wstring& localName) override;
    void applyAttributes(xuiNode* parent, xuiNode* node, const xmlAttributes& attributes,
                         xuiXMLNodeCache* cache, int pass) override;
    int getElementKind(const std::wstring& prefix, const std::wstring& localName) override;

    // The pause button read last; a pause overlay container that follows it becomes its overlay.
    vekPauseButton* getCurrentPauseButton() const { return currentPauseButton; }
    void setCurrentPauseButton(vekPauseButton* button) { currentPauseButton = button; }

    // The value conventions every reader shares.
    static std::vector<std::wstring> splitCommaList(std::wstring_view text);
    static std::vector<int> parseNumberList(std::wstring_view text);
    // "true" is true; "false" and every other text false; an absent attribute reads fallback.
    static bool readBool(const xmlAttributes& a, std::wstring_view name, const wchar_t* fallback);
    static int readInt(const xmlAttributes& a, std::wstring_view name, const wchar_t* fallback = L"");
    static float readFloat(const xmlAttributes& a, std::wstring_view name, const wchar_t* fallback = L"");
    static std::wstring readText(const xmlAttributes& a, std::wstring_view name, const wchar_t* fallback = L"");
    static int horizontalAlignment(std::wstring_view word);
    static int verticalAlignment(std::wstring_view word);
    // The node the attribute names by id when its kind test holds; kind 0 takes any node.
    static xuiNode* readReference(const xmlAttributes& a, std::wstring_view name, int kind,
                                  xuiXMLNodeCache* cache);

private:
    vekPauseButton* currentPauseButton = nullptr;
};

}  // namespace vek
