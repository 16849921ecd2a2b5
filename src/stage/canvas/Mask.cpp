/*
 * Decides whether a point survives the clips on a node and its ancestors, by walking the parent
 * links up to the root.
 */
#include "stage/canvas/Mask.h"

#include "stage/canvas/RectTransform.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"

namespace Quorlin::Stage {

STAGE_REGISTER(Mask);
STAGE_REGISTER(RectMask2D);

bool Mask::ClipAllows(const Node& node, glm::vec3 world) {
    for (const Node* at = &node; at; at = at->Parent().Get()) {
        bool clips = false;
        for (const auto& component : at->Components()) {
            if (!component->Enabled() || component->IsDestroyed()) continue;
            // Either kind clips the pointer to the same node rectangle, so one flag is enough.
            if (dynamic_cast<Mask*>(component.Get()) || dynamic_cast<RectMask2D*>(component.Get())) clips = true;
        }
        if (!clips) continue;
        auto rect = at->GetComponent<RectTransform>();
        // A clipping node without a RectTransform limits nothing.
        if (rect && !rect->ContainsWorldPoint(world)) return false;
    }
    return true;
}

void Mask::Bind(Core::Fields& fields) {
    Component::Bind(fields);
    FIELDS(fields, _showMaskGraphic);
}

}  // namespace Quorlin::Stage
