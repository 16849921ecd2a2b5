#pragma once

#include <string>

#include "pack/Image.h"

namespace Quorlin::Game::Pack {

/// How one SVG becomes atlas pixels: `scale` atlas pixels per canvas unit, drawn `supersample`
/// times larger still and filtered down. A positive `width`/`height` sets the canvas size in units
/// (for icons); otherwise the SVG's own size is used.
struct SvgRenderOptions {
    double scale = 2;
    int supersample = 2;
    double width = 0;
    double height = 0;
};

/// Checks the SVG is well-formed (naming the line of the first fault) and renders it.
/// Throws ContentError naming `file`.
Image RenderSvg(const std::string& svg, const std::string& file, const SvgRenderOptions& options);

}  // namespace Quorlin::Game::Pack
