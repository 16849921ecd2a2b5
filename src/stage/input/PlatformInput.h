#pragma once

namespace Quorlin::Stage {

/// The bridge from the platform's event queue (SDL) to Input; nothing else reads that queue.
namespace PlatformInput {

/// Settings that must be made before the video system starts: no platform signal handlers
/// (Input has its own), and touch and mouse kept apart.
void PrepareBeforeVideo();
/// Moves every pending platform event into Input, and starts or stops text input to match
/// what a text field asked for.
void Pump();

}  // namespace PlatformInput

}  // namespace Quorlin::Stage
