#pragma once

#include <functional>
#include <string>
#include <vector>

#include "pack/Image.h"

namespace Quorlin::Game::Pack {

/// Where a layer stands at one moment: its centre (video pixels, y down) on its parent, its scale
/// and its opacity.
struct VideoKey {
    double time = 0;
    double x = 0, y = 0, scale = 1, alpha = 1;
    int line = 0;
};

/// One picture of the video (an SVG of the art, or none for a group that only moves its children).
struct VideoLayer {
    std::string name;
    std::string art;  // "room": content/video/art/room.svg, else content/art/room.svg; empty for a group
    int parent = -1;  // index of the parent layer, listed above it
    double atX = 0, atY = 0, scale = 1;
    std::vector<VideoKey> keys;  // by time; between two, values ease in and out
    int line = 0;
};

/// A parsed video recipe (see docs/content.md for the text form).
struct VideoRecipe {
    int width = 0, height = 0;
    int rate = 30;
    double length = 0;
    std::uint32_t background = 0x000000;  // 0xRRGGBB
    std::string sound;                    // a sound recipe beside the video's, or none
    std::vector<VideoLayer> layers;

    int FrameCount() const;
};

/// Parses a recipe; faults throw ContentError naming `file` and the line.
VideoRecipe ParseVideoRecipe(const std::string& text, const std::string& file);

/// Renders every picture of the recipe in order, handing each to `frame` as straight RGBA.
/// `svgOf` gives the SVG text of an art name (and throws ContentError when there is none).
void RenderVideoFrames(const VideoRecipe& recipe, const std::string& file,
                       const std::function<std::string(const std::string& art)>& svgOf,
                       const std::function<void(const Image& frame)>& frame);

}  // namespace Quorlin::Game::Pack
