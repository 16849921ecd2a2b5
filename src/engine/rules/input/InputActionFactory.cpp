/*
 * Turns an action id into a new action object of the matching class. Parameters keep their
 * defaults, such as tile id 0 or a rejected prolong, until ReadParamsWithReader fills them.
 */
#include "engine/rules/input/InputActionFactory.h"

#include "engine/core/input/BaseInputAction.h"
#include "engine/rules/input/InputActions.h"

namespace Quorlin::Engines {

Core::Shared<BaseInputAction> InputActionFactory::CreateInputAction(int actionId) {
    switch (actionId) {
        case InputActionId::BOARD_PICK:
            return Core::MakeShared<BoardPickAction>();
        case InputActionId::BOOST_ACTION:
            return Core::MakeShared<BoostActionAction>();
        case InputActionId::BAR_SLOT_UNLOCK_ACTION:
            return Core::MakeShared<BarSlotUnlockAction>();
        case InputActionId::EXIT:
            return Core::MakeShared<ExitAction>();
        case InputActionId::ANSWER_PROLONG:
            return Core::MakeShared<AnswerProlongAction>();
        case InputActionId::ANY_KEY:
            return Core::MakeShared<AnyKeyAction>();
        case InputActionId::DBG_WIN:
            return Core::MakeShared<DbgWinAction>();
        case InputActionId::DBG_LOSE:
            return Core::MakeShared<DbgLoseAction>();
        default:
            // Ids with no action, such as 4, give null instead of an exception, so the caller has
            // to test the result.
            return nullptr;
    }
}

}  // namespace Quorlin::Engines
