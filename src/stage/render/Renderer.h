#pragma once

#include <cstdint>
#include <memory>

#include "stage/render/DrawList.h"

namespace Quorlin::Stage {

class Camera;
class Node;

/// What the last frame cost.
struct RenderStats {
    int drawCalls = 0;
    int batches = 0;
    int items = 0;
    int vertices = 0;
    int cameras = 0;
    int waiting = 0;  ///< draws left out for pages a worker still decodes (Pages::Stream)
    int hidden = 0;   ///< screen cameras walked but not drawn: a ScreenCover after them hid the screen
};

/// The batching renderer: for every enabled camera in depth order it walks the scenes, collects
/// the draws of the nodes the camera sees, sorts them and draws them in as few batches as texture,
/// material, clip and mask changes allow. Needs a GL context (Display).
class Renderer {
public:
    static Renderer& Instance();

    /// What a frame's draw does with an atlas page that has not its pixels yet.
    enum class Pages {
        Wait,    ///< decodes and uploads it now: the frame shows everything (pictures, tests)
        Stream,  ///< the screen's cameras leave out what it draws until a worker has decoded it
                 ///< (Texture::RealizeWithoutWaiting); cameras that draw into textures still wait,
                 ///< unless they draw live (Camera::SetDrawsLive)
    };
    /// Draws every camera. When no camera is enabled the screen is cleared to black. While a
    /// ScreenCover hides the whole screen, the screen cameras ordered before the one that draws it
    /// are only collected: their pages stream and count as drawn, and GL draws none of them.
    void RenderFrame(Pages pages = Pages::Wait);
    /// Draws one camera (render-texture passes, tests).
    void RenderCamera(const Camera& camera);
    /// Collects, sorts and batches a camera's draw list without touching GL (benchmarks, tests).
    const DrawList& Collect(const Camera& camera);
    /// Batches the last Collect made.
    int PendingBatches() const;

    /// Draws once with each program, blend, colour mask, stencil test and kind of texture this
    /// renderer uses, and clears the ways it clears, into a small target of the screen's formats:
    /// a GL driver may build its code for a drawing state the first time a draw meets it (the
    /// software one takes 5 to 15 ms a state), and the first frame does this, under the loading
    /// screen, so that a frame the player sees does not. Leaves the GL state as it found it.
    void WarmUp();

    const RenderStats& LastStats() const { return _stats; }
    /// Frees GL objects (before the context goes).
    void Shutdown();

    ~Renderer();

private:
    Renderer();
    // Walks a camera that a cover hides, as RenderCamera would, and draws nothing of it.
    void CollectHidden(const Camera& camera);
    struct Impl;
    std::unique_ptr<Impl> _impl;
    RenderStats _stats;
};

}  // namespace Quorlin::Stage
