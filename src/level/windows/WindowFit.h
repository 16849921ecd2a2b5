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
    /// The size of the root canvas above `window`, (0, 0) when it draws on none.
    static glm::vec2 CanvasSize(const Stage::Node& window);
    /// Scales `content` to fit the root canvas above `window`.
    static void Fit(const Stage::Node& window, Stage::RectTransform& content, glm::vec2 margin);

    /// The content's scale and how far its centre drops below the canvas's centre.
    struct Placement {
        float scale = 1;
        float drop = 0;
    };
    /// `Scale`, and where the content centred would reach up above `clearTop` (from the canvas's
    /// top: the counters a window shows over the dimmer) it drops below that line and shrinks
    /// into the room down to `bottomMargin` from the canvas's bottom.
    static Placement PlaceBelow(glm::vec2 canvas, glm::vec2 size, glm::vec2 margin, float clearTop, float bottomMargin);
    /// Scales and places the centred `content` so on the root canvas above `window`.
    static void FitBelow(const Stage::Node& window, Stage::RectTransform& content, glm::vec2 margin, float clearTop,
                         float bottomMargin);
};

}  // namespace Quorlin::Game
