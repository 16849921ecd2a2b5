#pragma once

#include <iosfwd>
#include <string>

namespace Quorlin::Game::Drive {

/// Runs a 720x1280 scene off screen and prints one line of JSON: frameMs (median, drawing
/// finished), cpuMsP99 (our code before the GL submit), drawCalls and rssMb.
/// Scenes: "floor" (the renderer's bare loop) and "sprites" (300 tweened tiles). False for an
/// unknown scene. The last frame is written to <pictures>/measure-<scene>.png.
bool Measure(const std::string& scene, const std::string& pictures, std::ostream& out);

}  // namespace Quorlin::Game::Drive
