#pragma once

namespace Quorlin::Stage {

/// The video libraries are opened at run time, so that the process starts without loading them and
/// the hundred-odd libraries they bring. This begins their load on a thread of its own; later calls
/// do nothing. The first video waits for the load if it is still running, and begins it if nothing
/// did.
void BeginLoadingVideoLibraries();

}  // namespace Quorlin::Stage
