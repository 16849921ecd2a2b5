#pragma once

#include <cstdint>

namespace Quorlin::Stage::Gl {

/// A framebuffer drawn into renderbuffers of the screen's formats: colour RGBA8, depth and stencil
/// (the offscreen screen, and the warm-up's scratch target).
struct RenderbufferTarget {
    std::uint32_t framebuffer = 0;
    std::uint32_t color = 0;
    std::uint32_t depthStencil = 0;

    /// Makes the three objects at the given size and leaves the framebuffer bound; true when it is
    /// complete. What it made is kept either way, for Delete.
    bool Make(int width, int height);
    /// Deletes what Make made (nothing when nothing was).
    void Delete();
};

}  // namespace Quorlin::Stage::Gl
