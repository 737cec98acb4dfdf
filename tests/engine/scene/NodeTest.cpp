/*
 * Checks the node tree: when children are sorted and which nodes a frame visits for it, how the
 * version of a child list moves, and how transforms, opacity, rectangles and viewports are worked
 * out. Setting a z order leaves the child list as it is until a stage steps a frame, so the
 * sorting tests change something, step, and then read the list. Where the visits themselves
 * matter, nodes write their marks into a string as the frame reaches them.
 */
#include <algorithm>
#include <cstdint>
#include <utility>

#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "support/Stage.h"

namespace engine {
namespace {

// Leaves its mark when the frame reaches it, whether to draw it or only to prepare it. The string
// is held by reference and has to outlive the last frame that visits the node.
struct Painter : Node {
    Painter(std::string& canvas, char mark) : canvas(canvas), mark(mark) {}
    void draw(Renderer&, const Affine&) override { canvas += mark; }
    // The stage's frames are drawn nowhere.
    void prepareToDraw() override { canvas += mark; }

    std::string& canvas;
    char mark;
};

TEST(NodeTest, ChildrenSortByZThenArrivalOnlyWhenDrawn) {
    Stage stage;
    std::string canvas;
    auto* parent = make<Painter>(canvas, 'P');
    stage.scene->addChild(parent);
    for (const auto& [mark, z] : {std::pair('a', 1), {'b', 0}, {'c', -1}, {'d', 0}}) {
        parent->addChild(make<Painter>(canvas, mark), z, mark);
    }
    // Setting the z order also renews the arrival, so b now comes after a, which had z 1 before
    // it.
    parent->getChildByTag('b')->setLocalZOrder(1);
    // Still the order of adding; sorted, c with its z of -1 would be first.
    EXPECT_EQ(parent->getChildren()[0]->getTag(), 'a');
    stage.step();
    // Children below zero come before their parent: c at -1, then P, then d at 0, and a and b at
    // 1.
    EXPECT_EQ(canvas, "cPdab");
}

TEST(NodeTest, ACrowdThatKeepsChangingPlacesIsAlwaysDrawnInOrder) {
    Stage stage;
    auto* parent = make<Node>();
    stage.scene->addChild(parent);
    // A fixed seed, so that a failing round can be repeated.
    Random random(3);
    std::vector<Node*> children;
    for (int round = 0; round < 200; ++round) {
        for (int i = random.between(0, 3); i > 0; --i) children.push_back(stage.addNode(parent, random.between(-5, 5)));
        for (int i = random.between(0, 8); i > 0 && !children.empty(); --i) {
            children[random.between(0, static_cast<int>(children.size()) - 1)]->setLocalZOrder(random.between(-5, 5));
        }
        if (random.between(0, 4) == 0 && !children.empty()) {
            const auto leaving = children.begin() + random.between(0, static_cast<int>(children.size()) - 1);
            // The list here holds plain pointers, so a removed child is erased from it at once and
            // no later round can pick it.
            parent->removeChild(*leaving);
            children.erase(leaving);
        }
        stage.step();
        // Compares neighbours with the nodes' own ordering, so equal z orders have to keep their
        // arrival order too.
        ASSERT_TRUE(std::ranges::is_sorted(parent->getChildren(), Node::isDrawnBefore)) << round;
        ASSERT_EQ(parent->getChildrenCount(), std::ssize(children)) << round;
    }
}

// An undrawn frame goes only down to where something changed, and a change in a hidden subtree waits for it to show.
TEST(NodeTest, AnUndrawnFrameSortsWhatChangedWhereverItLies) {
    Stage stage;
    std::string canvas;
    const auto add = [&](Node* parent, char mark, int z = 0) {
        auto* node = make<Painter>(canvas, mark);
        parent->addChild(node, z, mark);
        return node;
    };
    Painter* shown = add(stage.scene, 'S');
    Painter* middle = add(shown, 'M');
    for (const char mark : {'x', 'y', 'z'}) add(middle, mark);
    Painter* hidden = add(stage.scene, 'H');
    for (const char mark : {'p', 'q'}) add(hidden, mark);
    stage.step();
    hidden->setVisible(false);
    // Reads the tags in the order the list has now, without causing a sort.
    const auto order = [](const Node* parent) {
        std::string tags;
        for (const auto& child : parent->getChildren()) tags += static_cast<char>(child->getTag());
        return tags;
    };

    canvas.clear();
    stage.step();
    EXPECT_EQ(canvas, "");  // nothing changed

    middle->getChildByTag('x')->setLocalZOrder(1);
    hidden->getChildByTag('p')->setLocalZOrder(1);
    stage.step();
    EXPECT_EQ(order(middle), "yzx");
    // The visit goes through S to M, whose list changed, and not on to x, whose own list did not.
    EXPECT_EQ(canvas, "SM");
    // The change under the hidden node is kept, not lost: its list is sorted in the first frame
    // that shows it again.
    EXPECT_EQ(order(hidden), "pq");

    canvas.clear();
    stage.step();
    EXPECT_EQ(canvas, "");
    hidden->setVisible(true);
    stage.step();
    EXPECT_EQ(order(hidden), "qp");
    EXPECT_EQ(canvas, "H");

    // A subtree that was walked before and moves to another parent is walked again once something in it changes.
    middle->retain();
    // The extra reference taken above holds the node while it has no parent.
    middle->removeFromParent();
    hidden->addChild(middle);
    middle->release();
    canvas.clear();
    stage.step();
    // Only H has a changed list. M arrives with its own list in order and is not visited.
    EXPECT_EQ(canvas, "H");
    middle->getChildByTag('y')->setLocalZOrder(2);
    stage.step();
    // M held y and z at 0 and x at 1; with y raised to 2 the order is z, x, y.
    EXPECT_EQ(order(middle), "zxy");
}

TEST(NodeTest, ChildrenVersionChangesWithTheChildrenAndTheirOrderAlone) {
    Stage stage;
    auto* parent = make<Node>();
    stage.scene->addChild(parent);
    auto* first = make<Node>();
    auto* second = make<Node>();
    uint64_t seen = parent->getChildrenVersion();
    // Each call compares with the version at the call before and stores the new one, so a change
    // is reported once.
    const auto changed = [&] {
        const uint64_t before = std::exchange(seen, parent->getChildrenVersion());
        return before != seen;
    };

    parent->addChild(first);
    parent->addChild(second);
    EXPECT_TRUE(changed());
    stage.step();  // already in order
    EXPECT_FALSE(changed());
    second->setLocalZOrder(-1);
    // The version moves when a frame sorts the list, not when the z order is set.
    EXPECT_FALSE(changed());
    stage.step();
    EXPECT_TRUE(changed());
    first->setLocalZOrder(-2);
    // Since the last frame the list is second at -1, then first at 0. Only the order found when
    // the frame sorts counts, so passing through -2 leaves no trace.
    first->setLocalZOrder(0);  // back where it was
    stage.step();
    EXPECT_FALSE(changed());
    parent->removeChild(first);
    EXPECT_TRUE(changed());
    // No longer a child, so nothing changes.
    parent->removeChild(first);
    EXPECT_FALSE(changed());

    // Another node never takes up a value this one has had.
    auto* other = make<Node>();
    other->addChild(make<Node>());
    EXPECT_NE(other->getChildrenVersion(), seen);
}

TEST(NodeTest, TurnsClockwiseAboutItsAnchorWhileALayerIgnoresItsAnchor) {
    Stage stage;
    Layer* layer = Layer::create();
    layer->setPosition({10, 0});
    Node* node = stage.addNode(layer);
    node->setContentSize({20, 10});
    node->setAnchorPoint(kAnchorCenter);
    node->setPosition({100, 100});
    node->setRotation(90);
    node->setScale(2);
    // The point lies 10 to the right of the anchor at (10, 5). Scaled by 2 that is 20, and a
    // quarter turn clockwise points it down, to (100, 80) in the layer; the layer's own position
    // adds 10 to x.
    const Vec2 rightEdge = node->convertToWorldSpace({20, 5});
    EXPECT_NEAR(rightEdge.distance({110, 80}), 0, 1e-3);
    EXPECT_NEAR(node->convertToNodeSpace(rightEdge).distance({20, 5}), 0, 1e-3);
}

TEST(NodeTest, OpacityReachesOnlyThroughNodesThatCascade) {
    Stage stage;
    Node* root = stage.addNode();
    root->setCascadeOpacityEnabled(true);
    root->setOpacity(51);
    Node* child = stage.addNode(root);
    Node* grandchild = stage.addNode(child);
    EXPECT_EQ(child->getDisplayedColor().a, 51);
    // The child takes on the root's 51 but does not cascade itself, so the grandchild stays
    // opaque.
    EXPECT_EQ(grandchild->getDisplayedColor().a, 255);
}

TEST(NodeTest, TouchingAndEmptyRectanglesIntersect) {
    // They share just the corner (10, 10). The empty one below lies inside, and the last is half a
    // unit away.
    EXPECT_TRUE(Rect(0, 0, 10, 10).intersects({10, 10, 5, 5}));
    EXPECT_TRUE(Rect(0, 0, 10, 10).intersects({5, 5, 0, 0}));
    EXPECT_FALSE(Rect(0, 0, 10, 10).intersects({10.5, 0, 5, 5}));
}

TEST(NodeTest, AViewOfAnotherShapeIsLetterboxed) {
    // The height allows a scale of 1 and the width 2; the smaller one is used, and the spare 960
    // pixels are split into two bars of 480.
    const Viewport viewport = Viewport::fit({960, 640}, {1920, 640});
    EXPECT_EQ(viewport.area, Rect(480, 0, 960, 640));
    // The left bar is taken off x, 490 - 480 = 10, and y is turned to count from the bottom, 640 -
    // 40 = 600.
    EXPECT_EQ(viewport.toWorld({490, 40}), Vec2(10, 600));
}

}  // namespace
}  // namespace engine
