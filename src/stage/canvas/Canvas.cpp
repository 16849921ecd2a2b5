/*
 * Sizes root canvases to the screen, converts between pixels and world points, and lists graphics
 * in drawing order. Enabled canvases register in a static list; RootCanvases filters and sorts it,
 * and DrawOrder and PrepareFrame both start from the result. The first root in that order runs
 * PrepareFrame for all roots in its late update. A nested canvas takes scale, camera and
 * coordinates from its topmost enabled ancestor, and gets a layer of its own only when it
 * overrides sorting.
 */
#include "stage/canvas/Canvas.h"

#include <algorithm>

#include "stage/canvas/CanvasScaler.h"
#include "stage/canvas/RectTransform.h"
#include "stage/canvas/ScreenMetrics.h"
#include "stage/canvas/graphics/Graphic.h"
#include "stage/canvas/layout/LayoutRebuilder.h"
#include "stage/render/Camera.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"
#include "stage/scene/Parenting.h"
#include "stage/scene/TypeSlots.h"

namespace Quorlin::Stage {

STAGE_REGISTER(Canvas);

namespace {

// Holds raw pointers, so a canvas has to leave before it dies: OnDisable and OnDestroy both erase
// it, and a repeated erase finds nothing.
std::vector<Canvas*>& CanvasRegistry() {
    static std::vector<Canvas*> canvases;
    return canvases;
}

Canvas* EnabledCanvasOn(const Node& node) {
    // Through the type slots: the walks of every frame (the draw order, the root's search) ask it
    // of every node they pass.
    Canvas* canvas = FindComponent<Canvas>(node);
    return canvas && canvas->Enabled() ? canvas : nullptr;
}

// Depth first, a node's own graphics before its children's, so later siblings are drawn on top.
// `layer` is an index because push_back may move the elements, and goes by value so that siblings
// after an overriding canvas return to the parent's layer: with children A, B (overriding) and C,
// layer 0 gets A and C, layer 1 gets B.
void CollectLayers(Node& node, Canvas& root, std::size_t layer, std::vector<Canvas::Layer>& layers) {
    if (!node.ActiveInHierarchy() || node.IsDestroyed()) return;
    if (Canvas* canvas = EnabledCanvasOn(node); canvas && canvas != &root && canvas->OverrideSorting()) {
        layers.push_back({&root, canvas, canvas->SortingOrder(), {}});
        layer = layers.size() - 1;
    }
    for (const auto& component : node.Components())
        if (auto* graphic = SlotCast<Graphic>(component.Get()); graphic && graphic->IsActiveAndEnabled())
            layers[layer].graphics.push_back(graphic);
    for (const auto& child : node.Children()) CollectLayers(*child, root, layer, layers);
}

void RefreshReparented(Node& node) {
    if (!node.ActiveInHierarchy() || node.IsDestroyed()) return;
    if (auto rect = node.GetComponent<RectTransform>()) rect->RefreshIfReparented();
    for (const auto& child : node.Children()) RefreshReparented(*child);
}

}  // namespace

bool Canvas::IsRootCanvas() const {
    for (auto parent = GetNode().Parent(); parent; parent = parent->Parent())
        if (EnabledCanvasOn(*parent)) return false;
    return true;
}

Canvas& Canvas::RootCanvas() {
    Canvas* root = this;
    // No early exit: each canvas found higher up replaces the last, so the topmost enabled one
    // wins.
    for (auto parent = GetNode().Parent(); parent; parent = parent->Parent())
        if (Canvas* canvas = EnabledCanvasOn(*parent)) root = canvas;
    return *root;
}

float Canvas::ScaleFactor() const {
    const Canvas* root = this;
    for (auto parent = GetNode().Parent(); parent; parent = parent->Parent())
        if (Canvas* canvas = EnabledCanvasOn(*parent)) root = canvas;
    // Only the topmost canvas's scaler is asked; one on a nested canvas has no effect.
    auto scaler = root->GetNode().GetComponent<CanvasScaler>();
    return scaler && scaler->Enabled() ? scaler->ScaleFactorFor(ScreenMetrics::Size()) : 1.0f;
}

void Canvas::SetCamera(Ref<Camera> camera) {
    _camera = camera;
    FitToScreen();
}

glm::vec3 Canvas::ScreenToWorld(glm::vec2 pixels) const {
    const Canvas& root = const_cast<Canvas*>(this)->RootCanvas();
    if (auto* camera = root._camera.Get()) {
        // Onto the canvas plane: orthographic rays run along z.
        glm::vec3 world = camera->ScreenToWorld(pixels);
        world.z = root.GetNode().Position().z;
        return world;
    }
    auto rect = root.GetNode().GetComponent<RectTransform>();
    const glm::vec2 screen = ScreenMetrics::Size();
    if (!rect || screen.x <= 0 || screen.y <= 0) return glm::vec3(pixels.x, -pixels.y, 0.0f);
    const Rect area = rect->GetRect();
    // Screen y runs down and canvas y up, hence the 1 - y. On a 1080 x 1920 screen with an area
    // from (-540, -960) of that same size, pixel (270, 480) gives fractions (0.25, 0.75) and local
    // (-270, 480).
    const glm::vec2 local = area.Min() + glm::vec2(pixels.x / screen.x, 1.0f - pixels.y / screen.y) * area.Size();
    return root.GetNode().TransformPoint({local.x, local.y, 0.0f});
}

glm::vec2 Canvas::WorldToScreen(glm::vec3 world) const {
    const Canvas& root = const_cast<Canvas*>(this)->RootCanvas();
    if (auto* camera = root._camera.Get()) return glm::vec2(camera->WorldToScreen(world));
    auto rect = root.GetNode().GetComponent<RectTransform>();
    const glm::vec2 screen = ScreenMetrics::Size();
    if (!rect) return {world.x, -world.y};
    const Rect area = rect->GetRect();
    const glm::vec3 local = root.GetNode().InverseTransformPoint(world);
    const glm::vec2 t = (glm::vec2(local.x, local.y) - area.Min()) / area.Size();
    return {t.x * screen.x, (1.0f - t.y) * screen.y};
}

void Canvas::FitToScreen() {
    if (!IsRootCanvas()) return;
    auto rect = GetNode().GetComponent<RectTransform>();
    if (!rect) rect = GetNode().AddComponent<RectTransform>();
    const float scale = ScaleFactor();
    rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect->SetSizeDelta(ScreenMetrics::Size() / scale);
    if (auto* camera = _camera.Get()) {
        // Uses the rectangle's centre, not the node's position, since the two differ when the
        // pivot is off centre. The rectangle must already have its new size here.
        const glm::vec3 centre = GetNode().TransformPoint(glm::vec3(rect->GetRect().Center(), 0.0f));
        Node& eye = camera->GetNode();
        eye.SetPosition({centre.x, centre.y, eye.Position().z});
        // Half the height in world units: a 1920 high canvas at world scale 0.01 gives 9.6.
        camera->SetOrthographicSize(rect->Size().y * 0.5f * GetNode().LossyScale().y);
    }
}

std::vector<Canvas*> Canvas::RootCanvases() {
    std::vector<Canvas*> roots;
    for (Canvas* canvas : CanvasRegistry())
        if (canvas->IsActiveAndEnabled() && canvas->IsRootCanvas()) roots.push_back(canvas);
    // Stable, so canvases with equal sorting orders stay in the order they were enabled.
    std::stable_sort(roots.begin(), roots.end(),
                     [](Canvas* a, Canvas* b) { return a->SortingOrder() < b->SortingOrder(); });
    return roots;
}

std::vector<Canvas::Layer> Canvas::DrawOrder() {
    std::vector<Layer> layers;
    for (Canvas* root : RootCanvases()) {
        layers.push_back({root, root, root->SortingOrder(), {}});
        CollectLayers(root->GetNode(), *root, layers.size() - 1, layers);
    }
    // Layers of all roots compete together: root A at 0 with a nested layer at 10 and root B at 5
    // draw as A, B, then A's nested layer.
    std::stable_sort(layers.begin(), layers.end(), [](const Layer& a, const Layer& b) { return a.order < b.order; });
    return layers;
}

void Canvas::PrepareFrame() {
    // Re-parenting tells no component, so the canvases' trees are looked over for moved nodes, but
    // only when a node has changed parents or the root canvases are others since the last look: a
    // node moved while its canvas was off is found once the canvas is on again. The version is
    // taken before the look, so that a node moved by a handler during it is looked for next time.
    static std::uint64_t lookedAtVersion = 0;
    static std::vector<Canvas*> lookedAtRoots;
    const auto roots = RootCanvases();
    const bool look = ParentingVersion() != lookedAtVersion || roots != lookedAtRoots;
    if (look) {
        lookedAtVersion = ParentingVersion();
        lookedAtRoots = roots;
    }
    // Sizes come first, then moved rectangles, and layouts last, so that layouts work from the new
    // sizes and parents.
    for (Canvas* root : roots) {
        root->FitToScreen();
        if (look) RefreshReparented(root->GetNode());
    }
    LayoutRebuilder::RebuildPending();
}

bool Canvas::SeenBy(const Camera& camera) const { return !_camera || !IsRootCanvas() || _camera.Get() == &camera; }

void Canvas::Draw(DrawList& list) {
    // Remembered for EndDraw, so the pop matches the push even if sorting or parenting changes in
    // between.
    _pushed = SortsAlone();
    if (_pushed) list.PushGroup(SortKey{0, _sortingOrder});
}

void Canvas::EndDraw(DrawList& list) {
    if (_pushed) list.PopGroup();
    _pushed = false;
}

void Canvas::Bind(Core::Fields& fields) {
    Component::Bind(fields);
    FIELDS(fields, _overrideSorting, _sortingOrder, _camera);
}

void Canvas::OnEnable() {
    if (std::find(CanvasRegistry().begin(), CanvasRegistry().end(), this) == CanvasRegistry().end())
        CanvasRegistry().push_back(this);
    FitToScreen();
}

void Canvas::OnDisable() { std::erase(CanvasRegistry(), this); }

void Canvas::OnDestroy() { std::erase(CanvasRegistry(), this); }

void Canvas::OnLateUpdate() {
    if (!IsRootCanvas()) return;
    // Every enabled root gets this far, but only the first in sorting order goes on, so the shared
    // work runs once.
    const auto roots = RootCanvases();
    if (!roots.empty() && roots.front() == this) PrepareFrame();
}

}  // namespace Quorlin::Stage
