#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <string>

namespace Quorlin::Stage {

/// How the host loop opens its window and paces its frames.
struct HostSettings {
    std::string title = "Lumora";
    glm::ivec2 size{720, 1280};  ///< window pixels; either orientation
    bool offscreen = false;      ///< no window on screen (tests, the driver)
    /// Fixed delta per frame, no vsync, no waiting, drawing only when a picture is asked for.
    bool stepped = false;
    float steppedDelta = 1.0f / 60.0f;
    /// Stepped frames off screen are drawn too, every one: a frame's cost then holds its drawing.
    bool drawSteppedFrames = false;
    /// Each frame's phases are timed, the part inside GL calls apart (Host::LastFrameCosts): the
    /// host counts Gl::CallTime while it lives.
    bool timeFrames = false;
    int targetFrameRate = 60;  ///< windowed frames wait for it when vsync does not
    bool vsync = true;
    /// The part of the window that is not covered by notches or rounded corners, in window
    /// pixels (left, top, right, bottom insets).
    glm::vec4 safeInsets{0.0f};
};

}  // namespace Quorlin::Stage
