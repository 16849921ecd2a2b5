#pragma once

#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "stage/render/Drawable.h"

namespace Quorlin::Stage {

class Camera;
class Graphic;
class RectTransform;

/// The root of a tree of canvas nodes. A root canvas covers the screen: its rectangle is the
/// screen size divided by the scale factor of its CanvasScaler, centred on its node, in world
/// space where the UI camera looks at it. A nested canvas with override sorting draws (and
/// takes the pointer) in its own layer, ordered by its sorting order among all layers.
class Canvas : public Drawable {
    STAGE_COMPONENT(Canvas)

public:
    bool OverrideSorting() const { return _overrideSorting; }
    void SetOverrideSorting(bool value) { _overrideSorting = value; }
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int value) { _sortingOrder = value; }

    /// The camera that shows a root canvas. When set, the canvas keeps it looking at the whole
    /// canvas (centred, half-height = half the canvas height) and screen points go through it.
    Ref<Camera> GetCamera() const { return _camera; }
    void SetCamera(Ref<Camera> camera);
    /// A root canvas with a camera is in that camera's picture only.
    bool SeenBy(const Camera& camera) const override;

    /// No enabled canvas above this one.
    bool IsRootCanvas() const;
    Canvas& RootCanvas();
    /// Pixels per canvas unit (the root's scaler; 1 without one).
    float ScaleFactor() const;
    /// A screen point (pixels, y down) on this canvas's root plane, in world space.
    glm::vec3 ScreenToWorld(glm::vec2 pixels) const;
    glm::vec2 WorldToScreen(glm::vec3 world) const;

    /// One layer of drawing: graphics in the order they are drawn.
    struct Layer {
        Canvas* root = nullptr;
        Canvas* canvas = nullptr;
        int order = 0;
        std::vector<Graphic*> graphics;
    };
    /// Every active graphic of every root canvas, back to front.
    static std::vector<Layer> DrawOrder();
    static std::vector<Canvas*> RootCanvases();
    /// Once a frame before drawing: sizes the root canvases to the screen, re-places rectangles
    /// that changed parent and runs the marked layouts. Running it twice in a frame is harmless.
    static void PrepareFrame();

    /// A root canvas, or one with override sorting, sorts as one group at its sorting order.
    void Draw(DrawList& list) override;
    void EndDraw(DrawList& list) override;

    Canvas() { SetWrapsChildren(true); }
    void Bind(Core::Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnLateUpdate() override;

private:
    void FitToScreen();

    bool SortsAlone() const { return _overrideSorting || IsRootCanvas(); }

    bool _overrideSorting = false;
    int _sortingOrder = 0;
    Ref<Camera> _camera;
    bool _pushed = false;
};

}  // namespace Quorlin::Stage
