#pragma once

namespace Quorlin::Stage {

/// The processor time this thread has spent, in milliseconds: what the thread's own work costs,
/// without the time it waits or other work on the machine holds it off.
double ThreadCpuMilliseconds();

/// What one frame of the host loop cost, in milliseconds: the processor time of the host's
/// thread in each phase, the part of it spent inside GL calls (the GL driver's work on our
/// thread: Gl::CallTime), and the wall time of the whole frame.
struct FrameCosts {
    /// One phase: the thread's processor time in it, GL calls included, and that part of it.
    struct Phase {
        double thread = 0;
        double gl = 0;
        /// Our own code: the thread's time outside GL calls.
        double Own() const { return thread - gl; }
    };
    Phase input;       ///< begin of frame, platform events, injected input, pointer events
    Phase update;      ///< asset and answer pumps, Update
    Phase lateUpdate;  ///< LateUpdate
    Phase draw;        ///< canvas preparation and the renderer, up to the GL submit
    Phase endOfFrame;  ///< end-of-frame hooks and the release of destroyed objects
    double wall = 0;

    /// The thread's processor time over every phase, GL calls included.
    double Thread() const { return input.thread + update.thread + lateUpdate.thread + draw.thread + endOfFrame.thread; }
    /// The part of it inside GL calls.
    double Gl() const { return input.gl + update.gl + lateUpdate.gl + draw.gl + endOfFrame.gl; }
    /// Our own code over every phase: the thread's time outside GL calls.
    double Own() const { return Thread() - Gl(); }
};

}  // namespace Quorlin::Stage
