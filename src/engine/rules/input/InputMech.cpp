/*
 * Runs input actions against the round. TryPerformExecuteAction chooses the work by action id and
 * hands it to the mech or api call responsible, returning false when an action is refused.
 * FinishMech adds a lock when a round ends, and while one is held only the answer to the offer to
 * continue gets through. Load collects the mechs that listen for input, and OnActionExecuted
 * passes an executed action on to them.
 */
#include "engine/rules/input/InputMech.h"

#include <stdexcept>

#include "base/text/Format.h"
#include "engine/rules/api/MechApi.h"
#include "engine/rules/bar/BarMech.h"
#include "engine/rules/board/MjBoardMech.h"
#include "engine/rules/boosts/BoostActionMech.h"
#include "engine/rules/finish/FailProlongMech.h"
#include "engine/rules/input/InputActions.h"
#include "engine/rules/input/InputMechDescriptor.h"

namespace Quorlin::Engines {
namespace {

// Keeps ActionOf from throwing on a type without an action, so this list has to match the types
// BoostActionMech creates.
bool IsKnownBoostType(BoostActionType type) {
    return type == BoostActionType::SendToExtraBoard || type == BoostActionType::UndoPick ||
           type == BoostActionType::Shuffle;
}

}  // namespace

Core::Shared<BaseMech> InputMechDescriptor::CreateMech() const { return Core::MakeShared<InputMech>(); }

void InputMech::Load(BaseLevel&) {
    // Emptied first, so that a second Load does not leave a mech listed twice.
    _listenMechs.clear();
    // The shared_ptr built in this loop shares ownership of the whole mech but points at its
    // IInputListenMech part. A mech that joins the round after Load is not in the list.
    for (const auto& mech : api->GetLevelRound().Mechs())
        if (auto* listen = dynamic_cast<IInputListenMech*>(mech.Get()))
            _listenMechs.emplace_back(
                Core::Shared<IInputListenMech>(std::shared_ptr<IInputListenMech>(mech.Std(), listen)));
}

bool InputMech::TestExitActionAllowed() {
    // A bar without room or a board without tiles is close to the states in which FinishMech finds
    // a fail or a win, so exit is not allowed there.
    return api->BarMech->TestIsReadyToReceiveOneMoreTile() && !api->MjBoardMech->BoardIsEmpty();
}

bool InputMech::TryPerformExecuteAction(const BaseInputAction& action) {
    // A won, failed or quit round takes only the answer to the offer to continue.
    if (_inputLockCount != 0 && action.id != InputActionId::ANSWER_PROLONG) return false;
    switch (action.id) {
        case InputActionId::BOARD_PICK:
            return ExecuteBoardPick(action);
        case InputActionId::BOOST_ACTION:
            return ExecuteBoostAction(action);
        // The cast result is unused; casting to a reference throws std::bad_cast when the object's
        // class does not fit its id.
        case InputActionId::BAR_SLOT_UNLOCK_ACTION:
            (void)dynamic_cast<const BarSlotUnlockAction&>(action);
            return api->BarMech->TryUnlockSlot();
        case InputActionId::EXIT:
            (void)dynamic_cast<const ExitAction&>(action);
            api->ExitRound();
            return true;
        case InputActionId::ANSWER_PROLONG:
            return api->FailProlongMech->OnProlongAnswer(dynamic_cast<const AnswerProlongAction&>(action).Accepted);
        case InputActionId::ANY_KEY:
            (void)dynamic_cast<const AnyKeyAction&>(action);
            return true;
        case InputActionId::DBG_WIN:
            (void)dynamic_cast<const DbgWinAction&>(action);
            api->ForceWinForDebug();
            return true;
        case InputActionId::DBG_LOSE:
            (void)dynamic_cast<const DbgLoseAction&>(action);
            api->ForceLoseForDebug();
            return true;
        default:
            // Reached only with no lock held; under a lock an unknown id is refused with false
            // instead.
            throw std::logic_error(Core::Format("execution of action (id={0}) in not implemented", action.id));
    }
}

// Replay text may name a tile the round does not have: that pick is refused like any other.
bool InputMech::ExecuteBoardPick(const BaseInputAction& action) {
    const int tileId = dynamic_cast<const BoardPickAction&>(action).TileId;
    if (!api->TilesById().contains(tileId)) return false;
    return api->TryPickTileFromBoard(tileId);
}

// A boost type outside the three (again from pasted text) is refused before the boost mech sees it.
bool InputMech::ExecuteBoostAction(const BaseInputAction& action) {
    const BoostActionType type = dynamic_cast<const BoostActionAction&>(action).Type;
    if (!IsKnownBoostType(type)) return false;
    auto boosts = api->BoostActionMech;
    // Trigger makes no test itself: an undo with a count of 0 stops here and does not push the
    // count to -1.
    if (!boosts->TestBoostActionIsAllowed(type)) return false;
    boosts->TriggerBoostAction(type);
    return true;
}

void InputMech::OnActionExecuted(const BaseInputAction& action) {
    // Listeners are told in the order their mechs had in the round when Load ran.
    for (const auto& mech : _listenMechs)
        if (mech) mech->OnInputActionExecuted(action);
}

}  // namespace Quorlin::Engines
