/*
 * Turns a world position into viewport fractions and then into centre-based canvas coordinates.
 */
#include "framework/util/UiCanvasHelper.h"

#include "framework/screen/ScreenUtil.h"
#include "stage/canvas/RectTransform.h"
#include "stage/render/Camera.h"

namespace Quorlin::Core {

glm::vec2 UiCanvasHelper::WorldToCanvasPoint(const Stage::RectTransform& canvas, glm::vec3 worldPosition) {
    auto camera = ScreenUtil::MainCamera();
    if (!camera) return {0.0f, 0.0f};
    const glm::vec2 v = ScreenUtil::WorldToViewportPoint(*camera, worldPosition);
    const glm::vec2 size = canvas.SizeDelta();
    // On a canvas 800 wide, v.x of 0.75 gives 600 - 400 = 200.
    return {v.x * size.x - size.x / 2, v.y * size.y - size.y / 2};
}

}  // namespace Quorlin::Core
