#pragma once

namespace Quorlin::Stage::Gl {

/// The GL driver's own start, begun on a thread of its own before the window is made. Opening
/// the first window loads the EGL library, its vendor's library and the driver with the hundred-odd
/// libraries it brings (the software driver's code generator among them), and initialises the
/// driver's display: work of the loader and the driver that needs nothing of the game's, which the
/// game's thread would otherwise do in the window's making. The window is made off screen through
/// EGL's device platform, so the thread initialises the display of the first device, as the window's
/// making does; it then finds that display initialised and the libraries loaded. Nothing is freed:
/// the libraries and the display serve every window the process makes. Later calls do nothing.
/// Called on the thread that makes the windows, as AwaitDriverLoad is.
void BeginDriverLoad();

/// Waits until the load begun by BeginDriverLoad is over; at once when none was begun. The window's
/// making waits for it, so that the two do not meet halfway in the driver's start.
void AwaitDriverLoad();

}  // namespace Quorlin::Stage::Gl
