/*
 * Fits a rect's top and bottom edges to the safe area by adding the reported insets to bound start
 * offsets, leaving the horizontal offsets alone.
 */
#include "events/battlepass/ui/help/BattlePassContentSafeAreaListener.h"

#include "stage/canvas/RectTransform.h"
#include "stage/canvas/ScreenMetrics.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"

namespace Quorlin::Game {

STAGE_REGISTER(BattlePassContentSafeAreaListener);

void BattlePassContentSafeAreaListener::Bind(Core::Fields& fields) {
    Component::Bind(fields);
    FIELDS(fields, _startMaxOffset, _startMinOffset);
}

void BattlePassContentSafeAreaListener::OnCreated() {
    Component::OnCreated();
    auto safeArea = GetNode().GetComponent<Stage::SafeArea>();
    if (!safeArea) return;
    // The handler is registered before Apply, so whatever that call reports can already reach
    // SetOffset.
    safeArea->SetMoveHandler(Core::Ref<Stage::Component>(this));
    safeArea->Apply();
}

void BattlePassContentSafeAreaListener::SetOffset(glm::vec3 offset) {
    auto rect = GetNode().GetComponent<Stage::RectTransform>();
    if (!rect) return;
    // In the units the platform reports, without the canvas's scaling.
    rect->SetOffsetMax({rect->OffsetMax().x, offset.y + _startMaxOffset.y});
    // Counted from the start offset, never from the current one, so repeated calls don't add up:
    // start 20 and inset 34 give 54 every time.
    rect->SetOffsetMin({rect->OffsetMin().x, _startMinOffset.y + Stage::ScreenMetrics::SafeArea().y});
}

}  // namespace Quorlin::Game
