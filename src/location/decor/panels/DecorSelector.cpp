/*
 * Shows, moves and hides a ring node by switching the node's active flag, which is also what
 * IsShown reads. Init comes first and leaves the ring hidden; after that ShowOn and Hide can
 * alternate until Dispose destroys the node.
 */
#include "location/decor/panels/DecorSelector.h"

#include "framework/app/AppContent.h"
#include "stage/canvas/Canvas.h"
#include "stage/canvas/RectTransform.h"
#include "stage/render/Camera.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"

namespace Quorlin::Game {

STAGE_REGISTER(DecorSelector);

void DecorSelector::Bind(Core::Fields& fields) { Component::Bind(fields); }

void DecorSelector::Init(Core::Ref<Stage::Camera> camera) {
    _camera = std::move(camera);
    if (auto* content = Core::AppContent::Instance(); content && content->UiCanvas)
        _uiCanvas = content->UiCanvas->GetNode().GetComponent<Stage::RectTransform>();
    GetNode().SetActive(false);
}

void DecorSelector::ShowOn(glm::vec2 screenPoint) {
    auto* content = Core::AppContent::Instance();
    auto parent = GetNode().Parent();
    auto rect = GetNode().GetComponent<Stage::RectTransform>();
    // If the canvas, the parent or the rect is missing, the ring is still shown, at the place it
    // last had.
    if (content && content->UiCanvas && parent && rect) {
        // The canvas's own point under the finger, flattened onto its plane, in the ring's parent:
        // the ring is anchored at the middle of that layer.
        const glm::vec3 world = content->UiCanvas->ScreenToWorld(screenPoint);
        const glm::vec3 local = parent->InverseTransformPoint(world);
        // Depth is dropped: a local point of (30, -12, 5) becomes the anchored position (30, -12).
        rect->SetAnchoredPosition({local.x, local.y});
    }
    GetNode().SetActive(true);
}

void DecorSelector::Hide() { GetNode().SetActive(false); }

void DecorSelector::Dispose() { GetNode().Destroy(); }

bool DecorSelector::IsShown() const { return GetNode().ActiveSelf(); }

}  // namespace Quorlin::Game
