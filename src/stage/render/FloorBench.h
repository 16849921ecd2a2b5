#pragma once

#include <memory>

namespace Quorlin::Stage {

/// The measuring floor: a background and 300 blended tiles 86 pixels wide at the display's size,
/// drawn with the least GL possible (one buffer upload, two draws). Frames of the real renderer are
/// measured against it on the same machine in the same run. Needs an open Display.
class FloorBench {
public:
    static constexpr int TileCount = 300;
    static constexpr int TilePixels = 86;

    FloorBench();
    ~FloorBench();
    /// Moves the tiles a little (as tweens would) and draws one frame; `time` in seconds.
    void DrawFrame(float time);
    /// The draw calls the last DrawFrame issued.
    int DrawCalls() const { return _drawCalls; }

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
    int _drawCalls = 0;
};

}  // namespace Quorlin::Stage
