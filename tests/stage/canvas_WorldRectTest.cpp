/*
 * Checks the upright world rectangle of a canvas box under mirroring and rotation, and the overlap
 * of two such boxes.
 */
#include "canvas_Fixture.h"

#include "stage/canvas/WorldRect.h"

using namespace Quorlin::Stage;
using Quorlin::Stage::Testing::CanvasFixture;

using CanvasWorldRect = CanvasFixture;

TEST_F(CanvasWorldRect, TheWorldRectangleHoldsEveryCornerWhateverTheTurnOrMirror) {
    // The position is that of the middle: 200 x 100 around (100, 50) reaches from (0, 0) to (200,
    // 100).
    auto panel = Box("panel", {200, 100}, {100, 50});
    EXPECT_EQ(WorldRectOf(*panel), (Rect{0, 0, 200, 100}));
    panel->GetNode().SetLocalScale({-1, 1, 1});
    EXPECT_EQ(WorldRectOf(*panel), (Rect{0, 0, 200, 100})) << "mirrored: its corners swap sides";
    panel->GetNode().SetLocalScale({1, 1, 1});
    panel->GetNode().SetLocalEulerAngles({0, 0, 90});
    const auto turned = WorldRectOf(*panel);
    // A quarter turn swaps the sides, while the centre stays at x = 100; the tolerance absorbs the
    // rounding of the rotation.
    EXPECT_NEAR(turned.width, 100, 1e-3f);
    EXPECT_NEAR(turned.height, 200, 1e-3f);
    EXPECT_NEAR(turned.Center().x, 100, 1e-3f);
}

TEST_F(CanvasWorldRect, RectanglesOverlapOnlyWhenTheyShareArea) {
    // Reaches 200 to each side of the origin. A box 100 wide at x = 230 starts at 180 and shares
    // 20 units with it; at 250 it starts at 200 and shares only the edge.
    auto viewport = Box("viewport", {400, 400});
    struct Case {
        const char* name;
        glm::vec2 size, at;
        bool overlaps;
    } cases[] = {
        {"inside", {100, 100}, {0, 0}, true},
        {"across the right edge", {100, 100}, {230, 0}, true},
        {"touching the right edge", {100, 100}, {250, 0}, false},
        {"touching the top edge", {100, 100}, {0, 250}, false},
        {"beside, at the same height", {100, 100}, {400, 0}, false},
        {"above, in the same column", {100, 100}, {0, 400}, false},
        {"covering it", {900, 900}, {0, 0}, true},
    };
    for (const auto& c : cases) {
        auto view = Box(c.name, c.size, c.at);
        EXPECT_EQ(WorldRectsOverlap(*view, *viewport), c.overlaps) << c.name;
        EXPECT_EQ(WorldRectsOverlap(*viewport, *view), c.overlaps) << c.name << ", either way round";
    }
}
