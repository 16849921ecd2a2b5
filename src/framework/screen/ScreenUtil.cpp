/*
 * Answers small questions about the screen's shape, its main camera and where a world point falls
 * in a viewport.
 */
#include "framework/screen/ScreenUtil.h"

#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

#include "stage/canvas/ScreenMetrics.h"
#include "stage/render/Camera.h"

namespace Quorlin::Core {

bool ScreenUtil::IsVertical() {
    const glm::vec2 size = Stage::ScreenMetrics::Size();
    return size.x < size.y;
}

Ref<Stage::Camera> ScreenUtil::MainCamera() {
    // Takes the first match in the order of AllCameras; a camera that renders to a texture never
    // counts.
    for (auto* camera : Stage::Camera::AllCameras())
        if (camera && !camera->IsGone() && !camera->TargetTexture()) return Ref<Stage::Camera>(camera);
    return {};
}

glm::vec2 ScreenUtil::WorldToViewportPoint(const Stage::Camera& camera, glm::vec3 world) {
    const glm::vec4 clip = camera.ViewProjection() * glm::vec4(world.x, world.y, 0.0f, 1.0f);
    // Maps clip -1 to 0, 0 to 0.5 and 1 to 1; world.z plays no part.
    return {clip.x * 0.5f + 0.5f, clip.y * 0.5f + 0.5f};
}

}  // namespace Quorlin::Core
