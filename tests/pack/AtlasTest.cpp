/*
 * Tests the atlas packer from rectangle placement up to the JSON record. PackRectangles takes
 * sizes and gives back one placement for each in input order, with a page width shared by the
 * pages and one height per page. BuildAtlas goes on from there to draw the pages, repeat edge
 * pixels into the padding and write the JSON that the stage's own record type reads back.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <random>

#include "base/fields/Json.h"
#include "pack/AtlasBuilder.h"
#include "stage/render/textures/Atlas.h"

namespace Quorlin::Game::Pack {
namespace {

// Two placements on one page need a gap of twice the padding: with a at x = 10, w = 8 and a
// padding of 2, b must start at 22 or later. The comparisons are strict, so grown rectangles that
// just touch do not count.
bool Overlap(const AtlasPlacement& a, const AtlasPlacement& b) {
    // Rectangles grown by the padding each side may touch but never overlap.
    const int p = AtlasPadding;
    return a.page == b.page && a.x - p < b.x + b.w + p && b.x - p < a.x + a.w + p && a.y - p < b.y + b.h + p &&
           b.y - p < a.y + a.h + p;
}

TEST(Atlas, PlacementsNeverOverlapAndStayOnTheirPage) {
    struct Case {
        const char* name;
        int count, minSide, maxSide;
    };
    for (const auto& c : {Case{"small icons", 200, 8, 64}, Case{"mixed", 60, 10, 400}, Case{"many pages", 40, 500, 900},
                          Case{"one", 1, 2000, 2000}}) {
        // A fixed seed repeats the same sides from run to run, so a failure can be reproduced.
        std::mt19937 random(7);
        std::uniform_int_distribution<int> side(c.minSide, c.maxSide);
        std::vector<std::array<int, 2>> sizes;
        sizes.reserve(static_cast<std::size_t>(c.count));
        // Values in braces are evaluated left to right, so width is drawn before height.
        for (int i = 0; i < c.count; ++i) sizes.push_back({side(random), side(random)});
        int width = 0;
        std::vector<int> heights;
        const auto placements = PackRectangles(sizes, width, heights);
        ASSERT_EQ(placements.size(), sizes.size());
        for (std::size_t i = 0; i < placements.size(); ++i) {
            const auto& p = placements[i];
            EXPECT_EQ(p.w, sizes[i][0]);
            EXPECT_EQ(p.h, sizes[i][1]);
            // Fatal, because the page number is used as an index into heights just below.
            ASSERT_LT(p.page, static_cast<int>(heights.size()));
            EXPECT_GE(p.x, AtlasPadding) << c.name;
            EXPECT_GE(p.y, AtlasPadding) << c.name;
            EXPECT_LE(p.x + p.w + AtlasPadding, width) << c.name;
            EXPECT_LE(p.y + p.h + AtlasPadding, heights[static_cast<std::size_t>(p.page)]) << c.name;
            EXPECT_LE(heights[static_cast<std::size_t>(p.page)], AtlasMaxSide);
            // Compares each pair once; 200 icons make 19900 pairs.
            for (std::size_t j = 0; j < i; ++j)
                EXPECT_FALSE(Overlap(p, placements[j])) << c.name << " " << i << "/" << j;
        }
    }
}

TEST(Atlas, TooLargeSpriteIsRefused) {
    int width = 0;
    std::vector<int> heights;
    // The sprite is as wide as the largest page by itself, which leaves no room for the padding at
    // its sides.
    EXPECT_THROW(PackRectangles({{AtlasMaxSide, 10}}, width, heights), std::runtime_error);
}

TEST(Atlas, PaddingRepeatsTheEdgePixels) {
    AtlasSprite sprite;
    sprite.name = "kit/dot";
    sprite.image = Image(2, 2);
    // The last colour is half transparent, so the byte comparison below would also catch colours
    // multiplied by their alpha.
    const std::uint8_t colours[4][4] = {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {255, 255, 0, 128}};
    // Index 2 goes to column 0, row 1, so the colours lie row by row.
    for (int i = 0; i < 4; ++i) std::memcpy(sprite.image.At(i % 2, i / 2), colours[i], 4);
    const auto atlas = BuildAtlas("kit", {sprite});
    ASSERT_EQ(atlas.pages.size(), 1u);
    const auto& page = atlas.pages[0];
    const auto& at = atlas.placements[0];
    for (int y = -AtlasPadding; y < 2 + AtlasPadding; ++y) {
        for (int x = -AtlasPadding; x < 2 + AtlasPadding; ++x) {
            // Clamping maps a padding pixel to its nearest sprite pixel: x = -1, y = 1 becomes
            // column 0, row 1, which is colours[2], the blue one.
            const int sx = std::clamp(x, 0, 1), sy = std::clamp(y, 0, 1);
            EXPECT_EQ(std::memcmp(page.At(at.x + x, at.y + y), colours[sy * 2 + sx], 4), 0) << x << "," << y;
        }
    }
    EXPECT_NE(atlas.json.find("\"kit/dot\""), std::string::npos);
    EXPECT_NE(atlas.json.find("\"kit_0.png\""), std::string::npos);
}

// The file is written with the record the stage reads, so every sprite's numbers come back.
TEST(Atlas, JsonReadsBackAsTheStageRecord) {
    AtlasSprite sliced, plain;
    sliced.name = "kit/button";
    sliced.image = Image(40, 30);
    sliced.border = {10, 8, 12, 6};
    // Quarters are exact in a float, so the pivot can be compared for equality after the trip
    // through text.
    sliced.pivot = {0.25, 0.75};
    sliced.scale = 3;
    plain.name = "kit/dot";
    plain.image = Image(4, 4);
    const auto atlas = BuildAtlas("kit", {sliced, plain});
    Stage::AtlasRecord record;
    std::string error;
    ASSERT_TRUE(Core::Json::FromJson(atlas.json, record, &error)) << error;
    EXPECT_EQ(record.pages, std::vector<std::string>{"kit_0.png"});
    ASSERT_EQ(record.sprites.size(), 2u);
    const auto& button = record.sprites.at("kit/button");
    EXPECT_EQ(button.x, atlas.placements[0].x);
    EXPECT_EQ(button.y, atlas.placements[0].y);
    EXPECT_EQ(button.w, 40);
    EXPECT_EQ(button.h, 30);
    EXPECT_EQ(button.border, (std::vector<float>{10, 8, 12, 6}));
    EXPECT_EQ(button.pivot, (std::vector<float>{0.25f, 0.75f}));
    EXPECT_EQ(button.scale, 3.0f);
    // The plain sprite never set a scale, so this is the default coming back, not the 3 of its
    // neighbour.
    EXPECT_EQ(record.sprites.at("kit/dot").scale, 2.0f);
}

}  // namespace
}  // namespace Quorlin::Game::Pack
