/*
 * Checks the attribute list handed to element readers: lookup by name, values that refer to a
 * string table, copies, and finding several names in one pass. The list keeps the values as they
 * were added and resolves them when they are read, so the table attached at that moment decides
 * the result. Names are compared exactly, and the first attribute of a name wins over later ones.
 */
#include "xmlAttributes.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string_view>
#include <utility>
#include <vector>

namespace vek {
namespace {

TEST(xmlAttributes, AtSignValuesResolveThroughTheTable) {
    xmlStringTable table;
    table.set(L"title", L"Vellmarsh");
    table.set(L"@x", L"at key");
    table.set(L"", L"empty key");
    xmlAttributes list(&table);
    // Each value also serves as its own name, so the cases below can look it up directly.
    for (const wchar_t* value : {L"@title", L"@missing", L"@@x", L"@", L"plain", L"a@title"})
        list.add(value, value);
    // A leading @ is taken off once and the rest is the key: "@@x" looks up "@x" and "@" looks up
    // the empty key. A key that isn't in the table returns the value unchanged, @ included, and an
    // @ further inside has no meaning.
    struct Case {
        const wchar_t *name, *withTable, *withoutTable;
    } cases[] = {
        {L"@title", L"Vellmarsh", L"@title"}, {L"@missing", L"@missing", L"@missing"},
        {L"@@x", L"at key", L"@@x"},          {L"@", L"empty key", L"@"},
        {L"plain", L"plain", L"plain"},       {L"a@title", L"a@title", L"a@title"},
    };
    for (const auto& c : cases) {
        // Switching the table on a filled list changes the answers at once, since nothing was
        // resolved when the values were added.
        list.setStringTable(&table);
        EXPECT_STREQ(getAttribute(list, c.name, L"default"), c.withTable) << c.name;
        list.setStringTable(nullptr);
        EXPECT_STREQ(getAttribute(list, c.name, L"default"), c.withoutTable) << c.name;
    }
    list.setStringTable(&table);
    EXPECT_STREQ(getAttribute(list, L"absent", L"@title"), L"@title");  // the default is never resolved
    EXPECT_EQ(getAttribute(list, L"absent", nullptr), nullptr);
}

TEST(xmlAttributes, NamesAndCopies) {
    xmlStringTable table;
    xmlAttributes list(&table);
    list.add(L"id", L"first");
    list.add(L"ID", L"upper");
    list.add(L"id", L"second");
    EXPECT_STREQ(getAttribute(list, L"id", L""), L"first");
    EXPECT_STREQ(getAttribute(list, L"ID", L""), L"upper");
    EXPECT_TRUE(hasAttribute(list, L"ID"));
    EXPECT_FALSE(hasAttribute(list, L"Id"));
    EXPECT_EQ(list.getName(-1), L"");
    // An index out of range still gives a view whose data can be read and ends in a zero, so code
    // that uses it as a C string works.
    EXPECT_EQ(*list.getName(-1).data(), L'\0');
    EXPECT_EQ(list.getName(3), L"");
    EXPECT_EQ(list.getValue(2), L"second");
    // Taken with three attributes, so the one added to the original afterwards must not appear
    // here. The table isn't duplicated: both lists point to the same one.
    xmlAttributes copy = list;
    list.add(L"later", L"x");
    EXPECT_EQ(copy.count(), 3);
    EXPECT_EQ(copy.getStringTable(), &table);
}

TEST(xmlAttributes, ManyAttributesAndIndependentCopies) {
    xmlAttributes list;
    for (int i = 0; i < 40; ++i) list.add(L"name" + std::to_wstring(i), std::to_wstring(i * 7));
    xmlAttributes copy = list;
    list.add(L"name3", L"late");
    ASSERT_EQ(copy.count(), 40);
    for (int i = 0; i < 40; ++i) {
        EXPECT_EQ(copy.getName(i), L"name" + std::to_wstring(i));
        EXPECT_STREQ(getAttribute(copy, L"name" + std::to_wstring(i), L""), std::to_wstring(i * 7).c_str());
    }
    // The late entry gets index 40 behind the existing forty, while lookup by name still stops at
    // index 3, whose value is 3 * 7 = 21. The copy has no index 40 and answers with an empty
    // value.
    EXPECT_EQ(list.getValue(40), L"late");
    EXPECT_STREQ(getAttribute(list, L"name3", L""), L"21");  // the first of a name wins
    EXPECT_EQ(copy.getValue(40), L"");
}

TEST(xmlAttributes, SeveralNamesFoundInOnePassAsEachAlone) {
    xmlStringTable table;
    table.set(L"ten", L"10");
    xmlAttributes list(&table);
    for (auto [name, value] : {std::pair{L"x", L"@ten"}, {L"id", L"a"}, {L"x", L"late"}, {L"ID", L"b"}, {L"w", L""}})
        list.add(name, value);
    // Mixes a repeated name, one with an empty value, an absent one and one that differs just in
    // case.
    const std::wstring_view names[] = {L"id", L"x", L"w", L"h", L"Id"};
    int found[std::size(names)];
    findAttributes(list, names, found);
    for (size_t k = 0; k < std::size(names); ++k) {
        EXPECT_EQ(found[k] >= 0, hasAttribute(list, names[k])) << k;
        if (found[k] >= 0) {
            EXPECT_STREQ(getResolvedValue(list, found[k]), getAttribute(list, names[k], L"")) << k;
        }
    }
    // Results follow the order of names, not of the list: id is at 1, x first occurs at 0 and w at
    // 4. An empty value still counts as present; -1 marks a name that wasn't found.
    EXPECT_EQ((std::vector<int>(found, found + std::size(names))), (std::vector<int>{1, 0, 4, -1, -1}));
    EXPECT_STREQ(getResolvedValue(list, 0), L"10");
}

}  // namespace
}  // namespace vek
