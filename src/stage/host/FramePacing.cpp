/*
 * Subtracts the time a frame has already used from its target length: at 50 per second, 5 ms used
 * leaves 15.
 */
#include "stage/host/FramePacing.h"

#include <algorithm>

namespace Quorlin::Stage {

double FramePacing::Wait(double frameStart, double now, int targetFrameRate, int displayRate, bool vsync) {
    if (targetFrameRate <= 0) return 0;
    if (vsync && (displayRate <= 0 || targetFrameRate >= displayRate)) return 0;
    return std::max(0.0, frameStart + 1.0 / targetFrameRate - now);
}

}  // namespace Quorlin::Stage
