/*
 * Registers the panel as a scene component and binds its template and content nodes; the item list
 * stays unbound.
 */
#include "level/windows/goals/OutOfMovesGoalPanel.h"

#include "level/windows/goals/GoalResultItem.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"

namespace Quorlin::Game {

STAGE_REGISTER(OutOfMovesGoalPanel);

void OutOfMovesGoalPanel::Bind(Core::Fields& fields) {
    Component::Bind(fields);
    FIELDS(fields, _itemTemplate, _content);
}

}  // namespace Quorlin::Game
