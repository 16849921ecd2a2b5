#pragma once

#include <glm/vec2.hpp>

namespace Quorlin::Stage {
class Node;
class RectTransform;
}  // namespace Quorlin::Stage

namespace Quorlin::Game {

/// Scales a window's content down into the canvas it draws on, keeping a margin to the canvas's
/// edges; content that fits keeps its size.
struct WindowFit {
    /// The scale that fits `size` into `canvas` less `margin` on each axis, never above 1.
    static float Scale(glm::vec2 canvas, glm::vec2 size, glm::vec2 margin);
    /// Scales `content` to fit the root canvas above `window`.
    static void Fit(const Stage::Node& window, Stage::RectTransform& content, glm::vec2 margin);
};

}  // namespace Quorlin::Game
