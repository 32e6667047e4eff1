/*
 * Fills the id cache with 5000 entries, replaces every second one, and checks lookups, the entry
 * count and reuse after clear().
 */
#include "xuiXMLNodeCache.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "xuiNode.h"

namespace vek {
namespace {

// Enough ids to grow the table many times, with ids that share prefixes and lengths.
TEST(xuiXMLNodeCache, EveryIdFoundAfterGrowthAndReplacement) {
    constexpr int kIds = 5000;
    // The upper half holds the replacements: "e4" first maps to &nodes[4] and then to
    // &nodes[5004], while "e5" stays at &nodes[5]. The vector never grows afterwards, so the
    // cached pointers stay valid.
    std::vector<xuiNode> nodes(2 * kIds, xuiNode(xuiKindControl));
    xuiXMLNodeCache cache;
    for (int i = 0; i < kIds; ++i) cache.add(L"e" + std::to_wstring(i), &nodes[i]);
    for (int i = 0; i < kIds; i += 2) cache.add(L"e" + std::to_wstring(i), &nodes[kIds + i]);
    EXPECT_EQ(cache.size(), static_cast<size_t>(kIds));
    for (int i = 0; i < kIds; ++i)
        ASSERT_EQ(cache.find(L"e" + std::to_wstring(i)), &nodes[i % 2 == 0 ? kIds + i : i]) << i;
    // Near misses: a bare prefix, the first unused number, another case, a trailing space.
    for (const wchar_t* absent : {L"e", L"e5000", L"E1", L"e1 ", L""}) EXPECT_EQ(cache.find(absent), nullptr) << absent;

    cache.clear();
    EXPECT_EQ(cache.size(), 0u);
    EXPECT_EQ(cache.find(L"e1"), nullptr);
    cache.reserve(100);
    cache.add(L"e1", &nodes[1]);
    EXPECT_EQ(cache.find(L"e1"), &nodes[1]);
}

}  // namespace
}  // namespace vek
