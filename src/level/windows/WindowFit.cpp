#include "level/windows/WindowFit.h"

#include <algorithm>

#include "stage/canvas/Canvas.h"
#include "stage/canvas/RectTransform.h"
#include "stage/scene/Node.h"

namespace Quorlin::Game {

float WindowFit::Scale(glm::vec2 canvas, glm::vec2 size, glm::vec2 margin) {
    float scale = 1.0f;
    if (size.x > 0) scale = std::min(scale, (canvas.x - margin.x) / size.x);
    if (size.y > 0) scale = std::min(scale, (canvas.y - margin.y) / size.y);
    return scale;
}

void WindowFit::Fit(const Stage::Node& window, Stage::RectTransform& content, glm::vec2 margin) {
    auto canvas = window.GetComponentInParent<Stage::Canvas>();
    auto canvasRect = canvas ? canvas->RootCanvas().GetNode().GetComponent<Stage::RectTransform>()
                             : Core::Ref<Stage::RectTransform>();
    if (!canvasRect) return;
    const float scale = Scale(canvasRect->Size(), content.Size(), margin);
    content.GetNode().SetLocalScale({scale, scale, 1.0f});
}

}  // namespace Quorlin::Game
