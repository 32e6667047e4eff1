/*
 * Pins down the basic behaviour of a node: which kinds it answers to, how its flag word changes
 * and is reported, and what a copy takes over. The kind rules are a table run through one
 * parameterized test, while flags and copying are checked on single nodes built on the stack.
 */
#include <gtest/gtest.h>

#include <set>

#include "xuiNode.h"

namespace vek {
namespace {

struct KindCase {
    int asked;
    std::set<int> answeringKinds;  // node kinds for which isA(asked) is true
};

class KindTest : public testing::TestWithParam<KindCase> {};

TEST_P(KindTest, FollowsTheKindHierarchy) {
    const KindCase& c = GetParam();
    // Trying the whole range checks the negative side too: a kind that is absent from
    // answeringKinds must answer false, and an empty set means that no kind in the range answers.
    for (int kind = 0; kind <= 30; ++kind) {
        xuiNode node(kind);
        EXPECT_EQ(node.isA(c.asked), c.answeringKinds.count(kind) == 1)
            << "isA(" << c.asked << ") on kind " << kind;
    }
}

INSTANTIATE_TEST_SUITE_P(Table, KindTest, testing::Values(
    KindCase{xuiKindControl, {2, 3, 4, 5, 7, 8, 9, 10, 11, 12}},
    KindCase{xuiKindContainer, {5, 6}},
    KindCase{xuiKindGroup, {14, 15}},
    KindCase{xuiKindResource, {18, 19, 20, 21, 22, 23, 24}},
    KindCase{xuiKindClock, {1}},
    KindCase{xuiKindButton, {3}},
    KindCase{xuiKindUse, {11}},
    KindCase{xuiKindCursorShape, {13}},
    KindCase{xuiKindDocument, {15}},
    KindCase{xuiKindKern, {16}},
    KindCase{xuiKindCharInfo, {17}},
    KindCase{xuiKindTexture, {24}},
    KindCase{xuiKindContainerVariant, {}},
    KindCase{0, {}},
    KindCase{25, {}},
    KindCase{101, {}}));

// Stores the words passed to the change hook in call order, so a test can compare the whole
// sequence.
class FlagWatcher : public xuiNode {
public:
    FlagWatcher() : xuiNode(xuiKindControl) {}
    void onFlagsChanged(int flags) override { seen.push_back(flags); }
    std::vector<int> seen;
};

TEST(xuiNodeTest, StartsDetachedWithAllFlags) {
    xuiNode node(xuiKindGroup);
    EXPECT_EQ(node.getFlags(), 15);
    EXPECT_EQ(node.getParent(), nullptr);
    EXPECT_TRUE(node.getId().empty());
}

TEST(xuiNodeTest, EveryFlagChangeIsReportedWithTheNewWord) {
    // The node starts at 15. Clearing update (2) and events (8) leaves 5, turning events back on
    // gives 13, and setFlags replaces the whole word with 1 instead of adding to it.
    FlagWatcher node;
    node.changeFlags(xuiFlagUpdate | xuiFlagEvents, false);
    node.changeFlags(xuiFlagEvents, true);
    node.setFlags(xuiFlagTraverse);
    EXPECT_EQ(node.seen, (std::vector<int>{5, 13, 1}));
}

TEST(xuiNodeTest, ACopyKeepsKindParentAndFlagsButNotTheId) {
    xuiNode parent(xuiKindGroup);
    xuiNode node(xuiKindLabel);
    node.setParent(&parent);
    node.setId(L"caption");
    // The render flag is 4, so the word drops from 15 to 11, a value the copy can't have got from
    // a fresh start.
    node.changeFlags(xuiFlagRender, false);
    xuiNode copy(node);
    EXPECT_EQ(copy.getKind(), xuiKindLabel);
    EXPECT_EQ(copy.getParent(), &parent);
    EXPECT_EQ(copy.getFlags(), 11);
    EXPECT_TRUE(copy.getId().empty());
}

}  // namespace
}  // namespace vek
