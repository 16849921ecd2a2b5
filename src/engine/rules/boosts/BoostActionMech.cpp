/*
 * Owns one action object per boost type and routes tests and triggers to it by type. The
 * constructor makes the objects, Load gives them the api, and only then can they be tested or
 * triggered. A success is counted after the action has run.
 */
#include "engine/rules/boosts/BoostActionMech.h"

#include "engine/rules/api/MechApi.h"

namespace Quorlin::Engines {

namespace {
constexpr BoostActionType ALL_TYPES[] = {BoostActionType::SendToExtraBoard, BoostActionType::UndoPick,
                                         BoostActionType::Shuffle};
}

BoostActionMech::BoostActionMech() {
    for (BoostActionType type : ALL_TYPES) _actionsByType.Insert(type, BoostActionFactory::CreateBoostAction(type));
    // The typed pointers share the objects in the map, so an undo count raised through
    // _undoPickAction is the one the UndoPick test reads.
    _undoPickAction = Core::SharedCast<UndoPickBoostAction>(_actionsByType.at(BoostActionType::UndoPick));
    _sendToExtraBoardAction =
        Core::SharedCast<SendToExtraBoardBoostAction>(_actionsByType.at(BoostActionType::SendToExtraBoard));
}

void BoostActionMech::Load(BaseLevel&) {
    for (auto& [type, action] : _actionsByType) action->InitApi(api);
}

BoostAction& BoostActionMech::ActionOf(BoostActionType type) {
    auto* action = _actionsByType.Find(type);
    if (!action) throw std::out_of_range("type");
    return **action;
}

bool BoostActionMech::TestBoostActionIsAllowed(BoostActionType type) { return ActionOf(type).TestIsAllowed(); }

void BoostActionMech::TriggerBoostAction(BoostActionType type) {
    ActionOf(type).Trigger();
    CountSuccess(type);
}

void BoostActionMech::TriggerSendToExtraBoardActionForFailProlong() {
    _sendToExtraBoardAction->Trigger();
    // A continue counts in both places: two boosts and one continue give 3 sends by type and 1
    // here.
    ++_countUseExtraBoardActionForFailProlong;
    CountSuccess(BoostActionType::SendToExtraBoard);
}

}  // namespace Quorlin::Engines
