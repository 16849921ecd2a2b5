#pragma once

namespace Quorlin::Stage {

/// Keeps the video libraries from printing: their faults come back as exceptions with the reason.
/// Called before any file is opened; later calls do nothing.
void SilenceVideoLibraryLog();

}  // namespace Quorlin::Stage
