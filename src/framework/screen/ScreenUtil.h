#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "base/Ref.h"

namespace Quorlin::Stage {
class Camera;
}

namespace Quorlin::Core {

/// Questions about the screen and the camera that shows the game.
class ScreenUtil {
public:
    /// The screen is narrower than it is high.
    static bool IsVertical();
    /// The main camera: the enabled camera of lowest depth that draws to the screen; empty when
    /// there is none.
    static Ref<Stage::Camera> MainCamera();
    /// Where `world` appears in the camera's viewport: 0 to 1 across, from the lower left.
    static glm::vec2 WorldToViewportPoint(const Stage::Camera& camera, glm::vec3 world);
};

}  // namespace Quorlin::Core
