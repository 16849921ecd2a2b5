#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace Quorlin::Stage::Gl {

/// Textures made from pixels on a thread of their own, in a second GL context shared with the
/// window's. The software driver copies a page's pixels into its storage (and faults in and clears
/// that storage first) inside the call that makes it: tens of milliseconds for the first screens'
/// pages, which the thread of the window's context spends on its other work instead. The thread
/// makes each page's texture, fills it and sets a fence; the window's thread waits on that fence
/// before the texture's first use. Where no such context can be made (no EGL, no surfaceless
/// contexts) it stays closed, and textures are made on the window's thread as before.
class Uploads {
public:
    /// One texture being made on the thread.
    struct Page;

    /// Makes the second context and starts its thread, with the window's context current on the
    /// calling thread (Display::Open), and makes the window's context current again. False, with
    /// nothing left open, where it cannot be done.
    static bool Open(void* window, void* windowContext);
    /// Stops the thread, dropping the pages it has not begun, and destroys its context: before the
    /// window's context goes (Display::Close). Pages made are freed with the window's context.
    static void Close();
    static bool IsOpen();
    /// Posts RGBA8 pixels (rows top first, tightly packed) to be made into a texture with the given
    /// sampling; null when closed.
    static std::shared_ptr<Page> Post(int width, int height, std::vector<std::uint8_t> rgba, bool linear, bool repeat);
    /// On the thread of the window's context, once a page: waits until the thread has made the page,
    /// and makes this context wait for the commands that filled it. The texture's name; 0 when the
    /// page was dropped (closed before its turn) or its making failed.
    static std::uint32_t Take(Page& page);
};

}  // namespace Quorlin::Stage::Gl
