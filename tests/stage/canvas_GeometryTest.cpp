/*
 * Checks how anchors, pivot, anchored position and size delta turn into a rectangle, and how text
 * attributes of a template are read into those same values. PlaceRect gives a rectangle measured
 * from the element's own pivot and the place of that pivot measured from the parent's pivot, with
 * y pointing up. RectAttributes works in two steps: Read takes one name and value at a time, then
 * Apply resolves them together over a set of starting values.
 */
#include <gtest/gtest.h>

#include <string>

#include "stage/canvas/Rect.h"
#include "stage/canvas/RectAttributes.h"

using namespace Quorlin::Stage;

namespace {

// One call of PlaceRect with its expected result; a Rect lists x, y, width and height, with x and
// y at the lower left.
struct PlacementCase {
    const char* name;
    Rect parent;
    glm::vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    // Measured from the element's own pivot: a 200 x 100 box with a centred pivot starts at (-100,
    // -50).
    Rect rect;
    // The place of the pivot, measured from the parent's pivot.
    glm::vec2 position;
};

}  // namespace

TEST(CanvasRect, PlacementFollowsAnchorsAndPivot) {
    // A parent of 1080 x 1920 centred on its pivot.
    const Rect screen{-540, -960, 1080, 1920};
    // The size is the anchor span plus the size delta: a full stretch with -96 gives 1080 - 96 =
    // 984. The position is the anchor point plus the offset: the top edge at 960 with -60 gives
    // 900, and the left edge at -540 with 48 gives -492.
    const PlacementCase cases[] = {
        {"centred box",
         screen,
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0, 0},
         {200, 100},
         {-100, -50, 200, 100},
         {0, 0}},
        {"stretch fills parent",
         screen,
         {0, 0},
         {1, 1},
         {0.5f, 0.5f},
         {0, 0},
         {0, 0},
         {-540, -960, 1080, 1920},
         {0, 0}},
        {"stretch with margins",
         screen,
         {0, 0},
         {1, 1},
         {0.5f, 0.5f},
         {0, 0},
         {-96, -200},
         {-492, -860, 984, 1720},
         {0, 0}},
        {"top edge, pivot on top, 60 down",
         screen,
         {0.5f, 1},
         {0.5f, 1},
         {0.5f, 1},
         {0, -60},
         {880, 640},
         {-440, -640, 880, 640},
         {0, 900}},
        {"bottom-left corner, pivot bottom-left",
         screen,
         {0, 0},
         {0, 0},
         {0, 0},
         {48, 48},
         {104, 104},
         {0, 0, 104, 104},
         {-492, -912}},
        {"stretched width on the bottom edge",
         screen,
         {0, 0},
         {1, 0},
         {0.5f, 0},
         {0, 20},
         {-96, 300},
         {-492, 0, 984, 300},
         {0, -940}},
        {"parent with its pivot at a corner",
         Rect{0, 0, 400, 200},
         {1, 1},
         {1, 1},
         {1, 1},
         {0, 0},
         {50, 50},
         {-50, -50, 50, 50},
         {400, 200}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const RectPlacement placed =
            PlaceRect(c.parent, c.anchorMin, c.anchorMax, c.pivot, c.anchoredPosition, c.sizeDelta);
        EXPECT_EQ(placed.rect, c.rect);
        EXPECT_EQ(placed.position, c.position);
    }
}

TEST(CanvasRect, NestedPlacementComposes) {
    // A 300-wide panel stretched inside a 1000-wide parent with 350 margins, and a child pinned
    // to the panel's right edge: its world x is the sum of both placements.
    const Rect parent{-500, -500, 1000, 1000};
    // The size is 1000 - 700 = 300 on both axes, and the offset of 100 moves the pivot, not the
    // rectangle around it.
    const RectPlacement panel = PlaceRect(parent, {0, 0}, {1, 1}, {0.5f, 0.5f}, {100, 0}, {-700, -700});
    EXPECT_EQ(panel.rect, (Rect{-150, -150, 300, 300}));
    // The panel's right edge is 150 from its pivot, so the child's pivot lands at 150 - 10 = 140.
    // With the pivot on its own right edge the child's Max().x is 0, and the sum is 100 + 140 + 0
    // = 240.
    const RectPlacement child = PlaceRect(panel.rect, {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-10, 0}, {40, 40});
    EXPECT_FLOAT_EQ(panel.position.x + child.position.x + child.rect.Max().x, 100 + 150 - 10);
}

// Both ends are closed, so two rectangles that share an edge both contain the points on it.
TEST(CanvasRect, ContainsIncludesEdges) {
    const Rect rect{0, 0, 10, 10};
    EXPECT_TRUE(rect.Contains({0, 0}));
    EXPECT_TRUE(rect.Contains({10, 10}));
    EXPECT_FALSE(rect.Contains({10.01f, 5}));
    EXPECT_FALSE(rect.Contains({5, -0.01f}));
}

TEST(CanvasRectAttributes, TemplateAttributesMakeTheRectangle) {
    struct Case {
        const char* name;
        // Pairs in a list, not a map, because the order of reading is part of what is tested.
        std::vector<std::pair<const char*, const char*>> attributes;
        glm::vec2 anchorMin, anchorMax, pivot, position, sizeDelta;
    };
    // An anchor name also sets the pivot unless one is given, and `at` counts inward from the
    // anchored edge: "0 60" becomes -60 at the top and +60 at the bottom. Along a stretched axis
    // the size is a delta to the parent, so the default of 100 must give way to 0.
    const Case cases[] = {
        {"size alone keeps the centre",
         {{"size", "880 640"}},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0, 0},
         {880, 640}},
        {"top measures at inward",
         {{"size", "880 640"}, {"anchor", "top"}, {"at", "0 60"}},
         {0.5f, 1},
         {0.5f, 1},
         {0.5f, 1},
         {0, -60},
         {880, 640}},
        {"order does not matter",
         {{"at", "0 60"}, {"anchor", "top"}, {"size", "880 640"}},
         {0.5f, 1},
         {0.5f, 1},
         {0.5f, 1},
         {0, -60},
         {880, 640}},
        {"bottom at goes up",
         {{"anchor", "bottom"}, {"at", "0 60"}},
         {0.5f, 0},
         {0.5f, 0},
         {0.5f, 0},
         {0, 60},
         {100, 100}},
        {"top-right goes in on both axes",
         {{"anchor", "top-right"}, {"at", "48 48"}},
         {1, 1},
         {1, 1},
         {1, 1},
         {-48, -48},
         {100, 100}},
        {"stretch drops the default size", {{"anchor", "stretch"}}, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}},
        {"stretch with a size insets",
         {{"anchor", "stretch"}, {"size", "-96 0"}},
         {0, 0},
         {1, 1},
         {0.5f, 0.5f},
         {0, 0},
         {-96, 0}},
        {"stretch-top keeps its height",
         {{"anchor", "stretch-top"}, {"size", "0 200"}},
         {0, 1},
         {1, 1},
         {0.5f, 1},
         {0, 0},
         {0, 200}},
        {"explicit pivot wins",
         {{"pivot", "0 0"}, {"anchor", "center"}},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0, 0},
         {0, 0},
         {100, 100}},
        {"one number sets both", {{"size", "104"}}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {104, 104}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RectAttributes attributes;
        for (auto [name, value] : c.attributes) {
            std::string error;
            // True means that the name belongs to the rectangle; whether the value was good shows
            // only in `error`.
            EXPECT_TRUE(attributes.Read(name, value, error));
            EXPECT_EQ(error, "");
        }
        // The starting values are a centred box of 100 x 100, which is where the 100s in the cases
        // without a size come from.
        const auto result = attributes.Apply({{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 100}});
        EXPECT_EQ(result.anchorMin, c.anchorMin);
        EXPECT_EQ(result.anchorMax, c.anchorMax);
        EXPECT_EQ(result.pivot, c.pivot);
        EXPECT_EQ(result.anchoredPosition, c.position);
        EXPECT_EQ(result.sizeDelta, c.sizeDelta);
    }
}

TEST(CanvasRectAttributes, BadValuesAreReportedAndOtherNamesPass) {
    RectAttributes attributes;
    std::string error;
    // An unknown name gives false and no error, so a caller can tell another kind of attribute
    // from a bad value.
    EXPECT_FALSE(attributes.Read("name", "frame", error));
    EXPECT_EQ(error, "");
    // In turn an unknown word, text in place of a number, something left over after two numbers,
    // and an empty value.
    for (auto [name, value] : {std::pair{"anchor", "middle"}, {"size", "wide"}, {"at", "1 2 x"}, {"pivot", ""}}) {
        // Without this a message left by the pair before would satisfy the check for this one.
        error.clear();
        EXPECT_TRUE(attributes.Read(name, value, error)) << name;
        EXPECT_NE(error, "") << name << "=" << value;
    }
}
