/*
 * Checks how a rectangle's size and corners follow from its anchors, pivot, position, size and
 * parent, and how the root canvas follows the screen. Setters show their effect on the next read,
 * also in children, while a new parent or screen size is checked after Canvas::PrepareFrame.
 * Corners run from the lower left through upper left and upper right to lower right, in canvas
 * units about the centre of the screen. Later tests place the same rectangles through template
 * attributes and check the scale formula by itself.
 */
#include "canvas_Fixture.h"

#include "stage/canvas/CanvasScaler.h"
#include "stage/scene/Component.h"
#include "stage/scene/ComponentRegistry.h"

using namespace Quorlin::Stage;
using Quorlin::Stage::Testing::CanvasFixture;

namespace {

/// Counts the rectangle-changed notifications of its node.
class RectWatcher : public Component {
    STAGE_COMPONENT(RectWatcher)

public:
    int changes = 0;
    void OnRectChanged() override { ++changes; }
};

// Compares x and y within a thousandth and ignores z, so callers may pass any z.
void ExpectNearXY(glm::vec3 a, glm::vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-3f);
    EXPECT_NEAR(a.y, b.y, 1e-3f);
}

}  // namespace

using CanvasRectTransform = CanvasFixture;

TEST_F(CanvasRectTransform, RootCanvasCoversTheScreen) {
    auto rect = root->GetComponent<RectTransform>();
    EXPECT_EQ(rect->Size(), glm::vec2(1080, 1920));
    const auto corners = rect->WorldCorners();
    ExpectNearXY(corners[0], {-540, -960, 0});
    ExpectNearXY(corners[2], {540, 960, 0});
    // A wider phone in portrait keeps the width (match width) and grows taller.
    ScreenMetrics::SetSize({1440, 3200});
    Canvas::PrepareFrame();
    EXPECT_NEAR(rect->Size().x, 1080, 1e-3f);
    EXPECT_NEAR(rect->Size().y, 2400, 1e-3f);
    // The scale is screen pixels per canvas unit: 1440 / 1080 is 4/3, and 3200 / (4/3) gives the
    // height of 2400.
    EXPECT_NEAR(canvas->ScaleFactor(), 1440.0f / 1080.0f, 1e-5f);
    // Landscape keeps the height of 1080.
    ScreenMetrics::SetSize({2400, 1080});
    Canvas::PrepareFrame();
    EXPECT_NEAR(rect->Size().y, 1080, 1e-3f);
    EXPECT_NEAR(rect->Size().x, 2400, 1e-3f);
}

TEST_F(CanvasRectTransform, NestedCornersAndStretchFollowTheParent) {
    auto panel = Box("panel", {880, 640}, {0, -60});
    // Anchor and pivot both lie on the top edge, so the position is the gap between the two top
    // edges: 960 - 60 = 900, and 900 - 640 = 260 for the bottom.
    panel->SetAnchors({0.5f, 1}, {0.5f, 1});
    panel->SetPivot({0.5f, 1});
    ExpectNearXY(panel->WorldCorners()[1], {-440, 900, 0});  // top-left, 60 under the top edge
    ExpectNearXY(panel->WorldCorners()[3], {440, 260, 0});   // bottom-right

    auto fill = Box("fill", {-96, -96}, {0, 0}, panel->NodeRef());
    // Between stretched anchors the size is added to the parent's: 880 - 96 = 784 and 640 - 96 =
    // 544, an inset of 48 on each side.
    fill->SetAnchors({0, 0}, {1, 1});
    EXPECT_EQ(fill->Size(), glm::vec2(784, 544));
    auto corner = Box("badge", {40, 40}, {-10, -10}, fill->NodeRef());
    corner->SetAnchors({1, 1}, {1, 1});
    corner->SetPivot({1, 1});
    ExpectNearXY(corner->WorldCorners()[2], {392 - 10, 900 - 48 - 10, 0});

    // Added after the rectangle has been set up, so the count covers only the changes below.
    auto* watcher = fill->GetNode().AddComponent<RectWatcher>().Get();
    panel->SetSizeDelta({1000, 640});
    EXPECT_EQ(fill->Size(), glm::vec2(904, 544));
    ExpectNearXY(corner->WorldCorners()[2], {452 - 10, 900 - 48 - 10, 0});
    // Resizing the panel reaches the stretched child as one notification, although the watcher's
    // own node was not touched.
    EXPECT_EQ(watcher->changes, 1);
    panel->SetAnchoredPosition({0, -100});  // moving does not resize
    EXPECT_EQ(watcher->changes, 1);
    // The panel's top is now at 960 - 100 = 860, and the badge lies 48 + 10 below it at 802.
    ExpectNearXY(corner->WorldCorners()[2], {452 - 10, 900 - 88 - 10, 0});
}

TEST_F(CanvasRectTransform, OffsetsAreTheEdgesFromTheAnchors) {
    auto rect = Box("bar", {0, 0});
    rect->SetAnchors({0, 0}, {1, 0});
    rect->SetPivot({0.5f, 0});
    rect->SetOffsetMin({48, 20});
    // Each offset is measured from its own anchor, so setting the maximum must leave the minimum
    // alone. The width is 1080 - 48 - 48 = 984 and the height 120 - 20 = 100.
    rect->SetOffsetMax({-48, 120});
    EXPECT_EQ(rect->Size(), glm::vec2(984, 100));
    EXPECT_EQ(rect->OffsetMin(), glm::vec2(48, 20));
    EXPECT_EQ(rect->OffsetMax(), glm::vec2(-48, 120));
    ExpectNearXY(rect->WorldCorners()[0], {-492, -940, 0});
}

TEST_F(CanvasRectTransform, ReparentedRectanglesArePlacedAgainBeforeDrawing) {
    auto big = Box("big", {1000, 1000});
    auto small = Box("small", {100, 100}, {300, 0});
    auto child = Box("child", {0, 0}, {0, 0}, small->NodeRef());
    child->SetAnchors({0, 0}, {1, 1});
    EXPECT_EQ(child->Size(), glm::vec2(100, 100));
    // The child keeps its anchors and takes its size from the new parent, so it grows from 100 to
    // 1000 and moves from x 300 to the centre.
    child->GetNode().SetParent(big->NodeRef(), false);
    Canvas::PrepareFrame();
    EXPECT_EQ(child->Size(), glm::vec2(1000, 1000));
    ExpectNearXY(child->WorldCorners()[0], {-500, -500, 0});
}

// The canvases look for moved nodes only after a move or a change of root canvases: a node moved
// while its canvas is off is placed once the canvas is on again, and each later move is placed too.
TEST_F(CanvasRectTransform, MovedRectanglesArePlacedAfterEveryMoveAndWhenTheirCanvasComesOn) {
    auto otherRoot = Node::Create("Other");
    otherRoot->AddComponent<RectTransform>();
    auto other = otherRoot->AddComponent<Canvas>();
    auto big = Box("big", {1000, 1000}, {0, 0}, otherRoot);
    auto small = Box("small", {100, 100}, {0, 0}, otherRoot);
    // Held at its parent's lower-left corner: where it sits depends on the parent it was placed in.
    auto corner = Box("corner", {10, 10}, {0, 0}, small->NodeRef());
    corner->SetAnchors({0, 0}, {0, 0});
    Canvas::PrepareFrame();
    // The lower-left corner of small is at -50, and the pivot in the middle of a 10-unit square
    // takes off another 5.
    ExpectNearXY(corner->WorldCorners()[0], {-55, -55, 0});

    other->SetEnabled(false);
    corner->GetNode().SetParent(big->NodeRef(), false);
    // Two frames pass with the canvas off, so a move noted only until the next frame would be lost
    // before the canvas comes on.
    Canvas::PrepareFrame();
    Canvas::PrepareFrame();
    other->SetEnabled(true);
    Canvas::PrepareFrame();
    // Now measured from big: -500 - 5. A corner still placed by its old parent would be at some
    // other point.
    ExpectNearXY(corner->WorldCorners()[0], {-505, -505, 0});

    // This move comes with no change of canvases, so the move alone has to bring about the
    // placing.
    corner->GetNode().SetParent(small->NodeRef(), false);
    Canvas::PrepareFrame();
    ExpectNearXY(corner->WorldCorners()[0], {-55, -55, 0});
}

TEST_F(CanvasRectTransform, TemplateAttributesPlaceTheNode) {
    auto rect = Box("window", {100, 100});
    std::string error;
    for (auto [name, value] : {std::pair{"size", "880 640"}, {"anchor", "top"}, {"at", "0 60"}}) {
        EXPECT_TRUE(rect->ApplyAttribute(name, value, error));
        EXPECT_EQ(error, "");
    }
    // A position of 60 with the top anchor lands at 960 - 60 = 900, so the distance counts inwards
    // from the edge.
    ExpectNearXY(rect->WorldCorners()[1], {-440, 900, 0});
    // The return value says whether the name is known; a known name with a bad value still returns
    // true and reports through error.
    EXPECT_FALSE(rect->ApplyAttribute("name", "x", error));
    EXPECT_TRUE(rect->ApplyAttribute("anchor", "sideways", error));
    EXPECT_NE(error, "");
}

// A node's attributes taken together leave the node, and the child that follows it, where one
// call each leaves them, bad values and names that are not ours included.
TEST_F(CanvasRectTransform, TemplateAttributesTogetherPlaceAsOneByOne) {
    using Attributes = std::map<std::string, std::string, std::less<>>;
    const Attributes cases[] = {
        {{"size", "880 640"}, {"anchor", "top"}, {"at", "0 60"}},
        {{"anchor", "stretch"}, {"size", "-96 -40"}, {"pivot", "0 1"}},
        {{"anchor", "bottom-right"}, {"at", "40 20"}, {"size", "300"}},
        {{"anchor", "sideways"}, {"size", "200 100"}},  // bad anchor, good size
        {{"anchor", "top"}, {"at", "far"}},             // bad position last
        {{"name", "x"}, {"size", "one two"}},           // not ours, and nothing placed
        {},
    };
    for (const auto& attributes : cases) {
        std::string text;
        for (const auto& [name, value] : attributes) text.append(name).append("=").append(value).append(" ");
        SCOPED_TRACE(text);
        auto single = Box("single", {100, 100}, {10, 20});
        auto together = Box("together", {100, 100}, {10, 20});
        auto singleChild = Box("child", {-10, -10}, {0, 0}, single->NodeRef());
        auto togetherChild = Box("child", {-10, -10}, {0, 0}, together->NodeRef());
        singleChild->SetAnchors({0, 0}, {1, 1});
        togetherChild->SetAnchors({0, 0}, {1, 1});
        std::vector<std::string> singleErrors, togetherErrors;
        // The map runs in order of name, so anchor comes before at, pivot and size however the
        // case is written. The error lists are compared whole, so the joint call has to report in
        // that order too.
        for (const auto& [name, value] : attributes) {
            std::string error;
            single->ApplyAttribute(name, value, error);
            if (!error.empty()) singleErrors.push_back(error);
        }
        together->ApplyAttributes(attributes, togetherErrors);
        EXPECT_EQ(togetherErrors, singleErrors);
        EXPECT_EQ(together->AnchorMin(), single->AnchorMin());
        EXPECT_EQ(together->AnchorMax(), single->AnchorMax());
        EXPECT_EQ(together->Pivot(), single->Pivot());
        EXPECT_EQ(together->AnchoredPosition(), single->AnchoredPosition());
        EXPECT_EQ(together->SizeDelta(), single->SizeDelta());
        for (int corner = 0; corner < 4; ++corner) {
            ExpectNearXY(together->WorldCorners()[corner], single->WorldCorners()[corner]);
            ExpectNearXY(togetherChild->WorldCorners()[corner], singleChild->WorldCorners()[corner]);
        }
        single->GetNode().Destroy();
        together->GetNode().Destroy();
    }
}

// The blend averages the logarithms of the two ratios: 2 and 0.5 give +1 and -1 in base 2, whose
// mean of 0 is a scale of 1. A plain average would give 1.25.
TEST(CanvasScaler, BlendsWidthAndHeightInLogSpace) {
    EXPECT_FLOAT_EQ(CanvasScaler::ScaleFactor({540, 960}, {1080, 1920}, 0.5f), 0.5f);
    EXPECT_FLOAT_EQ(CanvasScaler::ScaleFactor({2160, 960}, {1080, 1920}, 0.5f), 1.0f);  // x2 and x0.5 cancel
    EXPECT_FLOAT_EQ(CanvasScaler::ScaleFactor({2160, 960}, {1080, 1920}, 0.0f), 2.0f);
    // A width of zero has no logarithm, so the scale falls back to 1.
    EXPECT_FLOAT_EQ(CanvasScaler::ScaleFactor({0, 960}, {1080, 1920}, 0.0f), 1.0f);
}
