/*
 * Checks searches of a node tree by kind and id. Each test builds its own tree, in which three
 * labels share one id at different depths, so the node that comes back reveals the order of the
 * walk. A search starts at the node passed in and yields pointers into that same tree; with no
 * match or a null root it yields null, or an empty list from findAll.
 */
#include <gtest/gtest.h>

#include "xuiContainer.h"
#include "xuiDocument.h"
#include "xuiNodeSearchTraversal.h"

namespace vek {
namespace {

xuiControl* control(int kind, const wchar_t* id) {
    auto* c = new xuiControl(kind);
    c->setId(id);
    return c;
}

// document > [box "outer" > [label "x", box "inner" > [label "x2"]], label "x", image "y"]
struct SearchTree {
    xuiDocument document;
    xuiContainer* outer = new xuiContainer;
    xuiContainer* inner = new xuiContainer;
    xuiControl* deepLabel = control(xuiKindLabel, L"x");
    xuiControl* firstLabel = control(xuiKindLabel, L"x");
    xuiControl* lastLabel = control(xuiKindLabel, L"x");
    xuiControl* image = control(xuiKindImage, L"y");

    // The order of the addChild calls decides the expected answers: inner goes into outer before
    // firstLabel, so a depth-first walk meets deepLabel, then firstLabel, then lastLabel.
    SearchTree() {
        outer->setId(L"outer");
        inner->setId(L"inner");
        document.addChild(outer);
        outer->addChild(inner);
        inner->addChild(deepLabel);
        outer->addChild(firstLabel);
        document.addChild(lastLabel);
        document.addChild(image);
    }
};

TEST(xuiNodeSearchTraversalTest, SearchesDepthFirstInPreOrder) {
    SearchTree tree;
    EXPECT_EQ(xuiNodeSearchTraversal::findById(&tree.document, xuiKindLabel, L"x"), tree.deepLabel);
    EXPECT_EQ(xuiNodeSearchTraversal::findFirst(&tree.document, xuiKindContainer), tree.outer);
    EXPECT_EQ(xuiNodeSearchTraversal::findFirst(&tree.document, xuiKindImage), tree.image);
    EXPECT_EQ(xuiNodeSearchTraversal::findAll(&tree.document, xuiKindLabel),
              (std::vector<xuiNode*>{tree.deepLabel, tree.firstLabel, tree.lastLabel}));
    // A node counts when it matches itself, before its children.
    EXPECT_EQ(xuiNodeSearchTraversal::findAll(&tree.document, xuiKindControl).front(), tree.outer);
}

TEST(xuiNodeSearchTraversalTest, IdsMatchExactlyAndKindsMustAgree) {
    SearchTree tree;
    EXPECT_EQ(xuiNodeSearchTraversal::findById(&tree.document, xuiKindLabel, L"X"), nullptr);
    // An image carries the id y, so a match on the id alone is not enough.
    EXPECT_EQ(xuiNodeSearchTraversal::findById(&tree.document, xuiKindLabel, L"y"), nullptr);
    // The kind may be a base kind: a container also answers to xuiKindControl, so the box is found
    // through it.
    EXPECT_EQ(xuiNodeSearchTraversal::findById(&tree.document, xuiKindControl, L"inner"), tree.inner);
    EXPECT_EQ(xuiNodeSearchTraversal::findById(nullptr, xuiKindLabel, L"x"), nullptr);
    EXPECT_TRUE(xuiNodeSearchTraversal::findAll(nullptr, xuiKindLabel).empty());
    EXPECT_EQ(xuiNodeSearchTraversal::findFirst(&tree.document, xuiKindButton), nullptr);
}

}  // namespace
}  // namespace vek
