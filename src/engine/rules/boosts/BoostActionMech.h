#pragma once

#include "base/InsertionMap.h"
#include "base/Ref.h"
#include "engine/core/mech/BaseMech.h"
#include "engine/rules/boosts/BoostAction.h"

namespace Quorlin::Engines {

class MechApi;

/// Carries out the boosts (undo, shuffle, send to the extra stacks) and counts how often each
/// succeeded; the send also serves the continue after a fail.
class BoostActionMech : public BaseMechT<MechApi> {
public:
    BoostActionMech();

    void Load(BaseLevel& level) override;
    void Dispose() override {}

    bool TestBoostActionIsAllowed(BoostActionType type);
    /// Runs the boost; the caller has asked TestBoostActionIsAllowed first.
    void TriggerBoostAction(BoostActionType type);
    void IncrementUndoPickActionCount() { _undoPickAction->IncrementUndoCount(); }
    void ClearUndoPickActionCount() { _undoPickAction->ClearUndoCount(); }
    int UndoPickActionCount() const { return _undoPickAction->UndoCount(); }
    /// The continue after a fail: sends without asking the send test.
    void TriggerSendToExtraBoardActionForFailProlong();

    /// Successful triggers per type; a type is absent until its first trigger.
    const Core::InsertionMap<BoostActionType, int>& successfulTriggerCountsByType() const {
        return _successfulTriggerCountsByType;
    }
    int countUseExtraBoardActionForFailProlong() const { return _countUseExtraBoardActionForFailProlong; }

private:
    BoostAction& ActionOf(BoostActionType type);
    void CountSuccess(BoostActionType type) { ++_successfulTriggerCountsByType[type]; }

    Core::InsertionMap<BoostActionType, Core::Shared<BoostAction>> _actionsByType;
    Core::Shared<UndoPickBoostAction> _undoPickAction;
    Core::Shared<SendToExtraBoardBoostAction> _sendToExtraBoardAction;
    Core::InsertionMap<BoostActionType, int> _successfulTriggerCountsByType;
    int _countUseExtraBoardActionForFailProlong = 0;
};

}  // namespace Quorlin::Engines
