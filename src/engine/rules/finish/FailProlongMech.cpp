/*
 * Holds one open question to the player and the callback waiting for its answer; a request opens
 * it and OnProlongAnswer closes it.
 */
#include "engine/rules/finish/FailProlongMech.h"

#include "engine/rules/api/MechApi.h"
#include "engine/rules/boosts/BoostActionMech.h"

namespace Quorlin::Engines {

void FailProlongMech::RequestForProlongDecision(DecisionHandler onDone) {
    _onDecisionDone = std::move(onDone);
    _decisionPending = true;
    if (auto* observer = listener.Get()) observer->OnProlongDecisionRequested();
}

bool FailProlongMech::OnProlongAnswer(bool prolongAccepted) {
    if (!_decisionPending) return false;
    if (auto* observer = listener.Get()) observer->OnProlongDecisionDone();
    // The send is triggered before the handler runs, because FinishMech removes its input lock in
    // that handler.
    if (prolongAccepted) api->BoostActionMech->TriggerSendToExtraBoardActionForFailProlong();
    // The handler is moved out and the question closed before the call, so a new request made
    // inside the handler is not wiped afterwards.
    DecisionHandler onDone = std::move(_onDecisionDone);
    _onDecisionDone.Reset();
    _decisionPending = false;
    onDone(prolongAccepted);
    return true;
}

}  // namespace Quorlin::Engines
