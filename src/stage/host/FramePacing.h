#pragma once

namespace Quorlin::Stage {

/// How long the host sleeps at the end of a frame so frames come no faster than the target
/// frame rate. Under vsync the display paces, unless the target is below its refresh rate.
struct FramePacing {
    /// Seconds to wait; `frameStart` and `now` in seconds, rates in frames per second (0 = none).
    static double Wait(double frameStart, double now, int targetFrameRate, int displayRate, bool vsync);
};

}  // namespace Quorlin::Stage
