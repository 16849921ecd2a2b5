#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <random>

#include "pack/AtlasBuilder.h"

namespace Quorlin::Game::Pack {
namespace {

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
        std::mt19937 random(7);
        std::uniform_int_distribution<int> side(c.minSide, c.maxSide);
        std::vector<std::array<int, 2>> sizes;
        for (int i = 0; i < c.count; ++i) sizes.push_back({side(random), side(random)});
        int width = 0;
        std::vector<int> heights;
        const auto placements = PackRectangles(sizes, width, heights);
        ASSERT_EQ(placements.size(), sizes.size());
        for (std::size_t i = 0; i < placements.size(); ++i) {
            const auto& p = placements[i];
            EXPECT_EQ(p.w, sizes[i][0]);
            EXPECT_EQ(p.h, sizes[i][1]);
            ASSERT_LT(p.page, static_cast<int>(heights.size()));
            EXPECT_GE(p.x, AtlasPadding) << c.name;
            EXPECT_GE(p.y, AtlasPadding) << c.name;
            EXPECT_LE(p.x + p.w + AtlasPadding, width) << c.name;
            EXPECT_LE(p.y + p.h + AtlasPadding, heights[static_cast<std::size_t>(p.page)]) << c.name;
            EXPECT_LE(heights[static_cast<std::size_t>(p.page)], AtlasMaxSide);
            for (std::size_t j = 0; j < i; ++j)
                EXPECT_FALSE(Overlap(p, placements[j])) << c.name << " " << i << "/" << j;
        }
    }
}

TEST(Atlas, TooLargeSpriteIsRefused) {
    int width = 0;
    std::vector<int> heights;
    EXPECT_THROW(PackRectangles({{AtlasMaxSide, 10}}, width, heights), std::runtime_error);
}

TEST(Atlas, PaddingRepeatsTheEdgePixels) {
    AtlasSprite sprite;
    sprite.name = "kit/dot";
    sprite.image = Image(2, 2);
    const std::uint8_t colours[4][4] = {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {255, 255, 0, 128}};
    for (int i = 0; i < 4; ++i) std::memcpy(sprite.image.At(i % 2, i / 2), colours[i], 4);
    const auto atlas = BuildAtlas("kit", {sprite});
    ASSERT_EQ(atlas.pages.size(), 1u);
    const auto& page = atlas.pages[0];
    const auto& at = atlas.placements[0];
    for (int y = -AtlasPadding; y < 2 + AtlasPadding; ++y) {
        for (int x = -AtlasPadding; x < 2 + AtlasPadding; ++x) {
            const int sx = std::clamp(x, 0, 1), sy = std::clamp(y, 0, 1);
            EXPECT_EQ(std::memcmp(page.At(at.x + x, at.y + y), colours[sy * 2 + sx], 4), 0) << x << "," << y;
        }
    }
    EXPECT_NE(atlas.json.find("\"kit/dot\""), std::string::npos);
    EXPECT_NE(atlas.json.find("\"kit_0.png\""), std::string::npos);
}

}  // namespace
}  // namespace Quorlin::Game::Pack
