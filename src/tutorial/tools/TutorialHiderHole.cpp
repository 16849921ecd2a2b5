/*
 * Computes the rectangles of dimming holes, from an interface object or from a block of board
 * cells. Both ways bring two opposite corners into a canvas's local space, then keep the first as
 * the origin and the difference as a signed size. Interface corners go through world space into
 * the outermost canvas above the object; board corners go through the board camera's screen into
 * the interface canvas. Absent inputs throw instead of giving an empty hole.
 */
#include "tutorial/tools/TutorialHiderHole.h"

#include <stdexcept>

#include "framework/app/AppContent.h"
#include "level/views/BoardView.h"
#include "level/views/LevelViewScene.h"
#include "stage/canvas/Canvas.h"
#include "stage/canvas/RectTransform.h"
#include "stage/canvas/graphics/Image.h"
#include "stage/render/Camera.h"
#include "stage/scene/Node.h"

namespace Quorlin::Game {

namespace {

/// How far up the tree the search for the frame canvas goes.
constexpr int kMaxCanvasDepth = 100;

/// A point of `from`'s local space in the frame's local space (world space without a frame).
glm::vec2 IntoFrame(const Stage::Node& from, glm::vec3 local, const Stage::RectTransform* frame) {
    // World space is the step both nodes share, so the transforms on the way up from one and down
    // to the other are counted; z is dropped at the end.
    const glm::vec3 world = from.TransformPoint(local);
    return frame ? glm::vec2(frame->GetNode().InverseTransformPoint(world)) : glm::vec2(world);
}

}  // namespace

Stage::RectTransform* TutorialHiderHole::GetParentRootCanvas(Stage::RectTransform& rect) {
    Stage::Node* node = &rect.GetNode();
    Stage::Node* outermost = nullptr;
    // The walk does not stop at the first canvas: a nested one gives way to one higher up, and a
    // canvas on the starting node counts too. The depth limit ends the search even if the parents
    // form a loop.
    for (int depth = 0; node && depth < kMaxCanvasDepth; ++depth) {
        if (node->GetComponent<Stage::Canvas>()) outermost = node;
        auto parent = node->Parent();
        if (!parent || parent.Get() == node) break;
        node = parent.Get();
    }
    return outermost ? outermost->GetComponent<Stage::RectTransform>().Get() : nullptr;
}

TutorialHiderHole TutorialHiderHole::FromGuiObjectRect(const Core::Ref<Stage::Node>& guiObject,
                                                       const std::string& maskSprite, bool isSliced, float padSize) {
    if (!guiObject) throw std::invalid_argument("TutorialHiderHole: no object");
    auto rect = guiObject->GetComponent<Stage::RectTransform>();
    if (!rect) throw std::invalid_argument("TutorialHiderHole: " + guiObject->Name() + " has no rectangle");
    const Stage::RectTransform* frame = GetParentRootCanvas(*rect);
    const Stage::Rect local = rect->GetRect();
    const float half = padSize * 0.5f;
    // Padding is added in the object's own units before the transform, so it scales with the
    // object: local x from -50 to 50 with padSize 20 becomes -60 to 60, and that width of 120 is
    // 60 in the frame when the object is at half scale.
    const glm::vec2 lowerLeft = IntoFrame(*guiObject, {local.x - half, local.y - half, 0}, frame);
    const glm::vec2 upperRight = IntoFrame(*guiObject, {local.XMax() + half, local.YMax() + half, 0}, frame);
    // An object flipped on x has its transformed right corner left of the other, which gives a
    // negative width; that sign carries the mirroring to the drawing.
    return {{lowerLeft.x, lowerLeft.y, upperRight.x - lowerLeft.x, upperRight.y - lowerLeft.y}, maskSprite, isSliced};
}

TutorialHiderHole TutorialHiderHole::FromGuiObjectRect(const Core::Ref<Stage::Image>& maskImage, float padSize) {
    if (!maskImage) throw std::invalid_argument("TutorialHiderHole: no mask image");
    Core::Ref<Stage::Node> node(&maskImage->GetNode());
    return FromGuiObjectRect(node, maskImage->Sprite(), maskImage->GetType() == Stage::Image::Type::Sliced, padSize);
}

TutorialHiderHole TutorialHiderHole::FromM3BoardRect(Engines::GridPoint topLeft, int rows, int columns,
                                                     const std::string& maskSprite, bool isSliced) {
    auto* content = Core::AppContent::Instance();
    auto boardCamera = LevelViewScene::BoardCamera();
    if (!content || !content->UiCanvas || !boardCamera)
        throw std::logic_error("TutorialHiderHole: no level board or interface canvas");
    const Stage::Canvas& canvas = *content->UiCanvas;
    // The block's lower-left and upper-right corners, through the screen into the canvas.
    auto toCanvas = [&](Engines::GridPoint point) {
        const glm::vec3 board = BoardView::GetLocalPosition(point, 0, 0, 0);
        const glm::vec3 screen = boardCamera->WorldToScreen(board);
        return glm::vec2(canvas.GetNode().InverseTransformPoint(canvas.ScreenToWorld({screen.x, screen.y})));
    };
    // The lower edge is at the larger row: for row 2, column 3 with 2 rows and 4 columns, the
    // corners are (4, 3) and (2, 7), written as row, column.
    const glm::vec2 first = toCanvas({topLeft.row + static_cast<float>(rows), topLeft.col});
    const glm::vec2 second = toCanvas({topLeft.row, topLeft.col + static_cast<float>(columns)});
    return {{first.x, first.y, second.x - first.x, second.y - first.y}, maskSprite, isSliced};
}

}  // namespace Quorlin::Game
