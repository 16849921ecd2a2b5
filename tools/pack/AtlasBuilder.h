#pragma once

#include <array>
#include <string>
#include <vector>

#include "pack/Image.h"

namespace Quorlin::Game::Pack {

/// One picture to place in an atlas. `border` is the 9-slice inset in atlas pixels
/// (left, bottom, right, top); `scale` is atlas pixels per canvas unit.
struct AtlasSprite {
    std::string name;
    Image image;
    std::array<int, 4> border{0, 0, 0, 0};
    std::array<double, 2> pivot{0.5, 0.5};
    double scale = 2;
};

/// Where a sprite landed: page and top-left corner of its pixels (padding excluded).
struct AtlasPlacement {
    int page = 0;
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
};

/// A finished atlas: pages and the index JSON text.
struct Atlas {
    std::vector<Image> pages;
    std::vector<AtlasPlacement> placements;  // same order as the sprites given
    std::string json;
};

/// Pixels kept free around each sprite and filled with its edge pixels, so bilinear sampling at
/// the edges never pulls in a neighbour.
constexpr int AtlasPadding = 2;
constexpr int AtlasMaxSide = 2048;

/// Places rectangles (sizes without padding) on shelves, tallest first, on pages of at most
/// AtlasMaxSide square; deterministic for equal input. Throws std::runtime_error when a sprite
/// cannot fit on any page.
std::vector<AtlasPlacement> PackRectangles(const std::vector<std::array<int, 2>>& sizes, int& pageWidth,
                                           std::vector<int>& pageHeights);

/// Packs the sprites (sorted by name by the caller for stable output) into pages named
/// "<name>_<n>.png" and writes the JSON index.
Atlas BuildAtlas(const std::string& name, const std::vector<AtlasSprite>& sprites);

}  // namespace Quorlin::Game::Pack
