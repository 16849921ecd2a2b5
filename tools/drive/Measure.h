#pragma once

#include <iosfwd>
#include <string>

namespace Quorlin::Game::Drive {

/// Runs a 720x1280 scene off screen and prints one line of JSON: frameMs (median of the whole
/// frame, drawing finished), cpuMsP99 (our code, everything but the wait for the rasteriser),
/// drawCalls, rssMb, floorFrameMs and ofFloor (the floor measured in the same run, and the ratio).
/// Scenes: "floor" (the renderer's bare loop) and "sprites" (300 tweened tiles). False for an
/// unknown scene. The last frame is written to <pictures>/measure-<scene>.png.
bool Measure(const std::string& scene, const std::string& pictures, std::ostream& out);

}  // namespace Quorlin::Game::Drive
