/*
 * Checks the meshes built for sliced, filled and tiled images by their area, their bounds and a
 * few chosen vertices, and the fitting of a sprite's proportions into a rectangle. Area alone
 * would not show where a shape lies, so the fill cases also probe points against the triangles.
 * Each quad has four vertices, and its third is the corner at the upper right.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "stage/canvas/graphics/UIMesh.h"

using namespace Quorlin::Stage;

namespace {

const Quorlin::Core::Color OpaqueWhite{1, 1, 1, 1};

// Allows 0.001 for rounding. A mesh without vertices passes as well, which the empty fill relies
// on.
bool Inside(const UIMesh& mesh, const Rect& rect) {
    return std::all_of(mesh.vertices.begin(), mesh.vertices.end(), [&](const UIVertex& v) {
        return v.position.x >= rect.x - 1e-3f && v.position.y >= rect.y - 1e-3f &&
               v.position.x <= rect.Max().x + 1e-3f && v.position.y <= rect.Max().y + 1e-3f;
    });
}

}  // namespace

TEST(CanvasImageMesh, SlicedKeepsCornersAndStretchesTheMiddle) {
    SpriteFrame sprite;
    sprite.size = {100, 100};
    // The sprite takes up half of the texture on each axis, so its texels must be scaled by that
    // as well: 20 / 100 * 0.5 = 0.1 and 10 / 100 * 0.5 = 0.05.
    sprite.uv = {0, 0, 0.5f, 0.5f};
    // In the order left, bottom, right, top: the borders take 20 + 30 = 50 across and 10 + 40 = 50
    // upwards.
    sprite.border = {20, 10, 30, 40};
    UIMesh mesh;
    ImageMesh::Sliced(mesh, {0, 0, 400, 200}, sprite, OpaqueWhite, true);
    ASSERT_EQ(mesh.vertices.size(), 9u * 4);
    EXPECT_FLOAT_EQ(mesh.Area(), 400 * 200);
    // The first quad is the bottom-left corner at the border's size, with the corner's texels.
    EXPECT_EQ(mesh.vertices[2].position, glm::vec2(20, 10));
    EXPECT_FLOAT_EQ(mesh.vertices[2].uv.x, 0.1f);
    EXPECT_FLOAT_EQ(mesh.vertices[2].uv.y, 0.05f);

    // Without the centre the middle is hollow.
    UIMesh hollow;
    ImageMesh::Sliced(hollow, {0, 0, 400, 200}, sprite, OpaqueWhite, false);
    EXPECT_FLOAT_EQ(hollow.Area(), 400 * 200 - (400 - 50) * (200 - 50));

    // Smaller than its borders: the corners shrink together and nothing folds over.
    UIMesh small;
    // The borders need 50 on each axis and only 25 is there, so at full size they would overlap.
    ImageMesh::Sliced(small, {0, 0, 25, 25}, sprite, OpaqueWhite, true);
    EXPECT_TRUE(Inside(small, {0, 0, 25, 25}));
    EXPECT_FLOAT_EQ(small.Area(), 25 * 25);
}

TEST(CanvasImageMesh, FilledCoversTheRightShare) {
    const Rect rect{-50, -50, 100, 100};
    const Rect uv{0, 0, 1, 1};
    struct Case {
        const char* name;
        FillMethod method;
        int origin;
        float amount;
        bool clockwise;
        float area;
        // A full fill has no point outside and an empty one none inside; the checks below skip
        // those probes.
        glm::vec2 probeInside, probeOutside;
    };
    // Horizontal origins are 0 for left and 1 for right; radial ones here are 0 for bottom, 1 for
    // right and 2 for top. Clockwise from the bottom runs through the left side first, so three
    // quarters leave only the lower right open. An eighth from the right is the triangle (0, 0),
    // (50, 0), (50, 50) with an area of 1250.
    const Case cases[] = {
        {"horizontal from the left", FillMethod::Horizontal, 0, 0.3f, true, 3000, {-40, 0}, {40, 0}},
        {"horizontal from the right", FillMethod::Horizontal, 1, 0.3f, true, 3000, {40, 0}, {-40, 0}},
        {"vertical from the top", FillMethod::Vertical, 1, 0.5f, true, 5000, {0, 40}, {0, -40}},
        {"radial quarter clockwise from the top", FillMethod::Radial360, 2, 0.25f, true, 2500, {25, 25}, {-25, 25}},
        {"radial quarter counter-clockwise from the top",
         FillMethod::Radial360,
         2,
         0.25f,
         false,
         2500,
         {-25, 25},
         {25, 25}},
        {"radial three quarters from the bottom", FillMethod::Radial360, 0, 0.75f, true, 7500, {-25, -25}, {25, -25}},
        {"radial an eighth from the right", FillMethod::Radial360, 1, 0.125f, false, 1250, {45, 10}, {10, 45}},
        {"full", FillMethod::Radial360, 0, 1.0f, true, 10000, {0, 0}, {60, 60}},
        {"empty", FillMethod::Radial360, 0, 0.0f, true, 0, {1000, 1000}, {0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        UIMesh mesh;
        ImageMesh::Filled(mesh, rect, uv, OpaqueWhite, c.method, c.origin, c.amount, c.clockwise);
        EXPECT_NEAR(mesh.Area(), c.area, 1.0f);
        EXPECT_TRUE(Inside(mesh, rect));
        // A point is covered when one of the triangles holds it.
        auto covers = [&](glm::vec2 p) {
            for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
                const glm::vec2 a = mesh.vertices[mesh.indices[i]].position,
                                b = mesh.vertices[mesh.indices[i + 1]].position,
                                d = mesh.vertices[mesh.indices[i + 2]].position;
                // The sign tells on which side of the line from u to v the point w lies; zero
                // means on the line.
                auto side = [](glm::vec2 u, glm::vec2 v, glm::vec2 w) {
                    return (v.x - u.x) * (w.y - u.y) - (v.y - u.y) * (w.x - u.x);
                };
                const float s1 = side(a, b, p), s2 = side(b, d, p), s3 = side(d, a, p);
                // Accepts either winding and counts the edges as covered. A triangle collapsed
                // onto the point also counts, so the empty fill must not leave one at the centre.
                if ((s1 >= 0 && s2 >= 0 && s3 >= 0) || (s1 <= 0 && s2 <= 0 && s3 <= 0)) return true;
            }
            return false;
        };
        if (c.area > 0) {
            EXPECT_TRUE(covers(c.probeInside));
        }
        if (c.area < 10000) {
            EXPECT_FALSE(covers(c.probeOutside));
        }
    }
}

// 100 / 40 is two and a half tiles, so three quads of 40, 40 and 20; vertex 10 is the third vertex
// of the last one.
TEST(CanvasImageMesh, TiledRepeatsAndCutsTheLastTiles) {
    SpriteFrame sprite;
    sprite.size = {40, 40};
    UIMesh mesh;
    ImageMesh::Tiled(mesh, {0, 0, 100, 40}, sprite, OpaqueWhite);
    ASSERT_EQ(mesh.vertices.size(), 3u * 4);
    EXPECT_FLOAT_EQ(mesh.Area(), 100 * 40);
    // The last tile is half a tile and shows half the sprite.
    EXPECT_FLOAT_EQ(mesh.vertices[10].uv.x, 0.5f);
}

TEST(CanvasImageMesh, PreserveAspectFitsInside) {
    // A square in 200 x 100 is held by the height: 100 wide, with (200 - 100) / 2 = 50 left on
    // each side.
    EXPECT_EQ(ImageMesh::PreserveAspect({0, 0, 200, 100}, {50, 50}), (Rect{50, 0, 100, 100}));
    EXPECT_EQ(ImageMesh::PreserveAspect({0, 0, 100, 200}, {100, 50}), (Rect{0, 75, 100, 50}));
    // A sprite without a size has no proportions to keep, so the rectangle comes back as it was.
    EXPECT_EQ(ImageMesh::PreserveAspect({0, 0, 100, 200}, {0, 0}), (Rect{0, 0, 100, 200}));
}
