#pragma once

namespace Quorlin::Stage {

/// The processor time this thread has spent, in milliseconds: what the thread's own work costs,
/// without the time it waits or other work on the machine holds it off.
double ThreadCpuMilliseconds();

/// What one frame of the host loop cost, in milliseconds: the processor time of the host's
/// thread in each phase, and the wall time of the whole frame.
struct FrameCosts {
    double input = 0;       ///< begin of frame, platform events, injected input, pointer events
    double update = 0;      ///< asset and answer pumps, Update
    double lateUpdate = 0;  ///< LateUpdate
    double draw = 0;        ///< canvas preparation and the renderer, up to the GL submit
    double endOfFrame = 0;  ///< end-of-frame hooks and the release of destroyed objects
    double wall = 0;

    /// The processor time of every phase.
    double Cpu() const { return input + update + lateUpdate + draw + endOfFrame; }
};

}  // namespace Quorlin::Stage
