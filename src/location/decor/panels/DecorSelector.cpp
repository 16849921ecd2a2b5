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
    if (content && content->UiCanvas && _uiCanvas) {
        // The canvas's own point under the finger, flattened onto its plane.
        const glm::vec3 world = content->UiCanvas->ScreenToWorld(screenPoint);
        glm::vec3 local = _uiCanvas->GetNode().InverseTransformPoint(world);
        local.z = 0.0f;
        GetNode().SetPosition(_uiCanvas->GetNode().TransformPoint(local));
    }
    GetNode().SetActive(true);
}

void DecorSelector::Hide() { GetNode().SetActive(false); }

void DecorSelector::Dispose() { GetNode().Destroy(); }

bool DecorSelector::IsShown() const { return GetNode().ActiveSelf(); }

}  // namespace Quorlin::Game
