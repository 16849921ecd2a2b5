/*
 * Stretches a top bar by the safe-area offset, always measured from the size it had at creation.
 */
#include "ui/widgets/small/QuestTopImagePanel.h"

#include "stage/canvas/RectTransform.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"

namespace Quorlin::Game {

STAGE_REGISTER(QuestTopImagePanel);

void QuestTopImagePanel::Bind(Core::Fields& fields) {
    Component::Bind(fields);
    FIELDS(fields, _rect);
}

void QuestTopImagePanel::OnCreated() {
    if (!_rect) _rect = GetNode().GetComponent<Stage::RectTransform>();
    // Must be read before Apply below, since SetOffset computes from startSize.
    if (_rect) startSize = _rect->SizeDelta();
    if (auto safeArea = GetNode().GetComponent<Stage::SafeArea>()) {
        safeArea->SetMoveHandler(Core::Ref<Stage::Component>(this));
        safeArea->Apply();
    }
}

void QuestTopImagePanel::SetOffset(glm::vec3 offset) {
    _offset = offset;
    // A downward offset is negative in y: height 120 with offset -44 gives 164. Repeated calls do
    // not add up.
    if (_rect) _rect->SetSizeDelta({startSize.x, startSize.y - offset.y});
}

}  // namespace Quorlin::Game
