#pragma once

#include <string>

#include "base/Ref.h"
#include "engine/core/grid/GridPoint.h"

namespace Quorlin::Stage {
class Image;
class Node;
class RectTransform;
}  // namespace Quorlin::Stage

namespace Quorlin::Game {

/// One opening in the tutorial's dimming: a rectangle in the units of the target's root canvas
/// (x, y the lower-left corner; a negative width draws the shape mirrored) and the sprite drawn
/// into it. Target controllers build them from interface objects or from a block of board cells.
struct TutorialHiderHole {
    struct Rect {
        float x = 0;
        float y = 0;
        float width = 0;
        float height = 0;
    };

    Rect CanvasRect;
    std::string MaskSprite;
    bool IsSliced = false;

    TutorialHiderHole(Rect canvasRect, std::string maskSprite, bool isSliced)
        : CanvasRect(canvasRect), MaskSprite(std::move(maskSprite)), IsSliced(isSliced) {}

    /// The object's rectangle grown by `padSize` in all (half on each side), in its root canvas.
    static TutorialHiderHole FromGuiObjectRect(const Core::Ref<Stage::Node>& guiObject, const std::string& maskSprite,
                                               bool isSliced, float padSize);
    /// The mask image's rectangle with its own sprite, sliced when the image is.
    static TutorialHiderHole FromGuiObjectRect(const Core::Ref<Stage::Image>& maskImage, float padSize);
    /// A block of `rows` x `columns` board cells whose top-left grid point is `topLeft`.
    static TutorialHiderHole FromM3BoardRect(Engines::GridPoint topLeft, int rows, int columns,
                                             const std::string& maskSprite, bool isSliced);
    /// The outermost canvas above `rect` (at most 100 levels up): the frame of a hole.
    static Stage::RectTransform* GetParentRootCanvas(Stage::RectTransform& rect);
};

}  // namespace Quorlin::Game
