/*
 * Ends the round by win, fail or quit and reports the reason to the listener. A request for a
 * check is kept as a flag until the mechs are stable, then bar and board are read once. A win is
 * reported after a delay; a fail goes to FailProlongMech, whose answer comes back to
 * OnProlongDecision and either resumes the round or reports the loss. Each ending adds an input
 * lock, and here only an accepted continue removes it.
 */
#include "engine/rules/finish/FinishMech.h"

#include "engine/rules/api/MechApi.h"
#include "engine/rules/bar/BarMech.h"
#include "engine/rules/board/MjBoardMech.h"
#include "engine/rules/finish/FailProlongMech.h"
#include "engine/rules/finish/FinishMechFinishReason.h"
#include "engine/rules/input/InputMech.h"

namespace Quorlin::Engines {

void FinishMech::Load(BaseLevel&) { _isStable = true; }

void FinishMech::SetNeedCheckWinOrFail() {
    _needCheckWinOrFailOnStabilization = true;
    // With everything already at rest the check runs at once; otherwise the flag waits for
    // ReactOnSystemStabilization.
    if (api->AreAllMechIsStable()) ReactOnSystemStabilization();
}

void FinishMech::ReactOnSystemStabilization() {
    if (!_needCheckWinOrFailOnStabilization) return;
    _needCheckWinOrFailOnStabilization = false;
    // Fail is tested first, on the state at this moment: a match that completed while the
    // round settled may have made room.
    if (api->BarMech->BarIsFilled()) {
        MakeFail();
    } else if (api->BarMech->BarIsEmpty() && api->MjBoardMech->BoardIsEmpty() && !_makeWinInProgress) {
        MakeWin();
    }
}

void FinishMech::MakeWin() {
    // Stays set until ReportWin, so another check or ForceWinForDebug in the meantime does not
    // schedule a second report.
    _makeWinInProgress = true;
    api->InputMech->AddLockCount();
    api->ScheduleAction(WIN_REPORT_DELAY, Core::Callback<void()>(this, &FinishMech::ReportWin));
}

void FinishMech::ReportWin() {
    _makeWinInProgress = false;
    Report(FinishMechFinishReason::PlayerWonRound);
}

void FinishMech::MakeFail() {
    api->InputMech->AddLockCount();
    // The flag changes before the event, so a handler that asks IsStable gets the new answer;
    // OnProlongDecision keeps the same order.
    _isStable = false;
    _hasBecomeUnstable.Raise();
    api->FailProlongMech->RequestForProlongDecision(
        FailProlongMech::DecisionHandler(this, &FinishMech::OnProlongDecision));
}

void FinishMech::OnProlongDecision(bool hasProlonged) {
    if (hasProlonged)
        api->InputMech->RemoveLockCount();
    else
        Report(FinishMechFinishReason::PlayerLostRound);
    _isStable = true;
    _hasBecomeStable.Raise();
}

void FinishMech::HandleManualExit() {
    auto input = api->InputMech;
    if (!input->IsInputEnabled()) return;
    // Drops a waiting check, which could otherwise find a second ending after the quit.
    _needCheckWinOrFailOnStabilization = false;
    input->AddLockCount();
    Report(FinishMechFinishReason::PlayerQuitRound);
}

void FinishMech::ForceWinForDebug() {
    if (!_makeWinInProgress) MakeWin();
}

void FinishMech::ForceLoseForDebug() { MakeFail(); }

void FinishMech::Report(const FinishMechFinishReason& reason) {
    if (auto* observer = listener.Get()) observer->OnLevelRoundFinished(reason);
}

}  // namespace Quorlin::Engines
