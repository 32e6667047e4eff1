// The record of one picked item, as the save file carries it: "(scene:games,levels,level):slot['id']".
// Restoring matches a record to its scene by the whole scene name and refuses records whose slot
// lies outside the ten slots or whose id does not begin with "obj" or holds ":" or "'".
#pragma once

#include <string>

namespace vek {

struct vekPickedRecord {
    std::wstring head;  // "(scene:games,levels,level)"
    int slot = -1;
    std::wstring itemId;

    static std::wstring makeHead(const std::wstring& scene, int gamesPlayed, int levels, int level);
    static std::wstring format(const std::wstring& head, int slot, const std::wstring& itemId);
    // False for a record of another scene or one that is damaged.
    static bool parse(const std::wstring& record, const std::wstring& scene, vekPickedRecord* out);
    static bool isValidItemId(const std::wstring& id);
};

// The open entry of a slot, as the profile keeps it per scene: "id:slot".
struct vekOpenSetEntry {
    static std::wstring format(const std::wstring& itemId, int slot) { return itemId + L":" + std::to_wstring(slot); }
};

}  // namespace vek
