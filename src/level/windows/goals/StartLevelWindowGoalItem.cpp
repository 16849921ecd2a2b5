/*
 * Registers a goal cell component that binds one text reference and, when that reference is set,
 * shows 0 in it.
 */
#include "level/windows/goals/StartLevelWindowGoalItem.h"

#include "stage/canvas/graphics/Text.h"
#include "stage/scene/ComponentRegistry.h"

namespace Quorlin::Game {

STAGE_REGISTER(StartLevelWindowGoalItem);

void StartLevelWindowGoalItem::Bind(Core::Fields& fields) {
    Component::Bind(fields);
    FIELDS(fields, _count);
}

void StartLevelWindowGoalItem::Load() {
    if (_count) _count->SetText("0");
}

}  // namespace Quorlin::Game
