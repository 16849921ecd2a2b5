#include "devtools/hud/components/DragComponent.h"

#include "base/Log.h"
#include "stage/canvas/RectTransform.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"

namespace Quorlin::Game::HUDDebug {

STAGE_REGISTER(DragComponent);
STAGE_REGISTER(Test);

void DragComponent::OnCreated() { rectTransform = GetNode().GetComponent<Stage::RectTransform>(); }

// The movement is measured where the finger lies on the object's canvas and taken into the
// parent's space, so the rectangle follows the finger whatever the canvas's scale.
void DragComponent::OnDrag(Stage::PointerEventData& event) {
    if (!rectTransform) return;
    auto& node = rectTransform->GetNode();
    auto parent = node.Parent();
    if (!parent) return;
    Stage::PointerEventData before = event;
    before.position -= event.delta;
    const glm::vec3 moved =
        parent->InverseTransformPoint(event.WorldOn(node)) - parent->InverseTransformPoint(before.WorldOn(node));
    rectTransform->SetAnchoredPosition(rectTransform->AnchoredPosition() + glm::vec2(moved.x, moved.y));
}

void Test::OnStart() { Core::Log::Warning(" fewfwefewfwe##################"); }

}  // namespace Quorlin::Game::HUDDebug
