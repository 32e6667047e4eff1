/*
 * Checks the plain group's child list: positions, parent links, and who owns a node afterwards.
 * Nodes are created loose, handed to the group, and must be deleted by the test once they are
 * detached or were refused.
 */
#include <gtest/gtest.h>

#include "xuiGroup.h"

namespace vek {
namespace {

xuiNode* named(const wchar_t* id) {
    auto* node = new xuiNode(xuiKindControl);
    node->setId(id);
    return node;
}

std::wstring order(const xuiGroup& group) {
    std::wstring ids;
    for (xuiNode* child : group.getChildren()) ids += child->getId();
    return ids;
}

TEST(xuiGroupTest, ChildOperationsKeepOrderAndParents) {
    xuiGroup group;
    group.addChild(named(L"a"));
    group.addChild(named(L"b"));
    EXPECT_TRUE(group.insertChild(named(L"c"), 2));  // at the count: appends
    EXPECT_TRUE(group.insertChild(named(L"d"), 0));
    xuiNode* stray = named(L"x");
    // The group holds four children here, so 5 is past the end and refused, where a container
    // would append. A refused node stays with the caller.
    EXPECT_FALSE(group.insertChild(stray, 5));
    EXPECT_FALSE(group.insertChild(stray, -1));
    delete stray;
    EXPECT_EQ(order(group), L"dabc");
    EXPECT_EQ(group.getChild(0)->getParent(), &group);
    EXPECT_EQ(group.getChild(4), nullptr);

    // The child c trades places with the first one, d, instead of pushing the others along: d, a,
    // b, c becomes c, a, b, d.
    group.swapChildToFirst(group.getChild(3));
    EXPECT_EQ(order(group), L"cabd");
    group.swapChildren(1, 2);
    EXPECT_EQ(order(group), L"cbad");

    xuiNode* b = group.getChild(1);
    group.removeChild(b);
    EXPECT_EQ(b->getParent(), nullptr);
    // Looking up a child that is gone gives -1, which no valid position can equal.
    EXPECT_EQ(group.indexOfChild(b), -1);
    delete b;
    EXPECT_EQ(order(group), L"cad");
}

TEST(xuiGroupTest, RemovingAllDetachesWithoutDeleting) {
    xuiGroup group;
    xuiNode* a = named(L"a");
    group.addChild(a);
    group.removeAllChildren();
    EXPECT_EQ(group.getChildCount(), 0);
    EXPECT_EQ(a->getParent(), nullptr);
    // Clearing the group only cut the link, so the node is still alive and has to be freed here.
    delete a;
}

}  // namespace
}  // namespace vek
