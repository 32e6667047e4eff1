/*
 * Builds the text of a picked item and takes it apart again. parse writes its output only after
 * the checks have passed, so a refused record leaves it untouched.
 */
#include "vekPickedRecord.h"

#include <cwchar>

namespace vek {

namespace {

constexpr int kSlots = 10;

}  // namespace

std::wstring vekPickedRecord::makeHead(const std::wstring& scene, int gamesPlayed, int levels, int level) {
    return L"(" + scene + L":" + std::to_wstring(gamesPlayed) + L"," + std::to_wstring(levels) + L"," +
           std::to_wstring(level) + L")";
}

std::wstring vekPickedRecord::format(const std::wstring& head, int slot, const std::wstring& itemId) {
    return head + L":" + std::to_wstring(slot) + L"['" + itemId + L"']";
}

bool vekPickedRecord::isValidItemId(const std::wstring& id) {
    // The colon and the quote are delimiters of the record, so an id may not contain them.
    return id.compare(0, 3, L"obj") == 0 && id.find_first_of(L":'") == std::wstring::npos;
}

bool vekPickedRecord::parse(const std::wstring& record, const std::wstring& scene, vekPickedRecord* out) {
    // The bracket and the colon make the whole name count: "(attic:" does not match a record of
    // "attic2".
    std::wstring prefix = L"(" + scene + L":";
    if (scene.empty() || record.compare(0, prefix.size(), prefix) != 0) return false;
    size_t close = record.find(L"):", prefix.size());
    size_t open = record.find(L"['", close == std::wstring::npos ? 0 : close);
    if (close == std::wstring::npos || open == std::wstring::npos) return false;
    // The length check leaves room for both the opening and the closing pair, so the id's length
    // below cannot wrap around.
    if (record.size() < open + 4 || record.compare(record.size() - 2, 2, L"']") != 0) return false;
    std::wstring digits = record.substr(close + 2, open - close - 2);
    // At most two digits pass, which keeps the conversion in range; "12" gets through here and is
    // refused by the slot limit.
    if (digits.empty() || digits.size() > 2 || digits.find_first_not_of(L"0123456789") != std::wstring::npos) return false;
    long slot = std::wcstol(digits.c_str(), nullptr, 10);
    if (slot >= kSlots) return false;
    std::wstring id = record.substr(open + 2, record.size() - open - 4);
    if (!isValidItemId(id)) return false;
    // "(attic:3,5,2):4['obj7']" gives the head "(attic:3,5,2)", slot 4 and the id "obj7".
    if (out) *out = {record.substr(0, close + 1), static_cast<int>(slot), id};
    return true;
}

}  // namespace vek
